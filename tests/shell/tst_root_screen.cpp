#include "app/Kovra.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/RelativeTime.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/Splash.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "support/RecordingPlatform.h"
#include "support/RelayHead.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;
Q_DECLARE_METATYPE(QEvent::Type)
Q_DECLARE_METATYPE(Flavor)

namespace {
// A page with one button in the middle of the window, where the marks are drawn.
class TillPage : public QWidget {
public:
    TillPage()
    {
        setObjectName(QStringLiteral("till"));
        auto *column = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Pay"), this);
        button->setObjectName(QStringLiteral("till.pay"));
        button->setMinimumSize(300, 120);
        column->addWidget(button, 0, Qt::AlignCenter);
    }
    QPushButton *button;
};

// Stands in for the staff lock screen.
class LockPage : public QWidget {
public:
    LockPage() { setObjectName(QStringLiteral("lock")); }
};

void setPref(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }
}  // namespace

class TestRootScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    TillPage *till = nullptr;

    GlobalStateController *state() { return Get::find<GlobalStateController>(); }
    void setDark(bool dark) { runTask(state()->setTheme(dark)); }

    void makeRoot(Flavor flavor = Flavor::KOVRA)
    {
        Config::appFlavor = flavor;
        root = std::make_unique<Kovra>();
        RouteTable table;
        table[KovraTexts::lockRoute] = [](const QJsonObject &) { return new LockPage(); };
        root->setRouteTable(table);
        root->resize(1280, 800);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        till = new TillPage();
        spawn(root->navigator()->push(till, {QStringLiteral("/till")}), QStringLiteral("test"));
        QCoreApplication::processEvents();
    }
    int locksOpen() const { return static_cast<int>(root->navigator()->routeNames().count(KovraTexts::lockRoute)); }
    QWidget *overlay(const QString &name) const { return root->findChild<QWidget *>(name); }
    // Where the marks are drawn: the middle of the window.
    QPoint middle() const { return root->navigator()->rect().center(); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Timing::setScale(1e-3);
    }
    void cleanup()
    {
        root.reset();
        Timing::setScale(1);
        Clock::reset();
        env.reset();
    }

    void startKeepsTheScreenAwake()
    {
        auto *wake = Get::put<ScreenWakeLock>(new RecordingWakeLock());
        makeRoot();
        root->controller()->start();
        QCOMPARE(static_cast<RecordingWakeLock *>(wake)->asked, 1);
    }

    void periodsHoldTheirRealValues()
    {
        QCOMPARE(KovraController::kDefaultIdle, 10'000ms);
        QCOMPARE(KovraController::kShiftTick, 10'000ms);
    }

    void idlePeriodFromTheSetting_data()
    {
        QTest::addColumn<QString>("stored");  // "-" leaves the key unset
        QTest::addColumn<int>("seconds");
        QTest::newRow("unset") << "-" << 10;
        QTest::newRow("not a number") << "abc" << 10;
        QTest::newRow("empty") << "" << 10;
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("negative") << "-5" << 10;
    }
    void idlePeriodFromTheSetting()
    {
        QFETCH(QString, stored);
        QFETCH(int, seconds);
        if (stored != "-") setPref("AUTO_LOCK_DURATION", stored);
        QCOMPARE(KovraController::idlePeriod(), std::chrono::milliseconds(seconds * 1000));
    }

    void idleLockOpensOnlyWhenOnAndLoggedIn_data()
    {
        QTest::addColumn<bool>("lockOn");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("locks");
        QTest::newRow("on, nobody logged in") << true << false << false;
        QTest::newRow("off, logged in") << false << true << false;
        QTest::newRow("on and logged in") << true << true << true;
    }
    void idleLockOpensOnlyWhenOnAndLoggedIn()
    {
        QFETCH(bool, lockOn);
        QFETCH(bool, loggedIn);
        QFETCH(bool, locks);
        setBool("AUTO_LOCK_SCREEN", lockOn);
        setBool("USER_LOGGED", loggedIn);
        setPref("AUTO_LOCK_DURATION", "3");
        makeRoot();
        root->controller()->initializeTimer();
        // 3 s scaled: 3 ms. No pointer event restarts it meanwhile.
        QTRY_VERIFY(!root->controller()->idleTimerRunning());
        QTest::qWait(20);
        QCOMPARE(locksOpen(), locks ? 1 : 0);
        if (locks) {
            // Not opaque: the till stays drawn beneath the lock.
            QVERIFY(till->isVisible());
        }
    }

    void pointerEventsRestartTheIdlePeriod_data()
    {
        QTest::addColumn<QEvent::Type>("type");
        QTest::newRow("hover") << QEvent::HoverMove;
        QTest::newRow("enter") << QEvent::Enter;
        QTest::newRow("leave") << QEvent::Leave;
    }
    void pointerEventsRestartTheIdlePeriod()
    {
        QFETCH(QEvent::Type, type);
        makeRoot();
        root->controller()->initializeTimer();
        // The lock is off: the period runs out and nothing runs until the next pointer event.
        QTRY_VERIFY(!root->controller()->idleTimerRunning());
        if (type == QEvent::HoverMove) {
            QHoverEvent hover(QEvent::HoverMove, QPointF(10, 10), QPointF(10, 10), QPointF(9, 9));
            QApplication::sendEvent(till->button, &hover);
        } else {
            QEvent e(type);
            QApplication::sendEvent(till->button, &e);
        }
        QVERIFY(root->controller()->idleTimerRunning());
    }

    void noSecondLockOverAnOpenOne()
    {
        setBool("AUTO_LOCK_SCREEN", true);
        setBool("USER_LOGGED", true);
        makeRoot();
        root->controller()->handleInactivity();
        QCoreApplication::processEvents();
        QCOMPARE(locksOpen(), 1);
        // A further idle period while the lock is still open.
        QTest::mouseMove(root->navigator(), QPoint(5, 300));
        QVERIFY(root->controller()->idleTimerRunning());
        QTRY_VERIFY(!root->controller()->idleTimerRunning());
        QTest::qWait(20);
        QCOMPARE(locksOpen(), 1);
        // Once it is closed, the next idle period locks again.
        root->navigator()->pop(true);
        QCOMPARE(locksOpen(), 0);
        root->controller()->handleInactivity();
        QCoreApplication::processEvents();
        QCOMPARE(locksOpen(), 1);
    }

    // The marks and the till's relay notice are drawn over the till: a tap on them reaches the button.
    void tapsPassThroughTheMarks_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("mark");
        QTest::newRow("training mark") << "TRAINING_MODE" << "kovra.training";
        QTest::newRow("relay notice") << "LOCAL_SYNC" << "kovra.relayNotice";
    }
    void tapsPassThroughTheMarks()
    {
        QFETCH(QString, setting);
        QFETCH(QString, mark);
        setBool(setting, true);
        makeRoot();
        QVERIFY(overlay(mark)->isVisible());
        QVERIFY(overlay(mark)->geometry().contains(middle()));
        QSignalSpy clicked(till->button, &QPushButton::clicked);
        QWidget *target = QApplication::widgetAt(root->navigator()->mapToGlobal(middle()));
        QCOMPARE(target, till->button);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(root->navigator(), middle()));
        QCOMPARE(clicked.count(), 1);
    }

    void toolStripButtonsByFlavour_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("till") << Flavor::KOVRA << true;
        QTest::newRow("kiosk") << Flavor::KIOSK << false;
    }
    void toolStripButtonsByFlavour()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, buttons);
        makeRoot(flavor);
        QCOMPARE(overlay("kovra.fullScreen")->isVisible(), buttons);
        QCOMPARE(overlay("kovra.keyboard")->isVisible(), buttons);
        // Beside the buttons the strip lets touches through to the page.
        QCOMPARE(root->navigator()->childAt(QPoint(400, 20)), till);
        QVERIFY(!overlay("kovra.shiftDot")->isVisible());  // no shift state on this terminal
    }

    void kioskNoticeBlocksUntilLongPressAndReturnsAtTheNextLoss()
    {
        auto head = std::make_unique<RelayHead>();
        setBool("LOCAL_SYNC", true);
        Timing::setScale(0.01);
        makeRoot(Flavor::KIOSK);
        QWidget *notice = overlay("kovra.kioskNotice");
        QVERIFY(notice->isVisible());
        shoot(root.get(), "root-kiosk-notice-blocking-light");
        // It swallows the tap meant for the button beneath.
        QSignalSpy clicked(till->button, &QPushButton::clicked);
        QCOMPARE(QApplication::widgetAt(root->navigator()->mapToGlobal(middle()))->window(), root.get());
        QTest::mouseClick(notice, Qt::LeftButton, {}, notice->mapFrom(root->navigator(), middle()));
        QCOMPARE(clicked.count(), 0);
        // A long press turns it into the plain line, which lets taps through.
        QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(!notice->isVisible());
        QTest::mouseRelease(root->navigator(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(overlay("kovra.kioskPassive")->isVisible());
        shoot(root.get(), "root-kiosk-notice-passive-light");
        QWidget *target = QApplication::widgetAt(root->navigator()->mapToGlobal(middle()));
        QCOMPARE(target, till->button);

        // Connected: nothing is drawn.
        setPref("local_sync_endpoint", head->endpoint());
        runTask(state()->loacSyncInit());
        QTRY_VERIFY(state()->isLocalSyncConnected());
        QTRY_VERIFY(!overlay("kovra.kioskPassive")->isVisible());
        QVERIFY(!notice->isVisible());
        // The next loss blocks again.
        head.reset();
        QTRY_VERIFY(!state()->isLocalSyncConnected());
        QTRY_VERIFY(notice->isVisible());
    }

    void unsetLastRefreshShowsTheEpochsPhrase()
    {
        Clock::setFixedMs(QDateTime(QDate(2026, 12, 16), QTime(6, 0), Qt::UTC).toMSecsSinceEpoch());
        setBool("LOCAL_SYNC", true);
        makeRoot();
        auto *line = root->findChild<QLabel *>("kovra.relayNotice.at");
        QCOMPARE(line->text(), QStringLiteral("Disconnected from main POS @ 56 years ago"));
    }

    void relativeTime_data()
    {
        QTest::addColumn<qint64>("offsetMs");  // then - now
        QTest::addColumn<QString>("phrase");
        const qint64 minute = 60'000, hour = 60 * minute, day = 24 * hour;
        QTest::newRow("now") << qint64(0) << "just now";
        QTest::newRow("under a minute ago") << -59'999ll << "just now";
        QTest::newRow("a minute ago") << -minute << "a minute ago";
        QTest::newRow("minutes ago") << -(5 * minute + 30'000) << "5 minutes ago";
        QTest::newRow("an hour ago") << -(hour + 5 * minute) << "an hour ago";
        QTest::newRow("days ago") << -(3 * day) << "3 days ago";
        QTest::newRow("months ago") << -(65 * day) << "2 months ago";
        QTest::newRow("in a minute") << minute << "in a minute";
        QTest::newRow("in two hours") << 2 * hour << "in 2 hours";
        QTest::newRow("in a year") << 400 * day << "in a year";
    }
    void relativeTime()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, phrase);
        const qint64 now = 1'765'000'000'000;
        QCOMPARE(RelativeTime::format(now + offsetMs, now), phrase);
    }
    void relativeTimeAtTheLimits()
    {
        QVERIFY(RelativeTime::format(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()).endsWith(" years ago"));
        QVERIFY(RelativeTime::format(std::numeric_limits<qint64>::max(), 0).startsWith("in "));
    }

    void unregisteredRouteShowsTheMarkedLine()
    {
        makeRoot();
        const QJsonObject arguments{{"orderType", "retail"}};
        auto *nav = Get::find<RootNavigation>();
        const auto opened = runTask(nav->push("/ProductScreen", arguments));
        QVERIFY(!opened);
        QCOMPARE(root->navigator()->currentRouteName(), QStringLiteral("/till"));  // the page stays
        auto *line = root->findChild<QLabel *>("kovra.missingRoute");
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("/ProductScreen is not on this terminal"));
        QCOMPARE(root->controller()->missingRouteArguments(), arguments);
        QCOMPARE(root->navigator()->lastMissingRoute().arguments, arguments);
        shoot(root.get(), "root-missing-route");
    }

    void themeAppliesToTheWholeApplication()
    {
        makeRoot();
        setDark(true);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xFF212121));
        setDark(false);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xFFDBD9D9));
    }

    void dragScrollsByMouseNotByStylus_data()
    {
        QTest::addColumn<bool>("stylus");
        QTest::newRow("mouse") << false;
        QTest::newRow("stylus") << true;
    }
    void dragScrollsByMouseNotByStylus()
    {
        QFETCH(bool, stylus);
        QListWidget list;
        for (int i = 0; i < 200; ++i) list.addItem(QStringLiteral("row %1").arg(i));
        list.resize(300, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        DragScroll::enable(&list);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        QPointingDevice pen(QStringLiteral("pen"), 99, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position, 1, 1);
        const QPointingDevice *device = stylus ? &pen : QPointingDevice::primaryPointingDevice();
        QWidget *vp = list.viewport();
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, at, vp->mapToGlobal(at), button, buttons, {}, device);
            QApplication::sendEvent(vp, &e);
        };
        send(QEvent::MouseButtonPress, {150, 300}, Qt::LeftButton, Qt::LeftButton);
        for (int y = 290; y >= 100; y -= 10) send(QEvent::MouseMove, {150, y}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {150, 100}, Qt::LeftButton, Qt::NoButton);
        if (stylus)
            QCOMPARE(list.verticalScrollBar()->value(), 0);
        else
            QCOMPARE(list.verticalScrollBar()->value(), 200);
    }

    void screenshotsInBothThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshotsInBothThemes()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        setDark(dark);
        setBool("TRAINING_MODE", true);
        makeRoot();
        shoot(root.get(), "root-training-" + theme);
        root.reset();
        setBool("TRAINING_MODE", false);
        setBool("LOCAL_SYNC", true);
        setPref("last_refresh", QString::number(Clock::nowMs() - 5 * 60'000));
        makeRoot();
        shoot(root.get(), "root-relay-notice-" + theme);
        root.reset();
        makeRoot(Flavor::KIOSK);
        shoot(root.get(), "root-kiosk-notice-blocking-" + theme);
        root->controller()->dismissKioskNotice();
        QCoreApplication::processEvents();
        shoot(root.get(), "root-kiosk-notice-passive-" + theme);
        root.reset();
        setBool("LOCAL_SYNC", false);
        Timing::setScale(0.5);
        makeRoot();
        auto *splash = new Splash();
        // The hand-over was armed as the splash was made (1.5 s); each letter is
        // armed as the one before shows: typed this fast, the greeting is there
        // long before the hand-over, however late a busy machine runs the letters.
        Timing::setScale(0.02);
        RouteOptions options;
        options.name = SplashTexts::route;
        spawn(root->navigator()->replace(splash, options), "test");
        QPointer<QLabel> greeting = splash->findChild<QLabel *>("splash.text");
        QElapsedTimer waited;
        waited.start();
        // Shoot once most of it is there.
        while (greeting && greeting->text().size() < 18 && waited.elapsed() < 5000) QTest::qWait(5);
        QVERIFY2(greeting, "the splash gave way before its greeting was typed out");
        QVERIFY(Config::splashText().startsWith(greeting->text()));
        shoot(root.get(), "splash-" + theme);
        // Then it gives way to the home screen, for good.
        QTRY_COMPARE(root->navigator()->routeNames().value(0), ShellTexts::homeRoute);
        QVERIFY(!root->navigator()->routeNames().contains(SplashTexts::route));
    }
};

QTEST_MAIN(TestRootScreen)
#include "tst_root_screen.moc"
