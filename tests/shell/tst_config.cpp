#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QTest>

namespace {
// One host per setting, so a wrong base shows in the URL.
void configureHosts()
{
    for (const QString &key : Config::hostSettingKeys())
        runTask(Pref::setPref(key, "https://" + key.toLower().replace('_', '-') + ".test"));
}
}  // namespace

class TestConfig : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void cleanup() { env.reset(); }

    // Plain http would carry the bearer token in clear: only this machine may take it.
    void hostScheme_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("https with a port") << "https://api.example.com:8443" << true;
        QTest::newRow("https in capitals") << "HTTPS://api.example.com" << true;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:5000" << true;
        QTest::newRow("http on 127.8.9.10") << "http://127.8.9.10" << true;
        QTest::newRow("http on ::1") << "http://[::1]:5000" << true;
        QTest::newRow("http on localhost") << "http://localhost:5000" << true;
        QTest::newRow("http on a LAN address") << "http://10.0.0.5" << false;
        QTest::newRow("http on a public name") << "http://api.example.com" << false;
        QTest::newRow("http on a name starting with localhost") << "http://localhost.example.com" << false;
        QTest::newRow("no scheme") << "api.example.com" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("a scheme without a host") << "https://" << false;
    }
    void hostScheme()
    {
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        env = std::make_unique<TestEnv>();
        Config::appFlavor = Flavor::KOVRA;
        configureHosts();
        runTask(Pref::setPref("HOST_API", host));
        runTask(Pref::setPref("HOST_EVENT_SERVER", host));
        if (accepted) {
            QCOMPARE(Config::endPoint(), host + "/public/api/");
            QCOMPARE(Config::eventServer(), host);
            QCOMPARE(Config::missingHostSetting(), QString());
        } else {
            QCOMPARE(Config::endPoint(), QString());
            QCOMPARE(Config::eventServer(), QString());
            QCOMPARE(Config::missingHostSetting(), QString("HOST_API"));
            QVERIFY(!Config::isConfigured());
        }
    }

    void basesPerFlavour_data()
    {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("endPoint");
        QTest::addColumn<QString>("kovraNode");
        QTest::addColumn<QString>("eventServer");
        const QString prodApi = "https://host-api.test/public/api/";
        const QString prodNode = "https://host-node.test/";
        const QString events = "https://host-event-server.test";
        QTest::newRow("KOVRA") << "KOVRA" << prodApi << prodNode << events;
        QTest::newRow("KOVRA_RETAIL") << "KOVRA_RETAIL" << prodApi << prodNode << events;
        QTest::newRow("KOVRA_DEV") << "KOVRA_DEV" << "https://host-dev-api.test/dev_server/public/api/" << "https://host-dev-node.test/" << events;
        QTest::newRow("KOVRA_RETAIL_DEV") << "KOVRA_RETAIL_DEV" << "https://host-dev-api.test/dev_server/public/api/" << "https://host-dev-node.test/" << events;
        QTest::newRow("KOVRA_PRO_DEV_") << "KOVRA_PRO_DEV_" << "https://host-web.test/kovra_server3_copy/public/api/" << "https://host-web.test/kovra_server3_copy/public/api/" << events;
        QTest::newRow("FENDO") << "FENDO" << "https://host-brand-web.test/kovra-backend/public/api/" << "https://host-brand-node.test/" << "https://host-brand-event-server.test";
        QTest::newRow("KOVRA_ONLINE_ORDERING") << "KOVRA_ONLINE_ORDERING" << prodApi << prodNode << events;
        QTest::newRow("KIOSK") << "KIOSK" << prodApi << prodNode << events;
        QTest::newRow("STAGING") << "STAGING" << "https://host-web.test/kovra_server_live/public/api/" << prodNode << events;
        QTest::newRow("KDS") << "KDS" << prodApi << "https://host-web.test/kovra_server2/public/api/" << events;
        QTest::newRow("HAND_HELD") << "HAND_HELD" << prodApi << prodNode << events;
        QTest::newRow("TIME_CLOCK") << "TIME_CLOCK" << prodApi << prodNode << events;
    }
    void basesPerFlavour()
    {
        QFETCH(QString, flavour);
        QFETCH(QString, endPoint);
        QFETCH(QString, kovraNode);
        QFETCH(QString, eventServer);
        const auto f = flavorFromName(flavour);
        QVERIFY(f);
        env = std::make_unique<TestEnv>(*f);
        configureHosts();
        QCOMPARE(Config::endPoint(), endPoint);
        QCOMPARE(Config::kovraNode(), kovraNode);
        QCOMPARE(Config::eventServer(), eventServer);
        QVERIFY(Config::isConfigured());
    }

    void brandingPerFlavour_data()
    {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("logosquare");
        QTest::addColumn<QString>("tests");  // isRetail onlineOrdering isKDS isHandHeld timeSheet
        const QString kovraSplash = "Kia Ora ! Kovra Cloud POS";
        const QString logo = "assets/images/kovralogo2@4x.png", square = "assets/images/kovralogo.png";
        QTest::newRow("KOVRA") << "KOVRA" << "Kovra" << kovraSplash << logo << square << "00000";
        QTest::newRow("KOVRA_RETAIL") << "KOVRA_RETAIL" << "Kovra Retail" << kovraSplash << logo << square << "10000";
        QTest::newRow("KOVRA_RETAIL_DEV") << "KOVRA_RETAIL_DEV" << "Kovra" << kovraSplash << logo << square << "10000";
        QTest::newRow("FENDO") << "FENDO" << "Fendo" << "Kia Ora ! Fendo" << "assets/images/fendo.png" << "assets/images/fendo_small.png" << "01000";
        QTest::newRow("KOVRA_ONLINE_ORDERING") << "KOVRA_ONLINE_ORDERING" << "Kovra" << kovraSplash << logo << square << "01000";
        QTest::newRow("KIOSK") << "KIOSK" << "Kovra Self Kiosk" << kovraSplash << logo << square << "00000";
        QTest::newRow("KDS") << "KDS" << "KDS" << kovraSplash << logo << square << "00100";
        QTest::newRow("HAND_HELD") << "HAND_HELD" << "Kovra" << kovraSplash << logo << square << "00010";
        QTest::newRow("TIME_CLOCK") << "TIME_CLOCK" << "Kovra" << kovraSplash << logo << square << "00001";
    }
    void brandingPerFlavour()
    {
        QFETCH(QString, flavour);
        QFETCH(QString, name);
        QFETCH(QString, splash);
        QFETCH(QString, logo);
        QFETCH(QString, logosquare);
        QFETCH(QString, tests);
        env = std::make_unique<TestEnv>(*flavorFromName(flavour));
        QCOMPARE(Config::name(), name);
        QCOMPARE(Config::splashText(), splash);
        QCOMPARE(Config::logo(), logo);
        QCOMPARE(Config::logosquare(), logosquare);
        const QString got = QString("%1%2%3%4%5").arg(int(Config::isRetail())).arg(int(Config::onlineOrdering()))
                                .arg(int(Config::isKDS())).arg(int(Config::isHandHeld())).arg(int(Config::timeSheet()));
        QCOMPARE(got, tests);
        QCOMPARE(Config::currency(), QString("$"));
        QCOMPARE(Config::primaryColorDark().rgba(), 0xFFFF8100u);
        QCOMPARE(Config::primaryColor(), QColor(254, 191, 1));
    }

    // One list: what a logout keeps and a push never writes is what no upload or download carries.
    void deploymentKeysStayOnTheTerminal()
    {
        const QStringList keys = Config::deploymentSettingKeys();
        QVERIFY(keys.contains("local_sync_key"));
        for (const QString &key : keys) QVERIFY2(UpSyncCalls::isPrivateSetting(key), qPrintable(key));
    }

    void flavourNames()
    {
        QCOMPARE(allFlavors().size(), 12);
        QCOMPARE(toString(Flavor::KOVRA_RETAIL), QString("Flavor.KOVRA_RETAIL"));
        QCOMPARE(flavorFromName("KOVRA_PRO_DEV_"), std::optional<Flavor>(Flavor::KOVRA_PRO_DEV_));
        QCOMPARE(flavorFromName("kiosk"), std::optional<Flavor>());  // case-sensitive
        QCOMPARE(flavorFromName("KOVRA_PRO_DEV"), std::optional<Flavor>());
    }

    void orderTypesAreAFreshList()
    {
        env = std::make_unique<TestEnv>();
        QStringList first = Config::getOrderTypes();
        QCOMPARE(first, (QStringList{"dining", "delivery", "bar", "takeout", "PICKUP"}));
        first.clear();
        QCOMPARE(Config::getOrderTypes().size(), 5);
    }

    void unconfiguredHostsAreReported()
    {
        env = std::make_unique<TestEnv>(Flavor::STAGING);
        QCOMPARE(Config::endPoint(), QString());
        QCOMPARE(Config::missingHostSetting(), QString("HOST_WEB"));
        QCOMPARE(Constants::TICKET_UP_SYNC(), QString());
        runTask(Pref::setPref("HOST_WEB", "https://web.test/"));  // a trailing slash is not doubled
        QCOMPARE(Config::missingHostSetting(), QString("HOST_NODE"));
        QCOMPARE(Constants::TICKET_UP_SYNC(), QString("https://web.test/kovra_server_live/public/api/ticket"));
    }

    void endpoints_data()
    {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        const QString api = "https://host-api.test/public/api/";
        const QString node = "https://host-node.test/";
        QTest::newRow("ticket, no slash added") << "KOVRA" << "TICKET_UP_SYNC" << api + "ticket";
        QTest::newRow("login") << "KOVRA" << "LOGIN_API" << api + "login";
        QTest::newRow("down-sync") << "KOVRA" << "ALL_DOWN_SYNC_API" << api + "down-sync";
        QTest::newRow("odd spelling") << "KOVRA" << "WALLET_POINT_DOWNSYNC" << api + "downsync_wallet_points_ratio_redumption";
        QTest::newRow("get image: two slashes") << "KOVRA" << "GET_UPLOADED_MAGE" << node + "/customer/getcustomerdisplayimage";
        QTest::newRow("add image: two slashes") << "KOVRA" << "ADD_UPLOAD_MAGE" << node + "/customer/customerdisplayim";
        QTest::newRow("delete image: trailing slash") << "KOVRA" << "DElETE_UPLOADED_MAGE" << node + "/customer/deletecustomerdisplayim/";
        QTest::newRow("single order: one slash") << "KOVRA" << "SINGLE_ORDER" << node + "customer/get_order_single";
        QTest::newRow("KDS second service") << "KDS" << "SINGLE_ORDER" << "https://host-web.test/kovra_server2/public/api/customer/get_order_single";
        QTest::newRow("KDS api") << "KDS" << "ORDER_READY" << api + "mark_as_ready";
        QTest::newRow("staging api") << "STAGING" << "TICKET_UP_SYNC" << "https://host-web.test/kovra_server_live/public/api/ticket";
    }
    void endpoints()
    {
        QFETCH(QString, flavour);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        env = std::make_unique<TestEnv>(*flavorFromName(flavour));
        configureHosts();
        static const QHash<QString, const QString &(*)()> byName = {
            {"TICKET_UP_SYNC", &Constants::TICKET_UP_SYNC}, {"LOGIN_API", &Constants::LOGIN_API},
            {"ALL_DOWN_SYNC_API", &Constants::ALL_DOWN_SYNC_API}, {"WALLET_POINT_DOWNSYNC", &Constants::WALLET_POINT_DOWNSYNC},
            {"GET_UPLOADED_MAGE", &Constants::GET_UPLOADED_MAGE}, {"ADD_UPLOAD_MAGE", &Constants::ADD_UPLOAD_MAGE},
            {"DElETE_UPLOADED_MAGE", &Constants::DElETE_UPLOADED_MAGE}, {"SINGLE_ORDER", &Constants::SINGLE_ORDER},
            {"ORDER_READY", &Constants::ORDER_READY}};
        QCOMPARE(byName.value(url)(), expected);
    }

    void constantsAreFixedAtFirstUse()
    {
        env = std::make_unique<TestEnv>();
        configureHosts();
        const QString first = Constants::TICKET_UP_SYNC();
        QCOMPARE(Constants::END_POINT_V2(), QString("https://host-api.test/public/api/"));
        Config::appFlavor = Flavor::KOVRA_DEV;
        runTask(Pref::setPref("HOST_API", "https://elsewhere.test"));
        QCOMPARE(Constants::TICKET_UP_SYNC(), first);
        QCOMPARE(Constants::CURRENCY(), QString("$"));
        // A constant first read after the change is built from the same fixed base.
        QCOMPARE(Constants::LOGIN_API(), QString("https://host-api.test/public/api/login"));
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
