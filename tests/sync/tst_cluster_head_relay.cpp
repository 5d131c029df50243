#include "platform/Clock.h"
#include "shell/Pref.h"
#include "sync/ClusterHeadServer.h"
#include "sync/ClusterRelayWorker.h"
#include "sync/RelayKey.h"
#include "support/LogCapture.h"
#include "support/TestEnv.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

using Json = nlohmann::ordered_json;

namespace {
const QString kKey = QStringLiteral("0123456789ABCDEFGHJKMNPQRS");

// A member as the head sees it: a raw WebSocket that keeps every frame it gets.
class Member : public QObject {
public:
    explicit Member(quint16 port, const QByteArray &authorization = "Bearer " + kKey.toUtf8())
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            texts.append(text);
            frames.append(Json::parse(text.toStdString()));
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, this, [this] { ++binaries; });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
        socket.open(request);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    // The upgrade failed and the socket is back to unconnected.
    bool refused() const
    {
        return socket.state() == QAbstractSocket::UnconnectedState && socket.error() != QAbstractSocket::UnknownSocketError;
    }
    void send(const QString &event, const Json &data)
    {
        socket.sendTextMessage(QString::fromStdString(Json{{"event", event.toStdString()}, {"data", data}}.dump()));
    }
    QList<Json> of(const std::string &event) const
    {
        QList<Json> out;
        for (const Json &f : frames)
            if (f.value("event", "") == event) out.append(f);
        return out;
    }
    QWebSocket socket;
    QStringList texts;
    QList<Json> frames;
    int binaries = 0;
};
}  // namespace

// The head's relay worker with raw WebSocket members on loopback.
class TestClusterHeadRelay : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<ClusterHeadServer> head;

    void startHead(quint16 relayPort = 0)
    {
        head = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), relayPort, 0});
        runTask(head->initServer());
    }
    quint16 port()
    {
        if (!head) startHead();
        [&] { QTRY_VERIFY(head->relayPort() != 0); }();
        return head->relayPort();
    }
    // Members joined in the order made; waits until the head lists them all.
    std::vector<std::unique_ptr<Member>> members(int n)
    {
        const quint16 p = port();
        const int before = int(head->members().size());
        std::vector<std::unique_ptr<Member>> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(std::make_unique<Member>(p));
            [&] { QTRY_VERIFY(out.back()->connected()); }();
        }
        [&] { QTRY_COMPARE(int(head->members().size()), before + n); }();
        return out;
    }
    static qint64 localMs(int y, int m, int d, int h, int min, int s)
    {
        return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        runTask(Pref::setPref("local_sync_key", kKey));
    }
    void cleanup()
    {
        head.reset();
        Clock::reset();
        env.reset();
    }

    void relayedFrameReachesEveryOtherMemberCompactAndUnchanged()
    {
        auto m = members(3);
        // Loose spacing and key order the head must keep, encoded compact.
        m[0]->socket.sendTextMessage(R"({ "event" : "TICKET", "data" : {"z": 1, "a": [1.5, "x"], "m": null} })");
        QTRY_COMPARE(m[1]->texts.size(), 1);
        QTRY_COMPARE(m[2]->texts.size(), 1);
        const QString expected = R"({"event":"TICKET","data":{"z":1,"a":[1.5,"x"],"m":null}})";
        QCOMPARE(m[1]->texts.first(), expected);
        QCOMPARE(m[2]->texts.first(), expected);
        // The sender's own frame never comes back: the next thing it gets is another member's.
        m[2]->send("ORDER", {{"orderId", "o1"}});
        QTRY_COMPARE(m[0]->texts.size(), 1);
        QCOMPARE(m[0]->frames.first()["event"], "ORDER");
    }

    void oneMembersFramesArriveInTheOrderSent()
    {
        auto m = members(2);
        for (int i = 0; i < 200; ++i) m[0]->send(i % 2 ? "ORDER" : "PAYMENT_RECORD", {{"n", i}});
        QTRY_COMPARE(m[1]->frames.size(), 200);
        for (int i = 0; i < 200; ++i) QCOMPARE(m[1]->frames[i]["data"]["n"].get<int>(), i);
    }

    void unknownEventIsDroppedAndTheConnectionStays()
    {
        auto m = members(2);
        m[0]->send("SOMETHING_ELSE", {{"a", 1}});
        m[0]->send("GET_ME_SHORT_ID_RESPONSE", {{"batch_id", "#99"}, {"RequestedAt", 1}});
        m[0]->send("TABLE", {{"b", 2}});
        QTRY_COMPARE(m[1]->frames.size(), 1);
        QCOMPARE(m[1]->frames.first()["event"], "TABLE");
        QVERIFY(m[0]->connected());
    }

    void badFrameClosesOnlyItsSender_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("binary");
        QTest::newRow("binary frame") << QString() << true;
        QTest::newRow("not JSON") << QString("{\"event\": \"TICKET\",") << false;
        QTest::newRow("JSON array") << QString("[\"TICKET\", {}]") << false;
        QTest::newRow("numeric event") << QString("{\"event\":5,\"data\":{}}") << false;
        QTest::newRow("no event") << QString("{\"data\":{}}") << false;
    }
    void badFrameClosesOnlyItsSender()
    {
        QFETCH(QString, text);
        QFETCH(bool, binary);
        auto m = members(3);
        if (binary) m[0]->socket.sendBinaryMessage(R"({"event":"TICKET","data":{}})");
        else m[0]->socket.sendTextMessage(text);
        QTRY_VERIFY(!m[0]->connected());
        QTRY_COMPARE(int(head->members().size()), 2);
        m[1]->send("CUSTOMER", {{"id", 1}});
        QTRY_COMPARE(m[2]->frames.size(), 1);
        QVERIFY(m[1]->connected());
        QVERIFY(m[2]->connected());
        QVERIFY(m[1]->frames.isEmpty());
    }

    // Passing on or answering such a frame took the head down; its sender stays a member.
    void deepFrameIsRefusedAndItsSenderStays_data()
    {
        QTest::addColumn<QString>("text");
        const QString deep = QString(100000, u'[') + QString(100000, u']');
        QTest::newRow("ticket") << R"({"event":"TICKET","data":)" + deep + u'}';
        QTest::newRow("short number request") << R"({"event":"GET_ME_SHORT_ID","data":{"RequestedAt":)" + deep + "}}";
        QTest::newRow("table mapping") << R"({"event":"TABLE_MAPPING","data":{"data":)" + deep + "}}";
    }
    void deepFrameIsRefusedAndItsSenderStays()
    {
        QFETCH(QString, text);
        LogCapture log;
        auto m = members(2);
        m[0]->socket.sendTextMessage(text);
        QTRY_COMPARE(log.count("nested deeper than 512 levels"), 1);
        m[0]->send("CUSTOMER", {{"id", 1}});
        QTRY_COMPARE(m[1]->frames.size(), 1);
        QCOMPARE(m[1]->frames.first()["event"], "CUSTOMER");
        QVERIFY(m[0]->connected());
        QCOMPARE(int(head->members().size()), 2);
    }

    void shortNumberGoesToTheAskerOnly()
    {
        auto m = members(3);
        m[0]->send("GET_ME_SHORT_ID", {{"RequestedAt", 1700000000123LL}});
        QTRY_COMPARE(m[0]->frames.size(), 1);
        QCOMPARE(m[0]->texts.first(), QString(R"({"event":"GET_ME_SHORT_ID_RESPONSE","data":{"batch_id":"#1","RequestedAt":1700000000123}})"));
        // The others get nothing: their next frame is a relayed one.
        m[0]->send("TICKET", {{"t", 1}});
        QTRY_COMPARE(m[1]->frames.size(), 1);
        QTRY_COMPARE(m[2]->frames.size(), 1);
        QCOMPARE(m[1]->frames.first()["event"], "TICKET");
        QCOMPARE(m[2]->frames.first()["event"], "TICKET");
    }

    void twoMembersAskingInOneMillisecondGetTwoNumbers()
    {
        auto m = members(2);
        const Json asked{{"RequestedAt", 1700000000123LL}};
        m[0]->send("GET_ME_SHORT_ID", asked);
        m[1]->send("GET_ME_SHORT_ID", asked);
        QTRY_COMPARE(m[0]->frames.size(), 1);
        QTRY_COMPARE(m[1]->frames.size(), 1);
        const QSet<QString> numbers{QString::fromStdString(m[0]->frames[0]["data"]["batch_id"].get<std::string>()),
            QString::fromStdString(m[1]->frames[0]["data"]["batch_id"].get<std::string>())};
        QCOMPARE(numbers, (QSet<QString>{"#1", "#2"}));
        QCOMPARE(m[0]->frames[0]["data"]["RequestedAt"], asked["RequestedAt"]);
        QCOMPARE(m[1]->frames[0]["data"]["RequestedAt"], asked["RequestedAt"]);
        // Each number was on disk before it left.
        runTask(Pref::persisted());
        QCOMPARE(Pref::getPrefInt(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toString("dd-MM-yyyy"), 0), 2);
    }

    void firstRequestOfTheNextDayGetsOne()
    {
        Clock::setFixedMs(localMs(2026, 3, 14, 23, 59, 59));
        auto m = members(1);
        m[0]->send("GET_ME_SHORT_ID", {{"RequestedAt", 1}});
        m[0]->send("GET_ME_SHORT_ID", {{"RequestedAt", 2}});
        QTRY_COMPARE(m[0]->frames.size(), 2);
        Clock::advanceMs(2000);
        m[0]->send("GET_ME_SHORT_ID", {{"RequestedAt", 3}});
        QTRY_COMPARE(m[0]->frames.size(), 3);
        QStringList got;
        for (const Json &f : m[0]->frames) got << QString::fromStdString(f["data"]["batch_id"].get<std::string>());
        QCOMPARE(got, (QStringList{"#1", "#2", "#1"}));
    }

    void nonObjectDataTakesNoNumber_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("number") << QString("5");
        QTest::newRow("text") << QString("\"RequestedAt\"");
        QTest::newRow("list") << QString("[1]");
        QTest::newRow("null") << QString("null");
    }
    void nonObjectDataTakesNoNumber()
    {
        QFETCH(QString, data);
        auto m = members(1);
        m[0]->socket.sendTextMessage(QString(R"({"event":"GET_ME_SHORT_ID","data":%1})").arg(data));
        m[0]->send("GET_ME_SHORT_ID", {{"RequestedAt", 7}});
        QTRY_COMPARE(m[0]->frames.size(), 1);
        QCOMPARE(m[0]->frames[0]["data"]["batch_id"], "#1");
        QCOMPARE(m[0]->frames[0]["data"]["RequestedAt"], 7);
        QVERIFY(m[0]->connected());
    }

    void memberListFollowsConnections()
    {
        startHead();
        QSignalSpy changed(head.get(), &ClusterHeadServer::membersChanged);
        auto m = members(2);
        QCOMPARE(changed.count(), 2);
        m[0]->socket.close();
        QTRY_COMPARE(int(head->members().size()), 1);
        QCOMPARE(changed.count(), 3);
    }

    // A connection that drops while its upgrade is being admitted is never
    // listed: no disconnect would come later to take it off the list.
    void upgradeLostWhileAdmittedLeavesNoMember()
    {
        ClusterRelayWorker worker(QHostAddress(QHostAddress::LocalHost), 0);
        QSignalSpy bound(&worker, &ClusterRelayWorker::listening);
        QSignalSpy asked(&worker, &ClusterRelayWorker::admissionRequested);
        QSignalSpy joined(&worker, &ClusterRelayWorker::memberJoined);
        worker.backgroundTask();
        QCOMPARE(bound.count(), 1);
        QTcpSocket member;
        member.connectToHost(QHostAddress::LocalHost, quint16(bound.first().first().toUInt()));
        QVERIFY(member.waitForConnected(5000));
        member.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                     "Authorization: Bearer " + kKey.toUtf8() + "\r\n\r\n");
        QTRY_COMPARE(asked.count(), 1);
        member.abort();
        // Admitted before the head has read the drop; the drop is read before the handshake.
        worker.admit(asked.first().first().toULongLong(), true);
        auto *held = worker.findChild<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(held);
        QVERIFY(held->waitForDisconnected(5000));
        QCoreApplication::processEvents();  // the handshake, on the read queued by the admission
        QCOMPARE(joined.count(), 0);
    }

    void upgradeWithoutTheKeyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("no header") << QByteArray() << false;
        QTest::newRow("wrong key") << QByteArray("Bearer 0123456789ABCDEFGHJKMNPQRT") << false;
        QTest::newRow("key one short") << QByteArray("Bearer 0123456789ABCDEFGHJKMNPQR") << false;
        QTest::newRow("other scheme") << "Basic " + kKey.toUtf8() << false;
        QTest::newRow("key alone") << kKey.toUtf8() << false;
        QTest::newRow("the key") << "Bearer " + kKey.toUtf8() << true;
        QTest::newRow("typed loosely") << QByteArray("Bearer 0123-4567 89ab-cdef-ghjk-mnpq-rs") << true;
    }
    void upgradeWithoutTheKeyIsRefused()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(bool, admitted);
        auto keyed = members(1);
        Member stranger(port(), authorization);
        if (admitted) {
            QTRY_VERIFY(stranger.connected());
            QTRY_COMPARE(int(head->members().size()), 2);
            return;
        }
        QTRY_VERIFY(stranger.refused());
        stranger.send("TICKET", {{"from", "stranger"}});
        keyed[0]->send("TICKET", {{"from", "keyed"}});
        Member witness(port());
        QTRY_VERIFY(witness.connected());
        keyed[0]->send("ORDER", {{"from", "keyed"}});
        QTRY_COMPARE(witness.frames.size(), 1);
        QVERIFY(keyed[0]->frames.isEmpty());
        QVERIFY(stranger.frames.isEmpty());
        QCOMPARE(int(head->members().size()), 2);
    }

    void emptiedKeyAdmitsNobody()
    {
        const quint16 p = port();
        runTask(Pref::setPref("local_sync_key", ""));
        Member member(p);
        QTRY_VERIFY(member.refused());
        QVERIFY(head->members().isEmpty());
    }

    void startWithoutKeyMakesOne()
    {
        runTask(Pref::setPref("local_sync_key", ""));
        startHead();
        const QString made = Pref::getPref("local_sync_key");
        QCOMPARE(RelayKey::normalise(made).value_or(QString()), made);
        QCOMPARE(head->key(), made);
        Member member(port(), "Bearer " + RelayKey::grouped(made).toLower().toUtf8());
        QTRY_VERIFY(member.connected());
    }

    void takenPortLeavesTheTerminalRunning()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("cannot listen on 127.0.0.1:%1").arg(taken.serverPort())));
        head = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), taken.serverPort(), 0});
        QSignalSpy ports(head.get(), &ClusterHeadServer::portsChanged);
        runTask(head->initServer());
        QVERIFY(head->isStarted());
        QTRY_COMPARE(ports.count(), 1);
        QCOMPARE(head->relayPort(), quint16(0));
    }

    void secondStartBindsNothing()
    {
        auto m = members(2);
        const quint16 first = head->relayPort();
        QSignalSpy ports(head.get(), &ClusterHeadServer::portsChanged);
        runTask(head->initServer());
        QTest::qWait(50);
        QCOMPARE(ports.count(), 0);
        QCOMPARE(head->relayPort(), first);
        m[0]->send("TICKET", {{"t", 1}});
        QTRY_COMPARE(m[1]->frames.size(), 1);
    }

    // The key as staff read it out and type it.
    void keyNormalForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");
        QTest::newRow("normal") << kKey << kKey;
        QTest::newRow("lower case, blanks, dashes") << "0123 4567-89ab cdef-ghjk mnpq-rs" << kKey;
        QTest::newRow("grouped") << RelayKey::grouped(kKey) << kKey;
        QTest::newRow("one short") << kKey.left(25) << QString();
        QTest::newRow("one long") << kKey + "0" << QString();
        QTest::newRow("look-alike O") << "O123456789ABCDEFGHJKMNPQRS" << QString();
        QTest::newRow("letter U") << "U123456789ABCDEFGHJKMNPQRS" << QString();
        QTest::newRow("other character") << "0123456789ABCDEFGHJKMNPQR_" << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void keyNormalForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        QCOMPARE(RelayKey::normalise(typed).value_or(QString()), normal);
        QCOMPARE(RelayKey::matches("Bearer " + typed.toUtf8(), kKey), !normal.isEmpty());
    }

    void generatedKeysAreNormalGroupedAndDistinct()
    {
        QCOMPARE(RelayKey::grouped(kKey), QString("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString key = RelayKey::generate();
            QCOMPARE(RelayKey::normalise(key).value_or(QString()), key);
            seen.insert(key);
        }
        QCOMPARE(seen.size(), 200);
        QVERIFY(!RelayKey::matches("Bearer " + kKey.toUtf8(), QString()));
    }
};

QTEST_GUILESS_MAIN(TestClusterHeadRelay)
#include "tst_cluster_head_relay.moc"
