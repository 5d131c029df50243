// The figures of the fixture's day from one read for both terminals, worked
// by hand, beside what one terminal's own computation gives; the business
// day's bounds.
#include "ReportFixture.h"
#include "platform/Clock.h"
#include "reports/BusinessDay.h"
#include "reports/Report.h"

#include <QTest>

namespace {
qint64 cents(double amount) { return qRound64(amount * 100); }

// A money position of the figures by the name the tests give it.
double money(const ReportFigures &f, const QString &name)
{
    static const QHash<QString, double ReportFigures::*> fields{{"grossSales", &ReportFigures::grossSales},
        {"netSales", &ReportFigures::netSales}, {"laterDue", &ReportFigures::laterDue},
        {"openDue", &ReportFigures::openDue}, {"surcharge", &ReportFigures::surcharge},
        {"terminalOpenDue", &ReportFigures::terminalOpenDue}, {"terminalLaterDue", &ReportFigures::terminalLaterDue},
        {"terminalCash", &ReportFigures::terminalCash}, {"cash", &ReportFigures::cash},
        {"terminalEftpos", &ReportFigures::terminalEftpos}, {"eftpos", &ReportFigures::eftpos},
        {"eftposCashOut", &ReportFigures::eftposCashOut}, {"terminalVoidAmount", &ReportFigures::terminalVoidAmount},
        {"voidAmount", &ReportFigures::voidAmount}, {"terminalVoidCount", &ReportFigures::terminalVoidCount},
        {"voidCount", &ReportFigures::voidCount}, {"terminalRefunds", &ReportFigures::terminalRefunds},
        {"terminalIncome", &ReportFigures::terminalIncome}, {"payments", &ReportFigures::payments},
        {"refunds", &ReportFigures::refunds}, {"guests", &ReportFigures::guests}, {"cashIn", &ReportFigures::cashIn},
        {"cashOut", &ReportFigures::cashOut}, {"voucherSales", &ReportFigures::voucherSales},
        {"grossSalesWithoutVoids", &ReportFigures::grossSalesWithoutVoids}};
    return f.*fields.value(name);
}
}  // namespace

class TestTerminalReport : public QObject {
    Q_OBJECT
    std::unique_ptr<ReportFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<ReportFixture>(); }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    void figuresOfTheDay_data()
    {
        QTest::addColumn<int>("terminal");  // index in {Bar, Cafe}
        QTest::addColumn<QString>("figure");
        QTest::addColumn<qint64>("expected");  // cents
        // Shared by both terminals.
        QTest::newRow("gross sales: 122 base + 5 surcharge + 14 voids") << 1 << "grossSales" << qint64(14100);
        QTest::newRow("net sales: 127 gross less 10 refunded") << 1 << "netSales" << qint64(11700);
        QTest::newRow("all cash") << 0 << "cash" << qint64(12000);
        QTest::newRow("all payments: cash, EFTPOS, Visa") << 0 << "payments" << qint64(15500);
        QTest::newRow("EFTPOS cash-out") << 0 << "eftposCashOut" << qint64(2000);
        QTest::newRow("void amount of all lines") << 0 << "voidAmount" << qint64(1400);
        QTest::newRow("void count leaves the void tickets out") << 0 << "voidCount" << qint64(300);
        QTest::newRow("cash in") << 0 << "cashIn" << qint64(10000);
        QTest::newRow("cash out") << 1 << "cashOut" << qint64(3000);
        QTest::newRow("voucher sales") << 0 << "voucherSales" << qint64(2500);
        QTest::newRow("all pay-later due") << 1 << "laterDue" << qint64(1500);
        QTest::newRow("all open due") << 0 << "openDue" << qint64(1200);
        QTest::newRow("gross without voids") << 0 << "grossSalesWithoutVoids" << qint64(12700);
        // Each terminal's own.
        QTest::newRow("Bar cash: sale, voucher, top-up") << 0 << "terminalCash" << qint64(12000);
        QTest::newRow("Bar income") << 0 << "terminalIncome" << qint64(12500);
        QTest::newRow("Bar EFTPOS") << 0 << "terminalEftpos" << qint64(500);
        QTest::newRow("Bar open due") << 0 << "terminalOpenDue" << qint64(1200);
        QTest::newRow("Bar pay-later due") << 0 << "terminalLaterDue" << qint64(1500);
        QTest::newRow("Bar void amount") << 0 << "terminalVoidAmount" << qint64(1400);
        QTest::newRow("Bar guests: 3 + 1 + 1 + 3 of the void ticket") << 0 << "guests" << qint64(800);
        QTest::newRow("Cafe cash: paid and refunded") << 1 << "terminalCash" << qint64(0);
        QTest::newRow("Cafe income") << 1 << "terminalIncome" << qint64(3000);
        QTest::newRow("Cafe refunds") << 1 << "terminalRefunds" << qint64(-1000);
        QTest::newRow("Cafe open due") << 1 << "terminalOpenDue" << qint64(0);
        QTest::newRow("Cafe guests") << 1 << "guests" << qint64(400);
    }
    void figuresOfTheDay()
    {
        QFETCH(int, terminal);
        QFETCH(QString, figure);
        QFETCH(qint64, expected);
        const ReportSet set = runTask(Report(f->db).getRecordsFor(ReportFixture::start(), ReportFixture::end(), {1, 2}));
        QVERIFY2(set.ok(), qPrintable(set.error));
        QCOMPARE(int(set.figures.size()), 2);
        QCOMPARE(cents(money(set.figures[std::size_t(terminal)], figure)), expected);
        // One terminal's own computation agrees with the shared one.
        const ReportResult one = runTask(Report(f->db).getRecords(ReportFixture::start(), ReportFixture::end(), terminal + 1));
        QCOMPARE(cents(money(*one.figures, figure)), expected);
    }

    void listsAndCountsOfEachTerminal()
    {
        const ReportSet set = runTask(Report(f->db).getRecordsFor(ReportFixture::start(), ReportFixture::end(), {1, 2}));
        QVERIFY2(set.ok(), qPrintable(set.error));
        const ReportFigures &bar = set.figures[0];
        const ReportFigures &cafe = set.figures[1];
        QCOMPARE(bar.ticketCount, qint64(6));
        QCOMPARE(bar.terminalTicketCount, qint64(4));
        QCOMPARE(cafe.terminalTicketCount, qint64(1));
        QCOMPARE(cafe.terminalRefundedTickets, qint64(1));
        QCOMPARE(int(bar.drawers.size()), 2);
        QCOMPARE(int(bar.terminalVoidTickets.size()), 1);
        QCOMPARE(bar.terminalLaterTickets.at(0).ticketId, QString("B3"));
        QVERIFY(cafe.terminalLaterTickets.empty());
        QCOMPARE(int(bar.accountCredits.size()), 1);
        QCOMPARE(bar.accountCredits.at(0).amount, 40.0);
        QCOMPARE(bar.accountCharges.at(0).amount, 7.0);
        QVERIFY(cafe.accountCredits.empty());
        QCOMPARE(cafe.accountCharges.at(0).amount, 9.0);
        QCOMPARE(bar.tenders, (TenderMap{{"Visa", 30.0}}));
        QVERIFY(bar.terminalTenders.empty());
        QCOMPARE(cafe.terminalTenders, (TenderMap{{"Visa", 30.0}}));
    }

    void noTerminalsListedGivesNoFigures()
    {
        const ReportSet none = runTask(Report(f->db).getRecordsFor(ReportFixture::start(), ReportFixture::end(), {}));
        QVERIFY(none.ok());
        QVERIFY(none.figures.empty());
    }

    void businessDay_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        const QTimeZone utc = QTimeZone::utc();
        const auto when = [&](int d, int h, int m) { return QDateTime(QDate(2026, 3, d), QTime(h, m), utc); };
        QTest::newRow("01:30 belongs to the day starting at 03:00")
            << when(3, 1, 30).toMSecsSinceEpoch() << when(3, 3, 0) << when(4, 3, 0);
        QTest::newRow("noon") << when(3, 12, 0).toMSecsSinceEpoch() << when(3, 3, 0) << when(4, 3, 0);
        QTest::newRow("the month's last day") << when(31, 23, 0).toMSecsSinceEpoch() << when(31, 3, 0)
                                              << QDateTime(QDate(2026, 4, 1), QTime(3, 0), utc);
    }
    void businessDay()
    {
        QFETCH(qint64, now);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        Clock::setFixedMs(now);
        const BusinessDay day = BusinessDay::today(QTimeZone::utc());
        QCOMPARE(day.start(), start);
        QCOMPARE(day.end(), end);
    }

    void businessDayArithmetic()
    {
        const BusinessDay jan31(QDate(2026, 1, 31), QTimeZone::utc());
        QCOMPARE(jan31.addMonths(1).date(), QDate(2026, 2, 28));
        QCOMPARE(jan31.addWeeks(1).date(), QDate(2026, 2, 7));
        QCOMPARE(jan31.addDays(-31).date(), QDate(2025, 12, 31));
        // London's clocks go forward at 01:00 on 29 March: 03:00 is still 03:00, an hour nearer midnight in UTC.
        const QTimeZone london("Europe/London");
        const BusinessDay change(QDate(2026, 3, 29), london);
        QCOMPARE(change.start().toUTC().time(), QTime(2, 0));
        QCOMPARE(change.end().toMSecsSinceEpoch() - change.start().toMSecsSinceEpoch(), qint64(24 * 3600 * 1000));
    }
};

QTEST_MAIN(TestTerminalReport)
#include "tst_terminal_report.moc"
