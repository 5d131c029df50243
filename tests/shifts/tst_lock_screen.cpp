// The staff lock screen: its status line and clock, dimming and the idle
// overlay, the menu's "Local Sync" entry and the logout, on a navigator with
// test-registered pages.
#include "app/Route.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "shifts/LockKey.h"
#include "shifts/LockScreenController.h"
#include "shifts/PackageInfo.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/LockScreen.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

class TestLockScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;
    ScriptedDialogHost *dialogs = nullptr;

    void start(Flavor flavor = Flavor::KOVRA)
    {
        env = std::make_unique<TestEnv>(flavor);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
    }
    // Pages the test registers under the names the lock screen opens.
    void registerPages(const QStringList &names)
    {
        RouteTable table;
        for (const QString &name : names)
            table[name] = [name](const QJsonObject &) -> QWidget * { return new Page(QString(name).remove('/')); };
        nav->setRouteTable(std::move(table));
    }
    LockScreen *openLockScreen()
    {
        auto *page = new LockScreen(std::nullopt, false);
        ::spawn(nav->push(page, RouteOptions{QStringLiteral("/LockScreen")}), "test");
        QTest::qWait(1);
        return page;
    }
    template <class W = QWidget>
    W *find(const QString &name) const
    {
        W *w = nav->findChild<W *>(name);
        if (!w) qWarning() << "no widget" << name;
        return w;
    }

private slots:
    void cleanup()
    {
        nav.reset();
        env.reset();
        Clock::reset();
        Timing::setScale(0);
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<QString>("duration");  // empty: not set
        QTest::addColumn<QString>("middle");
        QTest::newRow("main terminal, defaults") << "7" << false << "" << "! Local Sync false 5";
        QTest::newRow("another terminal") << "8" << true << "10" << " Local Sync true 10";
    }
    void statusLine()
    {
        QFETCH(QString, main);
        QFETCH(bool, localSync);
        QFETCH(QString, duration);
        QFETCH(QString, middle);
        start();
        runTask(Pref::setPref("termoinal_name", "Bar"));
        runTask(Pref::setPref("USER_NAME", "Cafe"));
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(Pref::setPref("MAIN_TERMINAL", main));
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        if (!duration.isEmpty()) runTask(Pref::setPref("SYNC_DURATION", duration));
        const QString expected = "KOVRA **  Bar ** Cafe ** " + middle + " ** " + PackageInfo::buildNumber() + " ** " + PackageInfo::version();
        openLockScreen();
        QCOMPARE(find<QLabel>("lock.status")->text(), expected);
        QVERIFY(!PackageInfo::version().isEmpty() && !PackageInfo::buildNumber().isEmpty());
    }

    void clockShowsTwelveHourTimeAndDate()
    {
        start();
        const QDateTime at(QDate(2026, 12, 15), QTime(13, 5, 30));
        Clock::setFixedMs(at.toMSecsSinceEpoch());
        openLockScreen();
        QCOMPARE(find<QLabel>("lock.clock.time")->text(), QString("01.05"));
        QCOMPARE(find<QLabel>("lock.clock.date")->text(), QString("Tue, December 15"));
        QCOMPARE(LockScreenController::clockTime(QDateTime(QDate(2026, 1, 2), QTime(0, 7))), QString("12.07"));
        QCOMPARE(LockScreenController::kClockTick.count(), 1000);
    }

    void dimsAfterTwoSecondsAndAgainWhenIdle_data()
    {
        QTest::addColumn<int>("flavor");
        QTest::addColumn<bool>("overlay");
        QTest::newRow("counter terminal") << int(Flavor::KOVRA) << false;
        QTest::newRow("hand-held") << int(Flavor::HAND_HELD) << true;
    }
    void dimsAfterTwoSecondsAndAgainWhenIdle()
    {
        QFETCH(int, flavor);
        QFETCH(bool, overlay);
        QCOMPARE(LockScreenController::kFirstDim.count(), 2000);
        QCOMPARE(LockScreenController::kIdle.count(), 15000);
        start(Flavor(flavor));
        // 100 ms and 750 ms: the steps below must each land before the idle
        // time runs out, which a loaded machine's pauses must not eat up.
        Timing::setScale(5e-2);
        LockScreen *page = openLockScreen();
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(page->graphicsEffect());
        QTRY_COMPARE(fade->opacity(), 0.5);
        QVERIFY(!find("lock.overlay")->isVisible());
        QTest::mousePress(find<TouchButton>("lock.key.5"), Qt::LeftButton);
        QCOMPARE(page->controller()->opacity(), 1.0);
        QTRY_COMPARE(fade->opacity(), 1.0);
        QVERIFY(!find("lock.overlay")->isVisible());
        QTRY_COMPARE(fade->opacity(), 0.5);
        QTRY_COMPARE(find("lock.overlay")->isVisible(), overlay);
        if (overlay) shoot(nav.get(), "lock-screen-hand-held-idle");
    }

    // Opened over the table plan as the idle lock opens it (the plan stays
    // beneath): dimmed, every pixel is the lock screen's own at half over
    // black, so nothing of the plan shows through.
    void dimmedShowsNothingOfThePlanBeneath_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void dimmedShowsNothingOfThePlanBeneath()
    {
        QFETCH(bool, dark);
        start();
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        Clock::setFixedMs(QDateTime(QDate(2026, 3, 4), QTime(12, 30)).toMSecsSinceEpoch());
        auto *plan = new QWidget();
        plan->setAutoFillBackground(true);
        QPalette green = plan->palette();
        green.setColor(QPalette::Window, QColor(0, 255, 0));
        green.setColor(QPalette::WindowText, QColor(255, 0, 255));
        plan->setPalette(green);
        auto *planColumn = new QVBoxLayout(plan);
        for (const char *text : {"Table 4   Anna   $42.00", "Table 7   Ben   $118.50"}) planColumn->addWidget(new QLabel(text, plan));
        ::spawn(nav->push(plan, RouteOptions{QStringLiteral("/table")}), "test");
        Timing::setScale(5e-2);
        auto *page = new LockScreen(std::nullopt, false);
        RouteOptions over{QStringLiteral("/LockScreen")};
        over.opaque = false;
        ::spawn(nav->push(page, over), "test");
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(page->graphicsEffect());
        QTRY_COMPARE(fade->opacity(), 0.5);
        QVERIFY(plan->isVisible());
        const QImage dimmed = nav->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shoot(nav.get(), dark ? "lock-screen-dimmed-dark" : "lock-screen-dimmed-light");
        // A press on the page brings it back to full: the same screen, undimmed.
        QTest::mousePress(find("lock.content"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(find("lock.content"), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(fade->opacity(), 1.0);
        const QImage full = nav->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(dimmed.size(), full.size());
        int worst = 0;
        QPoint at;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb d = dimmed.pixel(x, y), f = full.pixel(x, y);
                const int off = std::max({std::abs(qRed(d) - qRed(f) / 2), std::abs(qGreen(d) - qGreen(f) / 2), std::abs(qBlue(d) - qBlue(f) / 2)});
                if (off > worst) worst = off, at = QPoint(x, y);
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("pixel (%1, %2) is off by %3").arg(at.x()).arg(at.y()).arg(worst)));
    }

    void localSyncEntry_data()
    {
        QTest::addColumn<bool>("head");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QStringList>("registered");  // empty: the terminal's own table
        QTest::addColumn<QString>("opens");  // empty: the entry is hidden
        QTest::newRow("both off") << false << false << QStringList{"/ClusterHead", "/LocalSyncKey"} << "";
        QTest::newRow("member without its page") << false << true << QStringList{"/ClusterHead"} << "";
        QTest::newRow("member") << false << true << QStringList{"/ClusterHead", "/LocalSyncKey"} << "/LocalSyncKey";
        QTest::newRow("head") << true << false << QStringList{"/ClusterHead", "/LocalSyncKey"} << "/ClusterHead";
        QTest::newRow("head and member") << true << true << QStringList{"/ClusterHead", "/LocalSyncKey"} << "/ClusterHead";
        QTest::newRow("the terminal's head page") << true << false << QStringList{} << "/ClusterHead";
        QTest::newRow("the terminal's key page") << false << true << QStringList{} << "/LocalSyncKey";
    }
    void localSyncEntry()
    {
        QFETCH(bool, head);
        QFETCH(bool, member);
        QFETCH(QStringList, registered);
        QFETCH(QString, opens);
        start();
        Timing::setScale(1e-3);
        runTask(Pref::setPrefBool("CLUSTER_HEAD", head));
        runTask(Pref::setPrefBool("LOCAL_SYNC", member));
        if (registered.isEmpty()) nav->setRouteTable(Route::route());
        else registerPages(registered);
        openLockScreen();
        QTest::mouseClick(find<TouchButton>("lock.menu"), Qt::LeftButton);
        QTRY_VERIFY(find("lock.menu")->isVisible());
        auto *entry = find<TouchButton>("lock.menu.localSync");
        QCOMPARE(entry->isVisible(), !opens.isEmpty());
        if (opens.isEmpty()) return;
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_COMPARE(nav->currentRouteName(), opens);
        QVERIFY(dialogs->asked.empty());  // no PIN, no question
        if (registered.isEmpty()) QCOMPARE(QString(nav->topRoute()->metaObject()->className()), opens.mid(1));
    }

    // A double tap on the menu button asks; only a logout that went through
    // leaves "/login" alone in the history, and the deployment's keys stay.
    void logout_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("out");
        QTest::newRow("confirmed") << true << true;
        QTest::newRow("cancelled") << false << false;
    }
    void logout()
    {
        QFETCH(bool, answer);
        QFETCH(bool, out);
        start();
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.fail(FakeBackend::api("up-sync"), FakeBackend::Failure::Status500);
        auto *controller = Get::putReplaceable<SyncController>(new SyncController());
        Get::putReplaceable<Sync>(new Sync(controller));
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPref("TOKEN", "secret-token"));
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "2468"));
        runTask(Pref::setPref("DEMO_LOGIN_EMAIL", "demo@example.com"));
        Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        registerPages({"/login", "/table"});
        ::spawn(nav->pushNamed("/table"), "test");
        LockScreen *page = openLockScreen();
        dialogs->answer<ConfirmAlertAsk>(answer);
        QTest::mouseClick(find<TouchButton>("lock.menu"), Qt::LeftButton);
        QTest::mouseClick(find<TouchButton>("lock.menu"), Qt::LeftButton);
        Timing::setScale(0.01);  // the upload's retries before the logout
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(1));
        QVERIFY(dialogs->asked[0].is<ConfirmAlertAsk>());
        QCOMPARE(dialogs->asked[0].as<ConfirmAlertAsk>()->message.text, ShiftTexts::confirmLogout);
        QCOMPARE(dialogs->asked[0].as<ConfirmAlertAsk>()->message.fontSize, 21);
        if (out) {
            QTRY_COMPARE(nav->routeNames(), QStringList{"/login"});
            QVERIFY(!Pref::getPrefJson("TOKEN"));
            QCOMPARE(Pref::getPref("ADMIN_ACCESS_CODE"), QString("2468"));
            QCOMPARE(Pref::getPref("DEMO_LOGIN_EMAIL"), QString("demo@example.com"));
            QCOMPARE(Pref::getPref("HOST_API"), backend.baseUrl());
        } else {
            QTest::qWait(20);
            QCOMPARE(nav->routeNames(), (QStringList{"/table", "/LockScreen"}));
            QVERIFY(nav->contains(page));
            QCOMPARE(Pref::getPref("TOKEN"), QString("secret-token"));
        }
        nav.reset();
        Get::remove<Sync>();
        Get::remove<SyncController>();
    }

    // The pad's outcome ends the page with it; Escape does not.
    void thePadClosesThePageWithItsOutcome()
    {
        start();
        Timing::setScale(5e-2);
        auto *db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        StaffObject s;
        s.id = 3;
        s.pin = testBoxes(db).pinHasher->hash(2580);
        s.role = "1";
        testBoxes(db).staff->put(s);
        registerPages({"/table"});
        ::spawn(nav->pushNamed("/table"), "test");
        auto *page = new LockScreen(std::nullopt, true);
        QVariant result;
        bool done = false;
        ::spawn([](QCoro::Task<QVariant> t, QVariant *out, bool *flag) -> QCoro::Task<void> {
            *out = co_await std::move(t);
            *flag = true;
        }(nav->push(page, RouteOptions{QStringLiteral("/LockScreen"), false}), &result, &done), "test");
        QTest::qWait(1);
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(nav->contains(page));
        for (const char *key : {"lock.key.2", "lock.key.5", "lock.key.8", "lock.key.0"})
            QTest::mouseClick(find<TouchButton>(key), Qt::LeftButton);
        QTRY_VERIFY(done);
        QCOMPARE(result.value<StaffObject>().id, qint64(3));
        QCOMPARE(nav->routeNames(), QStringList{"/table"});
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        start();
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        runTask(Pref::setPref("termoinal_name", "Bar"));
        runTask(Pref::setPref("USER_NAME", "Cafe"));
        openLockScreen();
        for (const char *key : {"lock.key.1", "lock.key.2"}) QTest::mouseClick(find<TouchButton>(key), Qt::LeftButton);
        shoot(nav.get(), dark ? "lock-screen-dark" : "lock-screen-light");
        QTest::mouseClick(find<TouchButton>("lock.menu"), Qt::LeftButton);
        QTRY_VERIFY(find("lock.menu")->isVisible());
        shoot(nav.get(), dark ? "lock-screen-menu-dark" : "lock-screen-menu-light");
    }
};

QTEST_MAIN(TestLockScreen)
#include "tst_lock_screen.moc"
