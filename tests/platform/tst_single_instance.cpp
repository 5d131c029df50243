#include "platform/AppRestart.h"
#include "platform/SingleInstance.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {
// How long a helper may take to start, or to start and end: a sanitized build
// on a loaded machine takes many times a plain one's. Each wait ends as soon
// as the helper does.
constexpr int kHelperMs = 60'000;
}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString name;
    std::vector<std::unique_ptr<QProcess>> processes;

    // Copies started by a restart are no child of this test: their ids, to end them.
    QList<qint64> copies;

    QProcess *start(const QStringList &more = {}, QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/helper_single_instance"));
        p->setArguments(QStringList{name} + more);
        p->setProcessChannelMode(channels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KOVRA_TEST_MARK"), name);
        p->setProcessEnvironment(environment);
        p->start();
        processes.push_back(std::move(p));
        return processes.back().get();
    }
    // Hands `message` to whoever listens on the guard's name; false when nobody does.
    bool send(const QByteArray &message) const
    {
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::WriteOnly);
        if (!socket.waitForConnected(1000)) return false;
        socket.write(message);
        socket.flush();
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
        return true;
    }
    static QStringList lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Reads the helper's output until `line` has appeared `times` times.
    static bool waitForLine(QProcess *p, const QByteArray &line, QByteArray *seen, int times = 1)
    {
        const auto enough = [&] { return seen->split('\n').count(line) >= times; };
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kHelperMs) {
            *seen += p->readAllStandardOutput();
            if (enough()) return true;
            if (p->state() == QProcess::NotRunning) break;
            p->waitForReadyRead(100);
        }
        *seen += p->readAllStandardOutput();
        return enough();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        name = QStringLiteral("kovra-test-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate());
    }
    void cleanup()
    {
        for (auto &p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        processes.clear();
        for (qint64 pid : copies) ::kill(pid_t(pid), SIGKILL);
        copies.clear();
        QLocalServer::removeServer(name);
        QFile::remove(QDir(QDir::tempPath()).filePath(name + QStringLiteral(".startlock")));
        env.reset();
    }

    void secondStartHandsOverAndExitsWithZero()
    {
        QProcess *first = start();
        QByteArray firstOut;
        QVERIFY2(waitForLine(first, "PRIMARY", &firstOut), firstOut.constData());

        QProcess *second = start();
        QVERIFY(second->waitForFinished(kHelperMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardOutput().contains("PRIMARY"));

        QVERIFY2(waitForLine(first, "MESSAGE []", &firstOut), firstOut.constData());
        QCOMPARE(first->state(), QProcess::Running);

        // A third start is turned away the same way.
        QProcess *third = start();
        QVERIFY(third->waitForFinished(kHelperMs));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY2(waitForLine(first, "MESSAGE []", &firstOut, 2), firstOut.constData());
    }

    // The restart hands the copy this very process: its executable, arguments,
    // environment and folder (that it releases the guard first, the copy's own
    // start below shows).
    void restartHandsTheCopyThisProcess_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::newRow("the copy starts") << true;
        QTest::newRow("the copy cannot start") << false;
    }
    void restartHandsTheCopyThisProcess()
    {
        QFETCH(bool, starts);
        QList<RelaunchRestart::Launch> launched;
        QList<int> exits;
        RelaunchRestart restart(
            [&](const RelaunchRestart::Launch &launch) {
                launched << launch;
                return starts;
            },
            [&](int code) { exits << code; });

        restart.restart();
        QCOMPARE(exits, QList<int>{0});
        // Nothing starts while this process still holds its store and ports.
        QVERIFY(launched.isEmpty());

        if (!starts) QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("restart: could not start"));
        QCOMPARE(restart.relaunchIfRequested(nullptr), starts);
        QCOMPARE(int(launched.size()), 1);
        QCOMPARE(launched[0].program, QCoreApplication::applicationFilePath());
        QCOMPARE(launched[0].arguments, QCoreApplication::arguments().mid(1));
        QCOMPARE(launched[0].environment, QProcessEnvironment::systemEnvironment());
        QCOMPARE(launched[0].workingDirectory, QDir::currentPath());
        // Asked once, started once.
        QVERIFY(restart.relaunchIfRequested(nullptr));
        QCOMPARE(int(launched.size()), 1);
    }

    void restartStartsACopyThatBecomesPrimary()
    {
        const QString log = QDir(env->dir()).filePath(QStringLiteral("starts.log"));
        // The copy inherits the channels: forwarded, so no pipe of this test outlives the first.
        QProcess *first = start({log}, QProcess::ForwardedChannels);
        QTRY_COMPARE_WITH_TIMEOUT(lines(log).size(), 1, kHelperMs);

        QVERIFY(send(QByteArrayLiteral("\"restart\"")));
        QVERIFY(first->waitForFinished(kHelperMs));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(lines(log).size(), 2, kHelperMs);
        const QStringList was = lines(log).at(0).split(u' ');
        const QStringList copy = lines(log).at(1).split(u' ');
        copies << copy.value(1).toLongLong();
        QCOMPARE(copy.value(0), QString("PRIMARY"));
        QVERIFY(copy.value(1) != was.value(1));
        QCOMPARE(copy.value(2), name);  // the environment came along
        // The copy holds the guard: it answers, and once told to end, nobody does.
        QVERIFY(send(QByteArrayLiteral("\"quit\"")));
        QTRY_VERIFY_WITH_TIMEOUT(!send(QByteArrayLiteral("[]")), kHelperMs);
    }

    // A guard that goes while a start is still talking to it (the terminal
    // quitting) must touch none of its own parts as its server deletes that
    // connection, nor take the unfinished exchange for a message.
    void aGuardDestroyedWithAConnectionOpenTakesNothingFromIt()
    {
        int messages = 0;
        QLocalSocket client;
        {
            SingleInstance guard;
            QCOMPARE(guard.tryBecomePrimary(name), SingleInstance::Role::Primary);
            connect(&guard, &SingleInstance::messageReceived, this, [&messages] { ++messages; });
            client.connectToServer(name, QIODevice::WriteOnly);
            QVERIFY(client.waitForConnected(1000));
            client.write(QByteArrayLiteral("[\"--open\"]"));
            QVERIFY(client.waitForBytesWritten(1000));
            // The guard has the connection and what it sent, still open.
            QTRY_VERIFY_WITH_TIMEOUT(!guard.findChildren<QLocalSocket *>().isEmpty(), 5000);
            QCoreApplication::processEvents();
        }
        client.disconnectFromServer();
        QCoreApplication::processEvents();
        QCOMPARE(messages, 0);
    }

    void socketLeftByACrashDoesNotBlockTheNextStart()
    {
        QProcess *crashed = start();
        QByteArray out;
        QVERIFY2(waitForLine(crashed, "PRIMARY", &out), out.constData());
        crashed->kill();  // SIGKILL: no clean-up runs
        QVERIFY(crashed->waitForFinished(5000));
        QVERIFY2(QFileInfo::exists(QDir(QDir::tempPath()).filePath(name)), "the crash left no socket file");

        QProcess *next = start();
        QByteArray nextOut;
        QVERIFY2(waitForLine(next, "PRIMARY", &nextOut), nextOut.constData());

        // And it really listens: a later start hands over to it.
        QProcess *later = start();
        QVERIFY(later->waitForFinished(kHelperMs));
        QCOMPARE(later->exitCode(), 0);
        QVERIFY2(waitForLine(next, "MESSAGE []", &nextOut), nextOut.constData());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
