// Logout and the reset of the last-sync keys, against the fake back-end and a
// real store: nothing the cloud has not taken is wiped unasked.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QSet>
#include <QTest>

class LogoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> controller;
    std::unique_ptr<Sync> sync;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;

    void unsentTicket(const QString &id, bool training = false)
    {
        TicketsObject t;
        t.ticketId = id;
        t.transId = "tr-" + id;
        t.isSync = 0;
        t.trainingMode = training;
        testBoxes(db).tickets->put(t);
    }
    void unsentPayment(const QString &id)
    {
        PaymentRecordObject p;
        p.recordId = id;
        p.isSync = 0;
        testBoxes(db).paymentRecord->put(p);
    }
    std::vector<ConfirmAlertAsk> confirmations() const { return dialogs->askedOf<ConfirmAlertAsk>(); }
    bool accountStillThere() const
    {
        return Pref::getPref("TOKEN") == "secret-token" && testBoxes(db).tickets->count() > 0 && Pref::getPref("PRODUCT_TIME") == "2024-05-01";
    }

private slots:
    void init()
    {
        Timing::setScale(0.01);
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        controller = std::make_unique<SyncController>();
        sync = std::make_unique<Sync>(controller.get());
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPref("TOKEN", "secret-token"));
        // The deployment's own: the admin tools' code and the demo account stay.
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "4321"));
        runTask(Pref::setPref("DEMO_LOGIN_EMAIL", "demo@example.com"));
        runTask(Pref::setPref("DEMO_LOGIN_PASSWORD", "demo-pass"));
        runTask(Pref::setPref("RAZORPAY_ACCOUNT_ID", "acc_Kx7Qp2Lm9Rt4Zw"));
        runTask(Pref::setPref("WINDCAVE_AUTHORIZATION", "a292cmE6c2VjcmV0"));
        runTask(Pref::setPref("CRASH_REPORT_DSN", "https://key@crash.example/1"));
        runTask(Pref::setPref("PRODUCT_TIME", "2024-05-01"));
        backend->fail(FakeBackend::api("up-sync"), FakeBackend::Failure::Status500);
    }
    void cleanup()
    {
        sync.reset();
        controller.reset();
        backend.reset();
        Get::remove<DialogHost>();
        Get::remove<DatabaseController>();
        db = nullptr;
        env.reset();
        Timing::setScale(1.0);
    }

    void resetTimeZeroesEveryLastSyncKey()
    {
        QCOMPARE(Sync::lastSyncKeys().size(), 44);
        QCOMPARE(QSet<QString>(Sync::lastSyncKeys().begin(), Sync::lastSyncKeys().end()).size(), 44);
        for (const char *key : {"ATTENDACE_TIME", "PRODUC_MODIFIER_DIRECT_MAPPING_TIME", "EXLCUDED_SIZE_TIME", "QUIKNOTE_TIME"})
            QVERIFY2(Sync::lastSyncKeys().contains(key), key);  // spelled as stored
        for (const QString &key : Sync::lastSyncKeys()) runTask(Pref::setPref(key, "2024-06-01 10:00:00"));
        runTask(Pref::setPrefBool("laterSynced", true));
        runTask(Pref::setPref("ALL_DOWN_SYNC_TIME", "2024-06-01T10:00:00.000Z"));

        runTask(sync->resetTime());
        for (const QString &key : Sync::lastSyncKeys()) QCOMPARE(Pref::getPref(key), QString("0"));
        QCOMPARE(Pref::getPrefJson("laterSynced"), std::optional<Json>(false));
        QCOMPARE(Pref::getPref("ALL_DOWN_SYNC_TIME"), QString("2024-06-01T10:00:00.000Z"));  // the full sync's own
    }

    void logout_data()
    {
        QTest::addColumn<bool>("clusterHead");
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<bool>("uploadTaken");  // the back-end accepts the up-sync
        QTest::addColumn<bool>("training");     // the unsent ticket is a training one
        QTest::addColumn<std::optional<bool>>("answer");  // to the confirmation
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("uploaded");     // an up-sync was sent
        QTest::addColumn<bool>("cleared");
        QTest::newRow("unsent, declined") << false << false << false << false << std::optional<bool>(false) << true << true << false;
        QTest::newRow("unsent, closed unanswered") << false << false << false << false << std::optional<bool>() << true << true << false;
        QTest::newRow("unsent, confirmed") << false << false << false << false << std::optional<bool>(true) << true << true << true;
        QTest::newRow("the up-sync delivers first") << false << false << true << false << std::optional<bool>() << false << true << true;
        QTest::newRow("training records do not count") << false << false << false << true << std::optional<bool>() << false << true << true;
        QTest::newRow("cluster head uploads and asks") << true << true << false << false << std::optional<bool>(false) << true << true << false;
        QTest::newRow("LAN member neither uploads nor asks") << false << true << false << false << std::optional<bool>() << false << false << true;
    }
    void logout()
    {
        QFETCH(bool, clusterHead);
        QFETCH(bool, localSync);
        QFETCH(bool, uploadTaken);
        QFETCH(bool, training);
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, asked);
        QFETCH(bool, uploaded);
        QFETCH(bool, cleared);
        runTask(Pref::setPrefBool("CLUSTER_HEAD", clusterHead));
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        unsentTicket("T1", training);
        if (!training) {
            unsentPayment("P1");
            unsentPayment("P2");
        }
        if (uploadTaken) {
            backend->clearFailure(FakeBackend::api("up-sync"));
            Json taken = Json::object();
            taken["status"] = true;
            taken["ticket_trans_ids"] = Json::array({"tr-T1"});
            taken["order_trans_ids"] = Json::array();
            backend->serve(FakeBackend::api("up-sync"), taken);
        }
        if (answer) dialogs->answer<ConfirmAlertAsk>(*answer);

        QCOMPARE(runTask(sync->logout()), cleared);

        QCOMPARE(backend->requestsTo(FakeBackend::api("up-sync")).isEmpty(), !uploaded);
        const std::vector<ConfirmAlertAsk> asks = confirmations();
        QCOMPARE(int(asks.size()), asked ? 1 : 0);
        if (asked) QVERIFY2(asks[0].message.text.contains("1 ticket, 2 payment records."), qPrintable(asks[0].message.text));
        if (!cleared) {
            QVERIFY(accountStillThere());
            return;
        }
        QCOMPARE(testBoxes(db).tickets->count(), 0);
        QCOMPARE(testBoxes(db).paymentRecord->count(), 0);
        // Only the machine's own configuration and the reset keys are left.
        QSet<QString> expected(Sync::lastSyncKeys().begin(), Sync::lastSyncKeys().end());
        expected << "laterSynced";
        for (const QString &key : Config::deploymentSettingKeys())
            if (Pref::getPrefJson(key)) expected << key;
        const QStringList left = Pref::getPreferenceValues();
        QCOMPARE(QSet<QString>(left.begin(), left.end()), expected);
        QCOMPARE(Pref::getPref("HOST_API"), backend->baseUrl());
        QCOMPARE(Pref::getPref("CRASH_REPORT_DSN"), QString("https://key@crash.example/1"));
        QVERIFY(!Pref::getPrefJson("TOKEN"));
        QCOMPARE(Pref::getPref("ADMIN_ACCESS_CODE"), QString("4321"));
        QCOMPARE(Pref::getPref("DEMO_LOGIN_EMAIL"), QString("demo@example.com"));
        QCOMPARE(Pref::getPref("DEMO_LOGIN_PASSWORD"), QString("demo-pass"));
        QCOMPARE(Pref::getPref("RAZORPAY_ACCOUNT_ID"), QString("acc_Kx7Qp2Lm9Rt4Zw"));
        QCOMPARE(Pref::getPref("WINDCAVE_AUTHORIZATION"), QString("a292cmE6c2VjcmV0"));
        QCOMPARE(Pref::getPref("PRODUCT_TIME"), QString("0"));
    }

    // A remote logout without a prompt has nobody to ask: it refuses.
    void refusesWithoutAskingWhenItMayNot()
    {
        unsentTicket("T1");
        dialogs->answer<ConfirmAlertAsk>(true);  // would confirm, were it asked
        QVERIFY(!runTask(sync->logout(false)));
        QVERIFY(confirmations().empty());
        QVERIFY(accountStillThere());
        // Nothing that takes an answer was asked: the one scripted is left.
        QVERIFY(std::none_of(dialogs->asked.begin(), dialogs->asked.end(), [](const DialogAsking &a) { return a.givesAnswer; }));

        // Once the records went up, the same command logs out.
        backend->clearFailure(FakeBackend::api("up-sync"));
        Json taken = Json::object();
        taken["status"] = true;
        taken["ticket_trans_ids"] = Json::array({"tr-T1"});
        taken["order_trans_ids"] = Json::array();
        backend->serve(FakeBackend::api("up-sync"), taken);
        QVERIFY(runTask(sync->logout(false)));
        QCOMPARE(testBoxes(db).tickets->count(), 0);
    }
};

QTEST_GUILESS_MAIN(LogoutTest)
#include "tst_logout.moc"
