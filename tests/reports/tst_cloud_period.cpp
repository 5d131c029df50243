// The cloud reports' period in a given zone: the switches, "Prev" and "Next"
// on business days (03:00 on both sides of a clock change), the bounds of the
// date buttons and the query text the back-end reads.
#include "platform/Clock.h"
#include "reports/ReportPeriod.h"

#include <QTest>
#include <QTimeZone>

namespace {
QDateTime local(const QString &text, const QTimeZone &zone)
{
    const QDateTime plain = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return QDateTime(plain.date(), plain.time(), zone);
}

// Runs "Day", "Week", "Month" (a tap on that switch), "Next", "Prev",
// "from=<yyyy-MM-dd HH:mm>" (a bound picked by hand).
void run(ReportPeriod &p, const QString &steps)
{
    for (const QString &step : steps.split(',', Qt::SkipEmptyParts)) {
        if (step == "Day") p.toggle(ReportPeriod::Switch::Day);
        else if (step == "Week") p.toggle(ReportPeriod::Switch::Week);
        else if (step == "Month") p.toggle(ReportPeriod::Switch::Month);
        else if (step == "Next") p.next();
        else if (step == "Prev") p.prev();
        else if (step.startsWith("from=")) p.setFrom(local(step.mid(5), p.zone()));
        else QFAIL(qPrintable("unknown step " + step));
    }
}
}  // namespace

class TestCloudPeriod : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Clock::reset(); }

    void bounds_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QString nz = "Pacific/Auckland";
        const QString uk = "Europe/London";
        QTest::newRow("Day at opening: yesterday to today") << nz << "2026-12-14 10:00" << "" << "2026-12-13 03:00" << "2026-12-14 03:00";
        QTest::newRow("Day before 03:00 is still the calendar day") << nz << "2026-12-14 01:30" << "" << "2026-12-13 03:00" << "2026-12-14 03:00";
        QTest::newRow("Week on a Sunday") << nz << "2026-12-20 15:00" << "Week" << "2026-12-14 03:00" << "2026-12-21 03:00";
        QTest::newRow("Week on Monday 01:00 starts after now") << nz << "2026-12-14 01:00" << "Week" << "2026-12-14 03:00" << "2026-12-21 03:00";
        QTest::newRow("Month in leap February") << nz << "2028-02-10 12:00" << "Month" << "2028-02-01 03:00" << "2028-03-01 03:00";
        QTest::newRow("leap February, Next") << nz << "2028-02-10 12:00" << "Month,Next" << "2028-03-01 03:00" << "2028-04-01 03:00";
        QTest::newRow("leap February, Next, Prev") << nz << "2028-02-10 12:00" << "Month,Next,Prev" << "2028-02-01 03:00" << "2028-03-01 03:00";
        QTest::newRow("Week then Day again") << nz << "2026-12-16 12:00" << "Week,Day" << "2026-12-15 03:00" << "2026-12-16 03:00";
        QTest::newRow("the only switch off keeps the period") << nz << "2026-12-16 12:00" << "Week,Week" << "2026-12-14 03:00" << "2026-12-21 03:00";
        QTest::newRow("no switch: Next and Prev keep it") << nz << "2026-12-16 12:00" << "Day,Next,Prev,Prev" << "2026-12-15 03:00" << "2026-12-16 03:00";
        QTest::newRow("a picked start keeps its time") << nz << "2026-12-16 12:00" << "from=2026-12-10 08:00,Next" << "2026-12-11 08:00" << "2026-12-17 03:00";
        // The clocks go forward at 01:00 on Sunday 29 March 2026.
        QTest::newRow("Day, Next, Next across the change") << uk << "2026-03-28 12:00" << "Next,Next" << "2026-03-29 03:00" << "2026-03-30 03:00";
        QTest::newRow("Day after the change") << uk << "2026-03-30 12:00" << "" << "2026-03-29 03:00" << "2026-03-30 03:00";
        QTest::newRow("Day, Prev back across it") << uk << "2026-03-30 12:00" << "Prev,Prev" << "2026-03-27 03:00" << "2026-03-28 03:00";
        QTest::newRow("Week holding the change") << uk << "2026-03-29 12:00" << "Week" << "2026-03-23 03:00" << "2026-03-30 03:00";
        QTest::newRow("that Week, Next") << uk << "2026-03-29 12:00" << "Week,Next" << "2026-03-30 03:00" << "2026-04-06 03:00";
        QTest::newRow("Month on 30 March at 00:30") << uk << "2026-03-30 00:30" << "Month" << "2026-03-01 03:00" << "2026-04-01 03:00";
        QTest::newRow("April's Month, Prev") << uk << "2026-04-10 12:00" << "Month,Prev" << "2026-03-01 03:00" << "2026-04-01 03:00";
    }
    void bounds()
    {
        QFETCH(QString, zone);
        QFETCH(QString, now);
        QFETCH(QString, steps);
        const QTimeZone tz(zone.toLatin1());
        QVERIFY(tz.isValid());
        Clock::setFixedMs(local(now, tz).toMSecsSinceEpoch());
        ReportPeriod p(tz);
        QCOMPARE(p.on(), ReportPeriod::Switch::Day);
        run(p, steps);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Equal instants, and the wall clock reads as expected on both.
        QCOMPARE(p.from(), local(from, tz));
        QCOMPARE(p.to(), local(to, tz));
        QCOMPARE(p.from().toTimeZone(tz).toString("yyyy-MM-dd HH:mm"), from);
        QCOMPARE(p.to().toTimeZone(tz).toString("yyyy-MM-dd HH:mm"), to);
    }

    void query_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("query");
        QTest::newRow("13 hours ahead: the day before in UTC") << "Pacific/Auckland" << "2026-12-13 03:00" << "2026-12-14 03:00"
                                                                << "?from_date=2026-12-12T14:00:00Z&&to_date=2026-12-13T14:00:00Z";
        QTest::newRow("London across the change") << "Europe/London" << "2026-03-28 03:00" << "2026-03-30 03:00"
                                                  << "?from_date=2026-03-28T03:00:00Z&&to_date=2026-03-30T02:00:00Z";
        QTest::newRow("seconds sent, no fraction") << "UTC" << "2026-01-05 10:15" << "2026-01-06 10:15"
                                                   << "?from_date=2026-01-05T10:15:00Z&&to_date=2026-01-06T10:15:00Z";
    }
    void query()
    {
        QFETCH(QString, zone);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const QTimeZone tz(zone.toLatin1());
        ReportPeriod p(tz);
        p.setFrom(local(from, tz).addMSecs(999));
        p.setTo(local(to, tz));
        QFETCH(QString, query);
        QCOMPARE(p.query(), query);
    }

    void dateButtonRanges()
    {
        const QTimeZone tz("Pacific/Auckland");
        Clock::setFixedMs(local("2026-12-14 10:00", tz).toMSecsSinceEpoch());
        ReportPeriod p(tz);
        const ReportPeriod::PickRange from = p.fromRange();
        QCOMPARE(from.first, QDate(1900, 1, 1));
        QCOMPARE(from.last, QDate(2026, 12, 14));
        QCOMPARE(from.start, QDate(2026, 12, 13));
        QCOMPARE(from.time, QTime(3, 0));
        const ReportPeriod::PickRange summaryTo = p.toRange(true);
        QCOMPARE(summaryTo.first, QDate(2026, 12, 13));
        QCOMPARE(summaryTo.last, QDate(2026, 12, 15));
        QCOMPARE(summaryTo.start, QDate(2026, 12, 14));
        QCOMPARE(p.toRange(false).first, QDate(1900, 1, 1));
        // A cancelled time picker gives the day at 00:00.
        QCOMPARE(ReportPeriod::picked(QDate(2026, 12, 1), std::nullopt, tz), local("2026-12-01 00:00", tz));
        QCOMPARE(ReportPeriod::picked(QDate(2026, 12, 1), QTime(8, 30, 59), tz), local("2026-12-01 08:30", tz));
    }
};

QTEST_MAIN(TestCloudPeriod)
#include "tst_cloud_period.moc"
