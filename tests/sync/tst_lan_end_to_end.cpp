// Three terminals in their own processes on loopback: a cluster head (which
// is a member of its own relay too) and two members, each driven line by line.
#include "platform/Clock.h"
#include "support/TerminalDriverProcess.h"
#include "support/TestEnv.h"
#include "sync/RelayKey.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QNetworkRequest>
#include <QWebSocket>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

using Json = nlohmann::ordered_json;

namespace {
std::string text(const Json &answer, const char *key) { return answer.value(key, std::string()); }

// SQLite's own verdict on a terminal's store ("ok" when sound).
QString integrityOf(const QString &terminalDir)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2((terminalDir + "/obj/objects.db").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open");
    }
    sqlite3_stmt *check = nullptr;
    QString verdict = QStringLiteral("no answer");
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW)
        verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

// A raw member of the head that keeps what it hears and can send as any member.
struct Listener {
    QWebSocket socket;
    QList<Json> frames;
    explicit Listener(const QString &endpoint, const QString &key)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &t) { frames << Json::parse(t.toStdString()); });
        QNetworkRequest request{QUrl(endpoint)};
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
        socket.open(request);
    }
    QList<Json> of(const char *event, const QString &ticketId) const
    {
        QList<Json> out;
        for (const Json &f : frames)
            if (f.value("event", std::string()) == event && f["data"].value("ticket_id", std::string()) == ticketId.toStdString()) out << f;
        return out;
    }
};
}  // namespace

using Terminal = TerminalDriverProcess;
using TerminalProcessWait::kAnswerWaitMs;

class TestLanEndToEnd : public QObject {
    Q_OBJECT
    QNetworkAccessManager http;

    // The ticket ids "/unpaid" lists.
    QStringList unpaid(quint16 port)
    {
        std::unique_ptr<QNetworkReply> reply(http.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/unpaid").arg(port)))));
        QElapsedTimer waited;
        waited.start();
        while (!reply->isFinished() && waited.elapsed() < kAnswerWaitMs) QTest::qWait(5);
        const Json body = Json::parse(reply->readAll().toStdString(), nullptr, false);
        QStringList ids;
        if (!body.is_object() || !body.value("success", false) || !body.contains("data")) return {"unreadable answer"};
        for (const Json &t : body["data"]) ids << QString::fromStdString(t.value("ticket_id", std::string()));
        return ids;
    }

private Q_SLOTS:
    void ticketTravelsBetweenTerminalsThroughTheHead()
    {
        QTemporaryDir headDir, aDir, bDir;
        const QString key = RelayKey::generate();
        Terminal head(headDir.path(), {"--terminal", "1", "--head", "--http", "--key", key, "--seed", "7"});
        const Json ready = head.start();
        QVERIFY2(ready.value("ready", false), ready.dump().c_str());
        const quint16 relayPort = ready.value("relayPort", 0);
        const quint16 httpPort = ready.value("httpPort", 0);
        QVERIFY(relayPort != 0 && httpPort != 0);
        const QString endpoint = QStringLiteral("ws://127.0.0.1:%1").arg(relayPort);

        // A client without the key, listening all along.
        QWebSocket keyless;
        int keylessFrames = 0;
        connect(&keyless, &QWebSocket::textMessageReceived, this, [&] { ++keylessFrames; });
        keyless.open(QUrl(endpoint));

        const QStringList member{"--endpoint", endpoint, "--key", key};
        Terminal a(aDir.path(), QStringList{"--terminal", "2", "--seed", "11"} + member);
        Terminal b(bDir.path(), QStringList{"--terminal", "3", "--seed", "13"} + member);
        QVERIFY(a.start().value("ready", false));
        QVERIFY(b.start().value("ready", false));
        const auto linked = [](const Json &s) { return s.value("connected", false); };
        QVERIFY(a.askUntil("status", linked).value("connected", false));
        QVERIFY(b.askUntil("status", linked).value("connected", false));
        QCOMPARE(head.askUntil("status", [](const Json &s) { return s.value("members", 0) == 3; }).value("members", 0), 3);

        // A take-away ticket from A reaches B and the head; "/unpaid" lists it.
        const Json created = a.ask("create");
        QVERIFY2(created.value("ok", false), created.dump().c_str());
        const QString ticket = QString::fromStdString(text(created, "ticketId"));
        QVERIFY(text(created, "shortId").starts_with("#"));
        const auto found = [](const Json &r) { return r.value("ok", false); };
        QVERIFY(b.askUntil("read " + ticket, found).value("ok", false));
        QVERIFY(head.askUntil("read " + ticket, found).value("ok", false));
        QVERIFY(unpaid(httpPort).contains(ticket));
        // Never echoed to its sender.
        QVERIFY(b.ask("heard " + ticket).value("frames", 0) >= 1);
        QCOMPARE(a.ask("heard " + ticket).value("frames", -1), 0);

        // Two members asking in one millisecond get two numbers, both the head's.
        // The head's answers must beat the members' wait for them: that wait
        // runs at real time (3 s), a tenth leaves a loaded machine too little.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (Terminal *member : {&a, &b}) {
            QVERIFY(member->ask(QStringLiteral("clock %1").arg(now)).value("ok", false));
            QVERIFY(member->ask("scale 1").value("ok", false));
        }
        a.post("shortid");
        b.post("shortid");
        const std::string numberA = text(a.nextLine(), "shortId");
        const std::string numberB = text(b.nextLine(), "shortId");
        QVERIFY(numberA.starts_with("#") && numberB.starts_with("#"));
        QVERIFY(numberA.find('T') == std::string::npos && numberB.find('T') == std::string::npos);  // no terminal code
        QVERIFY2(numberA != numberB, numberA.c_str());
        for (Terminal *member : {&a, &b}) {
            QVERIFY(member->ask("clock real").value("ok", false));
            QVERIFY(member->ask(QStringLiteral("scale ") + TerminalProcessWait::kScale).value("ok", false));
        }

        // B is away while A changes the ticket; it catches up once back.
        QVERIFY(b.stop());
        QVERIFY(a.ask("change " + ticket + " 10").value("ok", false));
        QVERIFY(head.askUntil("read " + ticket, [](const Json &r) { return r.value("ok", false) && r["ticket"].value("discount", 0.0) == 10.0; })
                    ["ticket"].value("discount", 0.0) == 10.0);
        QVERIFY(b.start().value("ready", false));
        const auto discounted = [](const Json &r) { return r.value("ok", false) && r["ticket"].value("discount", 0.0) == 10.0; };
        QVERIFY2(discounted(b.askUntil("read " + ticket, discounted)), "B did not catch up after the wake-up");

        // B's payment closes it everywhere.
        QVERIFY(b.askUntil("status", linked).value("connected", false));
        QVERIFY(b.ask("pay " + ticket).value("ok", false));
        const auto paid = [](const Json &r) { return r.value("ok", false) && r["ticket"].value("ticket_status", std::string()) == "PAID"; };
        QVERIFY(paid(a.askUntil("read " + ticket, paid)));
        QVERIFY(paid(head.askUntil("read " + ticket, paid)));
        QVERIFY(!unpaid(httpPort).contains(ticket));

        // The client without the key saw none of it.
        QCOMPARE(keylessFrames, 0);
        QVERIFY(keyless.state() != QAbstractSocket::ConnectedState);

        QVERIFY(a.stop());
        QVERIFY(b.stop());
        QVERIFY(head.stop());
    }

    // The lines of a ticket travel before the ticket: a member that loses its
    // power between them has heard records newer than the ticket it missed.
    void aMemberKilledBetweenATicketsLinesAndTheTicketCatchesUp()
    {
        QTemporaryDir headDir, aDir, bDir;
        const QString key = RelayKey::generate();
        Terminal head(headDir.path(), {"--terminal", "1", "--head", "--key", key, "--seed", "7"});
        const Json ready = head.start();
        QVERIFY2(ready.value("ready", false), ready.dump().c_str());
        const QString endpoint = QStringLiteral("ws://127.0.0.1:%1").arg(ready.value("relayPort", 0));
        Listener relay(endpoint, key);
        QTRY_VERIFY_WITH_TIMEOUT(relay.socket.state() == QAbstractSocket::ConnectedState, kAnswerWaitMs);

        const QStringList member{"--endpoint", endpoint, "--key", key};
        Terminal a(aDir.path(), QStringList{"--terminal", "2", "--seed", "11"} + member);
        QVERIFY(a.start().value("ready", false));
        const auto linked = [](const Json &s) { return s.value("connected", false); };
        QVERIFY(a.askUntil("status", linked).value("connected", false));
        const Json created = a.ask("create");
        QVERIFY2(created.value("ok", false), created.dump().c_str());
        const QString ticket = QString::fromStdString(text(created, "ticketId"));
        QTRY_VERIFY_WITH_TIMEOUT(!relay.of("TICKET", ticket).isEmpty(), kAnswerWaitMs);
        const QList<Json> lines = relay.of("ORDER", ticket);
        QVERIFY(!lines.isEmpty());

        // B hears the ticket's lines, then loses its power before the ticket.
        Terminal b(bDir.path(), QStringList{"--terminal", "3", "--seed", "13"} + member);
        QVERIFY(b.start().value("ready", false));
        QVERIFY(b.askUntil("status", linked).value("connected", false));
        for (const Json &line : lines) relay.socket.sendTextMessage(QString::fromStdString(line.dump()));
        const auto allLines = [n = qint64(lines.size())](const Json &r) { return r.value("lines", qint64(0)) == n && r.value("lastRefresh", std::string("0")) != "0"; };
        QVERIFY(allLines(b.askUntil("lines " + ticket, allLines)));
        QVERIFY(!b.ask("read " + ticket).value("ok", true));
        b.kill();  // SIGKILL

        QVERIFY(b.start().value("ready", false));
        const auto found = [](const Json &r) { return r.value("ok", false); };
        QVERIFY2(found(b.askUntil("read " + ticket, found)), "B never caught the ticket up after its wake-up");
        QVERIFY(b.stop());
        QCOMPARE(integrityOf(bDir.path()), QStringLiteral("ok"));
        QVERIFY(a.stop());
        QVERIFY(head.stop());
    }

    // A terminal whose end was seen before anyone waited for it (as the wait
    // for its last answer may see it) has stopped all the same.
    void aTerminalSeenEndingBeforeTheWaitHasStopped()
    {
        QTemporaryDir dir;
        Terminal alone(dir.path(), {"--terminal", "4"});
        QVERIFY(alone.start().value("ready", false));
        QVERIFY(alone.ask("stop").value("ok", false));
        QTRY_VERIFY_WITH_TIMEOUT(!alone.running(), kAnswerWaitMs);
        QVERIFY(alone.ended());
    }
};

QTEST_MAIN(TestLanEndToEnd)
#include "tst_lan_end_to_end.moc"
