// The event-server client against a real socket.io server (tests/peers/socketio):
// channel names, the mend on account change, the settings push, remote
// commands, online-order pacing and the customer-display messages.
#include "platform/Get.h"
#include "EventFakes.h"
#include "events/EventController.h"
#include "events/OnlineOrderIntake.h"
#include "events/OrderReadyAlert.h"
#include "events/RemoteCommands.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "shell/Pref.h"
#include "support/LogCapture.h"
#include "state/GlobalStateController.h"
#include "support/SocketIoPeer.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QSignalSpy>
#include <QTest>

using json = nlohmann::ordered_json;

namespace {
class FakeOrders : public OnlineOrderIntake {
public:
    struct Run {
        qint64 start;
        qint64 end;
        json data;
    };
    QList<Run> runs;
    int pendingChecks = 0;
    QElapsedTimer clock;
    FakeOrders() { clock.start(); }
    QCoro::Task<void> orderEmitted(json data) override
    {
        const qint64 start = clock.elapsed();
        co_await Timing::sleep(std::chrono::milliseconds(20));
        runs.append({start, clock.elapsed(), std::move(data)});
    }
    void checkPendingOrder() override { ++pendingChecks; }
    void reloadLists() override {}
};

void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
void setBool(const QString &key, bool value) { QCoro::waitFor(Pref::setPrefBool(key, value)); }
}  // namespace

class TestEventController : public QObject {
    Q_OBJECT

    SocketIoPeer m_peer;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SocketIoControl> m_control;
    FakeSync *m_sync = nullptr;
    FakeData *m_data = nullptr;
    FakeCentral *m_central = nullptr;
    FakeTools *m_tools = nullptr;
    FakeScreens *m_screens = nullptr;

    // A controller on the peer for account 12, terminal 3, listening.
    EventController *listening(const QString &user = "12", const QString &terminal = "3")
    {
        setText("USER_ID", user);
        setText("TERMINAL_ID", terminal);
        auto *controller = EventController::registerInLocator();
        controller->startListing();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(controller->socket().isConnected(), 10000); }();
        return controller;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { m_peer.stop(); }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        setText("HOST_EVENT_SERVER", m_peer.url().toString());
        m_sync = new FakeSync();
        Get::put<SyncService>(m_sync);
        m_data = new FakeData();
        Get::put<DataGateway>(m_data);
        m_central = new FakeCentral();
        Get::put<CentralState>(m_central);
        m_tools = new FakeTools();
        Get::put<DeviceTools>(m_tools);
        m_screens = new FakeScreens();
        Get::put<EventScreens>(m_screens);
        m_control = std::make_unique<SocketIoControl>(m_peer.url());
        QVERIFY(m_control->waitConnected());
        QVERIFY(m_control->clearEvents());
    }
    void cleanup()
    {
        m_control.reset();
        m_env.reset();
    }

    void channelNamesAndOrder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<bool>("selfKiosk");
        QTest::addColumn<QString>("printerRelay");  // empty: not set
        QTest::addColumn<QStringList>("expected");
        const QStringList plain = {"12", "12_waiter_action", "12_kto_display", "12_3ORDER_EMITTED", "12_PERMISSION_CHANGED",
                                   "12_3TABLE_RESERVED", "12RO3", "12_3KIOSK_ORDER", "123TOTAL_REFRESH", "123DIAGANOSIS",
                                   "12_shift_", "update_app", "update_app12", "file_export12", "12CLUSTER_HEAD",
                                   "12Cashup3", "3PREF_REFRESH"};
        QTest::newRow("ids") << "12" << "3" << false << "" << plain;
        QStringList kiosk = plain;
        kiosk.removeAll("12_waiter_action");
        QTest::newRow("self kiosk") << "12" << "3" << true << "" << kiosk;
        QTest::newRow("print master") << "12" << "3" << false << "MASTER" << plain + QStringList{"print_terminal_3"};
        QTest::newRow("print slave") << "12" << "3" << false << "SLAVE" << plain;
        QTest::newRow("terminal not a number")
            << "12" << "T9" << false << ""
            << QStringList{"12", "12_waiter_action", "12_kto_display", "12_T9ORDER_EMITTED", "12_PERMISSION_CHANGED",
                           "12_T9TABLE_RESERVED", "12RO1", "12_1KIOSK_ORDER", "121TOTAL_REFRESH", "121DIAGANOSIS",
                           "12_shift_", "update_app", "update_app12", "file_export12", "12CLUSTER_HEAD", "12Cashup1",
                           "T9PREF_REFRESH"};
        QStringList noRo = plain;
        noRo.replaceInStrings("12", "ab");
        noRo.removeAll("abRO3");
        QTest::newRow("account not a number") << "ab" << "3" << false << "" << noRo;
    }
    void channelNamesAndOrder()
    {
        QFETCH(QString, user);
        QFETCH(QString, terminal);
        QFETCH(bool, selfKiosk);
        QFETCH(QString, printerRelay);
        QFETCH(QStringList, expected);
        setBool("IS_SELF_KIOS", selfKiosk);
        if (!printerRelay.isEmpty()) setText("PRINTER_RELAY", printerRelay);
        EventController *controller = listening(user, terminal);
        QCOMPARE(controller->listenedChannels(), expected);
        for (const QString &name : expected) QVERIFY2(controller->socket().hasHandler(name), qPrintable(name));
        controller->startListing();  // a second call adds nothing
        QCOMPARE(controller->listenedChannels(), expected);
        QVERIFY(controller->timersRunning());
    }

    void announcementsFromOtherTerminalsDownSync()
    {
        listening();
        QVERIFY(m_control->say("12", json("3PREFIX2026-12-15 09:00:00.123")));  // our own
        QVERIFY(m_control->say("12", json("7PREFIX2026-12-15 09:00:00.123")));
        QTRY_COMPARE(m_sync->calls.names, QStringList{"downSync"});
    }

    void accountChangeDropsTheOldChannels()
    {
        EventController *controller = listening();
        // Another subsystem's own subscription on a name of the old ids stays.
        controller->socket().on("12CashupResponse3", [](const json &) {});
        setText("USER_ID", "44");
        controller->startListing();
        QVERIFY(!controller->socket().hasHandler("12"));
        QVERIFY(!controller->socket().hasHandler("12_shift_"));
        QVERIFY(!controller->listenedChannels().contains("12CLUSTER_HEAD"));
        QVERIFY(controller->socket().hasHandler("12CashupResponse3"));
        QVERIFY(controller->socket().hasHandler("update_app"));
        QVERIFY(controller->listenedChannels().contains("44"));
        QCOMPARE(controller->listenedChannels().count("update_app"), 1);

        QVERIFY(m_control->say("12", json("7PREFIX1")));
        QVERIFY(m_control->say("44", json("8PREFIX1")));
        QTRY_COMPARE(m_sync->calls.names, QStringList{"downSync"});
        QTest::qWait(100);  // a call for the old channel would have come by now
        QCOMPARE(m_sync->calls.names, QStringList{"downSync"});
    }

    void settingsPushLeavesProtectedKeys()
    {
        auto *state = Get::put<GlobalStateController>(new GlobalStateController());
        // The push asks for the theme again; the state's own second read a
        // second after setTheme() comes too early when the push runs late.
        m_central->theme = [state] { return state->getTheme(); };
        setText("TOKEN", "secret");
        setText("HOST_API", "https://api.example.test");
        QCoro::waitFor(state->setTheme(true));
        listening();
        const json pushed = {{"DARK_THEME", false},  {"USER_ID", "99"},       {"TABLE_COLUMNS", 5},
                             {"cacheMenu", "x"},     {"TOKEN", "stolen"},     {"token", "x"},
                             {"USER_LOGGED", false}, {"last_refresh", "0"},   {"HOST_API", "https://elsewhere.test"},
                             {"HOST_EVENT_SERVER", "http://elsewhere.test"},  {"CRASH_REPORT_DSN", "https://k@x/1"},
                             {"RAZORPAY_KEY_ID", "k"}, {"AUTO_LOCK_DURATION", "30"}, {"printerList", json::array({1, 2})}};
        // A payload of the wrong kind first: nothing is written.
        QVERIFY(m_control->say("3PREF_REFRESH", pushed));
        QVERIFY(m_control->say("3PREF_REFRESH", json("not json {")));
        // Stored, it would take the settings file down with it when written.
        LogCapture log;
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        QVERIFY(m_control->say("3PREF_REFRESH", json(R"({"nested":)" + deep + "}")));
        QVERIFY(m_control->say("3PREF_REFRESH", json(pushed.dump())));
        QTRY_VERIFY_WITH_TIMEOUT(!state->isDark(), 20000);
        QCOMPARE(Pref::getPrefJson("AUTO_LOCK_DURATION").value_or(json()), json("30"));
        QCOMPARE(Pref::getPrefJson("printerList").value_or(json()), json::array({1, 2}));
        QCOMPARE(Pref::getPref("USER_ID"), QString("12"));
        QCOMPARE(Pref::getPref("TOKEN"), QString("secret"));
        QCOMPARE(Pref::getPref("HOST_API"), QString("https://api.example.test"));
        QCOMPARE(Pref::getPref("HOST_EVENT_SERVER"), m_peer.url().toString());
        for (const char *key : {"TABLE_COLUMNS", "cacheMenu", "token", "USER_LOGGED", "last_refresh", "CRASH_REPORT_DSN", "RAZORPAY_KEY_ID", "nested"})
            QVERIFY2(!Pref::getPrefJson(key), key);
        QCOMPARE(log.count("ignored a settings push nested deeper than 512 levels"), 1);
    }

    void orderReadyMessagesReachTheirAlert()
    {
        struct Alerts : OrderReadyAlert {
            std::vector<json> shown;
            void orderReady(json data) override { shown.push_back(std::move(data)); }
        };
        auto *alerts = static_cast<Alerts *>(Get::put<OrderReadyAlert>(new Alerts));
        listening();
        QVERIFY(m_control->say("12_kto_display", json("not an object")));
        QVERIFY(m_control->say("12_kto_display", json{{"short_id", "A12"}, {"type", "takeout"}}));
        QTRY_COMPARE(alerts->shown.size(), size_t(1));
        QCOMPARE(alerts->shown.front(), (json{{"short_id", "A12"}, {"type", "takeout"}}));
    }

    void announcementKeywordsReachTheSync_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("data");  // JSON
        QTest::addColumn<QStringList>("sync");
        QTest::addColumn<QStringList>("central");
        QTest::addColumn<QStringList>("gateway");
        const QStringList none;
        QTest::newRow("forced sync wins") << "12" << R"("FORCEPUSH ORDERS")" << QStringList{"sync(0,0)"} << none << none;
        QTest::newRow("tickets") << "12" << R"("TICKETS")" << QStringList{"ticketDownSync", "ticketDownSyncLater"} << none << none;
        QTest::newRow("orders") << "12" << R"("xORDERSx")" << QStringList{"orderDownSync"} << none << none;
        QTest::newRow("modifiers") << "12" << R"("MODIFIERS")" << QStringList{"orderModifierDownSync"} << none << none;
        QTest::newRow("customers") << "12" << R"("CUSTOMERS")" << QStringList{"customerDownSync"} << none << none;
        QTest::newRow("payments") << "12" << R"("PAYMENTS")" << QStringList{"paymentRecordDownSync"} << none << none;
        QTest::newRow("attendance") << "12" << R"("ATTENDANCE")" << QStringList{"attendanceDownSync"} << none << none;
        QTest::newRow("no keyword, no prefix") << "12" << R"("hello")" << none << none << none;
        QTest::newRow("announcement not a text") << "12" << R"({"TICKETS":1})" << none << none << none;
        QTest::newRow("update") << "update_app" << "" << none << QStringList{"checkUpdate"} << none;
        QTest::newRow("update for me") << "update_app12" << R"(1)" << none << QStringList{"checkUpdate"} << none;
        QTest::newRow("permissions") << "12_PERMISSION_CHANGED" << R"("x")" << none << QStringList{"responsiveListner"} << none;
        QTest::newRow("store upload") << "file_export12" << "" << none << none << QStringList{"exportStore"};
        QTest::newRow("reservation") << "12_3TABLE_RESERVED" << R"({"reserve_id":1})" << QStringList{"tableBookingDownSync"} << none << none;
    }
    void announcementKeywordsReachTheSync()
    {
        QFETCH(QString, channel);
        QFETCH(QString, data);
        QFETCH(QStringList, sync);
        QFETCH(QStringList, central);
        QFETCH(QStringList, gateway);
        Timing::setScale(0.05);
        listening();
        QVERIFY(m_control->say(channel, data.isEmpty() ? std::nullopt : std::optional<json>(json::parse(data.toStdString()))));
        QTest::qWait(150);  // past the scaled delays: calls no row expects would have come by now
        QTRY_COMPARE(m_sync->calls.names, sync);
        QTRY_COMPARE(m_central->calls.names, central);
        QTRY_COMPARE(m_data->calls.names, gateway);
    }

    void remoteCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("unsent");  // records the cloud has not taken remain
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("sync");
        QTest::addColumn<int>("logins");
        QTest::addColumn<int>("exits");
        QTest::newRow("refresh, no prompt") << "NO_PROMPTTOTAL_REFRESH" << false << false << QStringList{}
                                            << QStringList{"openSyncProgress", "sync(1,1)"} << 0 << 0;
        QTest::newRow("refresh") << "TOTAL_REFRESH" << false << false
                                 << QStringList{"Force refresh is triggered in 3 sec would you to cancel ?"}
                                 << QStringList{"openSyncProgress", "sync(1,1)"} << 0 << 0;
        QTest::newRow("close cancelled") << "KILL_APP" << true << false
                                         << QStringList{"Force close is triggered in 3 sec would you to cancel ?"}
                                         << QStringList{} << 0 << 0;
        QTest::newRow("close") << "KILL_APP" << false << false
                               << QStringList{"Force close is triggered in 3 sec would you to cancel ?"} << QStringList{} << 0 << 1;
        QTest::newRow("logout") << "LOG_OUT" << false << false
                                << QStringList{"Force logout is triggered in 3 sec would you to cancel ?"}
                                << QStringList{"logout"} << 1 << 0;
        // With a prompt someone can still confirm at the terminal; without one the logout refuses.
        QTest::newRow("logout, unsent") << "LOG_OUT" << false << true
                                        << QStringList{"Force logout is triggered in 3 sec would you to cancel ?"}
                                        << QStringList{"logout"} << 1 << 0;
        QTest::newRow("logout, no prompt, unsent") << "NO_PROMPTLOG_OUT" << false << true << QStringList{}
                                                   << QStringList{"logout"} << 0 << 0;
        QTest::newRow("unknown") << "REBOOT" << false << false << QStringList{} << QStringList{} << 0 << 0;
    }
    void remoteCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, cancel);
        QFETCH(bool, unsent);
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, sync);
        QFETCH(int, logins);
        QFETCH(int, exits);
        Timing::setScale(0.02);
        m_screens->cancelPrompts = cancel;
        m_sync->unsentRemain = unsent;
        EventController *controller = listening();
        int exited = 0;
        Get::putReplaceable<AppExit>(new RecordingExit([&](int code) { exited += code == 0; }));
        QVERIFY(m_control->say("123TOTAL_REFRESH", json(command.toStdString())));
        QVERIFY(m_control->say("123TOTAL_REFRESH", json::object()));  // not a text: ignored
        QTRY_COMPARE(m_screens->prompts, prompts);
        QTRY_COMPARE(controller->remoteCommands().pendingCommands(), 0);
        QTRY_COMPARE(m_sync->calls.names, sync);
        QTest::qWait(20);  // a login opened after the logout would show by now
        QCOMPARE(m_screens->logins, logins);
        QCOMPARE(exited, exits);
        if (!prompts.isEmpty() && !cancel) QVERIFY(!m_screens->lastLink->isOpen());  // the timer closed its prompt
    }

    void remoteCommandWaitsItsRealDelay()
    {
        QCOMPARE(RemoteCommands::kCommandDelay, std::chrono::milliseconds(3000));
    }

    void clusterHeadAnnouncement_data()
    {
        QTest::addColumn<QString>("data");  // JSON
        QTest::addColumn<QString>("endpoint");  // empty: the announcement is ignored
        QTest::newRow("private") << R"({"cluster_head":5,"ip":"192.168.1.20"})" << "ws://192.168.1.20:3456";
        QTest::newRow("ten") << R"({"cluster_head":5,"ip":"10.0.0.7"})" << "ws://10.0.0.7:3456";
        QTest::newRow("172.31") << R"({"cluster_head":5,"ip":"172.31.255.1"})" << "ws://172.31.255.1:3456";
        QTest::newRow("link-local") << R"({"cluster_head":5,"ip":"169.254.3.4"})" << "ws://169.254.3.4:3456";
        QTest::newRow("public") << R"({"cluster_head":5,"ip":"8.8.8.8"})" << "";
        QTest::newRow("172.32") << R"({"cluster_head":5,"ip":"172.32.0.1"})" << "";
        QTest::newRow("host name") << R"({"cluster_head":5,"ip":"relay.example.com"})" << "";
        QTest::newRow("path smuggled") << R"({"cluster_head":5,"ip":"192.168.1.20:80/x"})" << "";
        QTest::newRow("leading zero") << R"({"cluster_head":5,"ip":"192.168.01.2"})" << "";
        QTest::newRow("empty") << R"({"cluster_head":5,"ip":""})" << "";
        QTest::newRow("final newline") << R"({"cluster_head":5,"ip":"192.168.1.20\n"})" << "";
        QTest::newRow("ip a number") << R"({"cluster_head":5,"ip":3232235796})" << "";
        QTest::newRow("head a text") << R"({"cluster_head":"5","ip":"192.168.1.20"})" << "";
        QTest::newRow("not an object") << R"("192.168.1.20")" << "";
    }
    void clusterHeadAnnouncement()
    {
        QFETCH(QString, data);
        QFETCH(QString, endpoint);
        setBool("CLUSTER_HEAD", true);
        listening("12", "7");
        QVERIFY(m_control->say("12CLUSTER_HEAD", json::parse(data.toStdString())));
        if (endpoint.isEmpty()) {
            QTest::qWait(150);  // a restart would have come by now
            QCOMPARE(m_tools->restarts, 0);
            QVERIFY(!Pref::getPrefJson("local_sync_endpoint"));
            QVERIFY(!Pref::getPrefBool("LOCAL_SYNC"));
            QVERIFY(Pref::getPrefBool("CLUSTER_HEAD"));
            return;
        }
        QTRY_COMPARE(m_tools->restarts, 1);
        QCOMPARE(Pref::getPref("local_sync_endpoint"), endpoint);
        QVERIFY(Pref::getPrefBool("LOCAL_SYNC"));
        QVERIFY(!Pref::getPrefBool("CLUSTER_HEAD", true));
    }

    void ticketReloadAsksTheBackEnd_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("lines") << R"({"status":true,"orders":[{"orderId":"3-1"}]})" << true;
        QTest::newRow("no status") << R"({"orders":[]})" << false;
        QTest::newRow("orders not a list") << R"({"status":true,"orders":{}})" << false;
        QTest::newRow("not json") << R"(<html>)" << false;
    }
    void ticketReloadAsksTheBackEnd()
    {
        QFETCH(QString, answer);
        QFETCH(bool, stored);
        QHttpServer backend;
        QString query, auth;
        backend.route("/public/api/ticketsreload", [&](const QHttpServerRequest &request) {
            query = request.url().query(QUrl::FullyEncoded);
            auth = QString::fromUtf8(request.value("Authorization"));
            return QHttpServerResponse("application/json", answer.toUtf8());
        });
        const quint16 port = backend.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        setText("HOST_API", QString("http://127.0.0.1:%1").arg(port));
        setText("TOKEN", "tok");
        listening();
        QVERIFY(m_control->say("12", json("TICKETUPDATE3-1700000000000&x=1")));
        QTRY_VERIFY(!query.isEmpty());
        QCOMPARE(query, QString("ticket_id=3-1700000000000%26x%3D1"));
        QCOMPARE(auth, QString("Bearer tok"));
        if (stored) {
            QTRY_COMPARE(m_data->calls.names, QStringList{"refreshTicket"});
            QCOMPARE(m_data->calls.data.front().dump(), json::parse(answer.toStdString()).dump());
        } else {
            QTest::qWait(200);  // a refresh would have come by now
            QVERIFY(m_data->calls.names.isEmpty());
        }
    }

    void onlineOrdersRunOneAtATime_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("events");
        QTest::newRow("real 1 s") << 1.0 << 1000 << 2;
        QTest::newRow("scaled") << 0.05 << 1000 << 4;
        QTest::newRow("injected gap") << 1.0 << 150 << 3;
    }
    void onlineOrdersRunOneAtATime()
    {
        QFETCH(double, scale);
        QFETCH(int, gapMs);
        QFETCH(int, events);
        Timing::setScale(scale);
        auto *orders = Get::put<OnlineOrderIntake>(new FakeOrders());
        auto *fake = static_cast<FakeOrders *>(orders);
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        auto *controller = Get::put<EventController>(new EventController({}, std::chrono::milliseconds(gapMs)));
        QCOMPARE(EventController::kOrderGap, std::chrono::milliseconds(1000));
        controller->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(controller->socket().isConnected(), 10000);
        QVERIFY(m_control->say("12_3ORDER_EMITTED", json("not an object")));  // ignored
        for (int i = 0; i < events; ++i) QVERIFY(m_control->say("12_3ORDER_EMITTED", json{{"n", i}}));
        QTRY_COMPARE_WITH_TIMEOUT(fake->runs.size(), events, 10000);
        const qint64 gap = Timing::scaled(gapMs);
        for (int i = 0; i < events; ++i) {
            QCOMPARE(fake->runs[i].data, (json{{"n", i}}));
            if (i > 0) QVERIFY2(fake->runs[i].start - fake->runs[i - 1].end >= gap - 1,
                                qPrintable(QString("run %1 started %2 ms after the last").arg(i).arg(fake->runs[i].start - fake->runs[i - 1].end)));
        }
    }

    void statusCheckPublishesTheFlag()
    {
        Timing::setScale(0.01);
        EventController *controller = listening();
        auto *status = Get::find<ConnectionStatus>();
        QVERIFY(status);
        QSignalSpy spy(status, &ConnectionStatus::isConnectedChanged);
        QTRY_VERIFY(spy.count() >= 2);  // every check, also when unchanged
        QVERIFY(status->isConnected());
        QVERIFY(controller->isConnected());
        QCOMPARE(EventController::kStatusCheckPeriod, std::chrono::milliseconds(5000));
        QCOMPARE(EventController::kPendingOrderPeriod, std::chrono::milliseconds(60000));
        auto *orders = static_cast<FakeOrders *>(Get::put<OnlineOrderIntake>(new FakeOrders()));
        QTRY_VERIFY(orders->pendingChecks >= 1);  // 60 s scaled to 600 ms
    }

    void wakeUpRequestOnLan_data()
    {
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<QString>("lastUpdated");  // empty: absent
        QTest::addColumn<qint64>("awakeAt");       // 0: nothing sent
        QTest::newRow("lan") << true << "1734253200000" << qint64(1734253200000);
        QTest::newRow("absent") << true << "" << qint64(0);
        QTest::newRow("zero") << true << "0" << qint64(0);
        QTest::newRow("not a number") << true << "yesterday" << qint64(0);
        QTest::newRow("no lan") << false << "1734253200000" << qint64(0);
    }
    void wakeUpRequestOnLan()
    {
        QFETCH(bool, localSync);
        QFETCH(QString, lastUpdated);
        QFETCH(qint64, awakeAt);
        setBool("LOCAL_SYNC", localSync);
        if (!lastUpdated.isEmpty()) setText("LAST_UPDATED", lastUpdated);
        listening();
        if (!awakeAt) {
            QVERIFY(m_central->calls.names.isEmpty());
            return;
        }
        QCOMPARE(m_central->calls.names, QStringList{"NOW_I_AM_AWAKE"});
        QCOMPARE(m_central->calls.data.front(), (json{{"awakeAt", awakeAt}, {"me", 3}}));
    }

    void customerDisplayMessages_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("body");  // JSON of what the server received
        QTest::newRow("cart") << "cart" << R"({"orders":[{"name":"Flat white","count":2}],"display":"CD1"})";
        QTest::newRow("clear") << "clear" << R"({"orders":[],"display":"CD1"})";
        QTest::newRow("payment outcome") << "payment successful"
                                         << R"({"status":"Payment successful","tittle":"Alert..","type":"card"})";
        QTest::newRow("payment capital S") << "Payment Successful"
                                           << R"({"alert":"Payment Successful","tittle":"Alert..","type":"card"})";
        QTest::newRow("alert") << "alert" << R"({"alert":"Payment failed","tittle":"Payment Status...."})";
        QTest::newRow("images") << "images" << R"({"image_added":true})";
        QTest::newRow("raw") << "raw" << R"({"PAY_IT_NOW_QR_CLOSE":true})";
    }
    void customerDisplayMessages()
    {
        QFETCH(QString, writer);
        QFETCH(QString, body);
        setText("CUS_DIS_ID", "CD1");
        EventController *c = listening();
        if (writer == "cart") c->fireCustomerDisplay(json::array({{{"name", "Flat white"}, {"count", 2}}}));
        if (writer == "clear") EventController::clearCustomerDisplay();
        if (writer == "payment successful") c->sendPaymentDetailsToCustomerDisplay("Payment successful", "Alert..", "card");
        if (writer == "Payment Successful") c->sendPaymentDetailsToCustomerDisplay("Payment Successful", "Alert..", "card");
        if (writer == "alert") c->sendAlertToCustomerDisplay("Payment failed");
        if (writer == "images") c->refreshCustomerDisplay();
        if (writer == "raw") c->fireCustomerDisplayRaw(json{{"PAY_IT_NOW_QR_CLOSE", true}});
        json received;
        QTRY_VERIFY((received = m_control->events()).size() == 1);
        QCOMPARE(received.dump(), json::array({json::array({"CD1", json::parse(body.toStdString())})}).dump());
    }

    void customerDisplayOnLan()
    {
        setText("CUS_DIS_ID", "CD1");
        setBool("LOCAL_SYNC", true);
        EventController *c = listening();
        EventController::clearCustomerDisplay();
        c->sendAlertToCustomerDisplay("Payment successful");  // never the relay
        QCOMPARE(m_central->calls.names, QStringList{"emitCustomerDisplayLocal"});
        QCOMPARE(m_central->calls.data.front().dump(), std::string(R"({"orders":[],"display":"CD1"})"));
        json received;
        QTRY_VERIFY((received = m_control->events()).size() == 1);
        QCOMPARE(received.dump(), std::string(R"([["CD1",{"alert":"Payment successful","tittle":"Payment Status...."}]])"));
    }

    void sendersUseTheirChannels()
    {
        EventController *c = listening();
        setText("MAIN_TERMINAL", "2");
        c->fireEvent("3PREFIX2026-12-15 09:00:00.1");
        c->emitLocalSyncChange(json{{"cluster_head", 3}, {"ip", "192.168.1.9"}});
        c->emitShiftChange();
        c->emitCashupResponse(std::nullopt);
        c->newKioskOrderNotificationPush();
        c->relatToMainPos("12RO1", json{{"ticketId", "t"}}, "PRINTER_KITCHEN");
        const json expected = json::parse(R"([["12","3PREFIX2026-12-15 09:00:00.1"],
            ["12CLUSTER_HEAD",{"cluster_head":3,"ip":"192.168.1.9"}],["12_shift_","SHIFT_UPDATE"],
            ["12CashupResponse3"],["12_2KIOSK_ORDER","NEW_ORDER"],
            ["12RO1",{"data":{"ticketId":"t"},"type":"PRINTER_KITCHEN"}]])");
        json received;
        QTRY_VERIFY((received = m_control->events()).size() == expected.size());
        QCOMPARE(received.dump(), expected.dump());
    }
};

QTEST_GUILESS_MAIN(TestEventController)
#include "tst_event_controller.moc"
