// The printer form on a real store: a new printer's record, the refusals,
// the category text both ways, loading a damaged or partial record (every
// readable field still loads, unknown meta_data keys are saved back), an
// update of another terminal's printer, the test print per printer type at
// a FakePrinter, the logo's size limit and the predefined header.
#include "PrinterSetupFixture.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "printer_setup/PrinterSettingController.h"
#include "settings/MultiSelectPrompt.h"
#include "shell/AlertBoxAsks.h"
#include "shell/SnackBarAsk.h"
#include "shell/ToastAsk.h"
#include "support/AskedTexts.h"
#include "support/FakePrinter.h"
#include "support/ScriptedFilePicker.h"

#include <QTemporaryFile>

using json = nlohmann::ordered_json;
using Text = PrinterSettingController::Text;

namespace {
struct ScriptedCategories : MultiSelectPrompt {
    std::optional<QList<qint64>> answer;
    QList<qint64> offered;
    QCoro::Task<std::optional<QList<qint64>>> select(QString, QList<Choice>, QList<qint64> selected) override
    {
        offered = selected;
        co_return answer;
    }
};

json metaOf(const PrinterObject &p) { return json::parse(p.meta_data.value_or("{}").toStdString()); }
}  // namespace

class TestPrinterForm : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;

    std::unique_ptr<PrinterSettingController> opened(std::optional<qint64> id, std::optional<QString> type = std::nullopt)
    {
        auto c = std::make_unique<PrinterSettingController>(id, type);
        runTask(c->open());
        return c;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrinterSetupFixture>();
        f->setText("TERMINAL_ID", "3");
        f->setText("USER_ID", "12");
    }
    void cleanup()
    {
        f.reset();
    }

    void newPrinterStoresThePartsDefaults_data()
    {
        QTest::addColumn<QString>("type");  // "-": the list's "ALL"
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("itemWidth");
        QTest::newRow("from ALL") << "-" << "PRINTER_RECEIPT" << "1";
        QTest::newRow("from the kitchen filter") << "PRINTER_KITCHEN" << "PRINTER_KITCHEN" << "2";
    }
    void newPrinterStoresThePartsDefaults()
    {
        QFETCH(QString, type);
        QFETCH(QString, storedType);
        QFETCH(QString, itemWidth);
        auto c = opened(std::nullopt, type == "-" ? std::nullopt : std::optional<QString>(type));
        c->setText(Text::Name, "Bar");
        c->setText(Text::Address, "192.168.1.50");
        QSignalSpy closing(c.get(), &PrinterSettingController::closeRequested);
        const qint64 before = Clock::nowMs();
        QCOMPARE(runTask(c->savePrinter(false)), std::optional<bool>());
        QCOMPARE(closing.size(), 1);
        const auto all = f->stored();
        QCOMPARE(all.size(), size_t(1));
        const PrinterObject &p = all.front();
        QCOMPARE(p.printerMech, QString("IP"));
        QCOMPARE(p.printerType, storedType);
        QCOMPARE(p.portNum, std::optional<QString>("9100"));
        QCOMPARE(p.associatedCategory, std::optional<QString>("[]"));
        QCOMPARE(p.font, QString("5"));
        QCOMPARE(p.copies, QString("1"));
        QCOMPARE(p.itemWidth, itemWidth);
        QCOMPARE(QStringList({p.margintop, p.marginbottom, p.marginleft, p.marginright}), QStringList({"4", "10", "4", "4"}));
        QCOMPARE(metaOf(p), json::parse(R"({"beep_count":1,"selected_products":[],"pw":"558","hr":"40"})"));
        QCOMPARE(p.isSync, 0);
        QCOMPARE(p.terminalId, 3);
        QCOMPARE(p.userId, 12);
        QVERIFY(p.printerId && *p.printerId >= before && *p.printerId <= Clock::nowMs());
        QVERIFY(p.enable && p.customerDetailsVisibility && p.departmentVisibility && !p.barCodeVisibility);
        QCOMPARE(p.topLogo, std::optional<QString>(""));
        QCOMPARE(c->edited()->printerId, p.printerId);
    }

    void requiredFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("no name") << "" << "10.0.0.5";
        QTest::newRow("no address") << "Bar" << "";
    }
    void requiredFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        auto c = opened(std::nullopt);
        c->setText(Text::Name, name);
        c->setText(Text::Address, address);
        QCOMPARE(runTask(c->savePrinter(true)), std::optional<bool>());
        QCOMPARE(f->stored().size(), size_t(0));
        QCOMPARE(messageOf(f->dialogs->askedOf<ToastAsk>().at(0)), QString("**Please enter required Fields"));
        // The test print stops there too: nothing prints.
        runTask(c->testPrinter());
        QCOMPARE(f->stored().size(), size_t(0));
        QCOMPARE(f->fakes.calls(), 0);
    }

    void existingPrinterClearedNameStillSaves()
    {
        PrinterObject p = f->addKitchenPrinter("Grill;[1];K", 1);
        p.printerId = 777;
        p.terminalId = 9;
        p.userId = 5;
        p.isSync = 1;
        p.createdAt = "2024-01-01";
        testBoxes(f->db).printerObjects->put(p);
        auto c = opened(777, "PRINTER_KITCHEN");
        QCOMPARE(c->form().name, QString("Grill"));
        c->setText(Text::Name, "");
        QCOMPARE(runTask(c->savePrinter(true)), std::optional<bool>(true));
        const auto all = f->stored();
        QCOMPARE(all.size(), size_t(1));
        QCOMPARE(all.front().printerName, QString());
        QCOMPARE(all.front().printerId, std::optional<qint64>(777));
        QCOMPARE(all.front().id, p.id);
        QCOMPARE(all.front().terminalId, 3);
        QCOMPARE(all.front().userId, 12);
        QCOMPARE(all.front().isSync, 0);
        QCOMPARE(all.front().createdAt, std::optional<QString>());
    }

    void categoryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("two") << "[3, 5]" << QList<qint64>{3, 5};
        QTest::newRow("blanks") << "[ 3 ,5 ]" << QList<qint64>{3, 5};
        QTest::newRow("empty list") << "[]" << QList<qint64>{};
        QTest::newRow("empty text") << "" << QList<qint64>{};
        QTest::newRow("a word") << "[3, x]" << QList<qint64>{};
    }
    void categoryText()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        QCOMPARE(PrinterSettingController::parseCategories(text), ids);
    }

    void categoriesChosenInOrder()
    {
        auto *prompt = new ScriptedCategories();
        Get::put<MultiSelectPrompt>(prompt);
        PrinterObject p = f->addKitchenPrinter("Grill;[3, x];K", 1);
        p.printerId = 42;
        testBoxes(f->db).printerObjects->put(p);
        auto c = opened(42);
        QCOMPARE(c->form().categories, QList<qint64>{});
        prompt->answer = QList<qint64>{12, 7};
        runTask(c->selectCategories());
        QCOMPARE(c->form().categories, (QList<qint64>{12, 7}));
        // "CANCEL" keeps the earlier choice.
        prompt->answer.reset();
        runTask(c->selectCategories());
        QCOMPARE(prompt->offered, (QList<qint64>{12, 7}));
        runTask(c->savePrinter(true));
        QCOMPARE(f->stored().front().associatedCategory, std::optional<QString>("[12, 7]"));
        // A picker closed without a result empties the products.
        c->takePickedProducts(QVariant(QVariantList{5, 6}));
        QCOMPARE(c->form().products, (QList<qint64>{5, 6}));
        c->takePickedProducts(std::nullopt);
        QCOMPARE(c->form().products, QList<qint64>{});
    }

    // Each field loads on its own: a missing or unreadable one keeps the new-printer value.
    void loadingReadsEveryField_data()
    {
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("pw");
        QTest::addColumn<QString>("hr");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("loadedFont");
        QTest::newRow("no beep_count") << R"({"pw":"512","hr":"32","extra":{"a":1}})" << "3" << "512" << "32" << 1 << 3;
        QTest::newRow("an unreadable font") << R"({"beep_count":4,"pw":"512","hr":"","extra":true})" << "big" << "512" << "" << 4 << 5;
        QTest::newRow("beep_count a text") << R"({"beep_count":"2","pw":"600","extra":1})" << "2" << "600" << "40" << 1 << 2;
        QTest::newRow("not JSON") << "{oops" << "2" << "558" << "40" << 1 << 2;
    }
    void loadingReadsEveryField()
    {
        QFETCH(QString, meta);
        QFETCH(QString, font);
        QFETCH(QString, pw);
        QFETCH(QString, hr);
        QFETCH(int, beeps);
        QFETCH(int, loadedFont);
        PrinterObject p = f->addKitchenPrinter("Grill;[1, 2];K", 1);
        p.printerId = 50;
        p.font = font;
        p.copies = "2";
        p.meta_data = meta;
        p.footer = "Thanks";
        p.printerMech = "";
        testBoxes(f->db).printerObjects->put(p);
        // Logged by the field's name.
        if (font == "big") QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the printer's font is not a whole number"));
        auto c = opened(50, "PRINTER_KITCHEN");
        const PrinterForm &form = c->form();
        QCOMPARE(form.pw, pw);
        QCOMPARE(form.hr, hr);
        QCOMPARE(form.beepCount, beeps);
        QCOMPARE(form.font, loadedFont);
        QCOMPARE(form.copies, 2);
        QCOMPARE(form.footer, QString("Thanks"));
        QCOMPARE(form.mech, QString("IP"));  // a record without a kind opens with "IP"
        QCOMPARE(form.categories, (QList<qint64>{1, 2}));
        runTask(c->savePrinter(true));
        const json saved = metaOf(f->stored().front());
        QCOMPARE(saved.at("pw"), json(pw.toStdString()));
        QCOMPARE(saved.at("hr"), json(hr.toStdString()));
        QCOMPARE(saved.at("beep_count"), json(beeps));
        QCOMPARE(saved.at("selected_products"), json::array());
        const json old = json::parse(meta.toStdString(), nullptr, false);
        if (old.is_object()) QCOMPARE(saved.at("extra"), old.at("extra"));
    }

    void testPrintByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("categories");  // "-": none
        QTest::addColumn<QStringList>("printed");   // empty: nothing
        QTest::addColumn<QStringList>("notPrinted");
        QTest::newRow("receipt") << "PRINTER_RECEIPT" << "-" << QStringList{"Burger", "Beer"} << QStringList{};
        QTest::newRow("kitchen, all lines again") << "PRINTER_KITCHEN" << "-" << QStringList{"Burger", "Beer"} << QStringList{};
        QTest::newRow("kitchen, its categories") << "PRINTER_KITCHEN" << "[2]" << QStringList{"Beer"} << QStringList{"Burger"};
        QTest::newRow("order printer") << "PRINTER_ORDER" << "-" << QStringList{"Burger", "Beer"} << QStringList{};
        QTest::newRow("pickup") << "PRINTER_PICKUP" << "-" << QStringList{} << QStringList{};
        QTest::newRow("label") << "PRINTER_LABEL" << "-" << QStringList{} << QStringList{};
    }
    void testPrintByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, categories);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);
        FakePrinter printer;
        f->addLine("L10", 10, 1, 0, 1);  // already sent to the kitchen
        f->addLine("L20", 20, 2);
        auto prompt = new ScriptedCategories();
        Get::put<MultiSelectPrompt>(prompt);
        auto c = opened(std::nullopt, type);
        c->setText(Text::Name, "Test");
        c->setText(Text::Address, FakePrinter::host());
        c->setText(Text::Port, QString::number(printer.port()));
        if (categories != "-") {
            prompt->answer = PrinterSettingController::parseCategories(categories);
            runTask(c->selectCategories());
        }
        runTask(c->testPrinter());
        QVERIFY(c->edited());
        QCOMPARE(f->stored().size(), size_t(1));
        QCOMPARE(f->stored().front().printerType, type);
        if (printed.isEmpty()) {
            f->waitQueueIdle();
            QTest::qWait(200);
            QCOMPARE(printer.connections().size(), 0);
        } else {
            QVERIFY(printer.waitForClosed(1));
            const QByteArray bytes = printer.connections().at(0).bytes;
            for (const QString &name : printed) QVERIFY2(bytes.contains(name.toUtf8()), qPrintable(name));
            for (const QString &name : notPrinted) QVERIFY2(!bytes.contains(name.toUtf8()), qPrintable(name));
            printer.saveJobs(QStringLiteral("printer-form-test-") + type);
        }
        // A second "Test" updates the same record.
        const auto first = f->stored().front().printerId;
        runTask(c->testPrinter());
        QCOMPARE(f->stored().size(), size_t(1));
        QCOMPARE(f->stored().front().printerId, first);
        f->waitQueueIdle();
    }

    void testWithoutATicket()
    {
        testBoxes(f->db).tickets->removeAll();
        auto c = opened(std::nullopt);
        c->setText(Text::Name, "Bar");
        c->setText(Text::Address, "10.0.0.1");
        runTask(c->testPrinter());
        const auto alerts = f->dialogs->askedOf<ShowAlertAsk>();
        QCOMPARE(alerts.size(), size_t(1));
        QCOMPARE(messageOf(alerts.front()), QString("Please create a sample order and try again"));
        QCOMPARE(f->stored().size(), size_t(0));
    }

    void logoSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("exactly 512 KB") << qint64(524288) << true;
        QTest::newRow("one byte more") << qint64(524289) << false;
    }
    void logoSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        QTemporaryFile file;
        QVERIFY(file.open());
        QByteArray bytes(size, 'a');
        bytes[0] = 'P';
        file.write(bytes);
        file.close();
        PrinterSettingController c(std::nullopt, std::nullopt);
        QCOMPARE(c.setLogo(PrinterSettingController::Logo::Top, file.fileName()), taken);
        QCOMPARE(c.form().topLogo.has_value(), taken);
        if (taken) QCOMPARE(QByteArray::fromBase64(c.form().topLogo->toLatin1()), bytes);
        const auto bars = f->dialogs->askedOf<SnackBarAsk>();
        QCOMPARE(bars.size(), size_t(taken ? 0 : 1));
        if (!taken) QCOMPARE(messageOf(bars.front()), QString("File size should be less than 512 KB"));
    }

    // The logo buttons choose through the terminal's file picker; none chosen keeps the logo.
    void logoFromTheFilePicker()
    {
        QVERIFY(!PrinterSettingController::canChooseLogo());
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("PNG");
        file.close();
        auto *picker = new ScriptedFilePicker({file.fileName(), std::nullopt});
        Get::put<FilePicker>(picker);
        QVERIFY(PrinterSettingController::canChooseLogo());
        PrinterSettingController c(std::nullopt, std::nullopt);
        runTask(c.chooseLogo(PrinterSettingController::Logo::Bottom));
        QCOMPARE(c.form().bottomLogo, std::optional<QString>(QString::fromLatin1(QByteArray("PNG").toBase64())));
        runTask(c.chooseLogo(PrinterSettingController::Logo::Bottom));
        QCOMPARE(c.form().bottomLogo, std::optional<QString>(QString::fromLatin1(QByteArray("PNG").toBase64())));
        QCOMPARE(picker->asked.size(), 2);
        QCOMPARE(picker->asked[0].title, QString("Upload Bottom Logo"));
    }

    void predefinedHeader_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("header");  // "-": no offer
        QTest::newRow("all details") << R"({"data":{"name":"Cafe","gst_no":"99","address":"1 Road","mobile":"555","email":"a@b","website":"w"}})"
                                     << "    Cafe\n    -----Tax invoice----\n    GST : 99\n    1 Road\n    555\n    a@b\n    w\n    ";
        QTest::newRow("no address") << R"({"data":{"name":"Cafe","gst_no":"99"}})"
                                    << "    Cafe\n    -----Tax invoice----\n    GST : 99\n    \n    \n    \n    \n    ";
        QTest::newRow("no data object") << R"({"data":[1]})" << "-";
        QTest::newRow("not an object") << R"([1])" << "-";
    }
    void predefinedHeader()
    {
        QFETCH(QString, answer);
        QFETCH(QString, header);
        const std::optional<QString> built = PrinterSettingController::predefinedHeader(json::parse(answer.toStdString()));
        QCOMPARE(built, header == "-" ? std::optional<QString>() : std::optional<QString>(header));
    }
};

QTEST_MAIN(TestPrinterForm)
#include "tst_printer_form.moc"
