#include "data/DataTestSupport.h"
#include "data/TicketStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelayClient.h"
#include "state/relay/RelayFrames.h"
#include "state/relay/RelaySeams.h"
#include "state/relay/RelaySocket.h"
#include "state/relay/WakeUpExchange.h"
#include "support/RelayHead.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A port that takes TCP connections and never answers an upgrade: a head
// that hangs, or a host that is no head.
struct SilentListener {
    QTcpServer server;
    int connections = 0;
    SilentListener()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                s->setParent(&server);
                ++connections;
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    QString endpoint() const { return QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()); }
};

// The member's link to the cluster head, against the real relay on loopback.
class TestRelayClient : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static void setPref(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
    static void point(const QString &endpoint)
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        setPref("local_sync_endpoint", endpoint);
    }
    static void point(const RelayHead &head) { point(head.endpoint()); }
    // The head's count of the day: what it handed out, plus this terminal's own numbers.
    static qint64 dayCount() { return Pref::getPrefInt(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toString("dd-MM-yyyy"), 0); }
    static quint16 refusedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();  // closed again when probe goes
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
    }
    void cleanup()
    {
        Timing::setScale(1);
        env.reset();
    }

    void namedPeriodsHoldTheirRealValues()
    {
        QCOMPARE(RelayClient::kQueueGap, 100ms);
        QCOMPARE(RelayClient::kReconnectCheck, 5000ms);
        QCOMPARE(RelaySocket::kAttemptLimit, 60000ms);
        QCOMPARE(WakeUpExchange::kRequestDelay, 5000ms);
        QCOMPARE(RelayFrames::kKitchenPrintDelay, 4000ms);
        QCOMPARE(WakeUpExchange::kMaxAnswerPauseSeconds, 9);
        QCOMPARE(RelaySocket::kMaxIncomingMessage, quint64(64) * 1024 * 1024);
        // At once after the first failure, then 0, 1, 2, 3, 4 and from then on 5 s.
        const std::chrono::milliseconds waits[] = {0ms, 0ms, 1000ms, 2000ms, 3000ms, 4000ms, 5000ms, 5000ms, 5000ms};
        for (int failures = 1; failures <= 9; ++failures) QCOMPARE(RelaySocket::backOff(failures), waits[failures - 1]);
    }

    void connectedFlagFollowsTheLink()
    {
        RelayHead head;
        point(head);
        RelayClient client;
        QSignalSpy lost(&client, &RelayClient::connectionLost);
        QSignalSpy notified(&client, &RelayClient::observersNotified);
        runTask(client.loacSyncInit());
        QCOMPARE(notified.count(), 1);
        QVERIFY(!client.isLocalSyncConnected());
        QTRY_VERIFY(client.isLocalSyncConnected());
        head.restart();
        QTRY_VERIFY(!client.isLocalSyncConnected());
        QCOMPARE(lost.count(), 1);
        // The socket's own retry reconnects, but the flag stays down until the check replaces it.
        QTRY_COMPARE(client.localSyncSocket()->state(), RelaySocket::State::Reconnected);
        QVERIFY(!client.isLocalSyncConnected());
    }

    void offOrNoEndpointMakesNoSocket_data()
    {
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<bool>("endpoint");
        QTest::newRow("local sync off") << false << true;
        QTest::newRow("no endpoint") << true << false;
    }
    void offOrNoEndpointMakesNoSocket()
    {
        QFETCH(bool, localSync);
        QFETCH(bool, endpoint);
        SilentListener head;
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        if (endpoint) setPref("local_sync_endpoint", head.endpoint());
        RelayClient client;
        QSignalSpy notified(&client, &RelayClient::observersNotified);
        runTask(client.tryConnectAgain());
        runTask(client.loacSyncInit());
        bool sent = true;
        client.emitSocketDataForSlaves("TICKET", Json::object(), [&](bool ok) { sent = ok; });
        QTRY_VERIFY(!sent);
        // The check keeps trying while local sync is on, and only notifies; a
        // busy machine may run fewer of its periods than a fixed wait holds.
        if (localSync) QTRY_VERIFY(notified.count() >= 3);
        else QTest::qWait(Timing::scaled(RelayClient::kReconnectCheck) * 3);
        QVERIFY(!client.localSyncSocket());
        QCOMPARE(head.connections, 0);
        if (!localSync) QCOMPARE(notified.count(), 1);
    }

    void queuedFramesLeaveInOrderAndDirectSendsOvertake()
    {
        RelayHead head;
        point(head);
        RelayClient client;
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        for (int i = 0; i < 4; ++i) client.emitSocketDataForSlaves("TICKET", Json{{"n", i}});
        client.emitCustomerDisplayLocal(Json{{"orders", Json::array()}, {"display", "D1"}});
        client.emitOrderStatus(Json{{"status", "ready"}});
        QTRY_COMPARE(head.receivedOf("TICKET").size(), 4);
        const auto frames = head.received();
        QCOMPARE(frames[0].event, QString("TICKET"));  // it left before the direct sends were made
        QCOMPARE(frames[1].event, QString("CUSTOMER_DISPLAY_REFRESH"));
        QCOMPARE(frames[2].event, QString("ORDER_STATUS_EMIT"));
        const auto tickets = head.receivedOf("TICKET");
        for (int i = 0; i < 4; ++i) QCOMPARE(tickets[i].data["n"].get<int>(), i);
        for (int i = 1; i < 4; ++i) QVERIFY(tickets[i].atMs - tickets[i - 1].atMs >= Timing::scaled(RelayClient::kQueueGap) - 1);
    }

    void framesQueuedWhileDownAreNeverSentLater()
    {
        SilentListener silent;
        point(silent.endpoint());  // connecting, not connected
        RelayClient client;
        runTask(client.loacSyncInit());
        bool sent = true;
        client.emitSocketDataForSlaves("TICKET", Json{{"n", 1}}, [&](bool ok) { sent = ok; });
        QTRY_VERIFY(!sent);
        RelayHead head;
        point(head);
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        client.emitSocketDataForSlaves("TICKET", Json{{"n", 2}});
        QTRY_COMPARE(head.receivedOf("TICKET").size(), 1);
        QTest::qWait(50);
        QCOMPARE(head.receivedOf("TICKET").size(), 1);
        QCOMPARE(head.receivedOf("TICKET")[0].data["n"].get<int>(), 2);
    }

    void refusedPortIsRetriedWithGrowingWaits()
    {
        const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(refusedPort()));
        RelaySocket socket(url, QString());
        QList<RelaySocket::State> states;
        connect(&socket, &RelaySocket::stateChanged, this, [&](RelaySocket::State s) { states.append(s); });
        // Waits 0, 0, 10, 20, 30, 40, 50 ms at this scale: 8 attempts by 150 ms, the 9th at 200 ms.
        QTRY_VERIFY(socket.attempts() >= 8);
        const int atEight = socket.attempts();
        QTest::qWait(Timing::scaled(RelaySocket::kBackOffMax) / 2);
        QVERIFY(socket.attempts() <= atEight + 1);
        // One "disconnected" for the failed first attempt; later failures show as retries only.
        QCOMPARE(states.count(RelaySocket::State::Disconnected), 1);
        QVERIFY(states.count(RelaySocket::State::Reconnecting) >= 7);
        QVERIFY(!states.contains(RelaySocket::State::Connected));
    }

    void upgradeNeverAnsweredIsGivenUpAfterTheLimit()
    {
        SilentListener head;
        RelaySocket socket(QUrl(head.endpoint()), QString());
        QTRY_COMPARE(head.connections, 1);
        QTest::qWait(Timing::scaled(RelaySocket::kAttemptLimit) / 2);
        QCOMPARE(socket.attempts(), 1);
        QTRY_COMPARE(head.connections, 2);
        QCOMPARE(socket.state(), RelaySocket::State::Reconnecting);
    }

    void wrongKeyIsRefusedBeforeAnyFrame_data()
    {
        QTest::addColumn<QString>("memberKey");
        QTest::newRow("wrong key") << "not-the-key";
        QTest::newRow("no key") << "";
    }
    void wrongKeyIsRefusedBeforeAnyFrame()
    {
        QFETCH(QString, memberKey);
        RelayHead head;
        const QString headKey = Pref::getPref("local_sync_key");
        point(head);
        // One process: the head checks the same setting, so a key that is no
        // key (or none) is refused as a wrong one.
        setPref("local_sync_key", memberKey);
        RelayClient client;
        QSignalSpy refused(&client, &RelayClient::keyRefusedChanged);
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.localSyncSocket()->attempts() >= 2);  // refused, then retried
        QVERIFY(client.keyRefused());
        QCOMPARE(refused.count(), 1);
        QVERIFY(!client.isLocalSyncConnected());
        client.emitSocketDataForSlaves("TICKET", Json::object());
        head.sendToAll("TICKET", Json::object());
        QTest::qWait(30);
        QVERIFY(head.received().isEmpty());
        QCOMPARE(head.memberCount(), 0);

        // The right key: the next connection is let in and the flag clears.
        setPref("local_sync_key", headKey);
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        QVERIFY(!client.keyRefused());
    }

    void reconnectByRetryIsReplacedAndCatchesUpOnce()
    {
        // A check every 500 ms: at 50 ms a busy machine's handshake is still
        // under way when the next check replaces it.
        Timing::setScale(0.1);
        RelayHead head;
        point(head);
        setPref("last_refresh", "1000");
        RelayClient client;
        client.wakeUp().setRandomSource([] { return 0; });
        runTask(client.loacSyncInit());
        runTask(client.tryConnectAgain());
        QTRY_COMPARE(head.receivedOf("I_AM_AWAKE").size(), 1);
        QPointer<RelaySocket> first = client.localSyncSocket();
        // The flag's fall and rise may come faster than polling.
        QSignalSpy flag(&client, &RelayClient::isLocalSyncConnectedChanged);
        head.restart();
        // The check replaces the socket within 5 s, and that connection asks once.
        QTRY_COMPARE(flag.count(), 2);
        QCOMPARE(flag[0][0].toBool(), false);
        QCOMPARE(flag[1][0].toBool(), true);
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(head.receivedOf("I_AM_AWAKE").size(), 2);
        QTest::qWait(Timing::scaled(WakeUpExchange::kRequestDelay) * 3);
        QCOMPARE(head.receivedOf("I_AM_AWAKE").size(), 2);
        // The replaced socket's close reaches the head in its own time.
        QTRY_COMPARE(head.memberCount(), 1);
    }

    void shortIdAnswerCompletesOnlyItsOwnRequest()
    {
        RelayHead head;
        point(head);
        RelayClient client;
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        QList<std::optional<QString>> mine, other;
        client.addPendingShortId(111, [&](std::optional<QString> id) { mine.append(id); });
        client.addPendingShortId(222, [&](std::optional<QString> id) { other.append(id); });
        client.emitSocketDataForSlaves("GET_ME_SHORT_ID", Json{{"RequestedAt", 111}});
        QTRY_COMPARE(mine.size(), 1);
        QCOMPARE(*mine[0], QString("#1"));
        QVERIFY(other.isEmpty());
        QCOMPARE(client.pendingShortIds(), 1);
        // A second answer for the same request is ignored.
        client.emitSocketDataForSlaves("GET_ME_SHORT_ID", Json{{"RequestedAt", 111}});
        QTRY_COMPARE(dayCount(), 2);
        QTest::qWait(100);
        QCOMPARE(mine.size(), 1);
    }

    void droppedShortIdRequestTakesTheLocalNumberAtOnce()
    {
        // Real time: the request's turn (one queue gap) comes long before the
        // reconnect check could bring a new link for it to leave on.
        Timing::setScale(1);
        // Through the terminal's own wiring: the store asks the central state's relay client.
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        RelaySeams::registerIn();
        RelayHead head;
        point(head);
        RelayClient &client = Get::find<GlobalStateController>()->relay();
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        auto *exchange = Get::find<ShortIdExchange>();
        QVERIFY(exchange->isSocketConnected());
        std::optional<QString> answer = QString("unset");
        bool settled = false;
        client.emitSocketDataForSlaves("TICKET", Json::object());  // the request waits its turn behind this
        exchange->addPendingShortId(42, [&](std::optional<QString> id) {
            answer = id;
            settled = true;
        });
        Get::find<SlaveRelay>()->emitSocketDataForSlaves("GET_ME_SHORT_ID", Json{{"RequestedAt", 42}});
        client.closeSocket();  // the link is gone before the request's turn
        QTRY_VERIFY_WITH_TIMEOUT(settled, 1000);
        QVERIFY(!answer);
        QCOMPARE(client.pendingShortIds(), 0);
        QTest::qWait(50);
        QCOMPARE(dayCount(), 0);  // the head took no number
    }

    void droppedRequestGivesTheStoreItsOwnNumberBeforeTheWaitEnds()
    {
        Timing::setScale(1);  // the queue's real gap and the real 3 s wait for the head
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        RelaySeams::registerIn();
        auto *db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        RelayHead head;
        point(head);
        RelayClient &client = Get::find<GlobalStateController>()->relay();
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        client.emitSocketDataForSlaves("TICKET", Json::object());  // holds the request 100 ms
        std::optional<QString> number;
        const auto ask = [](DatabaseController *d, std::optional<QString> *out) -> QCoro::Task<void> { *out = co_await d->tickets().getShortId(); };
        QElapsedTimer waited;
        waited.start();
        auto task = ask(db, &number);
        client.closeSocket();
        QTRY_VERIFY_WITH_TIMEOUT(number.has_value(), 5000);
        QVERIFY2(waited.elapsed() < TicketStore::kShortIdWaitMs / 2, "waited for an answer that could not come");
        QCOMPARE(*number, QString("#1"));  // this terminal's own count
        QTest::qWait(50);
        QCOMPARE(dayCount(), 1);  // and the head took none
    }
};

QTEST_GUILESS_MAIN(TestRelayClient)
#include "tst_relay_client.moc"
