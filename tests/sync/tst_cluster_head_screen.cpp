// The cluster head's information page with the network information injected,
// and a head on loopback whose members come and go.
#include "app/Route.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "support/FakeNetworkInfo.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/ClusterHeadController.h"
#include "sync/ClusterHeadServer.h"
#include "sync/RelayKey.h"
#include "sync/ui/ClusterHead.h"

#include <QCheckBox>
#include <QLabel>
#include <QNetworkRequest>
#include <QTest>
#include <QWebSocket>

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
    static std::unique_ptr<QWebSocket> member(quint16 port, const QString &key)
    {
        auto socket = std::make_unique<QWebSocket>();
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
        socket->open(request);
        return socket;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        net = std::make_shared<FakeNetworkInfo>();
        Utils::setNetworkInfo(net);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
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

    void pageShowsAddressKeyAndMembers_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pageShowsAddressKeyAndMembers()
    {
        QFETCH(bool, dark);
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        const QString theme = dark ? "dark" : "light";
        net->list = interfaces("lo=127.0.0.1;eth0=192.168.1.20");
        const QString key = RelayKey::generate();
        runTask(Pref::setPref("local_sync_key", key.toLower()));
        auto head = loopbackHead();
        runTask(head->initServer());
        QTRY_VERIFY(head->relayPort() != 0);

        ClusterHead page(head.get());
        page.resize(1280, 800);
        page.show();
        auto *address = page.findChild<QLabel *>("clusterHead.address");
        auto *members = page.findChild<QLabel *>("clusterHead.members");
        auto *keyLabel = page.findChild<QLabel *>("clusterHead.key");
        auto *http = page.findChild<QCheckBox *>("clusterHead.http");
        QVERIFY(address && members && keyLabel && http);
        QCOMPARE(page.findChild<QLabel *>("clusterHead.title.text")->text(), QString("Kovra Cluster Head"));
        QTRY_COMPARE(address->text(), QString("192.168.1.20"));
        QVERIFY(address->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(members->text(), QString("0"));
        // Groups of four, in the normal form, selectable to read out or copy.
        QCOMPARE(keyLabel->text().split('-'), (QStringList{key.mid(0, 4), key.mid(4, 4), key.mid(8, 4), key.mid(12, 4), key.mid(16, 4), key.mid(20, 4), key.mid(24)}));
        QVERIFY(keyLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(http->text(), QString("Serve unpaid tickets on port 8181 (from the next start)"));
        QVERIFY(!http->isChecked());
        shoot(&page, "clusterHead-noMembers-" + theme);

        // A member with the key joins, and the line under the address empties.
        auto one = member(head->relayPort(), key);
        QTRY_COMPARE(members->text(), QString());
        QCOMPARE(head->members().size(), 1);
        QTest::mouseClick(http, Qt::LeftButton);
        QTRY_VERIFY(Pref::getPrefBool("CLUSTER_HEAD_HTTP"));
        shoot(&page, "clusterHead-member-" + theme);
        one->close();
        QTRY_COMPARE(members->text(), QString("0"));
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
