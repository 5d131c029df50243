#include "CountingAnnouncer.h"
#include "support/TestBoxes.h"
#include "DataTestSupport.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/WakeUpStore.h"
#include "platform/Timing.h"
#include "shell/Config.h"

#include <QTest>
#include <QTimer>

namespace {
TicketsObject ticket(const QString &id, const QString &status)
{
    TicketsObject t;
    t.id = 77;  // the sender's own row id, never used here
    t.ticketId = id;
    t.ticketStatus = status;
    return t;
}

OrderObject line(const QString &id, double count)
{
    OrderObject o;
    o.id = 77;
    o.orderId = id;
    o.ticketId = "T1";
    o.productCount = count;
    return o;
}
}  // namespace

// A catch-up from the other terminals stored in bulk, as the single relayed
// records are stored one by one.
class TestDatabaseCatchUp : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    CountingReloads *floor = nullptr;
    CountingReloads *kitchen = nullptr;

    // A day's catch-up of one ticket: more lines than share one commit, the
    // first line sent again at the end with a later count.
    static WakeUpStore::CatchUp bigCatchUp(bool linesBeforePayments)
    {
        WakeUpStore::CatchUp c;
        c.linesBeforePayments = linesBeforePayments;
        c.tickets = {ticket("T0", "UNPAID"), ticket("T1", "PAID")};
        for (int i = 0; i < 1200; ++i) c.lines.push_back(line("L" + QString::number(i), 1));
        c.lines.push_back(line("L0", 7));
        for (const char *id : {"P1", "P2"}) {
            PaymentRecordObject p;
            p.recordId = id;
            p.ticketId = QString("T1");
            c.payments.push_back(p);
        }
        for (const char *id : {"M1", "M2", "M3"}) {
            OrderModifierObject m;
            m.ordermodifierId = id;
            m.orderId = "L1";
            c.modifiers.push_back(m);
        }
        return c;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        floor = static_cast<CountingReloads *>(Get::put<TablePlanReload>(new CountingReloads));
        kitchen = static_cast<CountingReloads *>(Get::put<KitchenDisplayReload>(new CountingReloads));
        db = openGateway(*env);
        Timing::setScale(1e-6);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
        Config::appFlavor = Flavor::KOVRA;
    }

    void storesEveryListInItsOrderWithItsAuditRows_data()
    {
        QTest::addColumn<bool>("linesBeforePayments");
        QTest::addColumn<QStringList>("areas");  // the audit rows' areas in the order written
        QTest::newRow("push: lines, payments, modifiers")
            << true << QStringList{name(loggerArea::Tickets), name(loggerArea::OrderObject), name(loggerArea::PaymentRecord),
                                   name(loggerArea::OrderModifier)};
        QTest::newRow("answer: payments, modifiers, lines")
            << false << QStringList{name(loggerArea::Tickets), name(loggerArea::PaymentRecord), name(loggerArea::OrderModifier),
                                    name(loggerArea::OrderObject)};
    }
    void storesEveryListInItsOrderWithItsAuditRows()
    {
        QFETCH(bool, linesBeforePayments);
        QFETCH(QStringList, areas);
        TicketsObject paid = ticket("T0", "PAID");
        paid.id = 0;
        testBoxes(db).tickets->put(paid);

        // The terminal keeps serving its cashier while a catch-up is stored.
        int turns = 0;
        QTimer loop;
        connect(&loop, &QTimer::timeout, [&] { ++turns; });
        loop.start(0);
        runTask(WakeUpStore::storeCatchUp(*db, bigCatchUp(linesBeforePayments)));
        loop.stop();
        QVERIFY2(turns >= 2, "the event loop did not run between the commits");

        QCOMPARE(testBoxes(db).tickets->count(), qint64(2));
        const auto t0 = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T0")).build().findFirst();
        QCOMPARE(t0->ticketStatus, std::optional<QString>("PAID"));  // a catch-up never reopens a paid ticket
        QCOMPARE(testBoxes(db).orders->count(), qint64(1200));
        const auto l0 = testBoxes(db).orders->query(OrderObject_::orderId.equals("L0")).build().findFirst();
        QCOMPARE(l0->productCount, 7.0);  // the later copy of a line wins
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(2));
        QCOMPARE(testBoxes(db).orderModifier->count(), qint64(3));
        QCOMPARE(floor->tables, 1);
        QCOMPARE(kitchen->kitchen, 1);

        // One row per stored record (not the kept paid ticket), each list's rows together, in list order.
        QStringList runs;
        QHash<QString, QString> methodOf;
        qint64 rows = 0;
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll()) {
            ++rows;
            if (runs.isEmpty() || runs.last() != row.associatedArea) runs << row.associatedArea;
            methodOf.insert(row.associatedArea, row.metaData.value_or(QString()));
            // The record as received with its id cleared, as the one-by-one appliers log it.
            QVERIFY(row.rawData.contains("\"id\":0,"));
        }
        QCOMPARE(runs, areas);
        QCOMPARE(rows, qint64(1 + 1201 + 2 + 3));
        QCOMPARE(methodOf.value(name(loggerArea::Tickets)), QString(R"({"method":"updateTicketFromLocalSync","name":"Local Sync"})"));
        QCOMPARE(methodOf.value(name(loggerArea::OrderObject)), QString(R"({"method":"updateOrderFromLocalSync","name":"Local Sync"})"));
        QCOMPARE(methodOf.value(name(loggerArea::PaymentRecord)),
                 QString(R"({"method":"updatePaymentRecordFromLocalSync","name":"Local Sync"})"));
        QCOMPARE(methodOf.value(name(loggerArea::OrderModifier)),
                 QString(R"({"method":"updateOrderModifiersLocalSync","name":"Local Sync"})"));
    }

    void kitchenDisplayAnnouncesOnlyTicketsItDidNotKnow()
    {
        Config::appFlavor = Flavor::KDS;
        auto *kds = static_cast<CountingAnnouncer *>(Get::put<KitchenOrderAnnouncer>(new CountingAnnouncer));
        TicketsObject known = ticket("T0", "UNPAID");
        known.id = 0;
        testBoxes(db).tickets->put(known);
        WakeUpStore::CatchUp c;
        c.tickets = {ticket("T0", "PAID"), ticket("T1", "UNPAID"), ticket("T1", "PAID"), ticket("T2", "HOLD")};
        runTask(WakeUpStore::storeCatchUp(*db, std::move(c)));
        QCOMPARE(kds->announced, (QStringList{"T1", "T2"}));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(3));
        QCOMPARE(floor->tables, 1);
        QCOMPARE(kitchen->kitchen, 0);  // no lines came
    }

    void emptyCatchUpReloadsNothing()
    {
        runTask(WakeUpStore::storeCatchUp(*db, WakeUpStore::CatchUp{}));
        QCOMPARE(floor->tables, 0);
        QCOMPARE(kitchen->kitchen, 0);
        QCOMPARE(testBoxes(db).loggerModel->count(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseCatchUp)
#include "tst_database_catchup.moc"
