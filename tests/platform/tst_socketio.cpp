// The socket.io client against a real socket.io server (tests/peers/socketio,
// run by Node) and a bare Engine.IO peer that misbehaves on purpose.
#include "platform/JsonMetaType.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "support/LogCapture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;
using socketio::Client;

namespace {

// A Node peer for one test, listening on a port of its own choice on loopback.
class Peer {
public:
    ~Peer() { stop(); }

    // Starts `script` from the peer folder and reads the port it prints.
    bool start(const QString &script, const QStringList &args, QString &error)
    {
        const QString source = qEnvironmentVariable("KOVRA_SOURCE_DIR");
        if (source.isEmpty()) {
            error = "KOVRA_SOURCE_DIR is not set (CTest sets it)";
            return false;
        }
        const QString node = QStandardPaths::findExecutable("node");
        if (node.isEmpty()) {
            error = "node is not installed: the socket.io peer cannot run";
            return false;
        }
        m_process = std::make_unique<QProcess>();
        m_process->setWorkingDirectory(source + "/tests/peers/socketio");
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->start(node, QStringList{script} + args);
        if (!m_process->waitForStarted(10000)) {
            error = "cannot start node: " + m_process->errorString();
            return false;
        }
        QByteArray line;
        while (!line.contains('\n')) {
            if (!m_process->waitForReadyRead(15000)) {
                error = QString("the peer %1 did not start (is node_modules installed? run npm ci there): %2")
                            .arg(script, QString::fromLocal8Bit(m_process->readAllStandardError()));
                return false;
            }
            line += m_process->readAllStandardOutput();
        }
        bool ok = false;
        port = line.left(line.indexOf('\n')).trimmed().toUShort(&ok);
        if (!ok || port == 0) {
            error = "the peer printed no port: " + QString::fromLocal8Bit(line);
            return false;
        }
        return true;
    }

    void stop()
    {
        if (!m_process) return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    QUrl url(const QString &nsp = QString()) const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(nsp));
    }

    quint16 port = 0;

private:
    std::unique_ptr<QProcess> m_process;
};

#define START_PEER(peer, script, ...)                                 \
    do {                                                              \
        QString startError_;                                          \
        QVERIFY2((peer).start(script, {__VA_ARGS__}, startError_), qPrintable(startError_)); \
    } while (false)

// Records what the handlers it adds receive.
struct Recorder {
    struct Seen {
        QString name;
        json args;
    };
    QList<Seen> seen;

    void listen(Client &client, const QStringList &names)
    {
        for (const QString &name : names)
            client.on(name, [this, name](const json &args) { seen.append({name, args}); });
    }
    int count(const QString &name) const
    {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen &s) { return s.name == name; }));
    }
    json last(const QString &name) const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->name == name) return it->args;
        return json();
    }
    QStringList names() const
    {
        QStringList out;
        for (const Seen &s : seen) out << s.name;
        return out;
    }
};

const QStringList kLifecycle = {"connect",         "disconnect",        "connect_error", "reconnect",
                                "reconnect_attempt", "reconnect_error", "reconnect_failed", "ping"};

}  // namespace

class TestSocketIo : public QObject {
    Q_OBJECT

    Peer m_shared;  // the plain server most cases share

    // Connects a client to the shared server and empties the server's log.
    void connectShared(Client &client, Recorder &rec)
    {
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        rec.listen(client, {"logCleared", "log"});
        client.send("clearLog");
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("logCleared"), 1, 5000);
    }

    // The events with name "rec" the server has received, as the server saw them.
    json serverLog(Client &client, Recorder &rec)
    {
        const int before = rec.count("log");
        client.send("getLog");
        [&] { QTRY_COMPARE_WITH_TIMEOUT(rec.count("log"), before + 1, 5000); }();
        return socketio::firstArg(rec.last("log"));
    }

private Q_SLOTS:
    void initTestCase() { START_PEER(m_shared, "server.js"); }
    void cleanupTestCase() { m_shared.stop(); }
    void init() { Timing::setScale(1.0); }
    void cleanup() { Timing::setScale(1.0); }

    void defaultsAreTheEventServerOnes()
    {
        const socketio::Options o;
        QCOMPARE(o.path, QString("/socket.io"));
        QVERIFY(o.autoConnect);
        QVERIFY(o.reconnection);
        QCOMPARE(o.reconnectionAttempts, 10);
        QCOMPARE(o.reconnectionDelay, std::chrono::milliseconds(100));
        QCOMPARE(o.timeout, std::chrono::milliseconds(20000));
    }

    void connectsAndSendsWhatWasHeldBeforeIt()
    {
        Client client(m_shared.url());
        QSignalSpy changed(&client, &Client::connectedChanged);
        Recorder rec;
        rec.listen(client, kLifecycle + QStringList{"log"});
        QVERIFY(!client.isConnected());
        QVERIFY(client.isActive());
        QVERIFY(client.send("rec", "first"));
        QVERIFY(client.send("rec", json{{"n", 2}}));
        QVERIFY(client.send("rec"));
        QCOMPARE(client.heldCount(), 3);

        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        QCOMPARE(client.heldCount(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(rec.count("connect"), 1);
        QCOMPARE(rec.count("reconnect"), 0);
        QCOMPARE(rec.count("connect_error"), 0);
        QCOMPARE(serverLog(client, rec).dump(), std::string(R"([["first"],[{"n":2}],[]])"));
    }

    void echoesJsonArguments_data()
    {
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("data");  // empty: the event carries no argument
        QTest::newRow("text") << "" << "echo" << R"("plain")";
        QTest::newRow("unicode") << "" << "echo" << R"("Grüße, 漢字, 😀, ünïcödé")";
        // (no raw string here: moc misreads a backslash before a quote in one)
        QTest::newRow("escapes") << "" << "echo" << "\"quote \\\" backslash \\\\ line\\nbreak\\ttab \\u0001\"";
        QTest::newRow("nested") << "" << "echo"
                                << R"({"a":{"b":[1,{"c":[true,false,null]}],"d":"x"},"e":[],"f":{}})";
        QTest::newRow("numbers") << "" << "echo" << R"([0,-7,9007199254740991,3.25,-0.5,12.35,1e-7])";
        QTest::newRow("null") << "" << "echo" << "null";
        QTest::newRow("no argument") << "" << "echo" << "";
        QTest::newRow("name with unicode and quotes") << "" << R"(echo "Grüße" \ 漢)" << R"({"k":1})";
        QTest::newRow("namespace") << "/room" << "echo" << R"({"in":"room"})";
    }

    void echoesJsonArguments()
    {
        QFETCH(QString, nsp);
        QFETCH(QString, event);
        QFETCH(QString, data);
        Client client(m_shared.url(nsp));
        QCOMPARE(client.nsp(), nsp.isEmpty() ? QString("/") : nsp);
        Recorder rec;
        rec.listen(client, {event});
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        if (data.isEmpty()) {
            QVERIFY(client.send(event));
        } else {
            QVERIFY(client.send(event, json::parse(data.toStdString())));
        }
        QTRY_COMPARE_WITH_TIMEOUT(rec.count(event), 1, 5000);
        const json args = rec.last(event);
        QVERIFY(args.is_array());
        if (data.isEmpty()) {
            QVERIFY(args.empty());
        } else {
            QCOMPARE(args.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(args[0].dump()), QString::fromStdString(json::parse(data.toStdString()).dump()));
        }
    }

    void numbersKeepIntegerOrReal()
    {
        Client client(m_shared.url());
        Recorder rec;
        rec.listen(client, {"probeRaw", "nums", "rawDone"});
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);

        // What the client writes: a real stays a real even when it is whole.
        client.send("probe", json{{"r", 1.0}, {"i", 1}, {"n", -0.5}, {"u", "ü\n"}});
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("probeRaw"), 1, 5000);
        QCOMPARE(QString::fromStdString(socketio::firstArg(rec.last("probeRaw")).get<std::string>()),
                 QString(R"(2["probe",{"r":1.0,"i":1,"n":-0.5,"u":"ü\n"}])"));

        // What it reads, written by hand since JavaScript has no whole reals.
        client.send("raw", json::array({R"(42["nums",1,1.0,-2,2.50,{"a":[3.0]}])"}));
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("rawDone"), 1, 5000);
        QCOMPARE(rec.count("nums"), 1);
        const json args = rec.last("nums");
        QVERIFY(args[0].is_number_integer());
        QVERIFY(args[1].is_number_float());
        QVERIFY(args[2].is_number_integer());
        QCOMPARE(args[2].get<int>(), -2);
        QVERIFY(args[3].is_number_float());
        QCOMPARE(args[3].get<double>(), 2.5);
        QVERIFY(args[4]["a"][0].is_number_float());
    }

    void receivesABurstInOrder()
    {
        Client client(m_shared.url());
        std::vector<int> ticks;
        int done = -1;
        client.on("tick", [&](const json &args) { ticks.push_back(args.at(0).get<int>()); });
        client.on("ticksDone", [&](const json &args) { done = args.at(0).get<int>(); });
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        client.send("sendMany", 5000);
        QTRY_COMPARE_WITH_TIMEOUT(done, 5000, 10000);
        QCOMPARE(ticks.size(), std::size_t(5000));
        for (int i = 0; i < 5000; ++i) QCOMPARE(ticks[i], i);
    }

    void oneHandlerPerName()
    {
        Client client(m_shared.url());
        int first = 0, second = 0, third = 0, sentinel = 0;
        QVERIFY(!client.hasHandler("echoX"));
        QVERIFY(client.on("echoX", [&](const json &) { ++first; }));
        QVERIFY(!client.on("echoX", [&](const json &) { ++second; }));
        QVERIFY(client.hasHandler("echoX"));
        client.on("echoSentinel", [&](const json &) { ++sentinel; });
        // A handler that fails ends its own event, nothing more.
        client.on("echoThrow", [](const json &args) { (void)args.at(5).get<std::string>(); });
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);

        client.send("echoX", 1);
        client.send("echoThrow", 1);
        client.send("echoSentinel");
        QTRY_COMPARE_WITH_TIMEOUT(sentinel, 1, 5000);
        QCOMPARE(first, 1);
        QCOMPARE(second, 0);

        QVERIFY(client.off("echoX"));
        QVERIFY(!client.off("echoX"));
        QVERIFY(!client.hasHandler("echoX"));
        client.send("echoX", 2);
        client.send("echoSentinel");
        QTRY_COMPARE_WITH_TIMEOUT(sentinel, 2, 5000);
        QCOMPARE(first, 1);

        QVERIFY(client.on("echoX", [&](const json &) { ++third; }));
        client.send("echoX", 3);
        QTRY_COMPARE_WITH_TIMEOUT(third, 1, 5000);
        QCOMPARE(first, 1);
        QVERIFY(client.isConnected());
    }

    void refusesReservedNames()
    {
        Client client(m_shared.url());
        Recorder rec;
        connectShared(client, rec);
        const QStringList reserved = {"connect",         "disconnect",        "connect_error",   "reconnect",
                                      "reconnect_attempt", "reconnect_error", "reconnect_failed", "error",
                                      "ping",            "newListener",       "removeListener",  "disconnecting"};
        for (const QString &name : reserved) {
            QVERIFY2(!client.send(name, "x"), qPrintable(name));
            QVERIFY2(!client.send(name), qPrintable(name));
        }
        QCOMPARE(client.heldCount(), 0);
        // Close relatives are ordinary names.
        QVERIFY(client.send("rec", "sentinel"));
        QVERIFY(client.send("Connect"));
        QCOMPARE(serverLog(client, rec).dump(), std::string(R"([["sentinel"]])"));
        QVERIFY(client.isConnected());
    }

    void ignoresMalformedFrames_data()
    {
        QTest::addColumn<json>("frames");
        QTest::addColumn<bool>("keepsConnection");
        QTest::addColumn<QString>("logged");  // empty: not checked
        const auto row = [](const char *name, json frames, bool keeps = true, const char *logged = "") {
            QTest::newRow(name) << frames << keeps << QString(logged);
        };
        row("bad json", json::array({"42[bad"}));
        row("trailing garbage", json::array({R"(42["hit"]garbage)"}));
        row("cut short", json::array({R"(42["hit",)"}));
        row("empty frame", json::array({""}));
        row("unknown engine type", json::array({"9hello", "x"}));
        row("message without packet", json::array({"4", "4x"}));
        row("unknown packet type", json::array({R"(47["hit"])", R"(49["hit"])"}));
        row("event not an array", json::array({R"(42{"0":"hit"})", R"(42"hit")", "42"}));
        row("event without a name", json::array({"42[]", R"(42[1,"hit"])", R"(42[null])"}));
        row("reserved names from the server",
            json::array({R"(42["connect"])", R"(42["disconnect","x"])", R"(42["reconnect",1])",
                         R"(42["connect_error",{}])", R"(42["ping"])"}));
        row("another namespace", json::array({R"(42/other,["hit"])"}));
        row("ack and binary packets",
            json::array({R"(43["hit"])", R"(451-["hit",{"_placeholder":true,"num":0}])", json{{"binary", 3}}}));
        row("repeated handshake", json::array({R"(0{"sid":"x","pingInterval":1})", "0{bad", "40", R"(44{"message":"no"})"}));
        row("bare binary frame", json::array({json{{"binary", 64}}}));
        // The client takes texts up to 1 Mi characters here.
        row("too large", json::array({json{{"big", 1536 * 1024}}}));
        row("far too large", json::array({json{{"big", 6 * 1024 * 1024}}}), false);
        // A handler copying or printing it would run out of stack.
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        row("nested 100,000 deep", json::array({R"(42["hit",)" + deep + "]"}), true, "nested deeper than 512 levels");
    }

    void ignoresMalformedFrames()
    {
        QFETCH(json, frames);
        QFETCH(bool, keepsConnection);
        QFETCH(QString, logged);
        LogCapture log;
        socketio::Options options;
        options.maxMessageSize = 1024 * 1024;
        Client client(m_shared.url(), options);
        Recorder rec;
        rec.listen(client, kLifecycle + QStringList{"hit", "big", "rawDone", "echoAfter"});
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);

        client.send("raw", frames);
        if (keepsConnection) {
            QTRY_COMPARE_WITH_TIMEOUT(rec.count("rawDone"), 1, 10000);
            QCOMPARE(rec.count("disconnect"), 0);
            if (!logged.isEmpty()) QVERIFY2(log.contains(logged), qPrintable(log.dump()));
        } else {
            // The transport gives up on it; the client recovers.
            QTRY_COMPARE_WITH_TIMEOUT(rec.count("connect"), 2, 10000);
        }
        client.send("echoAfter", "still here");
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("echoAfter"), 1, 5000);
        QCOMPARE(rec.count("hit"), 0);
        QCOMPARE(rec.count("big"), 0);
        QCOMPARE(rec.count("connect"), keepsConnection ? 1 : 2);
        QCOMPARE(rec.count("connect_error"), 0);
        QVERIFY(client.isConnected());
    }

    void staysConnectedThroughServerPings()
    {
        Peer peer;
        START_PEER(peer, "server.js", "--ping-interval", "300", "--ping-timeout", "600");
        Client client(peer.url());
        Recorder rec;
        rec.listen(client, kLifecycle + QStringList{"echo"});
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        // Well past two intervals and the time-out: the server drops a client
        // that does not answer, and the client one that stays silent.
        QTest::qWait(2000);
        QVERIFY(client.isConnected());
        QVERIFY2(rec.count("ping") >= 3, qPrintable(QString::number(rec.count("ping"))));
        QCOMPARE(rec.count("disconnect"), 0);
        client.send("echo", 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("echo"), 1, 5000);
    }

    void dropsASilentServerAndReconnects()
    {
        Peer peer;
        // The silence that counts must outlast a handshake on a busy machine.
        START_PEER(peer, "silent_server.js", "--ping-interval", "1000", "--ping-timeout", "500");
        Client client(peer.url());
        Recorder rec;
        rec.listen(client, kLifecycle);
        // Each new session falls silent too: the events up to the second
        // connect, however late the test looks.
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("connect") >= 2, 10000);
        const QStringList names = rec.names();
        const int secondConnect = static_cast<int>(names.indexOf("connect", 1));
        QCOMPARE(names.first(secondConnect + 1), (QStringList{"connect", "disconnect", "reconnect_attempt", "reconnect", "connect"}));
        QCOMPARE(socketio::firstArg(rec.seen[1].args).get<std::string>(), std::string("ping timeout"));
        QCOMPARE(socketio::firstArg(rec.seen[3].args).get<int>(), 1);
    }

    void timesOutOnAServerThatNeverOpens()
    {
        Peer peer;
        START_PEER(peer, "silent_server.js", "--mute");
        Timing::setScale(0.01);  // the 20 s connect time-out in 200 ms
        socketio::Options options;
        options.reconnectionAttempts = 1;
        Client client(peer.url(), options);
        Recorder rec;
        rec.listen(client, kLifecycle);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("reconnect_failed"), 1, 10000);
        QCOMPARE(rec.names(), (QStringList{"connect_error", "reconnect_attempt", "connect_error", "reconnect_error",
                                           "reconnect_failed"}));
        QCOMPARE(socketio::firstArg(rec.last("connect_error")).dump(), std::string(R"({"message":"timeout"})"));
        QVERIFY(!client.isActive());
        QVERIFY(!client.isConnected());
    }

    void refusedNamespaceReportsConnectError()
    {
        Client client(m_shared.url("/refused"));
        Recorder rec;
        rec.listen(client, kLifecycle);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("connect_error"), 1, 10000);
        QCOMPARE(socketio::firstArg(rec.last("connect_error")).dump(), std::string(R"({"message":"refused"})"));
        // Refused by the server: no automatic tries, as in socket.io.
        QTest::qWait(400);  // a first try would have come by now
        QCOMPARE(rec.count("reconnect_attempt"), 0);
        QVERIFY(!client.isActive());
    }

    void reconnectsAfterALossAndSendsHeldEventsInOrder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("retriesByItself");
        QTest::newRow("connection lost") << "drop" << "transport close" << true;
        QTest::newRow("sent away by the server") << "kick" << "io server disconnect" << false;
    }

    void reconnectsAfterALossAndSendsHeldEventsInOrder()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QFETCH(bool, retriesByItself);
        Client client(m_shared.url());
        Recorder rec;
        connectShared(client, rec);
        int heldAtLoss = -1;
        bool connectedAtLoss = true;
        // Sent the moment the loss is known, before any retry can succeed.
        client.on("disconnect", [&](const json &args) {
            rec.seen.append({"disconnect", args});
            connectedAtLoss = client.isConnected();
            client.send("rec", "a");
            client.send("rec", json{{"b", 2.5}});
            client.send("rec", "c");
            heldAtLoss = client.heldCount();
        });
        rec.listen(client, kLifecycle);
        client.send(how);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("disconnect"), 1, 5000);
        QCOMPARE(socketio::firstArg(rec.last("disconnect")).get<std::string>(), reason.toStdString());
        QCOMPARE(connectedAtLoss, false);
        QCOMPARE(heldAtLoss, 3);
        if (retriesByItself) {
            QVERIFY(client.isActive());
        } else {
            QTest::qWait(400);  // a first try would have come by now
            QVERIFY(!client.isActive());
            QCOMPARE(rec.count("reconnect_attempt"), 0);
            client.connect();  // the owner's periodic check
        }
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        QCOMPARE(client.heldCount(), 0);
        QCOMPARE(rec.count("reconnect"), retriesByItself ? 1 : 0);
        client.send("rec", "d");
        QCOMPARE(serverLog(client, rec).dump(), std::string(R"([["a"],[{"b":2.5}],["c"],["d"]])"));
    }

    void givesUpAfterTenTriesUntilAskedAgain()
    {
        Peer peer;
        START_PEER(peer, "server.js");
        const quint16 port = peer.port;
        Client client(peer.url());
        Recorder rec;
        rec.listen(client, kLifecycle + QStringList{"log"});
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);

        peer.stop();
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("reconnect_failed"), 1, 15000);
        QCOMPARE(rec.count("disconnect"), 1);
        QCOMPARE(rec.count("reconnect_attempt"), 10);
        QCOMPARE(socketio::firstArg(rec.last("reconnect_attempt")).get<int>(), 10);
        QCOMPARE(rec.count("reconnect_error"), 10);
        QVERIFY(!client.isActive());
        QVERIFY(client.send("rec", "while down"));
        QCOMPARE(client.heldCount(), 1);

        START_PEER(peer, "server.js", "--port", QString::number(port));
        QTest::qWait(300);  // time to reconnect, had it not given up
        QVERIFY(!client.isConnected());  // it gave up; only connect() starts again
        client.connect();
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        QCOMPARE(serverLog(client, rec).dump(), std::string(R"([["while down"]])"));
    }

    void closeLeavesTheNamespace()
    {
        Client client(m_shared.url());
        Recorder rec;
        rec.listen(client, kLifecycle);
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);
        client.close();
        QVERIFY(!client.isConnected());
        QVERIFY(!client.isActive());
        QCOMPARE(socketio::firstArg(rec.last("disconnect")).get<std::string>(), std::string("io client disconnect"));
        QTest::qWait(300);  // a first try would have come by now
        QCOMPARE(rec.count("reconnect_attempt"), 0);
        client.connect();
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("connect"), 2, 10000);
    }
};

QTEST_GUILESS_MAIN(TestSocketIo)
#include "tst_socketio.moc"
