// The terminal report printout of the fixture's day as the receipt printer
// gets it: totals, the sorted blocks from one read, the general counts, the
// sections, the exclusions, the account charges of a terminal without
// credits, the shift end's print through its seam, and the failures.
#include "PrintedRows.h"
#include "ReportFixture.h"
#include "reports/TerminalReportPrint.h"
#include "reports/ui/ReportsScreens.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ui/ScreenRegistry.h"
#include "shifts/ShiftSeams.h"

#include <sqlite3.h>

#include <QTest>

namespace {
QStringList printed(const DecodedSlip &slip) { return printedRows(slip); }

// The value beside a label, from the line `from` on; "no row" when none.
QString valueOf(const QStringList &rows, const QString &label, int from = 0)
{
    for (int i = from; i < rows.size(); ++i)
        if (rows[i].startsWith(label + '|')) return rows[i].mid(label.size() + 1);
    return QStringLiteral("no row");
}

SalesSummaryMap summary()
{
    SalesSummaryMap m;
    AdvancedReportMap tea;
    tea.name = "Tea";
    tea.amount = 27;
    tea.count = 3;
    tea.percentage = 25;
    m.insert("categoryGrouped", {tea});
    m.insert("productGrouped", {tea});
    AdvancedReportMap hour;
    hour.name = "11:00 AM -12:00 PM";
    hour.amount = 27;
    m.insert("hourlyGrouped", {hour});
    AdvancedReportMap voided = tea;
    voided.count = 2;
    voided.note = "Wrong";
    m.insert("voidsGrouped", {voided});
    AdvancedReportMap discounted = tea;
    m.insert("discountsGrouped", {discounted});
    return m;
}
}  // namespace

class TestTerminalReportPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<ReportFixture> f;

    TerminalReportInput input(ReportSections sections = {})
    {
        const ReportResult r = runTask(Report(f->db).getRecords(ReportFixture::start(), ReportFixture::end(), 1));
        return TerminalReportInput{ReportFixture::start(), ReportFixture::end(), r.figures.value_or(ReportFigures()),
            summary(), sections};
    }
    QStringList printOnce(const TerminalReportInput &in, const QString &shot)
    {
        runTask(TerminalReportPrint::printTerminalReport(in));
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, shot);
        if (!slip.error.isEmpty()) return {slip.error};
        return printed(slip);
    }

private Q_SLOTS:
    void init()
    {
        qputenv("TZ", "UTC");
        f = std::make_unique<ReportFixture>();
        BillFixture::setBool("CustomerPaylaterPaidTransactionVisibility", true);
        BillFixture::setBool("PaylaterTicketsVisibilityInTerminalReport", true);
    }
    void cleanup() { f.reset(); }

    void printoutShowsTheDay()
    {
        const QStringList rows = printOnce(input(ReportSections{true, true, true, true, true}), "terminal-report");
        // The frame.
        QCOMPARE(rows.at(0), QString("Terminal Report"));
        QCOMPARE(valueOf(rows, "Start Time"), QString("03 03, 2026"));
        QCOMPARE(valueOf(rows, "End Time"), QString("04 03, 2026"));
        // Totals of all terminals.
        QCOMPARE(valueOf(rows, "Gross sales"), QString("141.00"));
        QCOMPARE(valueOf(rows, "Surcharge"), QString("5.00"));
        QCOMPARE(valueOf(rows, "Refunds"), QString("-10.00"));
        QCOMPARE(valueOf(rows, "Voids"), QString("14.00"));
        QCOMPARE(valueOf(rows, "Vpucher Sales"), QString("$25.00"));
        QCOMPARE(valueOf(rows, "Total Unpaid"), QString("12.00"));
        QCOMPARE(valueOf(rows, "Total Paylater"), QString("15.00"));
        QCOMPARE(valueOf(rows, "Net Sales"), QString("117.00"));
        QCOMPARE(valueOf(rows, "Cash"), QString("120.00"));
        QCOMPARE(valueOf(rows, "Eftpos"), QString("5.00"));
        QCOMPARE(valueOf(rows, "Eftpos cashout"), QString("20.00"));
        QCOMPARE(valueOf(rows, "Visa"), QString("30.00"));
        QCOMPARE(valueOf(rows, "Total Payments Sum"), QString("155.00"));
        // The blocks, sorted by name.
        const int bar = rows.indexOf("Terminal Name Bar ");
        const int cafe = rows.indexOf("Terminal Name Cafe ");
        QVERIFY(bar > 0 && cafe > bar);
        QCOMPARE(valueOf(rows, "Unpaid", bar), QString("12.00"));
        QCOMPARE(valueOf(rows, "Ann", bar), QString("20.00"));  // the pay-later ticket's subtotal
        QCOMPARE(valueOf(rows, "Pay later Total", bar), QString("15.00"));
        QCOMPARE(valueOf(rows, "Cash", bar), QString("120.00"));
        QCOMPARE(valueOf(rows, "Total Income", bar), QString("125.00"));
        QCOMPARE(rows.mid(bar, cafe - bar).count("Customer Credited"), 1);
        QCOMPARE(valueOf(rows, "Unpaid", cafe), QString("0.00"));
        QCOMPARE(valueOf(rows, "Cash", cafe), QString("0.00"));
        QCOMPARE(valueOf(rows, "Visa", cafe), QString("30.00"));
        QCOMPARE(valueOf(rows, "Total Income", cafe), QString("30.00"));
        // Cafe charged an account and took no credit: its charges print all the same.
        QVERIFY(!rows.mid(cafe).contains("Customer Credited"));
        QVERIFY(rows.mid(cafe).contains("Customer Paylater Paid"));
        QCOMPARE(valueOf(rows, "Ben", cafe), QString("9.00"));
        // General: heads over this terminal's 4 tickets, not all 6.
        const int general = rows.indexOf("General");
        QVERIFY(general > cafe);
        QCOMPARE(valueOf(rows, "Tickets Count", general), QString("6"));
        QCOMPARE(valueOf(rows, "Average Heads", general), QString("2.0"));
        QCOMPARE(valueOf(rows, "Void Count", general), QString("1"));
        QCOMPARE(valueOf(rows, "Void Totals", general), QString("14.00"));
        QCOMPARE(valueOf(rows, "Cash In", general), QString("100.00"));
        QCOMPARE(valueOf(rows, "Cash Out", general), QString("30.00"));
        QCOMPARE(valueOf(rows, "Open Drawer Count", general), QString("2"));
        // The five sections.
        QCOMPARE(valueOf(rows, "Tea", rows.indexOf("Category wise sale")), QString("%25|$27.00"));
        QCOMPARE(valueOf(rows, "Tea", rows.indexOf("Product wise sale")), QString("X 3|$27.00"));
        QCOMPARE(valueOf(rows, "11:00 AM -12:00 PM", rows.indexOf("Hourly wise sale")), QString("$27.00"));
        QVERIFY(rows.indexOf("Void sale") > 0);
        QVERIFY(rows.indexOf("Disocunt sale") > 0);
        QVERIFY(rows.contains("Powered by " + Config::poweredBy()));
    }

    void excludedTerminalHasNoBlockButCountsInTheTotals()
    {
        BillFixture::setText("SELECTED_EXCLUSION_TERMINALS", "2");
        const QStringList rows = printOnce(input(), "terminal-report-excluded");
        QVERIFY(rows.contains("Terminal Name Bar "));
        QVERIFY(!rows.contains("Terminal Name Cafe "));
        QCOMPARE(valueOf(rows, "Gross sales"), QString("141.00"));
        QCOMPARE(valueOf(rows, "Visa"), QString("30.00"));
    }

    void unreadableTerminalListPrintsTheTotals()
    {
        f->backend.fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::Status500);
        const QStringList rows = printOnce(input(), "terminal-report-no-terminals");
        QVERIFY(!rows.join('\n').contains("Terminal Name"));
        QCOMPARE(valueOf(rows, "Net Sales"), QString("117.00"));
        QCOMPARE(valueOf(rows, "Average Heads"), QString("2.0"));
    }

    void shiftEndPrintsOneJobWithoutSections()
    {
        ScreenRegistry screens;
        registerReportsScreens(screens);
        screens.putWindowSeams();
        auto *printer = Get::find<TerminalReportPrinter>();
        QVERIFY(printer);
        const TerminalReportInput in = input();
        printer->printTerminalReport(in.start, in.end, in.summary, in.figures);
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, "terminal-report-shift-end");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        const QStringList rows = printed(slip);
        QCOMPARE(valueOf(rows, "Gross sales"), QString("141.00"));
        QVERIFY(rows.contains("Terminal Name Cafe "));
        for (const char *heading : {"Category wise sale", "Product wise sale", "Hourly wise sale", "Void sale", "Disocunt sale"})
            QVERIFY2(!rows.contains(heading), heading);
        QTRY_VERIFY_WITH_TIMEOUT(!f->print->queue().isRunning(), 15000);
        QCOMPARE(f->printer.connections().size(), 1);
    }

    void failedStoreReadShowsItsTextAndPrintsNothing()
    {
        const TerminalReportInput in = input();
        f->dialogs->answer<NotifyAsk>(true);
        // Every read of the payments fails from here on.
        {
            sqlite3 *raw = nullptr;
            QCOMPARE(sqlite3_open((QDir(f->env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw), SQLITE_OK);
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%PaymentRecord%'", -1, &s, nullptr);
            QCOMPARE(sqlite3_step(s), SQLITE_ROW);
            const QByteArray table(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
            QCOMPARE(sqlite3_exec(raw, ("ALTER TABLE \"" + table + "\" RENAME TO gone").constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
        }
        runTask(TerminalReportPrint::printTerminalReport(in));
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs->countOf<NotifyAsk>(), 1, 10000);
        QVERIFY(!f->dialogs->askedOf<NotifyAsk>().at(0).message.text.isEmpty());
        QVERIFY(!f->print->queue().isRunning());
        QVERIFY(f->printer.connections().isEmpty());
    }
};

QTEST_MAIN(TestTerminalReportPrint)
#include "tst_terminal_report_print.moc"
