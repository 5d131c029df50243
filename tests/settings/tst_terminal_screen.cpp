// Terminal registration against the fake back-end: the opening steps, the
// shown-terminals rule, the countdown, the registration's replies, the
// hand-over and the page itself.
#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/DeviceId.h"
#include "settings/TerminalScreenController.h"
#include "settings/TerminalTexts.h"
#include "settings/ui/TerminalScreen.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "store/StaffObject.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/Sync.h"
#include "sync/SyncAsks.h"
#include "sync/SyncController.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Record = FakeBackend::TerminalRecord;
Q_DECLARE_METATYPE(Flavor)

namespace {
const QString kMine = QStringLiteral("device-mine");

class StandIn : public QWidget {
public:
    explicit StandIn(const QString &name) { setObjectName(name); }
};

TerminalObject terminal(qint64 id, const QString &name, std::optional<QString> deviceId)
{
    TerminalObject t;
    t.id = id;
    t.name = name;
    t.device_id = std::move(deviceId);
    return t;
}

QStringList namesOf(const std::vector<TerminalObject> &list)
{
    QStringList names;
    for (const TerminalObject &t : list) names << t.name;
    return names;
}

std::optional<QString> deviceFrom(const QString &text)
{
    if (text == "-") return std::nullopt;
    return text;
}

// The account's terminals in the tests: one free, one of this computer, one of another.
QList<Record> venueTerminals()
{
    return {Record{7, "Bar", std::nullopt}, Record{8, "Patio", kMine}, Record{9, "Kitchen", QStringLiteral("device-other")}};
}
}  // namespace

class TestTerminalScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<Kovra> root;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;

    void useDeviceId(const std::optional<QString> &id)
    {
        DeviceId::setMachineIdSource(id ? DeviceId::MachineIdSource([] { return QByteArray("machine"); })
                                        : DeviceId::MachineIdSource([] { return QByteArray(); }));
    }
    // The computer's device id as the screen reads it, and the listed terminals made to match.
    QString hashed() const { return *DeviceId::fromMachineId("machine"); }
    QList<Record> withMine(QList<Record> list) const
    {
        for (Record &r : list)
            if (r.deviceId == kMine) r.deviceId = hashed();
        return list;
    }

    void makeRoot(const QStringList &registered = {KovraTexts::lockRoute, "/terminal", "/table", "/ProductScreen", "/LandingScreen",
                      "/OnlineOrder", "/AttendanceUI", "/KdsHomePage"})
    {
        root = std::make_unique<Kovra>();
        RouteTable table;
        for (const QString &name : registered) table[name] = [name](const QJsonObject &) { return new StandIn(name); };
        root->setRouteTable(table);
        root->resize(1280, 800);
        root->show();
    }
    QStringList routes() const { return root->navigator()->routeNames(); }
    QList<FakeBackend::Request> registrations() const { return backend->requestsTo(FakeBackend::api("terminal")); }
    QList<FakeBackend::Request> listings() const { return backend->requestsTo(FakeBackend::api("getallterminal")); }
    bool snackBar(const QString &text) const
    {
        for (const SnackBarAsk &r : dialogs->askedOf<SnackBarAsk>())
            if (r.message.text == text) return true;
        return false;
    }
    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return root->findChild<W *>(name);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serveDefaults();
        backend->serveTerminals(1042, {});
        backend->serveStartUp();
        backend->serveEveryDownload();
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPref("USER_ID", "1042"));
        runTask(Pref::setPref("TOKEN", "account-token"));
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        auto *controller = Get::put(new SyncController());
        Get::put(new Sync(controller));
        useDeviceId(QStringLiteral("x"));
        // Small enough for the countdown, large enough for the requests' time-outs.
        Timing::setScale(0.02);
    }
    void cleanup()
    {
        root.reset();
        DeviceId::setMachineIdSource({});
        Timing::setScale(1);
        backend.reset();
        env.reset();
    }

    void countdownLastsFiveSeconds() { QCOMPARE(TerminalScreenController::kCountdown, 5'000ms); }

    void shownTerminals_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("device");  // "-": none
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("normal, no device id") << false << "-" << QStringList{"Bar"};
        QTest::newRow("normal, this computer's") << false << "mine" << QStringList{"Bar", "Patio"};
        QTest::newRow("normal, another id") << false << "unlisted" << QStringList{"Bar"};
        QTest::newRow("manual, no device id") << true << "-" << QStringList{"Patio", "Kitchen"};
        QTest::newRow("manual, this computer's") << true << "mine" << QStringList{"Patio", "Kitchen"};
        QTest::newRow("manual, another id") << true << "unlisted" << QStringList{"Patio", "Kitchen"};
    }
    void shownTerminals()
    {
        QFETCH(bool, manual);
        QFETCH(QString, device);
        QFETCH(QStringList, shown);
        const std::vector<TerminalObject> list{terminal(7, "Bar", std::nullopt), terminal(8, "Patio", QStringLiteral("mine")),
            terminal(9, "Kitchen", QStringLiteral("theirs"))};
        QCOMPARE(namesOf(::shownTerminals(list, manual, deviceFrom(device))), shown);
    }

    void filterData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("a part of two") << "a" << QStringList{"Bar", "Patio"};
        QTest::newRow("case-sensitive") << "bar" << QStringList{};
        QTest::newRow("whole name") << "Kitchen" << QStringList{"Kitchen"};
        QTest::newRow("nothing matches") << "Deck" << QStringList{};
    }
    void filterData()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        backend->serveTerminals(1042, venueTerminals());
        TerminalScreenController screen;
        runTask(screen.loadData());
        QCOMPARE(namesOf(screen.filterData(text)), found);
    }

    // The list is a POST of {"data": ""} carrying the account's token.
    void listRequestCarriesTheToken()
    {
        backend->serveTerminals(1042, venueTerminals());
        TerminalScreenController screen;
        runTask(screen.loadData());
        QCOMPARE(listings().size(), 1);
        const FakeBackend::Request list = listings().first();
        QCOMPARE(list.method, QString("POST"));
        QCOMPARE(QString::fromStdString(list.json().dump()), QString(R"({"data":""})"));
        QCOMPARE(list.bearerToken(), QByteArray("account-token"));
        QVERIFY(!screen.loading());
    }

    // A failed list empties the one held; refresh tries again.
    void failedListEmptiesTheHeldOne()
    {
        backend->serveTerminals(1042, venueTerminals());
        TerminalScreenController screen;
        runTask(screen.loadData());
        QCOMPARE(namesOf(screen.shown()), QStringList{"Bar"});
        backend->fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::Status500);
        runTask(screen.loadData());
        QVERIFY(screen.shown().empty());
        QVERIFY(screen.showsNoTerminals());
        QVERIFY(!screen.showsRegister());
        backend->clearFailure(FakeBackend::api("getallterminal"));
        runTask(screen.loadData());
        QCOMPARE(namesOf(screen.shown()), QStringList{"Bar"});
    }

    void openingSteps_data()
    {
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<bool>("deviceId");
        QTest::addColumn<QStringList>("taken");  // names of listed terminals some computer holds; "mine": this one
        QTest::addColumn<QString>("asked");      // the countdown's name; "-": none
        QTest::addColumn<int>("lists");
        QTest::newRow("the login's name") << QByteArray(R"({"terminal":"Bar"})") << true << QStringList{} << "Bar" << 0;
        QTest::newRow("the login's empty name") << QByteArray(R"({"terminal":""})") << true << QStringList{} << "" << 0;
        QTest::newRow("a login without a name") << QByteArray(R"({"terminal":null})") << true << QStringList{} << "-" << 1;
        QTest::newRow("a login's list is not a name") << QByteArray(R"({"terminal":[{"id":7,"name":"Bar"}]})") << true << QStringList{} << "-" << 1;
        QTest::newRow("no argument, this computer's terminal") << QByteArray("{}") << true << QStringList{"Patio:mine"} << "Patio" << 1;
        QTest::newRow("no device id: the first free one") << QByteArray("{}") << false << QStringList{"Patio:other"} << "Bar" << 1;
        QTest::newRow("nothing of this computer") << QByteArray("{}") << true << QStringList{"Patio:other"} << "-" << 1;
    }
    void openingSteps()
    {
        QFETCH(QByteArray, arguments);
        QFETCH(bool, deviceId);
        QFETCH(QStringList, taken);
        QFETCH(QString, asked);
        QFETCH(int, lists);
        useDeviceId(deviceId ? std::optional<QString>("x") : std::nullopt);
        Timing::setScale(1);  // the countdown waits for the Cancel below
        QList<Record> list{Record{7, "Bar", std::nullopt}, Record{8, "Patio", std::nullopt}};
        for (const QString &entry : taken) {
            const QStringList parts = entry.split(':');
            for (Record &r : list)
                if (r.name == parts[0]) r.deviceId = parts[1] == "mine" ? hashed() : QStringLiteral("device-other");
        }
        backend->serveTerminals(1042, list);
        TerminalScreenController screen(QJsonDocument::fromJson(arguments).object());
        bool started = false;
        ::spawn([](TerminalScreenController *s, bool *done) -> QCoro::Task<void> {
            co_await s->start();
            *done = true;
        }(&screen, &started), "test");
        if (asked == "-") {
            QTRY_VERIFY(started);
            QVERIFY(!screen.countdownName());
        } else {
            QTRY_VERIFY(screen.countdownName());
            QCOMPARE(*screen.countdownName(), asked);
            screen.answerCountdown(false);
            QTRY_VERIFY(started);
        }
        QCOMPARE(listings().size(), lists);
        QVERIFY(registrations().isEmpty());
        // After a Cancel the operator stays on the list, with that terminal's tile where it is shown.
        if (asked == "Patio") QCOMPARE(namesOf(screen.shown()), (QStringList{"Bar", "Patio"}));
        if (lists == 0) QVERIFY(screen.showsNoTerminals());
    }

    // Every terminal taken elsewhere: no tiles and no "Register" until manual mode.
    void everyTerminalTakenNeedsManualMode()
    {
        backend->serveTerminals(1042, {Record{8, "Patio", QStringLiteral("device-other")}});
        TerminalScreenController screen;
        runTask(screen.start());
        QVERIFY(screen.showsNoTerminals());
        QVERIFY(!screen.showsRegister());
        screen.toggleManualMode();
        QVERIFY(!screen.showsNoTerminals());
        QVERIFY(screen.showsRegister());
        QCOMPARE(namesOf(screen.shown()), QStringList{"Patio"});
    }

    void registerWithNothingPicked()
    {
        TerminalScreenController screen;
        screen.pressRegister();
        QVERIFY(!screen.countdownName());
        QVERIFY(snackBar(TerminalTexts::enterName));
        QTest::qWait(20);
        QVERIFY(registrations().isEmpty());
    }

    // Cancel answers no, and the timer then answers nothing more.
    void cancelAnswersOnce()
    {
        TerminalScreenController screen;
        int answers = 0;
        connect(&screen, &TerminalScreenController::countdownAnswered, this, [&answers] { ++answers; });
        screen.selectName("Bar");
        screen.pressRegister();
        QTRY_VERIFY(screen.countdownName());
        screen.answerCountdown(false);
        screen.answerCountdown(true);
        QTest::qWait(300);  // three times the scaled 5 s
        QCOMPARE(answers, 1);
        QVERIFY(registrations().isEmpty());
        QVERIFY(!screen.registering());
    }

    // No tap: the dialog closes by itself after 5 real seconds and the request goes out.
    void countdownRunsOutAfterFiveSeconds()
    {
        Timing::setScale(0);
        backend->serveTerminals(1042, venueTerminals());
        backend->fail(FakeBackend::api("terminal"), FakeBackend::Failure::Status500);
        TerminalScreenController screen;
        screen.selectName("Bar");
        QElapsedTimer clock;
        clock.start();
        screen.pressRegister();
        QTRY_VERIFY(screen.countdownName());
        QTest::qWait(4'700 - int(clock.elapsed()));
        QVERIFY(screen.countdownName());
        QVERIFY(registrations().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!registrations().isEmpty(), 2'000);
        QVERIFY(clock.elapsed() >= 5'000);
        QVERIFY(!screen.countdownName());
    }

    void failedRegistration_data()
    {
        QTest::addColumn<QByteArray>("reply");  // empty: no answer at all
        QTest::addColumn<QString>("alert");     // "-": no "Alert" dialog
        QTest::newRow("status false with a message") << QByteArray(R"({"status":false,"message":"Terminal limit reached"})") << "Terminal limit reached";
        QTest::newRow("status true without data") << QByteArray(R"({"status":true,"message":"ok"})") << "-";
        QTest::newRow("a non-text message") << QByteArray(R"({"status":false,"message":42})") << "-";
        QTest::newRow("data missing its id") << QByteArray(R"({"status":true,"data":{"name":"Bar","user_id":1042,"created_at":"a","updated_at":"b"}})") << "-";
        QTest::newRow("not JSON") << QByteArray("<html>") << "-";
        QTest::newRow("no answer") << QByteArray() << "-";
    }
    // Nothing is stored, "Something went wrong" shows, and the screen takes another try.
    void failedRegistration()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, alert);
        const QString path = FakeBackend::api("terminal");
        if (reply.isEmpty()) {
            runTask(Pref::setPref("HOST_API", "http://127.0.0.1:1"));
        } else {
            backend->answerWith(path, nullptr);
            backend->serveRaw(path, reply, "application/json");
        }
        TerminalScreenController screen;
        screen.selectName("Bar");
        screen.pressRegister();
        QTRY_VERIFY(screen.countdownName());
        QTRY_VERIFY_WITH_TIMEOUT(snackBar(TerminalTexts::somethingWentWrong), 10'000);
        QCOMPARE(dialogs->countOf<ShowAlertAsk>(), alert == "-" ? 0 : 1);
        if (alert != "-") {
            for (const ShowAlertAsk &r : dialogs->askedOf<ShowAlertAsk>()) {
                QCOMPARE(r.title.text, TerminalTexts::alertTitle);
                QCOMPARE(r.message.text, alert);
            }
        }
        QVERIFY(!Pref::getPrefBool("TERMINAL_LOGGED"));
        QVERIFY(Pref::getPref("TERMINAL_ID").isEmpty());
        QTRY_VERIFY(!screen.registering());
        screen.pressRegister();
        QTRY_VERIFY(screen.countdownName());
    }

    // A good reply stores the terminal, downloads everything, holds the PIN lock and asks for the permissions.
    void goodRegistrationStoresSyncsAndLocks()
    {
        backend->serveTerminals(1042, withMine(venueTerminals()));
        makeRoot();
        auto *page = new TerminalScreen(QJsonObject{{"terminal", QJsonValue()}});
        ::spawn(root->navigator()->push(page, RouteOptions{"/terminal"}), "test");
        TerminalScreenController *screen = page->controller();
        QSignalSpy countdown(screen, &TerminalScreenController::countdownAnswered);
        QTRY_COMPARE(countdown.count(), 1);  // for this computer's "Patio", by the timer
        QCOMPARE(countdown[0][0].toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}), 20'000);
        QCOMPARE(registrations().size(), 1);
        const FakeBackend::Request sent = registrations().first();
        QCOMPARE(QString::fromStdString(sent.json().dump()), QString(R"({"name":"Patio","user_id":1042,"device_id":"%1"})").arg(hashed()));
        QCOMPARE(sent.bearerToken(), QByteArray("account-token"));
        QCOMPARE(Pref::getPref("TERMINAL_ID"), QString("8"));
        QCOMPARE(Pref::getPref("termoinal_name"), QString("Patio"));
        QVERIFY(Pref::getPrefBool("TERMINAL_LOGGED"));
        QCOMPARE(Pref::getPref("TERMINAL_DATA"),
            QString(R"({"name":"Patio","user_id":1042,"updated_at":"2024-06-01T10:00:00.000000Z","created_at":"2024-05-01T10:00:00.000000Z","id":8})"));
        QVERIFY(testBoxes(db).products->count() > 0);
        QCOMPARE(testBoxes(db).staff->count(), qint64(1));
        QCOMPARE(dialogs->countOf<SyncFailedAsk>(), 0);
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QTRY_VERIFY(!backend->requestsTo(FakeBackend::node("permissionRoute/get")).isEmpty());
        // The computer's id is bound: the next list shows it there.
        QCOMPARE(backend->terminals()[1].deviceId, std::optional<QString>(hashed()));

        // A second "Register" while this one runs sends nothing.
        screen->selectName("Bar");
        screen->pressRegister();
        runTask(screen->registerTerminal("Kitchen"));
        QTest::qWait(50);
        QVERIFY(!screen->countdownName());
        QCOMPARE(registrations().size(), 1);
        QCOMPARE(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}));
    }

    // The back-end drops the roles download of the first full sync: the
    // message names it, "Retry" downloads it (nothing else twice), and only
    // then does the PIN lock come.
    void aCutOffFirstDownloadIsNamedAndRetried()
    {
        backend->serveTerminals(1042, withMine(venueTerminals()));
        bool dropped = false;
        backend->answerWith(FakeBackend::api("role"), [&dropped](const FakeBackend::Request &) {
            if (!std::exchange(dropped, true)) return FakeBackend::Reply{Json{{"status", false}, {"message", "Bad Gateway"}}, 502};
            return FakeBackend::Reply{Json{{"status", true}, {"data", FakeBackend::fixture("backend/role.json")}, {"lastUpdatedTime", "2024-06-01 10:00:00"}}};
        });
        dialogs->answer<SyncFailedAsk>(SyncFailedAsk::Choice::Retry);
        makeRoot();
        auto *page = new TerminalScreen(QJsonObject{{"terminal", QJsonValue()}});
        ::spawn(root->navigator()->push(page, RouteOptions{"/terminal"}), "test");
        int rolesAtLock = -1;
        connect(root->navigator(), &Navigator::routesChanged, this, [&] {
            if (rolesAtLock < 0 && routes().contains(KovraTexts::lockRoute)) rolesAtLock = int(testBoxes(db).role->count());
        });
        QTRY_COMPARE_WITH_TIMEOUT(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}), 20'000);
        QCOMPARE(dialogs->countOf<SyncFailedAsk>(), 1);
        QCOMPARE(dialogs->lastOf<SyncFailedAsk>()->steps, QStringList{"Roles"});
        QCOMPARE(backend->requestsTo(FakeBackend::api("role")).size(), 2);
        QCOMPARE(backend->requestsTo(FakeBackend::api("product")).size(), 2);
        QCOMPARE(rolesAtLock, 1);
        QCOMPARE(testBoxes(db).staff->count(), qint64(1));
        QCOMPARE(testBoxes(db).products->count(), qint64(FakeBackend::fixture("catalogue/ProductObject.json").size()));
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QVERIFY(Pref::getPrefBool("TERMINAL_LOGGED"));
    }

    void handOver_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("selfKiosk");
        QTest::addColumn<QString>("first");
        QTest::newRow("retail") << Flavor::KOVRA_RETAIL << false << "/ProductScreen";
        QTest::newRow("retail dev") << Flavor::KOVRA_RETAIL_DEV << false << "/ProductScreen";
        QTest::newRow("kiosk") << Flavor::KIOSK << false << "/LandingScreen";
        QTest::newRow("online ordering") << Flavor::KOVRA_ONLINE_ORDERING << false << "/OnlineOrder";
        QTest::newRow("time clock") << Flavor::TIME_CLOCK << false << "/AttendanceUI";
        QTest::newRow("table service") << Flavor::KOVRA << false << "/table";
        QTest::newRow("hand-held") << Flavor::HAND_HELD << false << "/table";
        // As from the next start on: a kitchen display its board, a kiosk by setting its landing.
        QTest::newRow("kitchen display") << Flavor::KDS << false << "/KdsHomePage";
        QTest::newRow("kiosk by setting") << Flavor::KOVRA << true << "/LandingScreen";
    }
    // After a valid PIN (never before) the flavour's first screen takes the
    // page's place, and the terminal listens to its channels whatever its flavour.
    void handOver()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, selfKiosk);
        QFETCH(QString, first);
        Config::appFlavor = flavor;
        runTask(backend->configureTerminal());
        runTask(Pref::setPrefBool("IS_SELF_KIOS", selfKiosk));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        auto *events = EventController::registerInLocator();
        makeRoot();
        auto *page = new StandIn("/terminal");
        ::spawn(root->navigator()->push(page, RouteOptions{"/terminal"}), "test");
        auto *screen = new TerminalScreenController({}, page);
        ::spawn(screen->requestPermission(), "test");
        QTRY_COMPARE(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}));
        root->navigator()->pop(false);
        QTRY_COMPARE(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}));
        root->navigator()->pop();
        QTRY_COMPARE(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}));
        QVERIFY(events->listenedChannels().isEmpty());
        root->navigator()->pop(true);
        QTRY_COMPARE(routes(), QStringList{first});
        QVERIFY(events->listenedChannels().contains("1042"));
    }

    // Without the table plan on this terminal the navigator names what was asked for.
    void handOverToAMissingTablePlan()
    {
        makeRoot({KovraTexts::lockRoute, "/terminal"});
        auto *page = new StandIn("/terminal");
        ::spawn(root->navigator()->push(page, RouteOptions{"/terminal"}), "test");
        auto *screen = new TerminalScreenController({}, page);
        ::spawn(screen->requestPermission(), "test");
        QTRY_COMPARE(routes(), (QStringList{"/terminal", KovraTexts::lockRoute}));
        root->navigator()->pop(true);
        QTRY_COMPARE(root->navigator()->lastMissingRoute().name, QString("/table"));
        QCOMPARE(routes(), QStringList{"/terminal"});
    }

    void webAdminLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");  // empty: the sentence is left out, nothing opens
        QTest::newRow("not set") << "" << "";
        QTest::newRow("https with a path") << "https://admin.example.com/login" << "admin.example.com.";
        QTest::newRow("http") << "http://reports.example.com" << "reports.example.com.";
        QTest::newRow("a file") << "file:///etc/passwd" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("a program's scheme") << "ms-settings://admin.example.com" << "";
        QTest::newRow("no scheme") << "admin.example.com" << "";
    }
    void webAdminLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        runTask(Pref::setPref(TerminalTexts::webAdminKey, address));
        TerminalScreenController screen;
        QList<QUrl> opened;
        screen.openUrl = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        QCOMPARE(screen.webAdminText(), text);
        screen.openWebAdmin();
        QCOMPARE(opened, text.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(address)});
    }

    // The page: tiles pick the name, "Register" opens the countdown, "Cancel" closes it.
    void pageTapsAndScreenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pageTapsAndScreenshots()
    {
        QFETCH(bool, dark);
        Timing::setScale(1);  // the countdown waits for the taps
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        runTask(Pref::setPref(TerminalTexts::webAdminKey, "https://admin.example.com/"));
        backend->serveTerminals(1042, {Record{7, "Bar", std::nullopt}, Record{8, "Patio <b>2</b>", std::nullopt},
                                          Record{9, "Kitchen", std::nullopt}, Record{10, "Deck", QStringLiteral("device-other")}});
        makeRoot();
        auto *page = new TerminalScreen();
        ::spawn(root->navigator()->push(page, RouteOptions{"/terminal"}), "test");
        QTRY_VERIFY(find<TouchButton>("terminal.tile.7"));
        QVERIFY(!find<TouchButton>("terminal.tile.10"));
        QVERIFY(!find("terminal.noTerminals")->isVisible());
        QVERIFY(find("terminal.register")->isVisible());
        QTest::mouseClick(find<TouchButton>("terminal.tile.8"), Qt::LeftButton);
        QTRY_COMPARE(find<TouchButton>("terminal.tile.8")->borderWidth(), 2.0);
        QCOMPARE(find<TouchButton>("terminal.tile.7")->borderWidth(), 1.0);
        QCOMPARE(page->controller()->nameEntry(), QString("Patio <b>2</b>"));
        shoot(root.get(), dark ? "terminal-list-dark" : "terminal-list-light");

        QTest::mouseClick(find<TouchButton>("terminal.register"), Qt::LeftButton);
        QTRY_VERIFY(find("terminal.countdown"));
        QCOMPARE(find<QLabel>("terminal.countdown.text")->text(), QString("Logging in as \n Patio <b>2</b>"));
        QCOMPARE(find<QLabel>("terminal.countdown.text")->textFormat(), Qt::PlainText);
        shoot(root.get(), dark ? "terminal-countdown-dark" : "terminal-countdown-light");
        QTest::mouseClick(find<TouchButton>("terminal.countdown.cancel"), Qt::LeftButton);
        QTRY_VERIFY(!find("terminal.countdown"));
        QTest::qWait(20);
        QVERIFY(registrations().isEmpty());

        // Manual mode: the taken one and the name search.
        emit find<TouchButton>("terminal.refresh")->longPressed();
        QTRY_VERIFY(find<TouchButton>("terminal.tile.10"));
        QTRY_VERIFY(find("terminal.search")->isVisible());
        QTest::keyClicks(find<QLineEdit>("terminal.search"), "De");
        QTRY_COMPARE(find<QListWidget>("terminal.suggestions")->count(), 1);
        QCOMPARE(page->controller()->nameEntry(), QString("Patio <b>2</b>"));  // typing picks nothing
        auto *list = find<QListWidget>("terminal.suggestions");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTRY_COMPARE(page->controller()->nameEntry(), QString("Deck"));

        // Nothing free: the apology and the link.
        backend->serveTerminals(1042, {Record{10, "Deck", QStringLiteral("device-other")}});
        emit find<TouchButton>("terminal.refresh")->longPressed();
        QTest::mouseClick(find<TouchButton>("terminal.refresh"), Qt::LeftButton);
        QTRY_VERIFY(find("terminal.noTerminals")->isVisible());
        QVERIFY(!find<TouchButton>("terminal.tile.10"));
        QVERIFY(!find("terminal.register")->isVisible());
        QCOMPARE(find<TouchButton>("terminal.link")->text(), QString("admin.example.com."));
        QList<QUrl> opened;
        page->controller()->openUrl = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        QTest::mouseClick(find<TouchButton>("terminal.link"), Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl("https://admin.example.com/")});
        shoot(root.get(), dark ? "terminal-none-dark" : "terminal-none-light");
    }
};

QTEST_MAIN(TestTerminalScreen)
#include "tst_terminal_screen.moc"
