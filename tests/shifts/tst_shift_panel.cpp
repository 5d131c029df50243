// The shift panel and the end-of-shift dialogs as staff see and tap them: the
// panel's faces on a main and a sub terminal, its release on another
// terminal's start, the keys it ignores, and the two dialogs with their
// buttons. PNGs of each state when KOVRA_SCREENSHOTS is set.
#include "app/WidgetDialogHost.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "print/PrintFixture.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shifts/EndShiftStates.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftsState.h"
#include "shifts/ui/DigitalClock.h"
#include "shifts/ui/EndShiftDialogs.h"
#include "shifts/ui/Shifts.h"
#include "state/GlobalStateController.h"
#include "store/StaffObject.h"
#include "support/ui/DialogWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
const QDateTime kDay(QDate(2026, 12, 14), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m, int s = 0) { return kDay.addSecs(h * 3600 + m * 60 + s).toMSecsSinceEpoch(); }
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

bool shown(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestShiftPanel : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<DialogWindow> w;
    ShiftController *shift = nullptr;

    Shifts *pushPanel(const QString &beneath = QStringLiteral("/table"))
    {
        auto *base = new QWidget();
        RouteOptions b;
        b.name = beneath;
        spawn(w->nav()->push(base, b), QStringLiteral("test"));
        auto *panel = new Shifts();
        RouteOptions o;
        o.name = Shifts::route;
        spawn(w->nav()->push(panel, o), QStringLiteral("test"));
        return panel;
    }
    AttendanceObject clockedIn(qint64 staff, const QString &name, qint64 ms)
    {
        StaffObject s;
        s.id = staff;
        s.name = name;
        testBoxes(f->db).staff->put(s);
        Clock::setFixedMs(ms);
        return runTask(f->db->people().checkinStaff(staff, kDay));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>(new WidgetDialogHost());
        Get::put(new GlobalStateController());
        shift = Get::put(new ShiftController());
        Clock::setFixedMs(at(9, 5));
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        Clock::reset();
        Timing::setScale(0);
        f.reset();
    }

    void faces_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("dark");
        for (bool main : {true, false})
            for (const char *face : {"loading", "open", "ended"})
                QTest::newRow(qPrintable(QString("%1-%2").arg(main ? "main" : "sub", face))) << main << QString(face) << main;
    }
    void faces()
    {
        QFETCH(bool, main);
        QFETCH(QString, face);
        QFETCH(bool, dark);
        w->setDark(dark);
        setBool("MARK_AS_MAIN_TERMINAL", main);
        shift->setShiftStart(at(9, 0) * 1000);
        if (face == "open") shift->setShiftRunning(true);
        if (face == "ended") shift->setShiftEnd(at(9, 1) * 1000);
        if (face == "loading") shift->setLoading(true);
        pushPanel();
        QTRY_VERIFY(shown(*w, "shifts.clock"));
        QCOMPARE(shown(*w, "shifts.loading"), face == "loading");
        QCOMPARE(shown(*w, "shifts.back"), face == "open");
        if (face != "loading") {
            const QString time = w->find<QLabel>("shifts.time")->text();
            QCOMPARE(time, face == "open" ? QString("Shift started @ 5 minutes ago") : QString("Shift Ended @ 4 minutes ago"));
            QCOMPARE(shown(*w, "shifts.start"), main && face == "ended");
            QCOMPARE(shown(*w, "shifts.end"), main && face == "open");
            QCOMPARE(shown(*w, "shifts.wait"), !main);
            if (!main)
                QCOMPARE(w->find<QLabel>("shifts.wait")->text(),
                    QString("Please %1 the Shift from main Terminal to Continue").arg(face == "open" ? "End" : "Start"));
            // No permission map yet: the time sheet module counts as on.
            QVERIFY(shown(*w, "shifts.clockInOut"));
            QVERIFY(shown(*w, "shifts.refresh"));
        }
        // The terminal report screen is on the terminal: its task icon shows.
        QVERIFY(shown(*w, "shifts.report"));
        w->shoot(QString("shifts-%1-%2").arg(main ? "main" : "sub", face));
    }

    void ignoresEscape()
    {
        Shifts *panel = pushPanel();
        QTRY_VERIFY(panel->isVisible());
        QTest::keyClick(panel, Qt::Key_Escape);
        QTest::qWait(50);
        QCOMPARE(w->nav()->currentRouteName(), Shifts::route);
    }

    void releasedByAnotherStart_data()
    {
        QTest::addColumn<QString>("beneath");
        QTest::addColumn<bool>("closes");
        QTest::newRow("over the table plan") << "/table" << true;
        QTest::newRow("directly over home") << "/Home" << false;
    }
    void releasedByAnotherStart()
    {
        QFETCH(QString, beneath);
        QFETCH(bool, closes);
        pushPanel(beneath);
        QTRY_COMPARE(w->nav()->currentRouteName(), Shifts::route);
        ShiftPages pages;
        pages.releasePanel();
        QCOMPARE(w->nav()->currentRouteName(), closes ? beneath : Shifts::route);
        // Opening it again while it shows adds no second copy.
        pages.openPanel();
        pages.openPanel();
        QTRY_COMPARE(w->nav()->currentRouteName(), Shifts::route);
        QCOMPARE(w->nav()->routeNames().count(Shifts::route), 1);
    }

    // A shift read that comes back while the PIN gate covers the panel puts
    // no second panel over the gate: that one would outlive the shift's start.
    void noSecondPanelOverThePinGate()
    {
        pushPanel();
        QTRY_COMPARE(w->nav()->currentRouteName(), Shifts::route);
        RouteOptions lock;
        lock.name = QStringLiteral("/LockScreen");
        spawn(w->nav()->push(new QWidget(), lock), QStringLiteral("test"));
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/LockScreen"));
        ShiftPages().openPanel();
        QTest::qWait(20);
        QCOMPARE(w->nav()->currentRouteName(), QString("/LockScreen"));
        QCOMPARE(w->nav()->routeNames().count(Shifts::route), 1);
    }

    void clockRedrawsAMinuteAfterShown()
    {
        QCOMPARE(DigitalClock::kPeriod, std::chrono::milliseconds(60'000));
        Clock::setFixedMs(at(9, 59, 30));
        Timing::setScale(0.01);
        DigitalClock clock(Qt::black);
        clock.show();
        auto *time = clock.findChild<QLabel *>("digitalClock.time");
        QCOMPARE(time->text(), QString("09.59 AM"));
        QCOMPARE(clock.findChild<QLabel *>("digitalClock.date")->text(), QString("Mon, December 14"));
        Clock::setFixedMs(at(10, 0, 29));
        QTest::qWait(20);
        QCOMPARE(time->text(), QString("09.59 AM"));
        Clock::setFixedMs(at(10, 0, 30));
        QTRY_COMPARE(time->text(), QString("10.00 AM"));
    }

    void forcedClockOutDialog_data() { addThemeRows(); }
    void forcedClockOutDialog()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const AttendanceObject ann = clockedIn(1, "Ann", at(9, 0));
        const AttendanceObject bob = clockedIn(2, "Bob", at(10, 15));
        runTask(f->db->people().forceCheckout(bob.attendanceId, QDateTime::fromMSecsSinceEpoch(at(16, 0))));
        const auto answer = startPending(EndShiftDialogs::forceClockout({ann, bob}, kDay));
        QTRY_VERIFY(shown(*w, "dlg.forceClockout.proceed"));
        QCOMPARE(w->find<QLabel>("dlg.forceClockout.name.0")->text(), QString("Ann"));
        QCOMPARE(w->find<QLabel>("dlg.forceClockout.in.0")->text(), QString("14-12-2026 09:00 AM"));
        QVERIFY(shown(*w, "dlg.forceClockout.select.0"));
        QCOMPARE(w->find<QLabel>("dlg.forceClockout.out.1")->text(), QString("14-12-2026 04:00 PM"));
        w->shoot(QString("force-clockout-") + (dark ? "dark" : "light"));
        // Not closed by a tap beside it.
        w->tapOutside();
        QTest::qWait(50);
        QVERIFY(!answer->done);
        QVERIFY(w->tap("dlg.forceClockout.cancel"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, QVariant(false));
    }

    void voidUnpaidDialog_data() { addThemeRows(); }
    void voidUnpaidDialog()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        auto answer = startPending(EndShiftDialogs::voidUnpaid());
        QTRY_VERIFY(shown(*w, "dlg.voidUnpaid.yes"));
        QVERIFY(shown(*w, "dlg.voidUnpaid.no"));
        w->shoot(QString("void-unpaid-off-") + (dark ? "dark" : "light"));
        w->tapOutside();
        QTest::qWait(50);
        QVERIFY(!answer->done);
        QTest::mouseClick(w->find<QCheckBox>("dlg.voidUnpaid.switch"), Qt::LeftButton);
        QTRY_VERIFY(shown(*w, "dlg.voidUnpaid.proceed"));
        QVERIFY(shown(*w, "dlg.voidUnpaid.cancel"));
        QVERIFY(!shown(*w, "dlg.voidUnpaid.yes"));
        w->shoot(QString("void-unpaid-on-") + (dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.voidUnpaid.proceed"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(false));
        // "No" with the switch off stops the end.
        answer = startPending(EndShiftDialogs::voidUnpaid());
        QTRY_VERIFY(shown(*w, "dlg.voidUnpaid.no"));
        QVERIFY(w->tap("dlg.voidUnpaid.no"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
    }
};

QTEST_MAIN(TestShiftPanel)
#include "tst_shift_panel.moc"
