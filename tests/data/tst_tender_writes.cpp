#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Money.h"
#include "platform/Timing.h"

#include <QTest>

// A tender's payment record and its ticket: written together or the record
// alone, `paid` never lowered, and the start-up repair of a paid left behind.
class TestTenderWrites : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    void storeTicket(const QString &id, const QString &status, double paid = 0)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.paid = paid;
        testBoxes(db).tickets->put(t);
    }
    void storeLine(const QString &ticket, double rate)
    {
        OrderObject o;
        o.orderId = ticket + "-l" + QString::number(testBoxes(db).orders->count());
        o.ticketId = ticket;
        o.tempRate = rate;
        o.productCount = 1;
        o.productId = 1;
        testBoxes(db).orders->put(o);
    }
    void storeRecord(const QString &ticket, double amount) { storePaymentRecord(*db, ticket, amount); }
    TicketsObject ticketNow(const QString &id) { return storedTicket(*db, id); }
    void refuseTicketWrites() { QVERIFY(refuseTicketUpdates(*env)); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void refusedTicketWriteKeepsThePayment_data()
    {
        QTest::addColumn<bool>("card");
        QTest::newRow("tender") << false;
        QTest::newRow("card recheck") << true;
    }
    void refusedTicketWriteKeepsThePayment()
    {
        QFETCH(bool, card);
        storeTicket("T1", "UNPAID");
        refuseTicketWrites();
        const int r = card ? runTask(db->tickets().updateFailedTicketPayment("T1", "PAID", 12.5, 12.5))
                           : runTask(db->tickets().updateTicketPayment(
                               {.tenderName = "Cash", .ticketId = "T1", .status = "PAID", .amount = 12.5, .subtotal = 12.5}));
        if (!card) QCOMPARE(r, 0);
        const auto records = testBoxes(db).paymentRecord->getAll();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].amount, 12.5);
        QCOMPARE(records[0].ticketId, std::optional<QString>("T1"));
        const TicketsObject t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(t.paid, 0.0);
    }

    void paidIsNeverLowered_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<double>("storedPaid");
        QTest::addColumn<double>("recordedBefore");
        QTest::addColumn<double>("passedPaid");
        QTest::addColumn<double>("tender");
        QTest::addColumn<double>("expected");
        // Another terminal's 10.00 came by relay without its record.
        QTest::newRow("relayed paid, then 5 here") << false << 10.0 << 0.0 << 5.0 << 5.0 << 15.0;
        QTest::newRow("records above paid") << false << 0.0 << 20.0 << 5.0 << 5.0 << 25.0;
        QTest::newRow("odd cents") << false << 0.1 << 0.1 << 0.3 << 0.2 << 0.3;
        QTest::newRow("card: passed paid below the records") << true << 0.0 << 10.0 << 1.0 << 5.0 << 15.0;
        QTest::newRow("card: relayed paid") << true << 10.0 << 0.0 << 5.0 << 5.0 << 15.0;
    }
    void paidIsNeverLowered()
    {
        QFETCH(bool, card);
        QFETCH(double, storedPaid);
        QFETCH(double, recordedBefore);
        QFETCH(double, passedPaid);
        QFETCH(double, tender);
        QFETCH(double, expected);
        storeTicket("T1", "UNPAID", storedPaid);
        if (recordedBefore > 0) storeRecord("T1", recordedBefore);
        if (card)
            runTask(db->tickets().updateFailedTicketPayment("T1", "UNPAID", passedPaid, tender));
        else
            runTask(db->tickets().updateTicketPayment(
                {.tenderName = "Cash", .ticketId = "T1", .status = "UNPAID", .amount = tender, .subtotal = 100}));
        QCOMPARE(Money::toCents(ticketNow("T1").paid), Money::toCents(expected));
    }

    void startUpRepairRaisesPaidThenSettles()
    {
        storeTicket("part", "UNPAID", 0);  // 30 due, 10 recorded
        storeLine("part", 30);
        storeRecord("part", 10);
        storeTicket("later", "LATER", 0);
        storeLine("later", 30);
        storeRecord("later", 7.5);
        storeTicket("covered", "HOLD", 0);
        storeLine("covered", 20);
        storeRecord("covered", 20);
        storeTicket("relayed", "UNPAID", 15);  // holds another terminal's payment
        storeLine("relayed", 30);
        storeRecord("relayed", 5);
        storeTicket("closed", "PAID", 0);
        storeRecord("closed", 3);

        runTask(db->tickets().repairTicketPayments());

        QCOMPARE(ticketNow("part").paid, 10.0);
        QCOMPARE(ticketNow("part").ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(ticketNow("part").isSync, std::optional<qint64>(0));
        QCOMPARE(ticketNow("later").paid, 7.5);
        QCOMPARE(ticketNow("later").ticketStatus, std::optional<QString>("LATER"));
        QCOMPARE(ticketNow("covered").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(ticketNow("covered").paid, 20.0);
        QCOMPARE(ticketNow("relayed").paid, 15.0);
        QCOMPARE(ticketNow("closed").paid, 0.0);
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(5));  // the repair books nothing
    }
};

QTEST_GUILESS_MAIN(TestTenderWrites)
#include "tst_tender_writes.moc"
