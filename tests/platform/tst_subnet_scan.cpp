// The LAN host scan on loopback: listeners found in host-number order, the
// progress of every attempt, hosts that do not answer given up at the
// time-out (once at the real 2 s), and no attempt at all on a public prefix.
#include "platform/SubnetScanner.h"
#include "platform/Timing.h"
#include "support/LoopbackPorts.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>


class TestSubnetScan : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // Started in the opposite order: the answer is still by host number.
    void findsListenersInHostOrder()
    {
        QTcpServer first, second, third, fourth;
        // Ours on .1 too, the one host where another program might listen on this port.
        const quint16 port = listenOnOnePort({&first, &second, &third, &fourth}, {9, 4, 200, 1});
        QVERIFY(port != 0);
        SubnetScanner scanner;
        QSignalSpy progress(&scanner, &SubnetScanner::progress);
        SubnetScanner::Options options;
        options.prefix = QStringLiteral("127.0.0");
        options.port = port;
        const QStringList hosts = runTask(scanner.scan(options));
        QCOMPARE(hosts, QStringList({"127.0.0.1", "127.0.0.4", "127.0.0.9", "127.0.0.200"}));
        QCOMPARE(progress.size(), 254);
        QCOMPARE(progress.last().at(0).toInt(), 254);
        QCOMPARE(progress.last().at(1).toInt(), 254);
    }

    void aHostRangeOfItsOwn()
    {
        QTcpServer low, high;
        QVERIFY(listenOnOnePort({&low, &high}, {3, 30}) != 0);
        SubnetScanner scanner;
        QSignalSpy progress(&scanner, &SubnetScanner::progress);
        const QStringList hosts = runTask(scanner.scan({QStringLiteral("127.0.0"), low.serverPort(), 10, 40}));
        QCOMPARE(hosts, QStringList{"127.0.0.30"});
        QCOMPARE(progress.size(), 31);
    }

    void refusesWhatIsNotAPrivateOrLoopbackPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("10/8") << "10.1.2" << true;
        QTest::newRow("172.16/12 low") << "172.16.0" << true;
        QTest::newRow("172.16/12 high") << "172.31.255" << true;
        QTest::newRow("192.168/16") << "192.168.1" << true;
        QTest::newRow("loopback") << "127.0.0" << true;
        QTest::newRow("public") << "8.8.8" << false;
        QTest::newRow("just above 172.16/12") << "172.32.0" << false;
        QTest::newRow("just below 172.16/12") << "172.15.9" << false;
        QTest::newRow("192.169") << "192.169.1" << false;
        QTest::newRow("four octets") << "192.168.1.1" << false;
        QTest::newRow("two octets") << "192.168" << false;
        QTest::newRow("an octet above 255") << "10.256.1" << false;
        QTest::newRow("a sign") << "10.+1.1" << false;
        QTest::newRow("a name") << "lan.example.1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void refusesWhatIsNotAPrivateOrLoopbackPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, allowed);
        QCOMPARE(SubnetScanner::allowedPrefix(prefix), allowed);
        if (allowed) return;
        // Nothing is tried: not one attempt reports.
        SubnetScanner scanner;
        QSignalSpy progress(&scanner, &SubnetScanner::progress);
        QCOMPARE(runTask(scanner.scan({prefix, 80})), QStringList());
        QCOMPARE(progress.size(), 0);
    }

    void prefixOfAnAddress()
    {
        QCOMPARE(SubnetScanner::prefixOf(QStringLiteral("192.168.1.23")), QString("192.168.1"));
        QCOMPARE(SubnetScanner::prefixOf(QStringLiteral("none")), QString());
    }

    // A host that never answers is given up at the real 2 s, and the scan
    // waits for it before it reports. A loopback listener whose one-place
    // backlog is taken drops every further connection's first packet: the
    // attempt waits for an answer that never comes, as on a silent LAN host.
    void aSilentHostIsGivenUpAtTwoSeconds()
    {
        Timing::setScale(1.0);
        QCOMPARE(SubnetScanner::kDefaultTimeout, std::chrono::milliseconds(2000));
        // The answering host first, then the silent one on its port: a new
        // port when that one is taken on 127.0.0.77.
        QTcpServer answering;
        int silent = -1;
        const auto closeSilent = qScopeGuard([&silent] {
            if (silent >= 0) ::close(silent);
        });
        quint16 port = 0;
        for (int attempt = 0; attempt < 50 && silent < 0; ++attempt) {
            QVERIFY(answering.listen(loopbackHost(5), 0));
            port = answering.serverPort();
            silent = ::socket(AF_INET, SOCK_STREAM, 0);
            QVERIFY(silent >= 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(0x7F00004D);  // 127.0.0.77
            address.sin_port = htons(port);
            if (::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                ::close(silent);
                silent = -1;
                answering.close();
            }
        }
        QVERIFY(silent >= 0);
        QCOMPARE(::listen(silent, 0), 0);
        QTcpSocket filler;  // takes the backlog's one place
        filler.connectToHost(loopbackHost(77), port);
        QVERIFY(filler.waitForConnected(5000));

        SubnetScanner scanner;
        QSignalSpy found(&scanner, &SubnetScanner::found);
        QElapsedTimer clock;
        clock.start();
        const QStringList hosts = runTask(scanner.scan({QStringLiteral("127.0.0"), port, 5, 77}));
        const qint64 took = clock.elapsed();
        QCOMPARE(hosts, QStringList{"127.0.0.5"});
        QCOMPARE(found.size(), 1);
        QVERIFY2(took >= 1990, qPrintable(QString::number(took)));
    }
};

QTEST_GUILESS_MAIN(TestSubnetScan)
#include "tst_subnet_scan.moc"
