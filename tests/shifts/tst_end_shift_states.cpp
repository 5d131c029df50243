// The end-of-shift questions and the panel's sign-out without their widgets:
// a real store, the dialogs answered from a script.
#include "events/SyncService.h"
#include "platform/Clock.h"
#include "print/PrintFixture.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shifts/EndShiftStates.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ShiftsState.h"
#include "state/KovraController.h"
#include "store/StaffObject.h"

#include <QTest>

namespace {
const QDateTime kDay(QDate(2026, 12, 14), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m) { return kDay.addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }

struct RecordingRoutes : RootNavigation {
    QStringList replaced;
    QCoro::Task<std::optional<QVariant>> push(QString, QJsonObject, bool) override { co_return std::nullopt; }
    void replace(QString name, QJsonObject) override { replaced << name; }
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return QStringLiteral("/Shifts"); }
};

struct ScriptedLogout : SyncService {
    bool goesThrough = true;
    int logouts = 0;
    QCoro::Task<void> ticketDownSync() override { co_return; }
    QCoro::Task<void> ticketDownSyncLater() override { co_return; }
    QCoro::Task<void> orderDownSync() override { co_return; }
    QCoro::Task<void> orderModifierDownSync() override { co_return; }
    QCoro::Task<void> customerDownSync() override { co_return; }
    QCoro::Task<void> paymentRecordDownSync() override { co_return; }
    QCoro::Task<void> attendanceDownSync() override { co_return; }
    QCoro::Task<void> tableBookingDownSync() override { co_return; }
    QCoro::Task<bool> sync(bool, bool, bool) override { co_return false; }
    QCoro::Task<void> downSync() override { co_return; }
    QCoro::Task<bool> logout(bool) override
    {
        ++logouts;
        co_return goesThrough;
    }
    void openSyncProgress() override {}
};
}  // namespace

class TestEndShiftStates : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;

    AttendanceObject clockedIn(qint64 staff, const QString &name, qint64 ms)
    {
        StaffObject s;
        s.id = staff;
        s.name = name;
        testBoxes(f->db).staff->put(s);
        Clock::setFixedMs(ms);
        return runTask(f->db->people().checkinStaff(staff, kDay));
    }
    std::optional<AttendanceObject> stored(const QString &id) { return f->db->people().attendanceController(id, kDay); }

private Q_SLOTS:
    void init() { f = std::make_unique<PrintFixture>(); }
    void cleanup()
    {
        Clock::reset();
        f.reset();
    }

    void forcedClockOutStoresTheMinute()
    {
        const AttendanceObject ann = clockedIn(1, "Ann", at(9, 0));
        runTask(f->db->people().logBreakIn(ann.attendanceId, "unpaid"));
        StaffForceClockoutState state({ann}, kDay);
        QVERIFY(!state.rows()[0].clockOut);
        f->dialogs->answer<ChoiceAsk>(0);
        const QDateTime chosen(QDate(2026, 12, 14), QTime(17, 30));
        QVERIFY(runTask(state.clockOut(0, chosen)));
        QCOMPARE(f->dialogs->asked.back().message,
            QString("Would you like to perform Clock-out for Ann @ 14-12-2026 05:30:PM "));
        const auto after = stored(ann.attendanceId);
        QCOMPARE(after->checkOutTime, std::optional<qint64>(chosen.toMSecsSinceEpoch()));
        QCOMPARE(after->notes, std::optional<QString>("force checkout by manager @ 2026-12-14 17:30:00.000"));
        QCOMPARE(after->isSync, qint64(0));
        // The break ran to the clock-out and no longer.
        QVERIFY(!after->hasRunningBreak());
        QCOMPARE(state.rows()[0].clockOut, std::optional<QString>("14-12-2026 05:30 PM"));
    }

    void clockOutRefused_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("confirm");
        QTest::addColumn<int>("questions");
        QTest::newRow("before the clock-in") << 8 << 0 << 1;  // only the message
        QTest::newRow("confirmation cancelled") << 17 << 1 << 1;
    }
    void clockOutRefused()
    {
        QFETCH(int, hour);
        QFETCH(int, confirm);
        const AttendanceObject ann = clockedIn(1, "Ann", at(9, 0));
        StaffForceClockoutState state({ann}, kDay);
        f->dialogs->answer<ChoiceAsk>(confirm);
        QVERIFY(!runTask(state.clockOut(0, kDay.addSecs(hour * 3600))));
        QTEST(int(f->dialogs->asked.size()), "questions");
        QVERIFY(!stored(ann.attendanceId)->checkOutTime);
        if (hour == 8) QCOMPARE(f->dialogs->asked[0].message, QString(ShiftTexts::clockOutBeforeIn));
    }

    void proceed_data()
    {
        QTest::addColumn<bool>("bothOut");
        QTest::addColumn<std::optional<bool>>("confirm");  // the "End Shift Without Clocking Out" answer
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("everyone out") << true << std::optional<bool>() << QVariant(true);
        QTest::newRow("end anyway") << false << std::optional<bool>(true) << QVariant(QString("SKIP_CLOCKOUT"));
        QTest::newRow("not anyway") << false << std::optional<bool>(false) << QVariant(true);
        QTest::newRow("close icon") << false << std::optional<bool>() << QVariant(true);
    }
    void proceed()
    {
        QFETCH(bool, bothOut);
        QFETCH(std::optional<bool>, confirm);
        const AttendanceObject ann = clockedIn(1, "Ann", at(9, 0));
        const AttendanceObject bob = clockedIn(2, "Bob", at(9, 30));
        runTask(f->db->people().forceCheckout(ann.attendanceId, QDateTime::fromMSecsSinceEpoch(at(16, 0))));
        if (bothOut) runTask(f->db->people().forceCheckout(bob.attendanceId, QDateTime::fromMSecsSinceEpoch(at(16, 0))));
        StaffForceClockoutState state({ann, bob}, kDay);
        if (confirm) f->dialogs->answer<ConfirmAlertAsk>(*confirm);
        QTEST(runTask(state.proceed()), "answer");
        QCOMPARE(f->dialogs->asked.size(), size_t(bothOut ? 0 : 1));
        if (!bothOut) QCOMPARE(f->dialogs->asked[0].message, QString("End Shift Without Clocking Out"));
    }

    void voidButtons()
    {
        TicketsObject t;
        t.ticketId = "T9";
        t.ticketStatus = "HOLD";
        testBoxes(f->db).tickets->put(t);
        VoidUnpaidOnEndShiftState state;
        QCOMPARE(state.buttons(), QStringList({"Yes", "No"}));
        // "Yes" asks once more; confirmed, the ticket is voided and the end still stops.
        f->dialogs->answer<ConfirmAlertAsk>(true);
        QVERIFY(runTask(state.press(0)));
        QCOMPARE(f->dialogs->asked[0].message, QString("Would you like to confirm void all unapid tickets?"));
        QCOMPARE(testBoxes(f->db).tickets->query(TicketsObject_::ticketId.equals(QString("T9"))).build().findFirst()->ticketStatus,
            QString("VOID"));
        QVERIFY(runTask(state.press(1)));
        state.setEndWithUnpaid(true);
        QCOMPARE(state.buttons(), QStringList({"Proceed With Unpaid", "Cancel"}));
        QVERIFY(!runTask(state.press(0)));
        QVERIFY(runTask(state.press(1)));
    }

    void signOut_data()
    {
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<bool>("goesThrough");
        QTest::addColumn<int>("logouts");
        QTest::addColumn<bool>("login");
        QTest::newRow("confirmed") << std::optional<int>(0) << true << 1 << true;
        QTest::newRow("logout refused") << std::optional<int>(0) << false << 1 << false;
        QTest::newRow("cancelled") << std::optional<int>(1) << true << 0 << false;
        QTest::newRow("no answer") << std::optional<int>() << true << 0 << false;
    }
    void signOut()
    {
        QFETCH(std::optional<int>, answer);
        QFETCH(bool, goesThrough);
        QFETCH(bool, login);
        auto *routes = new RecordingRoutes();
        Get::put<RootNavigation>(routes);
        auto *sync = new ScriptedLogout();
        sync->goesThrough = goesThrough;
        Get::put<SyncService>(sync);
        ShiftController shift;
        ShiftsState state(&shift);
        if (answer) f->dialogs->answer<ChoiceAsk>(*answer);
        runTask(state.signOut());
        QVERIFY(f->dialogs->asked[0].is<ChoiceAsk>());
        QCOMPARE(f->dialogs->asked[0].as<ChoiceAsk>()->title.text, QString("Sign Out"));
        QCOMPARE(f->dialogs->asked[0].message, QString("Are you sure you want to Sign Out?"));
        QTEST(sync->logouts, "logouts");
        QCOMPARE(routes->replaced, login ? QStringList{"/login"} : QStringList{});
    }
};

QTEST_MAIN(TestEndShiftStates)
#include "tst_end_shift_states.moc"
