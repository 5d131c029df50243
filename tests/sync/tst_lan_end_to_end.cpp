// Terminals in their own processes on loopback, each driven line by line,
// sharing their tickets through the relay.
#include "platform/Clock.h"
#include "support/StandInHead.h"
#include "support/TestEnv.h"
#include "sync/RelayKey.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {
constexpr int kAnswerWaitMs = 20'000;
const char *kScale = "0.01";

// One terminal process: each command gets the next JSON line it prints.
class Terminal {
public:
    Terminal(QString dir, QStringList args) : m_dir(std::move(dir)), m_args(std::move(args)) {}
    ~Terminal() { kill(); }

    Json start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QCoreApplication::applicationDirPath() + "/helper_terminal_driver", QStringList{"--dir", m_dir, "--scale", kScale} + m_args);
        if (!m_process->waitForStarted()) return Json();
        return nextLine();
    }
    void post(const QString &command) { m_process->write((command + '\n').toUtf8()); }
    Json nextLine()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process->canReadLine() && waited.elapsed() < kAnswerWaitMs && m_process->state() == QProcess::Running)
            QTest::qWait(5);
        if (!m_process->canReadLine()) return Json();
        return Json::parse(m_process->readLine().toStdString(), nullptr, false);
    }
    Json ask(const QString &command)
    {
        post(command);
        return nextLine();
    }
    // The answer to `command` once `accept` takes it, asked again until then.
    template <class F>
    Json askUntil(const QString &command, F accept)
    {
        QElapsedTimer waited;
        waited.start();
        Json answer;
        while (waited.elapsed() < kAnswerWaitMs) {
            answer = ask(command);
            if (accept(answer)) return answer;
            QTest::qWait(20);
        }
        return answer;
    }
    bool stop()
    {
        const Json answer = ask("stop");
        return answer.value("ok", false) && m_process->waitForFinished(kAnswerWaitMs) && m_process->exitCode() == 0;
    }
    void kill()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }

private:
    QString m_dir;
    QStringList m_args;
    std::unique_ptr<QProcess> m_process;
};

std::string text(const Json &answer, const char *key) { return answer.value(key, std::string()); }
}  // namespace

class TestLanEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticketTravelsBetweenTwoMembers()
    {
        QTemporaryDir aDir, bDir;
        const QString key = RelayKey::generate();
        StandInHead head(key);
        const QString endpoint = head.endpoint();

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

        // A take-away ticket from A reaches B.
        const Json created = a.ask("create");
        QVERIFY2(created.value("ok", false), created.dump().c_str());
        const QString ticket = QString::fromStdString(text(created, "ticketId"));
        QVERIFY(text(created, "shortId").starts_with("#"));
        const auto found = [](const Json &r) { return r.value("ok", false); };
        QVERIFY(b.askUntil("read " + ticket, found).value("ok", false));
        QTRY_COMPARE(head.receivedOf("TICKET").size(), 1);

        // B is away while A changes the ticket; it catches up once back.
        QVERIFY(b.stop());
        QVERIFY(a.ask("change " + ticket + " 10").value("ok", false));
        QTRY_COMPARE(head.receivedOf("TICKET").size(), 2);
        QVERIFY(b.start().value("ready", false));
        const auto discounted = [](const Json &r) { return r.value("ok", false) && r["ticket"].value("discount", 0.0) == 10.0; };
        QVERIFY2(discounted(b.askUntil("read " + ticket, discounted)), "B did not catch up after the wake-up");
        QVERIFY(!head.receivedOf("I_AM_AWAKE").isEmpty());

        // B's payment closes it on A too.
        QVERIFY(b.askUntil("status", linked).value("connected", false));
        QVERIFY(b.ask("pay " + ticket).value("ok", false));
        const auto paid = [](const Json &r) { return r.value("ok", false) && r["ticket"].value("ticket_status", std::string()) == "PAID"; };
        QVERIFY(paid(a.askUntil("read " + ticket, paid)));

        // The client without the key saw none of it.
        QCOMPARE(keylessFrames, 0);
        QVERIFY(keyless.state() != QAbstractSocket::ConnectedState);
        QVERIFY(head.upgradesRefused() >= 1);

        QVERIFY(a.stop());
        QVERIFY(b.stop());
    }
};

QTEST_MAIN(TestLanEndToEnd)
#include "tst_lan_end_to_end.moc"
