// A shift on the assembled terminal: the routine main runs in this process
// against the fake back-end, a receipt printer listens on loopback. Staff
// start the shift from its panel, sell at the take-away till with fast cash,
// end the shift from the table plan's menu, and the terminal report of that
// shift comes out of the printer.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"

#include <QDate>
#include <QTest>

class TestRoadShift : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    std::unique_ptr<FakePrinter> receipts;
    // The shift as the back-end keeps it: none, open, or ended.
    Json shift = nullptr;
    QList<Json> shiftPosts;

    static QString current() { return TerminalRoad::current(); }
    // A take-away flat white paid with the fast-cash note; the change shows.
    void sell(const QString &note, int sold, const QString &change)
    {
        if (current() != "/ProductScreen") QVERIFY(TerminalRoad::tap("table.bottom.2"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QVERIFY2(TerminalRoad::tapTileUntil("grid.tile.101", "Qty: 1"), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::tap("till.fastCash." + note));
        QTRY_COMPARE_WITH_TIMEOUT(int(testBoxes(Get::find<DatabaseController>()).tickets->count()), sold, 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::labelWithText(change), 10'000);
        QVERIFY(TerminalRoad::tap("dlg.printAlert.close"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);
    }
    // The lines of the terminal report among the receipt printer's finished jobs; none yet when empty.
    QStringList printedReport() const
    {
        for (const FakePrinter::Connection &job : receipts->connections()) {
            if (job.closedAt < 0) continue;
            const QStringList lines = decodeEscPos(job.bytes, 558).grids();
            if (!lines.isEmpty() && lines.first().trimmed() == "Terminal Report") return lines;
        }
        return {};
    }

    // Every page of the cash-up skipped: the venue counts no drawer here.
    void skipTheCashUp(const QString &page)
    {
        QVERIFY(TerminalRoad::tap(page + ".skip", 20'000));
        if (QTest::qWaitFor([] { return TerminalRoad::shown("dlg.choice.0"); }, 2'000)) QVERIFY(TerminalRoad::tap("dlg.choice.0"));
    }

private Q_SLOTS:
    void init()
    {
        shift = nullptr;
        shiftPosts.clear();
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        receipts = std::make_unique<FakePrinter>();
        FakeBackend *backend = &venue->backend();
        venue->servePrinter("Front", "PRINTER_RECEIPT", receipts->port());
        backend->answerWith(FakeBackend::api("get_shop_checkout"), [this](const FakeBackend::Request &) {
            return FakeBackend::Reply{Json{{"status", true}, {"data", shift}}};
        });
        backend->answerWith(FakeBackend::api("create_shop_checkout"), [this](const FakeBackend::Request &r) {
            const Json body = r.json();
            shiftPosts << body;
            if (body.contains("end_shift")) {
                shift["end_shift"] = body["end_shift"];
            } else {
                shift = Json{{"id", 17}, {"start_shift", body["start_shift"]}, {"end_shift", nullptr}};
            }
            return FakeBackend::Reply{Json{{"status", true}, {"data", Json{{"id", 17}}}}};
        });
        backend->serve(FakeBackend::api("add_cash_up"), Json{{"status", true}});
        venue->servePlainFlatWhites();
        runTask(Pref::setPrefBool("FAST_CASH", true));
        // This terminal starts and ends the venue's shifts.
        runTask(Pref::setPrefBool("SHIFT_OPTION", true));
        runTask(Pref::setPrefBool("MARK_AS_MAIN_TERMINAL", true));
        runTask(Pref::setPrefBool("Auto_Report_Print_On_Shift_End", true));
    }
    void cleanup()
    {
        venue.reset();
        receipts.reset();
    }

    // Start, two sales of a $4.50 flat white in cash, end: the report printed
    // at the end covers the shift with those sales.
    void theShiftEndPrintsItsReport()
    {
        // No shift is open: its panel shows over the table plan.
        QVERIFY(venue->startAtTablePlan());
        QVERIFY2(TerminalRoad::tap("shifts.start", 20'000), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::enterPin(RoadVenue::kPin));
        skipTheCashUp("cashUpStart");
        QTRY_COMPARE_WITH_TIMEOUT(shiftPosts.size(), 1, 10'000);
        // The panel goes once the shift runs.
        QTRY_VERIFY2_WITH_TIMEOUT(current() == "/table", qPrintable(TerminalRoad::state()), 10'000);
        QVERIFY(printedReport().isEmpty());

        sell("5", 1, "0.50");
        if (QTest::currentTestFailed()) return;
        sell("10", 2, "5.50");
        if (QTest::currentTestFailed()) return;

        QVERIFY(TerminalRoad::tap("table.bottom.6"));
        QVERIFY(TerminalRoad::tap("table.menu.Shifts"));
        QVERIFY(TerminalRoad::tap("shifts.end"));
        QVERIFY(TerminalRoad::enterPin(RoadVenue::kPin));
        skipTheCashUp("cashUp");
        QTRY_COMPARE_WITH_TIMEOUT(shiftPosts.size(), 2, 10'000);
        QVERIFY(shiftPosts[1].contains("end_shift"));

        QStringList report;
        QTRY_VERIFY_WITH_TIMEOUT(!(report = printedReport()).isEmpty(), 10'000);
        receipts->saveJobs("road-shift");
        // The shift's own span, its two flat whites paid in cash, and the drawer opened at its start and end.
        const auto line = [&report](const QString &label) {
            for (const QString &l : report)
                if (l.startsWith(label)) return l.simplified();
            return QString();
        };
        const QString today = QDate::currentDate().toString("dd MM, yyyy");
        QCOMPARE(line("Start Time"), "Start Time " + today);
        QCOMPARE(line("End Time"), "End Time " + today);
        QCOMPARE(line("Printed on"), QString("Printed on Bar"));
        QCOMPARE(line("Gross sales"), QString("Gross sales 9.00"));
        QCOMPARE(line("Net Sales"), QString("Net Sales 9.00"));
        QCOMPARE(line("Cash "), QString("Cash 9.00"));
        QCOMPARE(line("Total Income"), QString("Total Income 9.00"));
        QCOMPARE(line("Tickets"), QString("Tickets 2"));
        QCOMPARE(line("Open Drawer"), QString("Open Drawer 2"));
    }
};

QTEST_MAIN(TestRoadShift)
#include "tst_road_shift.moc"
