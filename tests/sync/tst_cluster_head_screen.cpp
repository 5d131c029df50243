// The cluster head's information page with the network information injected,
// and a head on loopback whose members come and go.
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/GlobalStateController.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "shell/ui/Route.h"
#include "support/FakeNetworkInfo.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/ClusterHeadController.h"
#include "sync/ClusterHeadServer.h"
#include "sync/ui/ClusterHead.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {
QList<NetworkInfo::Interface> interfaces(const QString &spec) { return FakeNetworkInfo::parseInterfaces(spec); }
}  // namespace

class TestClusterHeadScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::shared_ptr<FakeNetworkInfo> net;

    std::unique_ptr<ClusterHeadServer> loopbackHead()
    {
        ClusterHeadServer::Options where;
        where.address = QHostAddress(QHostAddress::LocalHost);
        where.relayPort = 0;
        where.httpPort = 0;
        return std::make_unique<ClusterHeadServer>(where);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        net = std::make_shared<FakeNetworkInfo>();
        Utils::setNetworkInfo(net);
    }
    void cleanup()
    {
        Utils::setNetworkInfo(nullptr);
        env.reset();
    }

    void headAddressIsTheFirstAddressOfTheFirstInterfaceWithOne_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << "" << "";
        QTest::newRow("loopback only") << "lo=127.0.0.1,::1" << "";
        QTest::newRow("first interface, first address") << "eth0=192.168.1.20,10.0.0.7;wlan0=172.16.0.2" << "192.168.1.20";
        QTest::newRow("an interface without addresses is passed") << "wlan0=;eth0=10.0.0.5" << "10.0.0.5";
        QTest::newRow("loopback before the LAN") << "lo=127.0.0.1;eth0=10.0.0.5" << "10.0.0.5";
        QTest::newRow("link-local is no address for members") << "eth0=169.254.3.3,fe80::1;eth1=10.1.1.1" << "10.1.1.1";
        QTest::newRow("IPv6 as listed") << "eth0=2001:db8::5,192.168.0.9" << "2001:db8::5";
    }
    void headAddressIsTheFirstAddressOfTheFirstInterfaceWithOne()
    {
        QFETCH(QString, spec);
        QFETCH(QString, address);
        net->list = interfaces(spec);
        QCOMPARE(runTask(UiUtil::printIps()), address);
    }

    void unreadableInterfacesGiveAnEmptyAddress()
    {
        net->listFails = true;
        QCOMPARE(runTask(UiUtil::printIps()), QString());
    }

    void switchStoresTheHttpSettingOnly()
    {
        auto head = loopbackHead();
        ClusterHeadController controller(head.get());
        QVERIFY(!controller.httpOn());
        runTask(controller.setHttpOn(true));
        QVERIFY(Pref::getPrefBool("CLUSTER_HEAD_HTTP"));
        runTask(controller.setHttpOn(false));
        QVERIFY(!Pref::getPrefBool("CLUSTER_HEAD_HTTP", true));
    }

    void terminalWithoutAddressShowsAnEmptyLine()
    {
        net->list = interfaces("lo=127.0.0.1,::1");
        auto head = loopbackHead();
        ClusterHead page(head.get());
        page.resize(1280, 800);
        page.show();
        QTRY_VERIFY(page.controller()->addressLoaded());
        QCOMPARE(page.findChild<QLabel *>("clusterHead.address")->text(), QString());
        QCOMPARE(page.findChild<QLabel *>("clusterHead.members")->text(), QString("0"));
        // No key is made until the head starts.
        QCOMPARE(page.findChild<QLabel *>("clusterHead.key")->text(), QString());
        shoot(&page, "clusterHead-noAddress");
    }

    void bothPagesOpenByName_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");
        QTest::newRow("head") << "/ClusterHead" << "clusterHead";
        QTest::newRow("key entry") << "/LocalSyncKey" << "localSyncKey";
    }
    void bothPagesOpenByName()
    {
        QFETCH(QString, route);
        QFETCH(QString, page);
        Get::lazyPut<ClusterHeadServer>([] { return new ClusterHeadServer(); });
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Navigator navigator;
        navigator.resize(1280, 800);
        navigator.setRouteTable(Route::route());
        QVERIFY(navigator.hasRoute(route));
        spawn(navigator.pushNamed(route), "test");
        QTRY_COMPARE(navigator.currentRouteName(), route);
        QCOMPARE(navigator.topRoute()->objectName(), page);
    }
};

QTEST_MAIN(TestClusterHeadScreen)
#include "tst_cluster_head_screen.moc"
