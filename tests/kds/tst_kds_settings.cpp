// The kitchen display's settings page: what it stores, the categories it
// downloads from the back-end (and what it does with a bad answer), and how
// it looks in both themes.
#include "kds/KdsController.h"
#include "kds/ui/KdsHomePage.h"
#include "kds/ui/KdsSettings.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/SettingsHub.h"
#include "settings/ui/MultiSelectDialog.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kCategories = QStringLiteral("kds/category");
}

class TestKdsSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;

    KdsSettings *openPage()
    {
        auto *page = new KdsSettings();
        spawn(w->nav()->push(page), QStringLiteral("test"));
        QCoreApplication::processEvents();
        return page;
    }
    bool visible(const QString &name) const
    {
        auto *b = w->find<QWidget>(name);
        return b && b->isVisible();
    }
    void serveCategories()
    {
        backend->serve(FakeBackend::api(kCategories),
            Json{{"data", Json::array({Json{{"cat_id", 12}, {"cat_name", "Grill"}}, Json{{"cat_id", 15}, {"cat_name", "Fryer"}},
                              Json{{"cat_id", 20}}})}});
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KDS);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("USER_ID", "77"));
        runTask(Pref::setPref("KDS_VERIFICATION_CODE", "4321"));
        KdsController::registerIn();
        Get::put<MultiSelectPrompt>(new MultiSelectDialogs());
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        env.reset();
    }

    void sizesFieldsAndSwitchesAreStored()
    {
        openPage();
        auto *field = w->find<QLineEdit>("kdsSettings.font.shortId.field");
        QCOMPARE(field->text(), QString("22.0"));
        QVERIFY(w->tap("kdsSettings.font.shortId.plus"));
        QCOMPARE(Pref::getPref("shortIdsize"), QString("23.0"));
        QCOMPARE(field->text(), QString("22.0"));  // the field is not refilled
        QVERIFY(w->tap("kdsSettings.font.modifier.minus"));
        QCOMPARE(Pref::getPref("modifiersize"), QString("9.0"));
        runTask(Pref::setPref("combosize", "big"));
        QVERIFY(w->tap("kdsSettings.font.combo.plus"));
        QCOMPARE(Pref::getPref("combosize"), QString("big"));  // not a number: unchanged
        QTest::keyClicks(w->find<QLineEdit>("kdsSettings.font.product.field"), "x");
        QCOMPARE(Pref::getPref("productsize"), QString("20.0x"));  // stored as typed
        QTest::keyClicks(w->find<QLineEdit>("kdsSettings.hold"), "8");
        QCOMPARE(Pref::getPref("ORDER_HOLD_STATUS"), QString("248"));

        // The row of three shows from the next redraw after an order relay is typed.
        QVERIFY(!visible("kdsSettings.removeAll"));
        QTest::keyClicks(w->find<QLineEdit>("kdsSettings.relay"), "S1");
        QCOMPARE(Pref::getPref("ORDER_RELAY"), QString("S1"));
        QVERIFY(!visible("kdsSettings.removeAll"));
        w->find<QCheckBox>("kdsSettings.switch.ORDER_STATUS_CONTROL")->click();
        QVERIFY(Pref::getPrefBool("ORDER_STATUS_CONTROL"));
        QTRY_VERIFY(visible("kdsSettings.removeAll"));
        // Back: a board with the Ready tab in the page's place.
        QVERIFY(w->tap("kdsSettings.back"));
        QTRY_VERIFY(qobject_cast<KdsHomePage *>(w->nav()->topRoute()));
        QTRY_VERIFY(w->find<QWidget>("kds.tab.ready"));
    }

    void categoriesChosenAreStored()
    {
        serveCategories();
        LogCapture logs;
        openPage();
        QVERIFY(w->tap("kdsSettings.category"));
        QTRY_VERIFY(visible("dlg.multiSelect.ok"));
        const FakeBackend::Request asked = backend->requestsTo(FakeBackend::api(kCategories)).first();
        QCOMPARE(asked.queryValue("verification_code"), QString("4321"));
        QCOMPARE(asked.queryValue("kiosk_owner"), QString("77"));
        QVERIFY(asked.header("Authorization").isEmpty() || asked.bearerToken().isEmpty());
        QVERIFY2(!logs.contains("4321"), qPrintable(logs.dump()));
        QVERIFY(w->tap("dlg.multiSelect.row.12"));
        QVERIFY(w->tap("dlg.multiSelect.row.15"));
        w->shoot("kds-settings-categories-light");
        QVERIFY(w->tap("dlg.multiSelect.ok"));
        // The empty setting read as the selection 0 stays in front.
        QTRY_COMPARE(Pref::getPref("exclusion_categories"), QString("0,12,15"));
        QCOMPARE(KdsController::categoryFilter(Pref::getPref("exclusion_categories")), (QList<qint64>{12, 15}));

        QVERIFY(w->tap("kdsSettings.category"));
        QTRY_VERIFY(visible("dlg.multiSelect.ok"));
        QVERIFY(w->tap("dlg.multiSelect.row.20"));
        QVERIFY(w->tap("dlg.multiSelect.cancel"));
        QTRY_VERIFY(!visible("dlg.multiSelect.ok"));
        QCOMPARE(Pref::getPref("exclusion_categories"), QString("0,12,15"));
    }

    void badAnswersStoreNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("html") << "html";
        QTest::newRow("500") << "500";
        QTest::newRow("no data") << R"({"status": true})";
        QTest::newRow("data not a list") << R"({"data": {"cat_id": 1}})";
        QTest::newRow("entry without cat_id") << R"({"data": [{"cat_id": 1}, {"cat_name": "Bar"}]})";
        QTest::newRow("no verification code") << "no code";
    }
    void badAnswersStoreNothing()
    {
        QFETCH(QString, answer);
        if (answer == "html") backend->fail(FakeBackend::api(kCategories), FakeBackend::Failure::Html);
        else if (answer == "500") backend->fail(FakeBackend::api(kCategories), FakeBackend::Failure::Status500);
        else if (answer == "no code") runTask(Pref::setPref("KDS_VERIFICATION_CODE", ""));
        else backend->serve(FakeBackend::api(kCategories), Json::parse(answer.toStdString()));
        runTask(Pref::setPref("exclusion_categories", "3"));
        LogCapture logs;
        openPage();
        QVERIFY(w->tap("kdsSettings.category"));
        QTRY_VERIFY(visible("dlg.alert"));
        bool said = false;
        for (QLabel *l : w->find<QWidget>("dlg.alert")->findChildren<QLabel *>()) said = said || l->text() == "Something went wrong";
        QVERIFY(said);
        QVERIFY(!visible("dlg.multiSelect.ok"));
        QTRY_VERIFY(!visible("dlg.loadingDialog"));
        QCOMPARE(Pref::getPref("exclusion_categories"), QString("3"));
        if (answer == "no code") {
            QCOMPARE(backend->requestsTo(FakeBackend::api(kCategories)).size(), 0);
            QVERIFY(logs.contains("KDS_VERIFICATION_CODE"));
        }
    }

    // The terminal's own routes: the hub's "Open as KDS" opens the board, its
    // settings icon this page, and "Settings" the hub behind the PIN gate.
    void tapPathThroughTheBoard_data()
    {
        QTest::addColumn<bool>("gatePasses");
        QTest::newRow("no PIN asked") << true;
        QTest::newRow("PIN refused") << false;
    }
    void tapPathThroughTheBoard()
    {
        QFETCH(bool, gatePasses);
        runTask(Pref::setPrefBool("AUTO_LOGOUT", !gatePasses));
        runTask(Pref::setPref("STAFF_ID", "1"));
        const auto registered = [this](const QString &route) { return w->nav()->hasRoute(route); };
        bool offered = false;
        for (const SettingsTile &t : SettingsHub::tiles(Flavor::KOVRA, registered)) offered = offered || t.title == "Open as KDS";
        QVERIFY(offered);
        spawn(w->nav()->pushNamed("/KdsHomePage"), QStringLiteral("test"));
        QTRY_VERIFY(qobject_cast<KdsHomePage *>(w->nav()->topRoute()));
        QVERIFY(w->tap("kds.settings"));
        QTRY_VERIFY(qobject_cast<KdsSettings *>(w->nav()->topRoute()));
        const int depth = w->nav()->depth();
        QVERIFY(w->tap("kdsSettings.hub"));
        if (gatePasses) {
            QTRY_COMPARE(w->nav()->currentRouteName(), QString("/settings"));
            QCOMPARE(w->nav()->depth(), depth + 1);
        } else {
            settleEvents(200);
            QVERIFY(w->nav()->currentRouteName() != QString("/settings"));
        }
    }

    void pictures_data() { addThemeRows(); }
    void pictures()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        runTask(Pref::setPref("ORDER_RELAY", "S1"));
        openPage();
        w->shoot(QString("kds-settings-") + (dark ? "dark" : "light"));
        auto *scroll = w->find<QScrollArea>("kdsSettings.scroll");
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        w->shoot(QString("kds-settings-bottom-") + (dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestKdsSettings)
#include "tst_kds_settings.moc"
