// The printer setup pages on the terminal's window, reached by taps from the
// settings hub: print options, the printer list, the form (landscape and
// portrait), its font dialog, the copy dialog, the drawer page and the
// kitchen message. PNGs of each in both themes.
#include "PrinterSetupFixture.h"
#include "support/TestBoxes.h"
#include "app/WidgetDialogHost.h"
#include "platform/ui/Navigator.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/FakePrinter.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
QString theme(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }
}  // namespace

class TestPrinterScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;

    void openHubTile(bool dark)
    {
        w->setDark(dark);
        runTask(Pref::setPref("termoinal_name", "Front"));
        runTask(Pref::setPref("USER_NAME", "cafe"));
        spawn(w->nav()->pushNamed("/settings"), QStringLiteral("test"));
        QVERIFY(w->tap("settings.tile.2"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printOptionsRoute);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrinterSetupFixture>(new WidgetDialogHost());
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        for (auto [name, type, id] : {std::tuple{"Bill", "PRINTER_RECEIPT", 1}, std::tuple{"Grill", "PRINTER_KITCHEN", 2}}) {
            PrinterObject p = f->addPrinter(name, "IP", "10.0.0.1", type);
            p.printerId = id;
            p.isSync = 1;
            testBoxes(f->db).printerObjects->put(p);
        }
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        f.reset();
    }

    // Hub tile, the options, the list, a new printer's form and back.
    void fromTheHubToTheForm_data() { addThemeRows(); }
    void fromTheHubToTheForm()
    {
        QFETCH(bool, dark);
        openHubTile(dark);
        QTRY_VERIFY(visible(*w, "printOptions.row.3"));
        w->shoot("printer-options-" + theme(dark));
        QVERIFY(w->tap("printOptions.row.1.open"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printerListingRoute);
        QTRY_VERIFY(visible(*w, "printerListing.row.2"));
        w->shoot("printer-list-" + theme(dark));
        QVERIFY(w->tap("printerListing.add"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printerSettingRoute);
        QTRY_VERIFY(visible(*w, "printerSetting.name"));
        w->shoot("printer-form-new-" + theme(dark));
        // A form without its name and address stores nothing.
        QVERIFY(w->tap("printerSetting.save"));
        QTest::qWait(100);
        QVERIFY(visible(*w, "printerSetting.name"));
        QCOMPARE(f->stored().size(), size_t(2));
        QTest::keyClicks(w->find<QLineEdit>("printerSetting.name"), "Pass");
        QTest::keyClicks(w->find<QLineEdit>("printerSetting.address"), "10.0.0.9");
        QVERIFY(w->tap("printerSetting.save"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printerListingRoute);
        QCOMPARE(f->stored().size(), size_t(3));
        QCOMPARE(f->stored().back().printerName, QString("Pass"));
        QTRY_VERIFY(visible(*w, QString("printerListing.row.%1.open").arg(*f->stored().back().printerId)));
    }

    // A stored printer's form, wide and tall, and its font dialog.
    void storedPrinterForm_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::newRow("dark landscape") << true << QSize(1280, 800);
        QTest::newRow("light landscape") << false << QSize(1280, 800);
        QTest::newRow("dark portrait") << true << QSize(800, 1280);
        QTest::newRow("light portrait") << false << QSize(800, 1280);
    }
    void storedPrinterForm()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        w->window()->resize(size);
        openHubTile(dark);
        QVERIFY(w->tap("printOptions.row.1.open"));
        QVERIFY(w->tap("printerListing.row.2.open"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printerSettingRoute);
        auto *name = w->find<QLineEdit>("printerSetting.name");
        QTRY_VERIFY(name && name->isVisible());
        QTRY_COMPARE(name->text(), QString("Grill"));
        const QString shape = size.width() > size.height() ? "landscape" : "portrait";
        w->shoot(QString("printer-form-%1-%2").arg(shape, theme(dark)));
        QVERIFY(w->tap("printerSetting.fontSize"));
        QTRY_VERIFY(visible(*w, "dlg.fontSize"));
        w->shoot(QString("printer-font-%1-%2").arg(shape, theme(dark)));
        w->tapOutside();
        QTRY_VERIFY(!visible(*w, "dlg.fontSize"));
    }

    void copyDialog_data() { addThemeRows(); }
    void copyDialog()
    {
        QFETCH(bool, dark);
        backend->serveTerminals(12, {{7, "Bar", std::nullopt}, {8, "Patio", std::nullopt}});
        backend->serve(FakeBackend::api("printer-copy-pos"), nlohmann::ordered_json{{"status", true}, {"message", "ok"}});
        openHubTile(dark);
        QVERIFY(w->tap("printOptions.row.1.open"));
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("getallterminal")).size(), 1);
        // The copy dialog lists the terminals the page has read: wait for the answer, not only the request.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        QVERIFY(w->tap("printerListing.row.2.copy"));
        QTRY_VERIFY(visible(*w, "dlg.copyTerminals.row.8"));
        w->shoot("printer-copy-" + theme(dark));
        QVERIFY(w->tap("dlg.copyTerminals.row.8"));
        QVERIFY(w->tap("dlg.copyTerminals.copy"));
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("printer-copy-pos")).size(), 1);
        QCOMPARE(backend->requestsTo(FakeBackend::api("printer-copy-pos")).at(0).json(),
            (nlohmann::ordered_json{{"printer_id", 2}, {"terminal_id", nlohmann::ordered_json::array({8})}}));
        // "Printer Copied", then back from the list to the options.
        QTRY_VERIFY(visible(*w, "dlg.showAlert.close"));
        QCOMPARE(w->find<QLabel>("dlg.showAlert.message")->text(), QString("Printer Copied"));
        QVERIFY(w->tap("dlg.showAlert.close"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printOptionsRoute);
    }

    // The search narrows the options; the drawer page opens from its row.
    void filteredOptionsAndDrawer_data() { addThemeRows(); }
    void filteredOptionsAndDrawer()
    {
        QFETCH(bool, dark);
        openHubTile(dark);
        auto *search = w->find<QLineEdit>("printOptions.search");
        QTRY_VERIFY(search && search->isVisible());
        QTest::keyClicks(search, "order number");
        QTRY_VERIFY(!visible(*w, "printOptions.row.3"));
        QVERIFY(visible(*w, "printOptions.row.12"));
        w->shoot("printer-options-filtered-" + theme(dark));
        search->clear();
        QVERIFY(w->tap("printOptions.row.2.open"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::drawerSettingsRoute);
        QTRY_VERIFY(visible(*w, "drawerSettings.save"));
        w->shoot("printer-drawer-" + theme(dark));
    }

    // A settings search entry opens the options narrowed to its row.
    void searchEntryOpensTheOptions()
    {
        spawn(w->nav()->pushNamed("/SearchScreen"), QStringLiteral("test"));
        auto *field = w->find<QLineEdit>("settingsSearch.field");
        QTRY_VERIFY(field && field->isVisible());
        QTest::keyClicks(field, "paper cut");
        QVERIFY(w->tap("settingsSearch.result.121"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printOptionsRoute);
        auto *search = w->find<QLineEdit>("printOptions.search");
        QTRY_COMPARE(search->text(), QString("Paper Cut Command"));
        QTRY_VERIFY(!visible(*w, "printOptions.row.1"));
        QVERIFY(visible(*w, "printOptions.row.16"));
    }

    // The kitchen message prints as typed on the kitchen printer.
    void kitchenMessage_data() { addThemeRows(); }
    void kitchenMessage()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        FakePrinter printer;
        PrinterObject kitchen;
        kitchen.printerName = "Pass";
        kitchen.printerMech = "IP";
        kitchen.ipAddress = FakePrinter::host();
        kitchen.portNum = QString::number(printer.port());
        kitchen.printerType = "PRINTER_KITCHEN";
        kitchen.copies = "1";
        testBoxes(f->db).printerBox->removeAll();
        testBoxes(f->db).printerBox->put(kitchen);
        spawn(w->nav()->pushNamed(PrinterSetupTexts::sendKitchenPrintRoute), QStringLiteral("test"));
        auto *field = w->find<QLineEdit>("dlg.kitchenMessage.field");
        QTRY_VERIFY(field && field->isVisible());
        QTest::keyClicks(field, "Table 4 waits");
        w->shoot("printer-kitchen-message-" + theme(dark));
        QVERIFY(w->tap("dlg.kitchenMessage.send"));
        QVERIFY(printer.waitForClosed(1));
        QVERIFY(printer.connections().at(0).bytes.contains("Table 4 waits"));
        QTRY_VERIFY(w->nav()->currentRouteName() != PrinterSetupTexts::sendKitchenPrintRoute);
        f->waitQueueIdle();
    }
};

QTEST_MAIN(TestPrinterScreens)
#include "tst_printer_screens.moc"
