// The time sheet's figures over attendance records as the clock actions write
// them: worked time with unpaid breaks and clock-out gaps taken off, the
// tile's state, and the printed block. Runs in Europe/London (CTest sets TZ)
// for the spring-forward night.
#include "platform/Clock.h"
#include "shifts/TimeSheetFigures.h"

#include <QTest>

namespace {
using Json = nlohmann::ordered_json;
const QDate kDay(2026, 12, 14);
qint64 at(int h, int m, int s = 0, QDate day = kDay) { return QDateTime(day, QTime(h, m, s)).toMSecsSinceEpoch(); }

AttendanceObject in(qint64 ms, QDate day = kDay)
{
    return AttendanceObject::clockIn(5, day.toString(Qt::ISODate), ms, 1, 1);
}
// A break between two times, as the clock writes it.
void breakOf(AttendanceObject &a, const QString &type, qint64 from, std::optional<qint64> to)
{
    QVERIFY(a.startBreak(from, type));
    if (to) QVERIFY(a.endBreaks(*to));
}
}  // namespace

class TestTimeSheetFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Clock::reset(); }

    void breaksOfADay()
    {
        AttendanceObject a = in(at(9, 0));
        breakOf(a, "unpaid", at(12, 0), at(12, 30, 30));
        breakOf(a, "paid", at(15, 0), at(15, 10));
        const Json list = Json::parse(a.breaks->toStdString());
        QCOMPARE(list[0]["breakDiff"].get<qint64>(), qint64(1830));
        QCOMPARE(list[1]["breakDiff"].get<qint64>(), qint64(600));
        QCOMPARE(a.total_break, std::optional<qint64>(1830));
        QCOMPARE(TimeSheetFigures::workedSeconds({a}, at(16, 0)), qint64(7 * 3600 - 1830));

        a.clockOut(at(17, 0));
        QVERIFY(a.clockInAgain(at(18, 0)));
        QCOMPARE(a.total_break.value_or(-1), qint64(1830 + 3600));
        QCOMPARE(TimeSheetFigures::workedSeconds({a}, at(19, 0)), qint64(10 * 3600 - 1830 - 3600));
    }

    void workedTime_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two records, 10 and 5 unpaid minutes") << 0 << qint64(7 * 3600 - 15 * 60) << "06:45:00";
        QTest::newRow("out during an unpaid break, in again") << 1 << qint64(4 * 3600) << "04:00:00";
        QTest::newRow("downloaded: break left open over the gap") << 2 << qint64(4 * 3600) << "04:00:00";
        QTest::newRow("22:00 to 02:00 the next day") << 3 << qint64(4 * 3600) << "04:00:00";
        QTest::newRow("spring-forward night") << 4 << qint64(2 * 3600) << "02:00:00";
        QTest::newRow("in at 09:00, seen 10:30") << 5 << qint64(5400) << "01:30:00";
        QTest::newRow("a hundred hours") << 6 << qint64(100 * 3600) << "100:00:00";
    }
    void workedTime()
    {
        QFETCH(int, kind);
        std::vector<AttendanceObject> day;
        qint64 now = at(23, 0);
        if (kind == 0) {
            AttendanceObject a = in(at(9, 0));
            breakOf(a, "unpaid", at(10, 0), at(10, 10));
            a.clockOut(at(12, 0));
            AttendanceObject b = in(at(13, 0));
            breakOf(b, "unpaid", at(14, 0), at(14, 5));
            b.clockOut(at(17, 0));
            day = {a, b};
        } else if (kind == 1) {
            AttendanceObject a = in(at(9, 0));
            breakOf(a, "unpaid", at(12, 0), std::nullopt);
            a.clockOut(at(12, 30));
            QVERIFY(a.clockInAgain(at(13, 0)));
            day = {a};
            now = at(14, 0);
        } else if (kind == 2) {
            // Written by a terminal whose clock-out left the break running.
            AttendanceObject a = in(at(9, 0));
            a.breaks = QString(R"([{"breakStart":%1,"type":"unpaid","breakEnd":%3,"breakDiff":3600},)"
                               R"({"breakStart":%2,"breakEnd":%3,"type":"multiCheckIn"}])")
                           .arg(at(12, 0))
                           .arg(at(12, 30))
                           .arg(at(13, 0));
            day = {a};
            now = at(14, 0);
        } else if (kind == 3) {
            AttendanceObject a = in(at(22, 0));
            a.clockOut(at(2, 0, 0, kDay.addDays(1)));
            day = {a};
            now = at(3, 0, 0, kDay.addDays(1));
        } else if (kind == 4) {
            const QDate night(2026, 3, 29);
            AttendanceObject a = in(at(0, 30, 0, night), night);
            a.clockOut(at(3, 30, 0, night));
            day = {a};
        } else if (kind == 5) {
            day = {in(at(9, 0))};
            now = at(10, 30);
        } else {
            AttendanceObject a = in(at(9, 0));
            a.clockOut(at(9, 0) + qint64(100) * 3600 * 1000);
            day = {a};
        }
        QTEST(TimeSheetFigures::getAttendance(day, now).totalDuration, "seconds");
        QTEST(TimeSheetFigures::printDuration(TimeSheetFigures::getAttendance(day, now).totalDuration), "shown");
        QTEST(TimeSheetFigures::getPerStaff("Ann", day, now).duration->toLongLong(), "seconds");
    }

    void tileState_data()
    {
        QTest::addColumn<QString>("breakType");  // empty: no break
        QTest::addColumn<bool>("clockedOut");
        QTest::addColumn<bool>("onBreak");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("at1030");  // worked seconds at 10:30
        QTest::addColumn<bool>("standsStill");
        QTest::newRow("in") << "" << false << false << false << "In" << qint64(5400) << false;
        QTest::newRow("unpaid since 10:00") << "unpaid" << false << true << false << "In" << qint64(3600) << true;
        QTest::newRow("paid since 10:00") << "paid" << false << true << true << "In" << qint64(5400) << false;
        // A downloaded record clocked out at 10:15 with its unpaid break still open.
        QTest::newRow("out, break left open") << "unpaid" << true << false << false << "Out" << qint64(3600) << true;
    }
    void tileState()
    {
        QFETCH(QString, breakType);
        QFETCH(bool, clockedOut);
        QFETCH(bool, standsStill);
        AttendanceObject a = in(at(9, 0));
        if (!breakType.isEmpty()) breakOf(a, breakType, at(10, 0), std::nullopt);
        if (clockedOut) a.checkOutTime = at(10, 15);
        const auto r = TimeSheetFigures::getAttendance({a}, at(10, 30));
        QTEST(r.onBreak, "onBreak");
        QTEST(r.paidBreak, "paid");
        QTEST(r.status, "status");
        QTEST(r.totalDuration, "at1030");
        const qint64 later = TimeSheetFigures::getAttendance({a}, at(10, 31)).totalDuration;
        QCOMPARE(later == r.totalDuration, standsStill);
    }

    void clockOutEndsRunningBreak()
    {
        AttendanceObject a = in(at(9, 0));
        breakOf(a, "unpaid", at(12, 0), std::nullopt);
        a.clockOut(at(12, 30));
        QVERIFY(!a.hasRunningBreak());
        QCOMPARE(a.total_break, std::optional<qint64>(1800));
        AttendanceObject b = in(at(9, 0));
        breakOf(b, "paid", at(16, 0), std::nullopt);
        // A manager's clock-out before the break began ends it with no length.
        b.forceClockOut(QDateTime::fromMSecsSinceEpoch(at(15, 0)));
        const Json list = Json::parse(b.breaks->toStdString());
        QCOMPARE(list[0]["breakEnd"].get<qint64>(), at(16, 0));
        QCOMPARE(list[0]["breakDiff"].get<qint64>(), qint64(0));
    }

    void printedBlock()
    {
        AttendanceObject a = in(at(9, 0));
        breakOf(a, "unpaid", at(12, 0), at(12, 30));
        a.clockOut(at(17, 0));
        AttendanceObject b = in(at(18, 0));
        breakOf(b, "paid", at(19, 0), std::nullopt);
        const auto block = TimeSheetFigures::getPerStaff("Ann", {a, b}, at(20, 0));
        QCOMPARE(*block.checkIn, QDateTime::fromMSecsSinceEpoch(at(9, 0)));
        QCOMPARE(*block.Checkout, QDateTime::fromMSecsSinceEpoch(at(20, 0)));
        // The last record's breaks, the open one ending now.
        QCOMPARE(block.breaks.size(), size_t(1));
        QCOMPARE(block.breaks[0].type, QString("paid"));
        QCOMPARE(*block.breaks[0].breakEnd, at(20, 0));
        const auto none = TimeSheetFigures::getPerStaff("Bob", {}, at(20, 0));
        QCOMPARE(*none.duration, QString("0"));
        QVERIFY(none.breaks.empty());
    }
};

QTEST_MAIN(TestTimeSheetFigures)
#include "tst_time_sheet_figures.moc"
