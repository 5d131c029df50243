#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/PaymentAlertAsks.h"
#include "state/GlobalStateController.h"
#include "state/HomeController.h"
#include "state/KovraController.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/ShellTexts.h"
#include "shell/ui/Home.h"
#include "shell/ui/Splash.h"
#include "state/GlobalStateController.h"
#include "state/HomeController.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedDialogHost.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"

#include <QTest>

using namespace std::chrono_literals;
Q_DECLARE_METATYPE(Flavor)

namespace {
// Stands in for a screen another part of the terminal builds; remembers what it was given.
class StandIn : public QWidget {
public:
    explicit StandIn(const QString &name) { setObjectName(name); }
};

void setText(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

class RecordingRecovery : public PaymentRecovery {
public:
    int runs = 0;
    QCoro::Task<void> oldPaymentStatus() override
    {
        ++runs;
        co_return;
    }
};
}  // namespace

class TestHome : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    ScriptedDialogHost *dialogs = nullptr;

    // The root with stand-ins under the names of the screens the home screen opens.
    void makeRoot(Flavor flavor = Flavor::KOVRA)
    {
        Config::appFlavor = flavor;
        root = std::make_unique<Kovra>();
        RouteTable table;
        for (const QString &name : {KovraTexts::lockRoute, HomeRoutes::login, HomeRoutes::terminal, QStringLiteral("/table"),
                                    QStringLiteral("/LandingScreen"), QStringLiteral("/OnlineOrder"), QStringLiteral("/KdsHomePage")})
            table[name] = [name](const QJsonObject &) { return new StandIn(name); };
        root->setRouteTable(table);
        root->resize(1280, 800);
        root->show();
    }
    QStringList routes() const { return root->navigator()->routeNames(); }
    void loggedInAndRegistered()
    {
        setBool("USER_LOGGED", true);
        setBool("TERMINAL_LOGGED", true);
        setText("MASTER_ID", "5");
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        Timing::setScale(1e-3);
    }
    void cleanup()
    {
        root.reset();
        Timing::setScale(1);
        env.reset();
    }

    void periodsHoldTheirRealValues()
    {
        QCOMPARE(SplashController::kHandOver, 3'000ms);
        QCOMPARE(HomeController::kLoginCheck, 1'000ms);
        QCOMPARE(Splash::kTypeStep, 110ms);
        QCOMPARE(Splash::kTypePause, 1'000ms);
    }

    void freshSettingsOpenTheLoginAfterSplashAndHome()
    {
        auto *events = EventController::registerInLocator();
        makeRoot();
        root->start();
        QCOMPARE(routes(), QStringList{SplashTexts::route});
        QTRY_COMPARE(routes(), (QStringList{ShellTexts::homeRoute, HomeRoutes::login}));
        QVERIFY(events->listenedChannels().isEmpty());
        QVERIFY(!events->timersRunning());
    }

    void loggedInButUnregisteredOpensRegistrationWithoutLock()
    {
        setBool("USER_LOGGED", true);
        setText("MASTER_ID", "5");
        makeRoot();
        root->start();
        QTRY_COMPARE(routes(), QStringList{HomeRoutes::terminal});
        QTest::qWait(20);
        QCOMPARE(routes(), QStringList{HomeRoutes::terminal});
    }

    // An unfinished card payment: "Cancel" closes it for good, "Ok" runs the recovery
    // (or, without one, leaves it as it is); the PIN lock follows either way.
    void incompletePayment_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QString>("status");
        QTest::newRow("cancel") << false << false << "COMPLETE";
        QTest::newRow("ok with the recovery") << true << true << "INCOMPLETE";
        QTest::newRow("ok without one") << true << false << "INCOMPLETE";
    }
    void incompletePayment()
    {
        QFETCH(bool, ok);
        QFETCH(bool, recovery);
        QFETCH(QString, status);
        loggedInAndRegistered();
        setText("PAYMENT_STATUS", "INCOMPLETE");
        auto *recorder = new RecordingRecovery();
        if (recovery) Get::put<PaymentRecovery>(recorder);
        else delete recorder;
        dialogs->answer<QueryLastPrintStatusAsk>(ok);
        makeRoot();
        root->start();
        QTRY_COMPARE(routes(), (QStringList{ShellTexts::homeRoute, KovraTexts::lockRoute}));
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(dialogs->asked[0].is<QueryLastPrintStatusAsk>());
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), status);
        if (recovery) QCOMPARE(Get::find<PaymentRecovery>() ? static_cast<RecordingRecovery *>(Get::find<PaymentRecovery>())->runs : -1, 1);
    }

    // The lock opens again until a staff member unlocks; then the first screen takes the home screen's place.
    void unlockThenFirstScreen_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("selfKiosk");
        QTest::addColumn<QString>("first");
        QTest::newRow("till") << Flavor::KOVRA << false << "/table";
        QTest::newRow("kitchen display as kiosk") << Flavor::KDS << true << "/LandingScreen";
        QTest::newRow("kitchen display") << Flavor::KDS << false << "/KdsHomePage";
    }
    void unlockThenFirstScreen()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, selfKiosk);
        QFETCH(QString, first);
        loggedInAndRegistered();
        setBool("IS_SELF_KIOS", selfKiosk);
        makeRoot(flavor);
        root->start();
        QTRY_COMPARE(routes(), (QStringList{ShellTexts::homeRoute, KovraTexts::lockRoute}));
        QPointer<QWidget> firstLock = root->navigator()->topRoute();
        root->navigator()->pop(false);  // a staff member whose role is missing
        QTRY_COMPARE(routes(), (QStringList{ShellTexts::homeRoute, KovraTexts::lockRoute}));
        QVERIFY(root->navigator()->topRoute() != firstLock);
        root->navigator()->pop();  // no result counts as false too
        QTRY_COMPARE(routes(), (QStringList{ShellTexts::homeRoute, KovraTexts::lockRoute}));
        root->navigator()->pop(true);
        QTRY_COMPARE(routes(), QStringList{first});
    }

    // A full sync left incomplete (a failed step, or cut off) runs again
    // before the PIN lock, and a complete one clears the mark; none otherwise.
    void anIncompleteFullSyncRunsAgainBeforeTheLock_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("marked") << true;
        QTest::newRow("not marked") << false;
    }
    void anIncompleteFullSyncRunsAgainBeforeTheLock()
    {
        QFETCH(bool, marked);
        Timing::setScale(0.05);  // room for the requests' time-outs
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serveDefaults();
        backend.serveEveryDownload();
        loggedInAndRegistered();
        setText("TERMINAL_ID", "3");
        setBool(Sync::kIncompleteKey, marked);
        auto *db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        auto *controller = Get::put(new SyncController());
        Get::put(new Sync(controller));
        makeRoot();
        int downloadsAtLock = -1;
        connect(root->navigator(), &Navigator::routesChanged, this, [&] {
            if (downloadsAtLock < 0 && routes().contains(KovraTexts::lockRoute))
                downloadsAtLock = backend.requestsTo(FakeBackend::api("downsync_table_booking")).size();
        });
        root->start();
        QTRY_COMPARE_WITH_TIMEOUT(routes(), (QStringList{ShellTexts::homeRoute, KovraTexts::lockRoute}), 20'000);
        QCOMPARE(downloadsAtLock, marked ? 1 : 0);
        QCOMPARE(testBoxes(db).products->count() > 0, marked);
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
    }

    // The devices the home screen prepares as it starts, each only when set up.
    void devicesPreparedAtHomeStart_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("a0Scale");
        QTest::addColumn<bool>("kioskMode");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("none") << false << false << false << QStringList{};
        QTest::newRow("serial scale") << true << false << false << QStringList{"RESET_SCALE"};
        QTest::newRow("both scales, kiosk") << true << true << true << QStringList{"RESET_SCALE", "startA0Scale"};
    }
    void devicesPreparedAtHomeStart()
    {
        QFETCH(bool, scale);
        QFETCH(bool, a0Scale);
        QFETCH(bool, kioskMode);
        QFETCH(QStringList, calls);
        setBool("SCALE", scale);
        setBool("A1Scale", a0Scale);
        setBool("KIOSK_MODE", kioskMode);
        auto *bridge = Get::put<ScaleBridge>(new RecordingScaleBridge());
        auto *kiosk = Get::put<KioskLock>(new RecordingKioskLock());
        HomeController home;
        home.start();
        QStringList made;
        for (const auto &call : static_cast<RecordingScaleBridge *>(bridge)->calls) made << call.first;
        QCOMPARE(made, calls);
        QCOMPARE(static_cast<RecordingKioskLock *>(kiosk)->states, kioskMode ? QList<bool>{true} : QList<bool>{});
    }

    void masterAccountLookup_data()
    {
        QTest::addColumn<QString>("stored");  // MASTER_ID before the start
        QTest::addColumn<QString>("answer");  // the back-end's body; empty: not asked
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("after");
        QTest::newRow("not looked up, no master") << "0" << R"({"user": {"master_id": null}})" << 1 << "NOT_A_CHILD";
        QTest::newRow("not looked up, a master") << "0" << R"({"user": {"master_id": 42}})" << 1 << "42";
        QTest::newRow("answer without a user") << "0" << R"({"status": false})" << 1 << "0";
        QTest::newRow("already known") << "77" << "" << 0 << "77";
    }
    void masterAccountLookup()
    {
        QFETCH(QString, stored);
        QFETCH(QString, answer);
        QFETCH(int, requests);
        QFETCH(QString, after);
        // The lookup's time-outs in 200 ms and 600 ms: room for its loopback
        // answer on a loaded machine.
        Timing::setScale(2e-2);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("user_data");
        if (!answer.isEmpty()) backend.serve(path, Json::parse(answer.toStdString()));
        setBool("USER_LOGGED", true);
        setText("MASTER_ID", stored);
        runTask(HomeController::lookUpMasterId());
        QCOMPARE(backend.requestsTo(path).size(), requests);
        if (requests) QCOMPARE(backend.requestsTo(path)[0].method, QStringLiteral("GET"));
        QCOMPARE(Pref::getPref("MASTER_ID", "0"), after);
    }

    // A terminal that starts logged in subscribes its channels: an announcement
    // from another terminal on the account channel down-syncs.
    void loggedInStartListensForAnnouncements()
    {
        SocketIoPeer peer;
        QString error;
        if (!peer.start(error)) QFAIL(qPrintable(error));
        Timing::setScale(0.01);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serveDefaults();
        setText("HOST_EVENT_SERVER", peer.url().toString());
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        loggedInAndRegistered();
        auto *db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        // What the sync sends once it runs.
        TicketsObject unsent;
        unsent.ticketId = "t-1";
        unsent.transId = "tr-t-1";
        unsent.isSync = 0;
        testBoxes(db).tickets->put(unsent);
        auto *controller = Get::put(new SyncController());
        auto *sync = Get::put(new Sync(controller));
        Get::put<SyncService>(new SyncServiceAdapter(controller, sync));
        auto *events = EventController::registerInLocator();
        QVERIFY(events->listenedChannels().isEmpty());

        HomeController home;
        runTask(home.checkUserLogged());
        QVERIFY(events->listenedChannels().contains("12"));
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);

        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        const QString upload = FakeBackend::api("up-sync");
        QVERIFY(backend.requestsTo(upload).isEmpty());
        QVERIFY(control.say("12", nlohmann::ordered_json("7PREFIX2026-12-15 09:00:00.123")));
        QTRY_VERIFY_WITH_TIMEOUT(!backend.requestsTo(upload).isEmpty(), 10000);
        QCOMPARE(backend.requestsTo(upload)[0].method, QStringLiteral("POST"));
    }
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"
