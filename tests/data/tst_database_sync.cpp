#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/PrinterObject.h"

#include "platform/Timing.h"
#include "shell/Pref.h"

#include <QTest>

using Json = nlohmann::ordered_json;

// Downloads, up-sync marks and relays: the paths where a local change could
// be lost or a record land on the wrong row.
class TestDatabaseSync : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    CountingReloads *reloads = nullptr;
    RecordingRelay *relay = nullptr;

    static TicketsObject ticket(const QString &id, const QString &status, qint64 updateAt, qint64 isSync)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.updateAt = updateAt;
        t.isSync = isSync;
        t.transId = id + "-" + QString::number(updateAt);
        return t;
    }
    static OrderObject line(const QString &id, qint64 updateAt, const QString &transId = QString())
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = "T1";
        o.updateAt = updateAt;
        o.transId = transId;
        return o;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        auto *r = new CountingReloads;
        Get::put<TablePlanReload>(r);
        Get::put<KitchenDisplayReload>(new CountingReloads);
        reloads = r;
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        db = openGateway(*env);
        Timing::setScale(0.1);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void downloadedTicketAgainstStored_data()
    {
        QTest::addColumn<QString>("storedStatus");
        QTest::addColumn<qint64>("storedAt");
        QTest::addColumn<qint64>("storedSync");
        QTest::addColumn<QString>("downloadedStatus");
        QTest::addColumn<qint64>("downloadedAt");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("paid never reopened by unpaid") << "PAID" << 100LL << 1LL << "UNPAID" << 200LL << false;
        QTest::newRow("paid never reopened by hold") << "PAID" << 100LL << 1LL << "HOLD" << 200LL << false;
        QTest::newRow("older paid wins over open") << "UNPAID" << 200LL << 1LL << "PAID" << 100LL << true;
        QTest::newRow("same time void stays") << "VOID" << 100LL << 1LL << "VOID" << 100LL << false;
        QTest::newRow("newer wins over unsent") << "UNPAID" << 100LL << 0LL << "UNPAID" << 200LL << true;
        QTest::newRow("equal does not win over unsent") << "UNPAID" << 200LL << 0LL << "UNPAID" << 200LL << false;
        QTest::newRow("paid over unsent open") << "UNPAID" << 300LL << 0LL << "PAID" << 200LL << true;
        QTest::newRow("paid never over newer unsent void") << "VOID" << 300LL << 0LL << "PAID" << 200LL << false;
        QTest::newRow("paid never over newer unsent refund") << "REFUND" << 300LL << 0LL << "PAID" << 200LL << false;
        QTest::newRow("paid over a sent void") << "VOID" << 300LL << 1LL << "PAID" << 200LL << true;
        QTest::newRow("paid over an older unsent void") << "VOID" << 100LL << 0LL << "PAID" << 200LL << true;
    }
    void downloadedTicketAgainstStored()
    {
        QFETCH(QString, storedStatus);
        QFETCH(qint64, storedAt);
        QFETCH(qint64, storedSync);
        QFETCH(QString, downloadedStatus);
        QFETCH(qint64, downloadedAt);
        QFETCH(bool, replaced);
        TicketsObject stored = ticket("T1", storedStatus, storedAt, storedSync);
        stored.writeKds = QStringList{"kds-2"};
        testBoxes(db).tickets->put(stored);
        TicketsObject down = ticket("T1", downloadedStatus, downloadedAt, 0);
        down.id = 77;  // whatever the cloud sent
        runTask(db->downloads().insetAllTickets({down}));
        const auto all = testBoxes(db).tickets->getAll();
        QCOMPARE(all.size(), size_t(1));
        const TicketsObject &now = all.front();
        QCOMPARE(now.ticketStatus, std::optional<QString>(replaced ? downloadedStatus : storedStatus));
        QCOMPARE(now.updateAt, replaced ? downloadedAt : storedAt);
        QCOMPARE(now.isSync, std::optional<qint64>(replaced ? 1 : storedSync));
        QCOMPARE(now.writeKds, QStringList{"kds-2"});
        QCOMPARE(reloads->tables, 1);
    }

    // A new ticket sent with the sender's unsent mark is stored as synced:
    // kept as it came, this terminal would upload it again.
    void newTicketIsStoredAsSyncedAndEmptyListStillLogs()
    {
        runTask(db->downloads().insetAllTickets({}));
        QCOMPARE(reloads->tables, 1);
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(1));
        runTask(db->downloads().insetAllTickets({ticket("T9", "UNPAID", 5, 0)}));
        QCOMPARE(testBoxes(db).tickets->getAll().front().isSync, std::optional<qint64>(1));
    }

    void downloadedOrderLines()
    {
        testBoxes(db).orders->put(line("same", 100));
        OrderObject unsent = line("newer", 100);
        unsent.isSync = 0;
        testBoxes(db).orders->put(unsent);
        OrderObject down = line("newer", 200);
        down.isSync = 0;
        down.productCount = 3;
        OrderObject fresh = line("fresh", 1);
        fresh.id = 1;  // the cloud's id, taken locally by "same"
        runTask(db->downloads().insetAllOrders({line("same", 100), down, fresh}));
        QCOMPARE(testBoxes(db).orders->count(), qint64(3));
        const auto byId = [&](const QString &id) {
            return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst();
        };
        QCOMPARE(byId("fresh").isSync, qint64(1));
        QVERIFY(byId("fresh").id != 1);
        QCOMPARE(byId("same").orderId, QString("same"));
        QCOMPARE(byId("newer").productCount, 3.0);
        QCOMPARE(byId("newer").isSync, qint64(1));  // from the cloud: synced, whatever it was sent with
        // One row for the insert, one for the update; none for the line left alone.
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(2));
        QCOMPARE(Get::find<KitchenDisplayReload>() != nullptr, true);
    }

    void outsideObjectIdsNeverOverwriteAnUnrelatedRow()
    {
        PaymentRecordObject local;
        local.recordId = "r1";
        local.amount = 5;
        testBoxes(db).paymentRecord->put(local);
        PaymentRecordObject other;
        other.id = local.id;  // the sender's id happens to be ours for r1
        other.recordId = "r2";
        other.amount = 7;
        PaymentRecordObject again;
        again.id = 999;
        again.recordId = "r1";
        again.amount = 6;
        runTask(db->downloads().insertOrUpdatePaymentRecord({other, again}));
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(2));
        const auto r1 = testBoxes(db).paymentRecord->get(local.id);
        QVERIFY(r1.has_value());
        QCOMPARE(r1->recordId, QString("r1"));
        QCOMPARE(r1->amount, 6.0);
        QVERIFY(!testBoxes(db).paymentRecord->get(999).has_value());
    }

    void attendanceDownloadMatchesByKey()
    {
        AttendanceObject stored;
        stored.attendanceId = "a1";
        stored.isSync = 0;
        testBoxes(db).attendance->put(stored);
        AttendanceObject down = stored;
        down.id = 500;
        down.isSync = 1;
        AttendanceObject fresh;
        fresh.id = 600;
        fresh.attendanceId = "a2";
        runTask(db->downloads().insertOrUpdateAttendance({down, fresh}));
        QCOMPARE(testBoxes(db).attendance->count(), qint64(2));
        QCOMPARE(testBoxes(db).attendance->get(stored.id)->isSync, qint64(1));
        QVERIFY(!testBoxes(db).attendance->get(600).has_value());
    }

    void downloadedPrintersAreMarkedSent()
    {
        PrinterObject p;
        p.printerId = 3;
        p.isSync = 0;
        runTask(db->downloads().insetAllPrinter({p}));
        QCOMPARE(testBoxes(db).printerObjects->getAll().front().isSync, qint64(1));
    }

    void ticketChangedAfterTheUploadReadStaysUnsent()
    {
        TicketsObject t = ticket("T1", "UNPAID", 1, 0);
        t.transId = "a";
        testBoxes(db).tickets->put(t);
        const auto sent = runTask(db->downloads().getUnSyncTickets());
        QCOMPARE(sent.size(), size_t(1));
        t.transId = "b";  // edited while the upload was on its way
        t.paid = 4;
        testBoxes(db).tickets->put(t);
        runTask(db->downloads().completeTicketSync(Json::array({"a"})));
        QCOMPARE(testBoxes(db).tickets->get(t.id)->isSync, std::optional<qint64>(0));
        QCOMPARE(runTask(db->downloads().getUnSyncTickets()).size(), size_t(1));
        runTask(db->downloads().completeTicketSync(Json::array({"b"})));
        QCOMPARE(testBoxes(db).tickets->get(t.id)->isSync, std::optional<qint64>(1));
        QCOMPARE(testBoxes(db).tickets->get(t.id)->paid, 4.0);
        QCOMPARE(reloads->tables, 2);
    }

    void numericTransIdsAreMatchedAsText()
    {
        TicketsObject t = ticket("T1", "UNPAID", 1, 0);
        t.transId = "123";
        testBoxes(db).tickets->put(t);
        testBoxes(db).orders->put(line("o1", 1, "55"));
        testBoxes(db).orders->put(line("o2", 1, "55"));
        runTask(db->downloads().completeTicketSync(Json::array({123})));
        runTask(db->downloads().completeOrderSync(Json::array({55})));
        QCOMPARE(testBoxes(db).tickets->get(t.id)->isSync, std::optional<qint64>(1));
        QCOMPARE(testBoxes(db).orders->query(OrderObject_::isSync.equals(1)).build().count(), qint64(2));
        QVERIFY(fails(db->downloads().completeTicketSync(Json::array({Json::object()}))));
    }

    void writtenBackKindsMarkOnlyUnchangedRows()
    {
        OrderModifierObject a, b;
        a.ordermodifierId = "m1";
        b.ordermodifierId = "m2";
        testBoxes(db).orderModifier->put(a);
        testBoxes(db).orderModifier->put(b);
        const auto sent = runTask(db->downloads().getUnSyncOrderModifiers());
        b.price = 2.5;  // changed after it was read for the upload
        testBoxes(db).orderModifier->put(b);
        runTask(db->downloads().completeOrderModifierSync(sent));
        QCOMPARE(testBoxes(db).orderModifier->get(a.id)->isSync, qint64(1));
        QCOMPARE(testBoxes(db).orderModifier->get(b.id)->isSync, qint64(0));
        QCOMPARE(testBoxes(db).orderModifier->get(b.id)->price, 2.5);
    }

    void customersReReadByKey()
    {
        CustomerObject gone, kept;
        gone.customerId = "c1";
        kept.customerId = "c2";
        kept.selected = true;
        testBoxes(db).customer->put(gone);
        testBoxes(db).customer->put(kept);
        const auto sent = runTask(db->downloads().getUnSyncCustomers());
        testBoxes(db).customer->remove(gone.id);
        runTask(db->downloads().completeCustomerSync(sent));
        QCOMPARE(testBoxes(db).customer->count(), qint64(1));
        const auto now = testBoxes(db).customer->get(kept.id);
        QCOMPARE(now->isSync, qint64(1));
        QCOMPARE(now->selected, false);
    }

    void relaySendsWhatIsStoredAfterThePause()
    {
        testBoxes(db).tickets->put(ticket("T1", "UNPAID", 1, 0));
        auto pending = db->tickets().relayTicketToOtherPos("T1");
        auto t = *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T1")).build().findFirst();
        t.paid = 9;
        testBoxes(db).tickets->put(t);
        runTask(std::move(pending));
        QCOMPARE(relay->frames.size(), 1);
        QCOMPARE(relay->frames[0].first, QString("TICKET"));
        QCOMPARE(relay->frames[0].second.value("paid", 0.0), 9.0);
        runTask(db->tickets().relayTicketToOtherPos("nope"));
        QCOMPARE(relay->frames.size(), 1);
    }

    // A gateway closed in the pause ends its relay there and then: nothing is
    // sent, and no frame is left waiting for a timer.
    void aGatewayClosedInThePauseEndsItsRelay()
    {
        testBoxes(db).tickets->put(ticket("T1", "UNPAID", 1, 0));
        auto pending = db->tickets().relayTicketToOtherPos("T1");
        QVERIFY(!pending.isReady());
        db.reset();
        QVERIFY(pending.isReady());
        QCOMPARE(relay->frames.size(), 0);
    }

    void trainingModeRelaysOnlyCustomers()
    {
        runTask(Pref::setPrefBool("TRAINING_MODE", true));
        testBoxes(db).tickets->put(ticket("T1", "UNPAID", 1, 0));
        CustomerObject c;
        c.customerId = "c1";
        testBoxes(db).customer->put(c);
        runTask(db->tickets().relayTicketToOtherPos("T1"));
        runTask(db->tickets().relayCustomerToOtherPos("c1"));
        QCOMPARE(relay->frames.size(), 1);
        QCOMPARE(relay->frames[0].first, QString("CUSTOMER"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSync)
#include "tst_database_sync.moc"
