// The print options as one table over their rows: the confirmed switches
// (the question's text, the inverted row, the two rows of one key), text rows
// that give the key back when emptied, the cut's seven choices, the search,
// the "Master Relay" text, and "MASTER" printing a frame said on the real
// socket.io peer, still after "NONE".
#include "PrinterSetupFixture.h"
#include "events/EventController.h"
#include "printer_setup/PrintOptionsController.h"
#include "shell/LetterCase.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"
#include "support/FakePrinter.h"
#include "support/SocketIoPeer.h"

using json = nlohmann::ordered_json;
using C = PrintOptionRow::Control;

namespace {
int indexOf(const QString &title)
{
    const auto &rows = PrintOptionsController::printOptionRows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).title == title) return i;
    return -1;
}
}  // namespace

class TestPrinterOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<PrinterSetupFixture>(); }
    void cleanup() { f.reset(); }

    void oneTableOfRows()
    {
        const auto &rows = PrintOptionsController::printOptionRows();
        QCOMPARE(rows.size(), 45);
        QList<int> numbers;
        for (const PrintOptionRow &r : rows) numbers << r.number;
        QList<int> expected;
        for (int n = 1; n <= 43; ++n) expected << n;
        expected.insert(32, 32);
        expected.append(43);
        QCOMPARE(numbers, expected);
        const PrintOptionRow &letters = rows.at(indexOf("Make all Item Name in Capital Letters") + 1);
        QCOMPARE(letters.choices, printLetterFormatNames());
        QCOMPARE(letters.searchTitle, rows.at(indexOf("Make all Item Name in Capital Letters")).searchTitle);
        QVERIFY(rows.at(indexOf("Label Print Size")).hideInfo);
        const PrintOptionRow &cut = rows.at(indexOf("Paper Cut Command"));
        QCOMPARE(cut.choices, QStringList({"FULL", "PARTIAL", "RAW", "OTHER", "1", "STAR", ""}));
        QCOMPARE(cut.defaultText, QString("1"));
    }

    void switches_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // "-": nothing stored
        QTest::newRow("cancel") << "Print Void Orders in Kitchen" << false << true << "Print Void Orders in Kitchen" << "PRINT_VOID_ORDER" << "-";
        QTest::newRow("a cached row") << "Print Void Orders in Kitchen" << true << true << "Print Void Orders in Kitchen" << "PRINT_VOID_ORDER" << "true";
        QTest::newRow("its own question") << "Donot Print Void Orders in Receipt" << true << false << "Print Void Orders in Receipt" << "DoNotPrintVoidOrderInReceipt" << "false";
        QTest::newRow("inverted: hide stores false") << "Hide Print Bill Button on Unpaid Orders" << true << true << "Hide Print Bill Button on Unpaid Orders" << "PRINT_BILL_ON_UNPAID_SCREEN" << "false";
        QTest::newRow("the misspelt question") << "Alternative Pricing" << true << true << "Alternative Pricingt" << "AlternativePricingInKitchen" << "true";
        QTest::newRow("second row 43") << "Print Clock In And Clock Out" << true << true << "Print Clock In And Clock Out" << "ClockInAndCloutOutPrint" << "true";
    }
    void switches()
    {
        QFETCH(QString, title);
        QFETCH(bool, confirm);
        QFETCH(bool, position);
        QFETCH(QString, question);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        PrintOptionsController c;
        const int index = indexOf(title);
        QVERIFY(index >= 0);
        const QStringList before = Pref::getPreferenceValues();
        f->dialogs->answer<ValidateClickAsk>(confirm);
        QCOMPARE(runTask(c.toggle(index, position)), confirm);
        QCOMPARE(messageOf(f->dialogs->askedOf<ValidateClickAsk>().front()), "Are you sure to change " + question + " ?");
        if (stored == "-") {
            QCOMPARE(Pref::getPreferenceValues(), before);
            QCOMPARE(c.isOn(index), c.rows().at(index).inverted ? !c.rows().at(index).defaultOn : c.rows().at(index).defaultOn);
        } else {
            QCOMPARE(Pref::getPrefBool(key, !(stored == "true")), stored == "true");
            QCOMPARE(c.isOn(index), position);
        }
    }

    void freshTerminalShows()
    {
        PrintOptionsController c;
        QCOMPARE(c.isOn(indexOf("Hide Print Bill Button on Unpaid Orders")), false);
        QCOMPARE(c.isOn(indexOf("Print Order Number")), true);
        QCOMPARE(c.choice(indexOf("Paper Cut Command")), QString("1"));
        QCOMPARE(c.text(indexOf("Print Charachter of item count")), QString("X"));
        // Rows 3 and 33 are one setting.
        f->dialogs->answer<ValidateClickAsk>(true);
        runTask(c.toggle(indexOf("Show Combo Discount in Bill"), false));
        int shown = 0;
        for (int i = 0; i < c.rows().size(); ++i)
            if (c.rows().at(i).key == "DISCOUNT_SHOWN_IN_COMBBO") {
                QCOMPARE(c.isOn(i), false);
                ++shown;
            }
        QCOMPARE(shown, 2);
    }

    void textRowsGiveTheKeyBack()
    {
        PrintOptionsController c;
        const int row19 = indexOf("Print seperation character");
        runTask(c.setText(row19, "=*"));
        QCOMPARE(Pref::getPref("HR_CHARACHTER", "<none>"), QString("=*"));
        runTask(c.setText(row19, ""));
        QCOMPARE(Pref::getPref("HR_CHARACHTER", "<none>"), QString("<none>"));
        QCOMPARE(c.text(row19), QString("-"));
        const int cut = indexOf("Paper Cut Command");
        QVERIFY(!c.showsAlternativeCut());
        runTask(c.choose(cut, ""));
        QCOMPARE(Pref::getPref("PAPER_CUT_COMMAND", "<none>"), QString(""));
        runTask(c.choose(cut, "OTHER"));
        QVERIFY(c.showsAlternativeCut());
        QCOMPARE(c.alternativeCutText(), QString("1"));
        runTask(c.setAlternativeCut("27,105"));
        QCOMPARE(Pref::getPref("AlternativeCutCommand"), QString("27,105"));
        runTask(c.setAlternativeCut(""));
        QCOMPARE(Pref::getPref("AlternativeCutCommand", "<none>"), QString("<none>"));
        runTask(c.choose(cut, "LOUD"));  // not one of the choices
        QCOMPARE(Pref::getPref("PAPER_CUT_COMMAND"), QString("OTHER"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("capital") << "capital" << QList<int>{27, 28};
        QTest::newRow("LABEL in any case") << "LABEL" << QList<int>{29, 30};
        QTest::newRow("relay") << "relay" << QList<int>{22, 32, 32};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        PrintOptionsController c;
        c.setSearchText(text);
        QList<int> shown;
        for (int i = 0; i < c.rows().size(); ++i)
            if (c.isShown(i)) shown << c.rows().at(i).number;
        QCOMPARE(shown, numbers);
    }

    void masterRelayText()
    {
        f->setText("USER_ID", "12");
        f->setText("TERMINAL_ID", "3");
        QCOMPARE(PrintOptionsController::masterRelayText(), QString("12RO3"));
        QCOMPARE(PrintOptionsController::printTerminalText(), QString("print_terminal_3"));
        f->setText("TERMINAL_ID", "x");
        QCOMPARE(PrintOptionsController::masterRelayText(), QString("12RO1"));
    }

    void masterPrintsWhatASlaveSays()
    {
        SocketIoPeer peer;
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
        f->setText("HOST_EVENT_SERVER", peer.url().toString());
        f->setText("USER_ID", "12");
        f->setText("TERMINAL_ID", "3");
        FakePrinter printer;
        f->addPrinter("Bar", "IP", FakePrinter::host(), "PRINTER_RECEIPT");
        auto *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        QVERIFY(!events->listenedChannels().contains("print_terminal_3"));
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());

        PrintOptionsController c;
        const int relay = indexOf("Printer Relay");
        runTask(c.choose(relay, "MASTER"));
        QCOMPARE(Pref::getPref("PRINTER_RELAY"), QString("MASTER"));
        QVERIFY(events->listenedChannels().contains("print_terminal_3"));
        const json frame{{"PRINTER_ID", FakePrinter::host().toStdString()}, {"PRINTER_PORT", QString::number(printer.port()).toStdString()},
            {"BYTES", json::array({65, 66})}};
        QVERIFY(control.say("print_terminal_3", std::optional<json>(frame)));
        QVERIFY(printer.waitForClosed(1));
        QVERIFY(printer.connections().at(0).bytes.endsWith("AB"));
        // Back to "NONE": the listener stays until the next start, and only one.
        runTask(c.choose(relay, "NONE"));
        runTask(c.choose(relay, "MASTER"));
        QCOMPARE(events->listenedChannels().count("print_terminal_3"), 1);
        runTask(c.choose(relay, "NONE"));
        QVERIFY(control.say("print_terminal_3", std::optional<json>(frame)));
        QVERIFY(printer.waitForClosed(2, 15000));
        f->waitQueueIdle();
        peer.stop();
    }
};

QTEST_MAIN(TestPrinterOptions)
#include "tst_printer_options.moc"
