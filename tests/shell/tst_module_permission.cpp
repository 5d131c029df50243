#include "platform/Get.h"
#include "shell/Pref.h"
#include "state/GlobalSetting.h"
#include "state/GlobalStateController.h"
#include "state/ModulePermission.h"
#include "store/RecordJson.h"
#include "store/RolesObject.h"
#include "support/TestEnv.h"

#include <QTest>

using Json = nlohmann::ordered_json;

class TestModulePermission : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static GlobalStateController *state() { return Get::find<GlobalStateController>(); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    }
    void cleanup() { env.reset(); }

    void modulePermission_data()
    {
        QTest::addColumn<QString>("map");       // the permission map as JSON
        QTest::addColumn<QString>("terminal");  // "TERMINAL_ID"; null: not set
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty map") << "{}" << "7" << true;
        QTest::newRow("other module only") << R"({"ENABLE_TIMESHEET": false})" << "7" << true;
        QTest::newRow("listed terminal") << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [5, 7]})" << "7" << true;
        QTest::newRow("unlisted terminal") << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [5, 7]})" << "6" << false;
        QTest::newRow("on without a list") << R"({"ENABLE_KIOSK": true})" << "7" << false;
        QTest::newRow("on, empty list") << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": []})" << "7" << false;
        QTest::newRow("off though listed") << R"({"ENABLE_KIOSK": false, "ENABLE_KIOSKTERMINALS": [7]})" << "7" << false;
        QTest::newRow("text true") << R"({"ENABLE_KIOSK": "true", "ENABLE_KIOSKTERMINALS": [7]})" << "7" << false;
        QTest::newRow("null switch") << R"({"ENABLE_KIOSK": null, "ENABLE_KIOSKTERMINALS": [7]})" << "7" << false;
        QTest::newRow("id as text in list") << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": ["7"]})" << "7" << false;
        QTest::newRow("list of another type") << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": 7})" << "7" << false;
        QTest::newRow("no terminal id is terminal 0")
            << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [0]})" << QString() << true;
        QTest::newRow("unreadable terminal id matches nothing")
            << R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [0, 1]})" << "abc" << false;
        QTest::newRow("name is case-sensitive") << R"({"enable_kiosk": false})" << "7" << true;
    }
    void modulePermission()
    {
        QFETCH(QString, map);
        QFETCH(QString, terminal);
        QFETCH(bool, expected);
        state()->setPermissionMap(Json::parse(map.toStdString()));
        if (!terminal.isNull()) runTask(Pref::setPref(QStringLiteral("TERMINAL_ID"), terminal));
        QCOMPARE(utils::modulePermission(QStringLiteral("ENABLE_KIOSK")), expected);
    }

    void modulePermissionFollowsChanges()
    {
        runTask(Pref::setPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("7")));
        QVERIFY(utils::modulePermission(QStringLiteral("ENABLE_ONLINE_ORDER")));
        state()->setPermissionMap(Json::parse(R"({"ENABLE_ONLINE_ORDER": true, "ENABLE_ONLINE_ORDERTERMINALS": [5]})"));
        QVERIFY(!utils::modulePermission(QStringLiteral("ENABLE_ONLINE_ORDER")));
        runTask(Pref::setPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("5")));
        QVERIFY(utils::modulePermission(QStringLiteral("ENABLE_ONLINE_ORDER")));
    }

    void checkPrefForGlobalSetting_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "{}" << false;
        QTest::newRow("true") << R"({"BYPASS_PRODUCT_MODIFICATION": true})" << true;
        QTest::newRow("false") << R"({"BYPASS_PRODUCT_MODIFICATION": false})" << false;
        QTest::newRow("text") << R"({"BYPASS_PRODUCT_MODIFICATION": "true"})" << false;
        QTest::newRow("number") << R"({"BYPASS_PRODUCT_MODIFICATION": 1})" << false;
    }
    void checkPrefForGlobalSetting()
    {
        QFETCH(QString, map);
        QFETCH(bool, expected);
        state()->setPermissionMap(Json::parse(map.toStdString()));
        QCOMPARE(UiUtil::checkPrefForGlobalSetting(), expected);
    }

    void permissionJson()
    {
        const Permission p = Permission::fromJson(Json::parse(R"({"value": true, "title": "Refund"})"));
        QCOMPARE(p.title, QStringLiteral("Refund"));
        QCOMPARE(p.value, true);
        QCOMPARE(QString::fromStdString(p.toJson().dump()), QStringLiteral(R"({"title":"Refund","value":true})"));
    }

    void permissionJsonRejects_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("no title") << R"({"value": true})";
        QTest::newRow("no value") << R"({"title": "Refund"})";
        QTest::newRow("numeric title") << R"({"title": 5, "value": true})";
        QTest::newRow("text value") << R"({"title": "Refund", "value": "true"})";
        QTest::newRow("null value") << R"({"title": "Refund", "value": null})";
        QTest::newRow("not a map") << R"(["Refund", true])";
    }
    void permissionJsonRejects()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, decodePermission(Json::parse(json.toStdString())));
    }

    void roleGrants_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("expected");
        const QString refunds = R"([{"title": "Refund", "value": false}, {"title": "Refund", "value": true}])";
        QTest::newRow("some entry true") << refunds << "Refund" << true;
        QTest::newRow("other case") << refunds << "refund" << false;
        QTest::newRow("only false") << R"([{"title": "Void", "value": false}])" << "Void" << false;
        QTest::newRow("title absent") << R"([{"title": "Void", "value": true}])" << "Refund" << false;
        QTest::newRow("empty list") << "[]" << "Refund" << false;
        QTest::newRow("damaged entry denies")
            << R"([{"title": "Refund", "value": true}, {"title": "Void", "value": 1}])" << "Refund" << false;
        QTest::newRow("not JSON") << "Refund" << "Refund" << false;
    }
    void roleGrants()
    {
        QFETCH(QString, permissions);
        QFETCH(QString, title);
        QFETCH(bool, expected);
        RolesObject role;
        role.id = 3;
        role.permissions = permissions;
        QCOMPARE(::roleGrants(role, title), expected);
    }
};

QTEST_GUILESS_MAIN(TestModulePermission)
#include "tst_module_permission.moc"
