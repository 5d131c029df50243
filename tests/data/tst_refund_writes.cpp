#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "sales/OrderModel.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Money.h"
#include "platform/Timing.h"

#include <QTest>

// A refund's record and its ticket are written together, `paid` follows the
// records, and bringing a voided ticket back says whether it was stored.
class TestRefundWrites : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    TicketsObject storeTicket(const QString &id, const QString &status, double paid)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.paid = paid;
        testBoxes(db).tickets->put(t);
        return t;
    }
    void storeLine(const QString &ticket, const QString &id, double count, qint64 voided = 0)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.tempRate = 5;
        o.productCount = count;
        o.productId = 1;
        o.voidItem = voided;
        testBoxes(db).orders->put(o);
    }
    OrderObject lineNow(const QString &id) { return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst(); }
    qint64 recordCents(const QString &ticket)
    {
        qint64 cents = 0;
        for (const PaymentRecordObject &r : testBoxes(db).paymentRecord->query(PaymentRecordObject_::ticketId.equals(ticket)).build().find())
            cents += Money::toCents(r.amount);
        return cents;
    }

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

    void refusedTicketWriteKeepsTheRefundRecord()
    {
        const TicketsObject t = storeTicket("T1", "PAID", 10);
        storePaymentRecord(*db, "T1", 10);
        storeLine("T1", "L1", 2);
        QVERIFY(refuseTicketUpdates(*env));

        QVERIFY(!runTask(db->tickets().refundTickets(t, {}, {}, "Cash", 10)));
        // The payout stands on its record; the ticket is as it was.
        QCOMPARE(recordCents("T1"), qint64(0));
        const TicketsObject after = storedTicket(*db, "T1");
        QCOMPARE(after.ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(after.paid, 10.0);
        QCOMPARE(lineNow("L1").refund, std::optional<qint64>(2));
    }

    void paidFollowsTheRecords_data()
    {
        QTest::addColumn<double>("storedPaid");
        QTest::addColumn<QList<double>>("records");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paidAfter");
        // Another terminal's 6.00 came by relay before its ticket did.
        QTest::newRow("paid lags its records, refunded in full") << 5.0 << QList<double>{6, 5} << 11.0 << "REFUND" << 0.0;
        QTest::newRow("paid lags its records, in part") << 5.0 << QList<double>{6, 5} << 5.5 << "PAID" << 5.5;
        // The ticket came by relay without its record.
        QTest::newRow("records lag paid") << 10.0 << QList<double>{} << 10.0 << "REFUND" << 0.0;
        QTest::newRow("odd cents in full") << 0.3 << QList<double>{0.1, 0.2} << 0.3 << "REFUND" << 0.0;
        QTest::newRow("a refund before") << 6.0 << QList<double>{11, -5} << 6.0 << "REFUND" << 0.0;
    }
    void paidFollowsTheRecords()
    {
        QFETCH(double, storedPaid);
        QFETCH(QList<double>, records);
        QFETCH(double, amount);
        QFETCH(QString, status);
        QFETCH(double, paidAfter);
        const TicketsObject t = storeTicket("T1", "PAID", storedPaid);
        for (double r : records) storePaymentRecord(*db, "T1", r);
        storeLine("T1", "L1", 2);

        QCOMPARE(runTask(db->tickets().refundTickets(t, {}, {}, "Cash", amount)), std::optional<int>(1));
        const TicketsObject after = storedTicket(*db, "T1");
        QCOMPARE(after.ticketStatus, std::optional<QString>(status));
        QCOMPARE(Money::toCents(after.paid), Money::toCents(paidAfter));
        QVERIFY(!Money::less(after.paid, 0));
    }

    void unvoidSaysWhetherTheTicketIsBack_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }
    void unvoidSaysWhetherTheTicketIsBack()
    {
        QFETCH(bool, refuse);
        storeTicket("T1", "VOID", 0);
        storeLine("T1", "L1", 1, 1);
        if (refuse) QVERIFY(refuseTicketUpdates(*env));

        QCOMPARE(runTask(db->tickets().UnvoidTicket("T1")), !refuse);
        QCOMPARE(storedTicket(*db, "T1").ticketStatus, std::optional<QString>(refuse ? "VOID" : "UNPAID"));
        QCOMPARE(lineNow("L1").voidItem, qint64(refuse ? 1 : 0));
        QVERIFY(!runTask(db->tickets().UnvoidTicket("nope")));
    }
};

QTEST_GUILESS_MAIN(TestRefundWrites)
#include "tst_refund_writes.moc"
