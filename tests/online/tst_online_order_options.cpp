// The online-order options and settings pages: every row as one table (the
// question asked, a refusal, what is stored, what the back-end is sent and
// what shows when it does not take the change), the settings page closing
// without the venue's settings, and both pages in both themes.
#include "online/OnlineOrderOptionsController.h"
#include "online/OnlineOrderSettingsController.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OnlineOrderOptions.h"
#include "online/ui/OnlineOrderSettings.h"
#include "shell/AlertBoxAsks.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"

#include "shell/ui/SearchWrapper.h"
#include "support/SettleEvents.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace order_screens;

namespace {
const char *kUnset = "<unset>";
QString prefValue(const QString &key)
{
    if (key.isEmpty()) return QString();
    const bool value = Pref::getPrefBool(key, false);
    if (value != Pref::getPrefBool(key, true)) return QString::fromUtf8(kUnset);
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

class TestOnlineOrderOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    void answerPosts(int status)
    {
        for (const char *path : {"setonlinestatus", "updateonlineMetadata", "token_update"}) {
            if (status == 0)
                f->backend->fail(FakeBackend::api(path), FakeBackend::Failure::NoAnswer);
            else
                f->backend->serve(FakeBackend::api(path), Json{{"status", status < 300}}, status);
        }
    }

private Q_SLOTS:
    void init()
    {
        setZone();
        f = std::make_unique<Fixture>();
        Timing::setScale(0.01);  // a request the back-end holds times out soon
        runTask(Pref::setPref("TERMINAL_ID", "4"));
    }
    void cleanup() { f.reset(); }

    void rows_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("position");
        QTest::addColumn<int>("confirm");  // -1: no question on this page
        QTest::addColumn<int>("status");   // the back-end's answer to the posts; 0: none
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // the setting after; "<unset>" when never written
        QTest::addColumn<bool>("shown");      // the row after
        QTest::addColumn<QString>("sent");    // path posted, "" when none
        QTest::addColumn<QString>("body");    // its body
        QTest::addColumn<bool>("error");      // "Error" / "Please try again later"

        const QString meta = R"({"pickup":1,"delivery":0,"online_order_active":1,"pickup_buffer_time":5,"delivery_buffer_time":5})";
        QTest::newRow("options 1 refused") << "options" << 1 << false << 0 << 200 << "SHOW_ELAPSED_ONLINE_ORDER_DIALOG" << "true" << true << "" << "" << false;
        QTest::newRow("options 1 off") << "options" << 1 << false << 1 << 200 << "SHOW_ELAPSED_ONLINE_ORDER_DIALOG" << "false" << false << "" << "" << false;
        QTest::newRow("options 2 on") << "options" << 2 << true << 1 << 200 << "ONLINE_ORDER_PEDING_ALERT" << "true" << true << "" << "" << false;
        QTest::newRow("options 3 refused") << "options" << 3 << true << 0 << 200 << "" << "" << false << "" << "" << false;
        QTest::newRow("options 3 enabled") << "options" << 3 << true << 1 << 200 << "" << "" << true << "setonlinestatus" << R"({"enabled":1})" << false;
        QTest::newRow("options 3 refused by the back-end") << "options" << 3 << true << 1 << 500 << "" << "" << false << "setonlinestatus" << R"({"enabled":1})" << true;
        QTest::newRow("options 3 no answer") << "options" << 3 << true << 1 << 0 << "" << "" << false << "setonlinestatus" << R"({"enabled":1})" << true;
        QTest::newRow("options 4 on") << "options" << 4 << true << 1 << 200 << "ONLINE_ORDER_STATUS_CONTROL" << "true" << true << "" << "" << false;
        QTest::newRow("options 5 on") << "options" << 5 << true << 1 << 200 << "ENABLE_ONLINE_ORDER" << "true" << true << "" << "" << false;
        QTest::newRow("options 6 on") << "options" << 6 << true << 1 << 200 << "firebase_push" << "true" << true << "" << "" << false;
        QTest::newRow("options 6 off clears the push token") << "options" << 6 << false << 1 << 200 << "firebase_push" << "false" << false << "token_update" << R"({"terminal_id":4,"fcm_token":""})" << false;
        QTest::newRow("options 6 off refused") << "options" << 6 << false << 0 << 200 << "firebase_push" << "true" << true << "" << "" << false;
        QTest::newRow("settings 1 delivery on") << "settings" << 1 << true << -1 << 200 << "" << "" << true << "updateonlineMetadata"
                                                << R"({"pickup":1,"delivery":1,"online_order_active":1,"pickup_buffer_time":5,"delivery_buffer_time":5})" << false;
        QTest::newRow("settings 1 refused by the back-end") << "settings" << 1 << true << -1 << 500 << "" << "" << false << "updateonlineMetadata"
                                                            << R"({"pickup":1,"delivery":1,"online_order_active":1,"pickup_buffer_time":5,"delivery_buffer_time":5})" << true;
        QTest::newRow("settings 1 no answer") << "settings" << 1 << true << -1 << 0 << "" << "" << false << "updateonlineMetadata"
                                              << R"({"pickup":1,"delivery":1,"online_order_active":1,"pickup_buffer_time":5,"delivery_buffer_time":5})" << true;
        QTest::newRow("settings 2 auto accept also sends the meta") << "settings" << 2 << true << -1 << 200 << "AUTO_ACCEPT_ORDER" << "true" << true << "updateonlineMetadata" << meta << false;
        QTest::newRow("settings 3 kept when the meta fails") << "settings" << 3 << true << -1 << 500 << "AUTO_ACCEPT_TABLE_ORDER" << "true" << true << "updateonlineMetadata" << meta << false;
        QTest::newRow("settings 4") << "settings" << 4 << true << -1 << 200 << "ONLINE_ORDER_ACCEPT_PROMPT" << "true" << true << "updateonlineMetadata" << meta << false;
        QTest::newRow("settings 5") << "settings" << 5 << true << -1 << 200 << "PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER" << "true" << true << "updateonlineMetadata" << meta << false;
        QTest::newRow("settings 6 reloads the lists") << "settings" << 6 << true << -1 << 200 << "REVERSE_ORDER_SORTING" << "true" << true << "updateonlineMetadata" << meta << false;
    }
    void rows()
    {
        QFETCH(QString, page);
        QFETCH(int, row);
        QFETCH(bool, position);
        QFETCH(int, confirm);
        QFETCH(int, status);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(QString, sent);
        QFETCH(QString, body);
        QFETCH(bool, error);
        // The venue's settings without buffer times: they go back as 5.
        f->backend->serve(FakeBackend::api("getonlineMetadata"),
            Json{{"status", true}, {"data", {{"pickup", 1}, {"delivery", 0}}}});
        if (!key.isEmpty() && !position) runTask(Pref::setPrefBool(key, true));
        std::unique_ptr<SettingsRowsController> c;
        if (page == "options") {
            c = std::make_unique<OnlineOrderOptionsController>();
        } else {
            auto *s = new OnlineOrderSettingsController();
            c.reset(s);
            runTask(s->loadData());
            QVERIFY(s->metaLoaded());
        }
        answerPosts(status);
        f->backend->clearRequests();
        if (confirm >= 0) f->scripted->answer<ValidateClickAsk>(confirm == 1);
        runTask(c->toggle(row, position));
        if (!sent.isEmpty()) QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api(sent)).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);

        // The question names the row; none on the settings page.
        const auto asked = f->scripted->askedOf<ValidateClickAsk>();
        QCOMPARE(int(asked.size()), confirm >= 0 ? 1 : 0);
        if (confirm >= 0) {
            const QString name = row == 3 && page == "options" ? QString("Enable Online Order Add Onn") : c->row(row)->label;
            QCOMPARE(messageOf(asked.front()), "Are you sure to change " + name + " ?");
        }
        if (!key.isEmpty()) QCOMPARE(prefValue(key), stored);
        QCOMPARE(c->isOn(*c->row(row)), shown);
        // Exactly what was posted: nothing else, and nothing at all after a refusal.
        QStringList posted;
        for (const FakeBackend::Request &r : f->backend->requests())
            if (r.method == "POST") posted << r.path.section('/', -1);
        QCOMPARE(posted, sent.isEmpty() ? QStringList() : QStringList{sent});
        if (!sent.isEmpty()) QCOMPARE(f->backend->requestsTo(FakeBackend::api(sent)).front().json(), Json::parse(body.toStdString()));
        QCOMPARE(shownOf<ShowAlertAsk>(*f->scripted), error ? QStringList{"Error / Please try again later"} : QStringList());
        if (row == 6 && page == "settings")
            QCOMPARE(f->backend->requestsTo(FakeBackend::api("get_online_list")).size(), 2);  // pending and rejected
    }

    // A flag the venue's settings leave out counts as on and goes back as 1.
    void missingFlagsGoBackOn()
    {
        f->backend->serve(FakeBackend::api("getonlineMetadata"),
            Json{{"status", true}, {"data", {{"delivery", 0}, {"pickup_buffer_time", 12}}}});
        f->backend->serve(FakeBackend::api("updateonlineMetadata"), Json{{"status", true}});
        OnlineOrderSettingsController c;
        runTask(c.loadData());
        QCOMPARE(c.metaBody(),
            Json::parse(R"({"pickup":1,"delivery":0,"online_order_active":1,"pickup_buffer_time":12,"delivery_buffer_time":5})"));
    }

    void settingsPageClosesWithoutMeta_data()
    {
        QTest::addColumn<QString>("answer");  // "" : no answer at all
        QTest::newRow("no answer") << "";
        QTest::newRow("not an object") << "[1,2]";
        QTest::newRow("a flag of the wrong type") << R"({"status":true,"data":{"delivery":"yes"}})";
    }
    void settingsPageClosesWithoutMeta()
    {
        QFETCH(QString, answer);
        if (answer.isEmpty())
            f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Status500);
        else
            f->backend->serve(FakeBackend::api("getonlineMetadata"), Json::parse(answer.toStdString()));
        auto *page = new OnlineOrderSettings();
        spawn(f->nav->push(page), "test");
        QTRY_VERIFY(f->shown("onlineSettings.row.6"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("online order settings not read"));
        QTRY_VERIFY(!f->shown("onlineSettings.row.6"));
        QVERIFY(f->backend->requestsTo(FakeBackend::api("updateonlineMetadata")).isEmpty());
    }

    // A change before the venue's settings arrived sends none of the page's defaults.
    void nothingSentBeforeTheMeta()
    {
        f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::NoAnswer);
        OnlineOrderSettingsController c;
        QVERIFY(!runTask(c.toggle(1, true)));
        QVERIFY(runTask(c.toggle(2, true)));
        QVERIFY(!c.isOn(*c.row(1)));
        QCOMPARE(Pref::getPrefBool("AUTO_ACCEPT_ORDER", false), true);
        settleEvents(5);
        QVERIFY(f->backend->requestsTo(FakeBackend::api("updateonlineMetadata")).isEmpty());
        QCOMPARE(shownOf<ShowAlertAsk>(*f->scripted), QStringList{"Error / Please try again later"});
    }

    void pages_data() { themeColumns(); }
    void pages()
    {
        QFETCH(bool, dark);
        runTask(f->state->setTheme(dark));
        UiUtil::applyToApplication();
        f->backend->serve(FakeBackend::api("getonlineMetadata"), Json{{"status", true}, {"data", {{"delivery", 1}}}});
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        spawn(f->nav->push(new OnlineOrderOptions()), "test");
        QTRY_VERIFY(f->shown("onlineOptions.row.6"));
        QCOMPARE(f->text("onlineOptions.title.text"), QString("Online Order Options"));
        QVERIFY(f->shown("onlineOptions.search"));
        // A search hides the rows it does not name.
        f->find<QLineEdit>("onlineOptions.search")->setText("push");
        QTRY_VERIFY(!f->shown("onlineOptions.row.1"));
        QVERIFY(f->shown("onlineOptions.row.6"));
        f->find<QLineEdit>("onlineOptions.search")->setText(QString());
        QTRY_VERIFY(f->shown("onlineOptions.row.1"));
        f->shoot("online-options-" + themeOf(dark));
        spawn(f->nav->push(new OnlineOrderSettings()), "test");
        QTRY_VERIFY(f->shown("onlineSettings.row.6"));
        QVERIFY(!f->shown("onlineSettings.search"));
        QCOMPARE(f->text("onlineSettings.title.text"), QString("Online Order Settings"));
        QTRY_VERIFY(f->find<SettingsSwitch>("onlineSettings.row.1.control")->isOn());
        QVERIFY(f->find<SettingsSwitch>("onlineSettings.row.2.control")->isOn());
        f->shoot("online-settings-" + themeOf(dark));
    }
};

QTEST_MAIN(TestOnlineOrderOptions)
#include "tst_online_order_options.moc"
