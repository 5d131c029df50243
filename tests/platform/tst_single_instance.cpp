#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString name;
    std::vector<std::unique_ptr<QProcess>> processes;

    QProcess *start()
    {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/helper_single_instance"));
        p->setArguments({name});
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start();
        processes.push_back(std::move(p));
        return processes.back().get();
    }

    // Reads the helper's output until `line` has appeared `times` times.
    static bool waitForLine(QProcess *p, const QByteArray &line, QByteArray *seen, int times = 1)
    {
        const auto enough = [&] { return seen->split('\n').count(line) >= times; };
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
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
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardOutput().contains("PRIMARY"));

        QVERIFY2(waitForLine(first, "MESSAGE []", &firstOut), firstOut.constData());
        QCOMPARE(first->state(), QProcess::Running);

        // A third start is turned away the same way.
        QProcess *third = start();
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY2(waitForLine(first, "MESSAGE []", &firstOut, 2), firstOut.constData());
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
        QVERIFY(later->waitForFinished(10000));
        QCOMPARE(later->exitCode(), 0);
        QVERIFY2(waitForLine(next, "MESSAGE []", &nextOut), nextOut.constData());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
