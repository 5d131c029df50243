// The time clock on a real store: the day it records, the clock decision a
// tile runs with the PIN entered and the questions answered from a script, the
// prints, its loading indicator and its timers; then the page itself, with
// tiles in, on each break kind and out, and locked (PNGs when
// KOVRA_SCREENSHOTS is set).
#include "platform/Clock.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "print/PrintFixture.h"
#include "shell/AlertBoxAsks.h"
#include "shell/BreakAlertAsks.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shifts/AttendanceUIState.h"
#include "shifts/ShiftController.h"
#include "shifts/ui/AttendanceUI.h"
#include "shifts/ui/SlideToStart.h"
#include "store/StaffObject.h"
#include "support/AskedTexts.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QTest>
#include <deque>

namespace {
const QDate kDay(2026, 12, 14);
qint64 at(int h, int m, int dayOffset = 0) { return QDateTime(kDay.addDays(dayOffset), QTime(h, m)).toMSecsSinceEpoch(); }
QDateTime dayAt(int offset = 0) { return QDateTime(kDay.addDays(offset), QTime(0, 0)); }

// The PIN pad answering as the member whose PIN was typed.
struct ScriptedPin : LockScreenOpener {
    std::optional<StaffObject> who;
    int opened = 0;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        ++opened;
        Q_ASSERT(request.returnStaff);
        co_return who ? QVariant::fromValue(*who) : QVariant();
    }
};
}  // namespace

class TestTimeClock : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    ShiftController *shift = nullptr;
    ScriptedPin *pin = nullptr;
    StaffObject ann, bob;

    StaffObject member(qint64 id, const QString &name)
    {
        StaffObject s;
        s.id = id;
        s.name = name;
        s.pin = 1000 + int(id);
        testBoxes(f->db).staff->put(s);
        return s;
    }
    std::vector<AttendanceObject> records(qint64 staff, int dayOffset = 0)
    {
        return f->db->people().getStaffAttendanceSync(staff, dayAt(dayOffset));
    }
    QStringList messages() const
    {
        return dialogMessages(*f->dialogs);
    }
    std::unique_ptr<AttendanceUIState> loaded(bool fromPanel = false)
    {
        auto state = std::make_unique<AttendanceUIState>(fromPanel);
        runTask(state->loadData());
        return state;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>();
        shift = Get::put(new ShiftController());
        pin = new ScriptedPin();
        Get::put<LockScreenOpener>(pin);
        ann = member(1, "Ann");
        bob = member(2, "Bob");
        Clock::setFixedMs(at(9, 0));
    }
    void cleanup()
    {
        Clock::reset();
        Timing::setScale(0);
        f.reset();
    }

    void sheetDate_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("endKnown");
        QTest::addColumn<bool>("fromPanel");
        QTest::addColumn<int>("offset");  // days from today
        QTest::newRow("yesterday's shift still open") << true << false << false << -1;
        QTest::newRow("open after an earlier end was read") << true << true << false << -1;
        QTest::newRow("no shift open") << false << true << false << 0;
        QTest::newRow("from the panel, last shift's day") << false << true << true << -1;
    }
    void sheetDate()
    {
        QFETCH(bool, running);
        QFETCH(bool, endKnown);
        QFETCH(bool, fromPanel);
        shift->setShiftStart(at(18, 0, -1) * 1000);
        shift->setShiftRunning(running);
        if (endKnown) shift->setShiftEnd(at(17, 0, -2) * 1000);
        const auto state = loaded(fromPanel);
        QTEST(int(kDay.daysTo(state->sheetDate().date())), "offset");
        QCOMPARE(state->staff().size(), size_t(2));
        // The loading indicator was closed through its own link, once.
        QVERIFY(f->dialogs->asked[0].is<LoadingDialogAsk>());
        QVERIFY(f->dialogs->asked[0].place.link->isCloseRequested());
    }

    void anotherMembersPin()
    {
        const auto state = loaded();
        pin->who = bob;
        runTask(state->tap(ann.id));
        QCOMPARE(messages(), QStringList({QString(), "Please Authorise using your pin"}));
        QVERIFY(records(ann.id).empty());
        pin->who.reset();
        runTask(state->tap(ann.id));
        QCOMPARE(f->dialogs->asked.size(), size_t(2));
    }

    void clockDecisions()
    {
        const auto state = loaded();
        pin->who = ann;
        // Clock in on the sheet's day.
        f->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(state->tap(ann.id));
        QCOMPARE(messages().last(), QString("Would you like to Clockin?"));
        QCOMPARE(f->dialogs->asked.back().as<ConfirmAlertAsk>()->message.fontSize, 25);
        QCOMPARE(records(ann.id).size(), size_t(1));
        QCOMPARE(records(ann.id)[0].checkInTime, at(9, 0));
        // "Break" then "Cancel" changes nothing.
        f->dialogs->answer<BreakAlertAsk>(BreakAlertAsk::Choice::Break);
        f->dialogs->answer<BreakOptionsAsk>(BreakOptionsAsk::Choice::Cancel);
        runTask(state->tap(ann.id));
        QVERIFY(!records(ann.id)[0].breaks);
        // An unpaid break from 12:00 to 12:30.
        Clock::setFixedMs(at(12, 0));
        f->dialogs->answer<BreakAlertAsk>(BreakAlertAsk::Choice::Break);
        f->dialogs->answer<BreakOptionsAsk>(BreakOptionsAsk::Choice::Unpaid);
        runTask(state->tap(ann.id));
        QCOMPARE(AttendanceObject::stateOf(records(ann.id)[0]), AttendanceState::OnBreak);
        QCOMPARE(state->tiles()[0].figures.onBreak, true);
        Clock::setFixedMs(at(12, 30));
        f->dialogs->answer<BreakEndAlertAsk>(BreakEndAlertAsk::Choice::Cancel);
        runTask(state->tap(ann.id));
        QCOMPARE(AttendanceObject::stateOf(records(ann.id)[0]), AttendanceState::OnBreak);
        f->dialogs->answer<BreakEndAlertAsk>(BreakEndAlertAsk::Choice::Break);
        runTask(state->tap(ann.id));
        QCOMPARE(messages().last(), QString("Would you like to end Break"));
        QCOMPARE(records(ann.id)[0].total_break, std::optional<qint64>(1800));
        // Out at 17:00, in again at 18:00.
        Clock::setFixedMs(at(17, 0));
        f->dialogs->answer<BreakAlertAsk>(BreakAlertAsk::Choice::ClockOut);
        f->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(state->tap(ann.id));
        QCOMPARE(records(ann.id)[0].checkOutTime, std::optional<qint64>(at(17, 0)));
        Clock::setFixedMs(at(18, 0));
        f->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(state->tap(ann.id));
        QCOMPARE(messages().last(), QString("Would you like to Clockin again?"));
        QVERIFY(!records(ann.id)[0].checkOutTime);
        QCOMPARE(records(ann.id).size(), size_t(1));
        QCOMPARE(state->tiles()[0].figures.totalDuration, qint64(9 * 3600 - 1800 - 3600));
    }

    void acrossMidnight()
    {
        // In at 22:00 on the first day; at 02:00 the sheet shows the next day.
        Clock::setFixedMs(at(22, 0, -1));
        runTask(f->db->people().checkinStaff(ann.id, dayAt(-1)));
        Clock::setFixedMs(at(2, 0));
        const auto state = loaded();
        QCOMPARE(state->sheetDate().date(), kDay);
        runTask(Pref::setPrefBool("ClockInAndCloutOutPrint", true));
        f->addPrinter("Receipt", "IP", "127.0.0.1", "PRINTER_RECEIPT");
        pin->who = ann;
        f->dialogs->answer<BreakAlertAsk>(BreakAlertAsk::Choice::ClockOut);
        f->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(state->tap(ann.id));
        QVERIFY(records(ann.id, 0).empty());
        QCOMPARE(records(ann.id, -1)[0].checkOutTime, std::optional<qint64>(at(2, 0)));
        // The print covers the record's day.
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), 1);
        QVERIFY2(f->fakes.tcp[0].bytes.contains("Total : 04:00:00"), f->fakes.tcp[0].bytes.constData());
    }

    void printAll()
    {
        Clock::setFixedMs(at(9, 0));
        runTask(f->db->people().checkinStaff(ann.id, dayAt()));
        Clock::setFixedMs(at(10, 30));
        const auto state = loaded();
        f->addPrinter("Receipt", "IP", "127.0.0.1", "PRINTER_RECEIPT");
        runTask(state->printl());
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), 1);
        const QByteArray bytes = f->fakes.tcp[0].bytes;
        // One block per member, in the staff list's order.
        QVERIFY(bytes.indexOf("Ann") >= 0 && bytes.indexOf("Bob") > bytes.indexOf("Ann"));
        QVERIFY(bytes.contains("Total : 01:30:00"));
        QVERIFY(bytes.contains("Total : 00:00"));
    }

    void closesAfter600s_data()
    {
        QTest::addColumn<bool>("timeClockFlavour");
        QTest::newRow("table flavour") << false;
        QTest::newRow("time clock flavour") << true;
    }
    void closesAfter600s()
    {
        QFETCH(bool, timeClockFlavour);
        QCOMPARE(AttendanceUIState::kCloseAfter, std::chrono::milliseconds(600'000));
        QCOMPARE(AttendanceUIState::kLockAfter, std::chrono::milliseconds(120'000));
        const std::optional<Flavor> before = Config::appFlavor;
        if (timeClockFlavour) Config::appFlavor = Flavor::TIME_CLOCK;
        Timing::setScale(0.0002);
        AttendanceUIState state(false);
        int closes = 0;
        state.opened([&] { ++closes; });
        QTRY_VERIFY(state.isLocked());
        QTest::qWait(250);
        QCOMPARE(closes, timeClockFlavour ? 0 : 1);
        Config::appFlavor = before;
    }

    void page()
    {
        Clock::setFixedMs(at(9, 0));
        const StaffObject cat = member(3, "Cat");
        const StaffObject dan = member(4, "Dan");
        for (qint64 id : {ann.id, bob.id, cat.id}) runTask(f->db->people().checkinStaff(id, dayAt()));
        const auto list = f->db->people().getAllStaffAttendanceSync(dayAt());
        Clock::setFixedMs(at(10, 0));
        runTask(f->db->people().logBreakIn(list[1].attendanceId, "paid"));
        runTask(f->db->people().logBreakIn(list[2].attendanceId, "unpaid"));
        Clock::setFixedMs(at(10, 30));
        runTask(f->db->people().checkout(list[0].attendanceId));
        Q_UNUSED(dan);
        for (bool dark : {false, true}) {
            DialogWindow w;
            w.setDark(dark);
            auto *page = new AttendanceUI(false);
            spawn(w.nav()->push(page), QStringLiteral("test"));
            QTRY_COMPARE(page->findChildren<ClassTime *>().size(), 4);
            QTRY_COMPARE(w.find<QLabel>("timeClock.tile.1.duration")->text(), QString("01:30:00"));
            QCOMPARE(w.find<QLabel>("timeClock.tile.2.state")->text(), QString(" Paid Break"));
            QCOMPARE(w.find<QLabel>("timeClock.tile.3.state")->text(), QString(" Unpaid Break"));
            QCOMPARE(w.find<QLabel>("timeClock.tile.3.duration")->text(), QString("01:00:00"));
            QCOMPARE(w.find<QLabel>("timeClock.tile.4.duration")->text(), QString("00:00:00"));
            QCOMPARE(w.find<QLabel>("timeClock.day")->text(), QString("14-12-2026"));
            w.shoot(QString("time-clock-") + (dark ? "dark" : "light"));
            // Locked: the slide covers the tiles until it is dragged home.
            page->state()->lock();
            QTRY_VERIFY(w.find<QWidget>("timeClock.locked")->isVisible());
            QVERIFY(w.find<QWidget>("timeClock.slide")->isVisible());
            w.shoot(QString("time-clock-locked-") + (dark ? "dark" : "light"));
            runTask(page->state()->unlock());
            QTRY_VERIFY(!w.find<QWidget>("timeClock.locked")->isVisible());
        }
    }

    void slide_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<bool>("completes");
        QTest::newRow("released early") << QList<int>{100, 200} << false;
        QTest::newRow("dragged left") << QList<int>{3, 0} << false;
        QTest::newRow("to the end") << QList<int>{100, 440} << true;
    }
    void slide()
    {
        QFETCH(QList<int>, moves);
        QFETCH(bool, completes);
        SlideToStart slide(QStringLiteral("Slite to unlock"));
        slide.resize(480, SlideToStart::kHeight);
        slide.show();
        int done = 0;
        connect(&slide, &SlideToStart::completed, this, [&] { ++done; });
        QTest::mousePress(&slide, Qt::LeftButton, {}, QPoint(30, 30));
        for (int x : moves) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 30), slide.mapToGlobal(QPointF(x, 30)), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&slide, &move);
        }
        QTest::mouseRelease(&slide, Qt::LeftButton, {}, QPoint(moves.last(), 30));
        QCOMPARE(done, completes ? 1 : 0);
        QCOMPARE(slide.offset(), 0.0);
        QVERIFY(slide.captionShown());
    }
};

QTEST_MAIN(TestTimeClock)
#include "tst_time_clock.moc"
