// Up-sync and its scheduler against the fake back-end and a real store.
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {
QString upSyncPath() { return FakeBackend::api("up-sync"); }

Json accepted(const QStringList &ticketIds = {}, const QStringList &orderIds = {})
{
    Json j = Json::object();
    j["status"] = true;
    Json t = Json::array();
    for (const QString &id : ticketIds) t.push_back(id.toStdString());
    Json o = Json::array();
    for (const QString &id : orderIds) o.push_back(id.toStdString());
    j["ticket_trans_ids"] = t;
    j["order_trans_ids"] = o;
    return j;
}

LoggerModel auditRow(int i)
{
    LoggerModel row;
    row.action = QStringLiteral("Insert");
    row.rawData = QStringLiteral("{\"n\":%1}").arg(i);
    row.time = 1000 + i;
    return row;
}
}  // namespace

class UpsyncTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> controller;
    DatabaseController *db = nullptr;

    // One unsent record of the kind, under the body key it travels in.
    void seed(const QString &kind)
    {
        if (kind == "ticket") {
            TicketsObject t;
            t.ticketId = "T1";
            t.transId = QString("tr-T1");
            t.isSync = 0;
            testBoxes(db).tickets->put(t);
        } else if (kind == "payment_records") {
            PaymentRecordObject p;
            p.recordId = "P1";
            testBoxes(db).paymentRecord->put(p);
        } else if (kind == "orders") {
            OrderObject o;
            o.orderId = "O1";
            o.ticketId = "T1";
            o.transId = "tr-O1";
            testBoxes(db).orders->put(o);
        } else if (kind == "order_modifier") {
            OrderModifierObject m;
            m.ordermodifierId = "M1";
            testBoxes(db).orderModifier->put(m);
        } else if (kind == "attendance") {
            AttendanceObject a;
            a.attendanceId = "A1";
            a.currentDate = "2024-06-01";
            testBoxes(db).attendance->put(a);
        } else if (kind == "drawer") {
            DrawerObject d;
            d.drawerId = "D1";
            testBoxes(db).drawer->put(d);
        } else if (kind == "printer") {
            PrinterObject p;
            p.printerId = 5;
            testBoxes(db).printerObjects->put(p);
        } else if (kind == "customers") {
            CustomerObject c;
            c.customerId = "C1";
            testBoxes(db).customer->put(c);
        }
    }

    // How many records of the kind are still unsent.
    qint64 unsent(const QString &kind)
    {
        if (kind == "ticket") return runTask(db->downloads().getUnSyncTickets()).size();
        if (kind == "payment_records") return runTask(db->downloads().getUnSyncPaymentRecords()).size();
        if (kind == "orders") return runTask(db->downloads().getUnSyncOrders()).size();
        if (kind == "order_modifier") return runTask(db->downloads().getUnSyncOrderModifiers()).size();
        if (kind == "attendance") return runTask(db->downloads().getUnSyncAttendance()).size();
        if (kind == "drawer") return runTask(db->downloads().getUnSyncDrawers()).size();
        if (kind == "printer") return runTask(db->downloads().getUnSyncPrinters()).size();
        if (kind == "customers") return runTask(db->downloads().getUnSyncCustomers()).size();
        return -1;
    }

    static QStringList kinds() { return {"ticket", "payment_records", "orders", "order_modifier", "attendance", "drawer", "printer", "customers"}; }

private slots:
    void init()
    {
        Timing::setScale(1.0);
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        controller = std::make_unique<SyncController>();
    }
    void cleanup()
    {
        controller.reset();
        backend.reset();
        Get::remove<DatabaseController>();
        db = nullptr;
        env.reset();
        Timing::setScale(1.0);
    }

    // --- the batch -------------------------------------------------------------------

    void nothingUnsentSendsNothing()
    {
        QVERIFY(!runTask(controller->upSyncs().allUpsync()));
        QVERIFY(backend->requestsTo(upSyncPath()).isEmpty());
    }

    void oneKindTravelsAlone_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &k : kinds()) QTest::newRow(qPrintable(k)) << k;
    }
    void oneKindTravelsAlone()
    {
        QFETCH(QString, kind);
        seed(kind);
        backend->serve(upSyncPath(), accepted({"tr-T1"}, {"tr-O1"}));
        QVERIFY(runTask(controller->upSyncs().allUpsync()));

        const auto requests = backend->requestsTo(upSyncPath());
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QString("POST"));
        const Json body = requests.first().json();
        QVERIFY(body.is_object() && body.size() == 1);
        QCOMPARE(body["data"].size(), size_t(1));  // no empty lists
        QCOMPARE(body["data"][kind.toStdString()].size(), size_t(1));
        QCOMPARE(unsent(kind), qint64(0));
    }

    void everyKindInOneRequestInOrder()
    {
        for (const QString &k : kinds()) seed(k);
        backend->serve(upSyncPath(), accepted({"tr-T1"}, {"tr-O1"}));
        QVERIFY(runTask(controller->upSyncs().allUpsync()));
        const Json data = backend->requestsTo(upSyncPath()).first().json()["data"];
        QStringList keys;
        for (const auto &[key, value] : data.items()) keys << QString::fromStdString(key);
        QCOMPARE(keys, kinds());
        for (const QString &k : kinds()) QCOMPARE(unsent(k), qint64(0));
    }

    void refusedOrNoAnswerMarksNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("status false") << "false";
        QTest::newRow("status text true") << "text";
        QTest::newRow("500") << "500";
        QTest::newRow("HTML") << "html";
        QTest::newRow("no answer") << "none";
    }
    void refusedOrNoAnswerMarksNothing()
    {
        QFETCH(QString, answer);
        for (const QString &k : kinds()) seed(k);
        if (answer == "false") backend->serve(upSyncPath(), Json{{"status", false}});
        else if (answer == "text") backend->serve(upSyncPath(), Json{{"status", "true"}, {"ticket_trans_ids", {"tr-T1"}}});
        else if (answer == "500") backend->fail(upSyncPath(), FakeBackend::Failure::Status500);
        else if (answer == "html") backend->fail(upSyncPath(), FakeBackend::Failure::Html);
        else {
            Timing::setScale(0.01);
            backend->fail(upSyncPath(), FakeBackend::Failure::NoAnswer);
        }
        QVERIFY(!runTask(controller->upSyncs().allUpsync()));
        for (const QString &k : kinds()) QCOMPARE(unsent(k), qint64(1));
    }

    void onlyEchoedTransIdsAreMarked()
    {
        seed("ticket");
        seed("orders");
        seed("drawer");
        // An answer without order trans ids and with a stale ticket trans id.
        backend->serve(upSyncPath(), Json{{"status", true}, {"ticket_trans_ids", {"tr-old"}}});
        QVERIFY(runTask(controller->upSyncs().allUpsync()));
        QCOMPARE(unsent("ticket"), qint64(1));
        QCOMPARE(unsent("orders"), qint64(1));
        QCOMPARE(unsent("drawer"), qint64(0));  // the other kinds from the list sent
    }

    void completionMarksOnlyTheVersionSent()
    {
        seed("drawer");
        seed("attendance");
        const auto drawers = runTask(db->downloads().getUnSyncDrawers());
        const auto attendance = runTask(db->downloads().getUnSyncAttendance());
        auto d = drawers.front();
        d.time = 99;
        testBoxes(db).drawer->put(d);
        auto a = attendance.front();
        a.checkInTime = 99;
        testBoxes(db).attendance->put(a);
        runTask(db->downloads().completeDrawerSync(drawers));
        runTask(db->downloads().completeAttendanceSync(attendance));
        QCOMPARE(unsent("drawer"), qint64(1));
        QCOMPARE(unsent("attendance"), qint64(1));
    }

    // --- per-kind uploads ------------------------------------------------------------------

    void perKindUploadMarksOnAcceptanceOnly_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void perKindUploadMarksOnAcceptanceOnly()
    {
        QFETCH(bool, accept);
        seed("ticket");
        seed("printer");
        backend->serve(FakeBackend::api("ticket"), Json{{"status", accept}, {"trans_ids", {"tr-T1"}}});
        backend->serve(FakeBackend::api("printer"), Json{{"status", accept}});
        runTask(controller->upSyncs().ticketUpSync(runTask(db->downloads().getUnSyncTickets())));
        runTask(controller->upSyncs().printerUpSync(runTask(db->downloads().getUnSyncPrinters())));
        QCOMPARE(backend->requestsTo(FakeBackend::api("ticket")).first().json()["data"].size(), size_t(1));
        QCOMPARE(unsent("ticket"), qint64(accept ? 0 : 1));
        QCOMPARE(unsent("printer"), qint64(accept ? 0 : 1));
    }

    // --- settings ------------------------------------------------------------------------------

    void settingsChecksumKeptOnlyAfterAcceptance_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("accepted") << "ok" << true;
        QTest::newRow("no status") << "{}" << true;
        QTest::newRow("status false") << "false" << false;
        QTest::newRow("500") << "500" << false;
        QTest::newRow("HTML") << "html" << false;
        QTest::newRow("no answer") << "none" << false;
    }
    void settingsChecksumKeptOnlyAfterAcceptance()
    {
        QFETCH(QString, answer);
        QFETCH(bool, kept);
        const QString path = FakeBackend::api("pref");
        runTask(Pref::setPrefBool("PREFDOWN", true));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("shopName", "Harbour Café"));
        runTask(Pref::setPref("TOKEN", "tok-secret"));
        runTask(Pref::setPref(NetworkUtil::kRazorSecretKey, "rzp-secret"));
        if (answer == "ok") backend->serve(path, Json{{"status", true}});
        else if (answer == "{}") backend->serve(path, Json::object());
        else if (answer == "false") backend->serve(path, Json{{"status", false}});
        else if (answer == "500") backend->fail(path, FakeBackend::Failure::Status500);
        else if (answer == "html") backend->fail(path, FakeBackend::Failure::Html);
        else {
            Timing::setScale(0.01);
            backend->fail(path, FakeBackend::Failure::NoAnswer);
        }
        runTask(controller->upSyncs().prefUpSync());
        const auto sent = backend->requestsTo(path);
        QCOMPARE(sent.size(), 1);
        const Json body = sent.first().json();
        QCOMPARE(body["terminal_id"], Json("3"));
        QCOMPARE(body["prefdata"]["shopName"], Json("Harbour Café"));
        QCOMPARE(body["prefdata"]["PREFDOWN"], Json(true));
        QVERIFY(!body["prefdata"].contains("TOKEN"));
        QVERIFY(!body["prefdata"].contains(NetworkUtil::kRazorSecretKey));
        for (const auto &[key, value] : body["prefdata"].items()) QVERIFY2(!QString::fromStdString(key).contains("TIME"), key.c_str());
        QCOMPARE(!Pref::getPref(UpSyncCalls::kPrefCheckSumKey).isEmpty(), kept);

        // Unchanged settings go up again only when the last upload was not taken.
        backend->clearFailure(path);
        backend->serve(path, Json{{"status", true}});
        Timing::setScale(1.0);
        runTask(controller->upSyncs().prefUpSync());
        QCOMPARE(backend->requestsTo(path).size(), kept ? 1 : 2);
    }

    void settingsWaitForTheFirstDownload()
    {
        runTask(Pref::setPref("shopName", "Harbour Café"));
        runTask(controller->upSyncs().prefUpSync());
        QVERIFY(backend->requestsTo(FakeBackend::api("pref")).isEmpty());
    }

    // --- audit log -------------------------------------------------------------------------

    void auditRowsGoUpInBatchesOf500_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("marked");
        QTest::newRow("accepted") << "ok" << true;
        QTest::newRow("status false") << "false" << false;
        QTest::newRow("500") << "500" << false;
        QTest::newRow("no answer") << "none" << false;
    }
    void auditRowsGoUpInBatchesOf500()
    {
        QFETCH(QString, answer);
        QFETCH(bool, marked);
        const qint64 before = testBoxes(db).loggerModel->count();
        for (int i = 0; i < 620; ++i) testBoxes(db).loggerModel->put(auditRow(i));
        const qint64 pending = runTask(db->downloads().unsyncLogger()).size();
        QCOMPARE(pending, qint64(LoggerModel::kUploadBatch));
        const QString path = FakeBackend::api("upsync_loggers");
        if (answer == "ok") backend->serve(path, Json{{"status", true}});
        else if (answer == "false") backend->serve(path, Json{{"status", false}});
        else if (answer == "500") backend->fail(path, FakeBackend::Failure::Status500);
        else {
            Timing::setScale(0.01);
            backend->fail(path, FakeBackend::Failure::NoAnswer);
        }
        Sync sync(controller.get());
        QSignalSpy changes(&db->store(), &objectstore::Store::changed);
        runTask(sync.upSyncOtherDataChanges());
        QTRY_COMPARE(backend->requestsTo(path).size(), 1);
        QCOMPARE(backend->requestsTo(path).first().json()["data"].size(), size_t(LoggerModel::kUploadBatch));
        const qint64 expectedUnsent = marked ? 620 + before - LoggerModel::kUploadBatch : 620 + before;
        QTRY_COMPARE_WITH_TIMEOUT(qint64(testBoxes(db).loggerModel->query(LoggerModel_::isSync.equals(0)).build().count()), expectedUnsent, 20000);
        // The batch is marked in one commit, not in one commit a row (seconds on a busy disk).
        qsizetype auditCommits = 0;
        for (const QList<QVariant> &change : changes)
            if (change.first().toUInt() == testBoxes(db).loggerModel->entityId()) ++auditCommits;
        QCOMPARE(auditCommits, marked ? 1 : 0);
    }

    // --- scheduler ------------------------------------------------------------------------

    void upSyncRunsEvery5sOnlyWithoutLocalSync_data()
    {
        QTest::addColumn<bool>("localSync");
        QTest::newRow("LOCAL_SYNC off") << false;
        QTest::newRow("LOCAL_SYNC on") << true;
    }
    void upSyncRunsEvery5sOnlyWithoutLocalSync()
    {
        QFETCH(bool, localSync);
        QCOMPARE(Sync::kUpSyncPeriod, std::chrono::milliseconds(5000));
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        backend->serve(upSyncPath(), Json{{"status", false}});  // refused: the record stays for every tick
        seed("drawer");
        Timing::setScale(0.01);  // 5 s -> 50 ms
        Sync sync(controller.get());
        QElapsedTimer elapsed;
        elapsed.start();
        sync.initSync();
        if (localSync) {
            QTest::qWait(400);  // several scaled periods
            QCOMPARE(backend->requestsTo(upSyncPath()).size(), 0);
            return;
        }
        // Ticks keep coming, never more often than the period.
        QTRY_VERIFY_WITH_TIMEOUT(backend->requestsTo(upSyncPath()).size() >= 3, 3000);
        const qint64 runs = backend->requestsTo(upSyncPath()).size();
        QVERIFY2(runs <= elapsed.elapsed() / 50 + 1, qPrintable(QString::number(runs)));
    }

    void aTickDuringARunStartsNoSecondUpload()
    {
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        seed("drawer");
        backend->fail(upSyncPath(), FakeBackend::Failure::NoAnswer);
        // Ticks every 50 ms; the hung request gives up after its 300 ms receive time-out.
        Timing::setScale(0.01);
        Sync sync(controller.get());
        sync.initSync();
        QTRY_COMPARE(backend->heldConnections(), 1);
        QTest::qWait(150);  // several ticks while it hangs
        QCOMPARE(backend->requestsTo(upSyncPath()).size(), 1);
        QVERIFY(sync.upSyncLock.isLocked());
        QCOMPARE(sync.upSyncLock.waiting(), 0);
        // The time-out releases the lock and a later tick sends again.
        QTRY_VERIFY_WITH_TIMEOUT(backend->requestsTo(upSyncPath()).size() >= 2, 3000);
    }

    void timedOutBatchReleasesTheLock()
    {
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        seed("drawer");
        backend->fail(upSyncPath(), FakeBackend::Failure::NoAnswer);
        Timing::setScale(0.01);
        Sync sync(controller.get());
        QVERIFY(runTask(sync.upSync()));
        QVERIFY(!sync.upSyncLock.isLocked());
        QCOMPARE(unsent("drawer"), qint64(1));
    }

    void upSyncGates_data()
    {
        QTest::addColumn<bool>("logged");
        QTest::addColumn<bool>("training");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("sent");
        QTest::newRow("logged in") << true << false << false << true << 1;
        QTest::newRow("not logged in") << false << false << false << false << 0;
        QTest::newRow("training") << true << true << false << true << 0;
        QTest::newRow("paused") << true << false << true << true << 0;
    }
    void upSyncGates()
    {
        QFETCH(bool, logged);
        QFETCH(bool, training);
        QFETCH(bool, paused);
        QFETCH(bool, result);
        QFETCH(int, sent);
        runTask(Pref::setPrefBool("USER_LOGGED", logged));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPrefBool("TRAINING_MODE", training));
        seed("drawer");
        backend->serve(upSyncPath(), accepted());
        Sync sync(controller.get());
        sync.paused = paused;
        QCOMPARE(runTask(sync.upSync()), result);
        QCOMPARE(backend->requestsTo(upSyncPath()).size(), sent);
        QCOMPARE(unsent("drawer"), qint64(sent ? 0 : 1));
    }
};

QTEST_GUILESS_MAIN(UpsyncTest)
#include "tst_upsync.moc"
