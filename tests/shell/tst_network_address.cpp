#include "platform/NetworkInfo.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "support/FakeNetworkInfo.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {
std::optional<QString> optionalText(const QString &s) { return s.isNull() ? std::nullopt : std::optional(s); }
}  // namespace

class TestNetworkAddress : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::shared_ptr<FakeNetworkInfo> net;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        net = std::make_shared<FakeNetworkInfo>();
        Utils::setNetworkInfo(net);
    }
    void cleanup()
    {
        Utils::setNetworkInfo(nullptr);
        net.reset();
        env.reset();
    }

    void manualIpIsTakenWithoutAsking()
    {
        runTask(Pref::setPref(QStringLiteral("MANUAL_IP"), QStringLiteral("192.168.1.50")));
        net->ip = QStringLiteral("10.1.1.1");
        net->list = FakeNetworkInfo::parseInterfaces(QStringLiteral("eth0=10.0.0.5"));
        QCOMPARE(runTask(Utils::staticGetIpAddress()), QStringLiteral("192.168.1.50"));
        QCOMPARE(net->wifiQueries, 0);
    }

    void fallbacks_data()
    {
        QTest::addColumn<QString>("interfaces");
        QTest::addColumn<QString>("wifiIp");       // null: unknown
        QTest::addColumn<QString>("wifiGateway");  // null: unknown
        QTest::addColumn<bool>("wifiFails");
        QTest::addColumn<bool>("listFails");
        QTest::addColumn<QString>("expectedIp");
        QTest::addColumn<QString>("expectedGateway");
        QTest::addColumn<QString>("expectedLocal");  // printIps and printgateway

        QTest::newRow("wired only") << "lo=127.0.0.1;eth0=10.0.0.5" << QString() << QString() << false << false
                                    << "10.0.0.5" << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("two interfaces: the last one") << "eth0=10.0.0.5;eth1=192.168.7.20" << QString() << QString()
                                                      << false << false << "192.168.7.20" << "192.168.7.20"
                                                      << "192.168.7.20";
        QTest::newRow("last IPv4 of one interface") << "eth0=10.0.0.5,10.0.0.6,2001:db8::6" << QString() << QString()
                                                    << false << false << "10.0.0.6" << "10.0.0.6" << "10.0.0.6";
        QTest::newRow("loopback and link-local left out")
            << "eth0=10.0.0.5;eth1=169.254.3.4,fe80::1;lo=127.0.0.1,::1" << QString() << QString() << false << false
            << "10.0.0.5" << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("no IPv4 at all") << "lo=127.0.0.1;eth0=fe80::1,2001:db8::5" << QString() << QString() << false
                                        << false << "" << "" << "";
        QTest::newRow("no interfaces") << "" << QString() << QString() << false << false << "" << "" << "";
        QTest::newRow("Wi-Fi known") << "eth0=10.0.0.5" << "192.168.0.20" << "192.168.0.1" << false << false
                                     << "192.168.0.20" << "192.168.0.1" << "10.0.0.5";
        QTest::newRow("Wi-Fi answers empty") << "eth0=10.0.0.5" << "" << "" << false << false << "10.0.0.5"
                                             << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("Wi-Fi query fails") << "eth0=10.0.0.5" << "192.168.0.20" << "192.168.0.1" << true << false
                                           << "10.0.0.5" << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("everything fails") << "eth0=10.0.0.5" << QString() << QString() << true << true << "" << ""
                                          << "";
    }
    void fallbacks()
    {
        QFETCH(QString, interfaces);
        QFETCH(QString, wifiIp);
        QFETCH(QString, wifiGateway);
        QFETCH(bool, wifiFails);
        QFETCH(bool, listFails);
        QFETCH(QString, expectedIp);
        QFETCH(QString, expectedGateway);
        QFETCH(QString, expectedLocal);
        net->list = FakeNetworkInfo::parseInterfaces(interfaces);
        net->ip = optionalText(wifiIp);
        net->gateway = optionalText(wifiGateway);
        net->wifiFails = wifiFails;
        net->listFails = listFails;
        if (wifiFails) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wi-Fi query failed"));
        if (wifiFails) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wi-Fi query failed"));
        if (listFails) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("interface list failed"));
        if (listFails) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("interface list failed"));

        QCOMPARE(runTask(Utils::staticGetIpAddress()), expectedIp);
        QCOMPARE(runTask(Utils::defualtGateway()), expectedGateway);
        if (listFails) return;
        QCOMPARE(runTask(Utils::printIps()), expectedLocal);
        QCOMPARE(runTask(Utils::printgateway()), expectedLocal);
    }
};

QTEST_GUILESS_MAIN(TestNetworkAddress)
#include "tst_network_address.moc"
