// The start-up road end to end, in this process: the routine main runs, on
// fresh folders, with every base at the fake back-end and the event server at
// the npm socket.io server (both on 127.0.0.1), timing scaled down.
#include "app/Route.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/DeviceId.h"
#include "settings/TerminalScreenController.h"
#include "settings/ui/TerminalScreen.h"
#include "shell/Pref.h"
#include "shifts/LoginController.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/LoginWidget.h"
#include "store/RolesObject.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/ui/Screenshots.h"
#include "support/ui/TerminalRoad.h"
#include "sync/Sync.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using Record = FakeBackend::TerminalRecord;

class TestRoad : public QObject {
    Q_OBJECT
    TerminalRoad road;
    FakeBackend *backend = nullptr;

    static QWidget *window() { return TerminalRoad::window(); }
    static Navigator *nav() { return TerminalRoad::nav(); }
    template <class W = QWidget>
    static W *find(const QString &name) { return TerminalRoad::find<W>(name); }
    static QString current() { return TerminalRoad::current(); }

    // What main does once the event loop runs, over the settings written so far.
    void launch() { QVERIFY(road.launch()); }
    void shutDown() { road.shutDown(); }
    void clickKeys(const QString &pin)
    {
        for (const QChar digit : pin) {
            QTRY_VERIFY(find<TouchButton>("lock.key." + QString(digit)));
            QTest::mouseClick(find<TouchButton>("lock.key." + QString(digit)), Qt::LeftButton);
        }
    }
    static QLabel *labelWithText(const QString &text) { return TerminalRoad::labelWithText(text); }
    // A wrong PIN is refused; the fixture's passes and the lock goes.
    void unlock()
    {
        QTRY_VERIFY_WITH_TIMEOUT(current() == "/LockScreen", 20'000);
        clickKeys("1111");
        QTRY_VERIFY(labelWithText(ShiftTexts::incorrectPin));
        QVERIFY(labelWithText(ShiftTexts::sorry));
        QTest::mouseClick(find<TouchButton>("dlg.choice.0"), Qt::LeftButton);
        QTRY_VERIFY(!labelWithText(ShiftTexts::incorrectPin));
        QCOMPARE(current(), QString("/LockScreen"));
        clickKeys("4321");
    }
    static QString navState() { return TerminalRoad::state(); }
    // The table plan when this terminal has it; otherwise the navigator's mark names it.
    // After a login the plan asks once whether to restart; the test stays.
    void reachedTheTablePlan(bool afterLogin)
    {
        if (Route::route().count("/table")) {
            QTRY_VERIFY2_WITH_TIMEOUT(nav()->routeNames().contains("/table"), qPrintable(navState()), 10'000);
            QVERIFY(!nav()->routeNames().contains("/LockScreen"));
            if (afterLogin) {
                QTRY_VERIFY(find<TouchButton>("dlg.confirm.cancel"));
                QTest::mouseClick(find<TouchButton>("dlg.confirm.cancel"), Qt::LeftButton);
            }
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);
            QTRY_VERIFY(!Pref::getPrefBool("FIRST_LOGIN", true));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(nav()->lastMissingRoute().name, QString("/table"), 10'000);
            QVERIFY(!nav()->routeNames().contains("/LockScreen"));
        }
    }
    // The account login by e-mail, then the free terminal "Bar" registered when its countdown runs out.
    void loginAndRegister()
    {
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/login"), 10'000);
        QTest::mouseClick(find<TouchButton>("login.toEmail"), Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>("login.email"), "owner@example.com");
        QTest::keyClicks(find<QLineEdit>("login.password"), "s3cret");
        QTest::mouseClick(find<TouchButton>("login.submit"), Qt::LeftButton);

        // The account's free terminal; the one another computer holds is not offered.
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/terminal"), 10'000);
        QTRY_VERIFY(find<TouchButton>("terminal.tile.7"));
        QVERIFY(!find<TouchButton>("terminal.tile.8"));
        QTest::mouseClick(find<TouchButton>("terminal.tile.7"), Qt::LeftButton);
        // The countdown runs out by itself: its timer answers yes.
        QSignalSpy countdown(find<TerminalScreen>("terminal")->controller(), &TerminalScreenController::countdownAnswered);
        QTest::mouseClick(find<TouchButton>("terminal.register"), Qt::LeftButton);
        QTRY_COMPARE(countdown.count(), 1);
        QCOMPARE(countdown[0][0].toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(Pref::getPrefBool("TERMINAL_LOGGED"), 10'000);
    }
    // Every request after the login carries a token this back-end issued.
    void everyRequestCarriesAnIssuedToken(int from)
    {
        const QStringList issued = backend->issuedTokens();
        const QList<FakeBackend::Request> &all = backend->requests();
        for (int i = from; i < all.size(); ++i)
            QVERIFY2(issued.contains(QString::fromUtf8(all[i].bearerToken())), qPrintable(all[i].path));
    }
    int loginIndex() const
    {
        const QList<FakeBackend::Request> &all = backend->requests();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].path == FakeBackend::api("login")) return i + 1;
        return all.size();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(road.open(Flavor::KOVRA, "road-machine"));
        backend = &road.backend();
        backend->serveTerminals(1042, {Record{7, "Bar", std::nullopt}, Record{8, "Patio", QStringLiteral("device-other")}});
        backend->addAccount("owner@example.com", "s3cret", FakeBackend::loginData(1042, "Cafe", 7));
    }
    void cleanup()
    {
        backend = nullptr;
        QVERIFY(road.close());
    }

    // Fresh folders: splash, home, the login; registration; the download; the PIN; the table plan.
    // The second start over the same folders goes straight to the PIN.
    void firstStartThenSecondStart()
    {
        launch();
        loginAndRegister();
        QCOMPARE(Pref::getPref("TERMINAL_ID"), QString("7"));
        QCOMPARE(Pref::getPref("termoinal_name"), QString("Bar"));
        const QList<FakeBackend::Request> sent = backend->requestsTo(FakeBackend::api("terminal"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent[0].json().dump()),
            QString(R"({"name":"Bar","user_id":1042,"device_id":"%1"})").arg(*DeviceId::fromMachineId("road-machine")));
        QCOMPARE(backend->terminals()[0].deviceId, DeviceId::fromMachineId("road-machine"));

        unlock();
        auto *db = Get::find<DatabaseController>();
        QVERIFY(testBoxes(db).products->count() > 0);
        QCOMPARE(testBoxes(db).staff->count(), qint64(1));
        QVERIFY(!find("dlg.syncFailed"));
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QVERIFY(!backend->requestsTo(FakeBackend::node("permissionRoute/get")).isEmpty());
        reachedTheTablePlan(true);
        everyRequestCarriesAnIssuedToken(loginIndex());

        // The same folders again.
        shutDown();
        backend->clearRequests();
        launch();
        unlock();
        reachedTheTablePlan(false);
        for (const char *path : {"login", "getallterminal", "terminal"})
            QVERIFY2(backend->requestsTo(FakeBackend::api(path)).isEmpty(), path);
        for (const char *path : {"store_token", "ping_me", "user_data"})
            QTRY_VERIFY2(!backend->requestsTo(FakeBackend::api(path)).isEmpty(), path);
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->socket().isConnected(), 10'000);
        QTRY_COMPARE(Pref::getPref("TOKEN"), QString("tok-fresh-2f9c"));
        everyRequestCarriesAnIssuedToken(0);
    }

    // The window fills its screen from the start, by its own geometry (a
    // display may have no window manager to do it); the full-screen icon
    // gives the screen back and takes it again.
    void theWindowFillsTheScreenAndTheIconTogglesIt()
    {
        launch();
        QWidget *win = window();
        const QRect screen = win->screen()->geometry();
        QTRY_COMPARE(win->geometry(), screen);
        QVERIFY(win->isFullScreen());
        auto *icon = find<TouchButton>("kovra.fullScreen");
        QVERIFY(icon && icon->isVisible());
        QTest::mouseClick(icon, Qt::LeftButton);
        QTRY_VERIFY(!win->isFullScreen());
        QTRY_VERIFY(win->geometry() != screen);
        QVERIFY(win->screen()->availableGeometry().contains(win->geometry()));
        QCOMPARE(win->geometry().center(), win->screen()->availableGeometry().center());
        QTest::mouseClick(icon, Qt::LeftButton);
        QTRY_COMPARE(win->geometry(), screen);
        QVERIFY(win->isFullScreen());
    }

    // The back-end stops answering the roles download of the first full sync:
    // the message names it and "Close" goes on to the PIN; the terminal stays
    // marked, and its next start runs the full sync before the PIN.
    void aCutOffFirstDownloadRunsAgainAtTheNextStart()
    {
        const QString roles = FakeBackend::api("role");  // read while the settings are open
        backend->fail(roles, FakeBackend::Failure::NoAnswer);
        launch();
        loginAndRegister();
        QTRY_VERIFY_WITH_TIMEOUT(find<QLabel>("dlg.syncFailed.steps"), 20'000);
        QCOMPARE(find<QLabel>("dlg.syncFailed.steps")->text(), QString("Roles"));
        shoot(window(), "road-sync-failed");
        QVERIFY(Pref::getPrefBool(Sync::kIncompleteKey));
        auto *db = Get::find<DatabaseController>();
        const qint64 products = testBoxes(db).products->count();
        QVERIFY(products > 0);
        QCOMPARE(testBoxes(db).role->count(), qint64(0));
        QVERIFY(current() != "/LockScreen");
        QTest::mouseClick(find<TouchButton>("dlg.syncFailed.close"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(current() == "/LockScreen", 20'000);

        // The next start, with the back-end answering again.
        shutDown();
        backend->clearFailure(roles);
        backend->clearRequests();
        launch();
        qint64 rolesAtLock = -1;
        connect(nav(), &Navigator::routesChanged, this, [&rolesAtLock] {
            if (rolesAtLock < 0 && current() == "/LockScreen") rolesAtLock = testBoxes(Get::find<DatabaseController>()).role->count();
        });
        unlock();
        QCOMPARE(rolesAtLock, qint64(1));  // the full sync came before the PIN
        QVERIFY(!backend->requestsTo(roles).isEmpty());
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        db = Get::find<DatabaseController>();
        QCOMPARE(testBoxes(db).role->count(), qint64(1));
        QCOMPARE(testBoxes(db).products->count(), products);  // nothing twice
        reachedTheTablePlan(true);
        for (const char *path : {"login", "getallterminal", "terminal"})
            QVERIFY2(backend->requestsTo(FakeBackend::api(path)).isEmpty(), path);
    }

    // A kitchen display's first start: right after its registration and the
    // PIN it opens its board and listens, as it does from every later start.
    void aKitchenDisplayOpensItsBoardRightAfterRegistration()
    {
        runTask(Pref::setPref("SELECTED_FLAVOR", "KDS"));
        launch();
        loginAndRegister();
        unlock();
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KdsHomePage"), 20'000);
        QVERIFY(!nav()->routeNames().contains("/table"));
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->socket().isConnected(), 10'000);
    }

    // The back office sends the login under the shown code, naming "Bar": it registers without a list.
    void codeLoginRegistersTheNamedTerminal()
    {
        launch();
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/login"), 10'000);
        LoginController *login = find<LoginWidget>("login")->controller();
        SocketIoControl office(road.peer().url());
        QVERIFY(office.waitConnected());
        Json data = FakeBackend::loginData(1042, "Cafe", 7);
        data["terminal"] = "Bar";
        // The code changes as its countdown runs out: say it while it is listened for.
        QTRY_VERIFY_WITH_TIMEOUT(login->isListening(login->code()), 10'000);
        const QString code = login->code();
        QVERIFY(office.say(code, data));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/terminal"), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(Pref::getPrefBool("TERMINAL_LOGGED"), 10'000);
        QCOMPARE(backend->requestsTo(FakeBackend::api("getallterminal")).size(), 0);
        const QList<FakeBackend::Request> sent = backend->requestsTo(FakeBackend::api("terminal"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent[0].json().value("name", Json()).dump()), QString("\"Bar\""));
        QCOMPARE(Pref::getPref("TERMINAL_ID"), QString("7"));
        unlock();
        reachedTheTablePlan(true);
    }
};

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
