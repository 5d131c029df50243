#include "DataTestSupport.h"
#include "support/TestBoxes.h"
#include "cart/TicketGate.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "catalogue/ProductObject.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QTest>

// The one merge of open tickets over a real store: lines and payment records
// move together with the summed money, or nothing moves.
//
// The floor: A (20 / paid 0, lines A1 and A2, whose product is not in the
// catalogue), B (7 / paid 3, line B1, a record of 3) and C (10 / paid 5, line
// C1, a record of 5).
class TestTicketMerge : public QObject, TicketWriteFixture {
    Q_OBJECT
    using Json = nlohmann::ordered_json;

    void storeTicket(const QString &id, double subtotal, double paid, const QString &status = "UNPAID")
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.subtotal = subtotal;
        t.paid = paid;
        t.discount = 10;
        t.gratuity = 2;
        t.surcharge = 3;
        t.isSync = 1;
        t.transId = QStringLiteral("old");
        t.editedTerminal = 99;
        testBoxes(db).tickets->put(t);
    }
    void storeLine(const QString &ticket, const QString &id, qint64 product = 1, double rate = 2.5)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = product;
        o.tempRate = rate;
        o.productCount = 1;
        o.isSync = 1;
        o.transId = QStringLiteral("old");
        o.editedTerminal = 99;
        testBoxes(db).orders->put(o);
    }
    void storeRecord(const QString &ticket, const QString &id, double amount)
    {
        PaymentRecordObject r;
        r.recordId = id;
        r.ticketId = ticket;
        r.amount = amount;
        r.isSync = 1;
        testBoxes(db).paymentRecord->put(r);
    }
    void storeFloor()
    {
        storeTicket("A", 20, 0);
        storeLine("A", "A1");
        storeLine("A", "A2", 99);
        storeTicket("B", 7, 3);
        storeLine("B", "B1");
        storeRecord("B", "RB", 3);
        storeTicket("C", 10, 5);
        storeLine("C", "C1");
        storeRecord("C", "RC", 5);
    }
    TicketsObject ticketNow(const QString &id) { return storedTicket(*db, id); }
    QString lineTicket(const QString &id)
    {
        return testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst()->ticketId;
    }
    PaymentRecordObject recordNow(const QString &id)
    {
        return *testBoxes(db).paymentRecord->query(PaymentRecordObject_::recordId.equals(id)).build().findFirst();
    }
    double recordsOf(const QString &ticket)
    {
        qint64 cents = 0;
        for (const PaymentRecordObject &r : testBoxes(db).paymentRecord->query(PaymentRecordObject_::ticketId.equals(ticket)).build().find())
            cents += Money::toCents(r.amount);
        return Money::fromCents(cents);
    }
private Q_SLOTS:
    void init()
    {
        openTicketStore();
        storeFloor();
    }
    void cleanup() { closeTicketStore(); }

    void merges_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("A dropped on C") << "C" << QStringList{"A"} << 30.0 << 5.0 << QStringList{"A"};
        QTest::newRow("dropped on itself") << "A" << QStringList{"A", "B"} << 27.0 << 3.0 << QStringList{"B"};
        QTest::newRow("second and third ticked") << "B" << QStringList{"B", "C"} << 17.0 << 8.0 << QStringList{"C"};
        QTest::newRow("each source once") << "C" << QStringList{"A", "B", "A", "C"} << 37.0 << 8.0 << QStringList{"A", "B"};
    }
    void merges()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, sources);
        QFETCH(double, subtotal);
        QFETCH(double, paid);
        QFETCH(QStringList, merged);
        const qint64 before = Clock::nowMs();
        QVERIFY(runTask(db->tickets().mergeTickets(target, sources)));

        const TicketsObject t = ticketNow(target);
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(t.subtotal, subtotal);
        QCOMPARE(t.paid, paid);
        // The target's own percentages and reason (none becomes "").
        QCOMPARE(t.discount, 10.0);
        QCOMPARE(t.gratuity, 2.0);
        QCOMPARE(t.surcharge, 3.0);
        QCOMPARE(t.discountReason, std::optional<QString>(""));
        QCOMPARE(t.isSync.value_or(-1), qint64(0));
        QCOMPARE(t.editedTerminal, qint64(7));
        QVERIFY(t.updateAt >= before);
        // The money follows the lines: the records on the target add up to its paid.
        QCOMPARE(recordsOf(target), paid);

        for (const QString &id : QStringList{"A", "B", "C"}) {
            const TicketsObject now = ticketNow(id);
            if (merged.contains(id)) {
                QCOMPARE(now.ticketStatus, std::optional<QString>("MERGED"));
                QCOMPARE(now.isSync.value_or(-1), qint64(0));
                QCOMPARE(recordsOf(id), 0.0);
            } else if (id != target) {
                QCOMPARE(now.transId, std::optional<QString>("old"));  // untouched
            }
        }
        const QMap<QString, QString> home{{"A1", "A"}, {"A2", "A"}, {"B1", "B"}, {"C1", "C"}};
        for (auto it = home.begin(); it != home.end(); ++it) {
            const bool moves = merged.contains(it.value());
            QCOMPARE(lineTicket(it.key()), moves ? target : it.value());
            const OrderObject line = *testBoxes(db).orders->query(OrderObject_::orderId.equals(it.key())).build().findFirst();
            QCOMPARE(line.isSync, moves ? qint64(0) : qint64(1));
            if (moves) QVERIFY(line.transId != "old" && line.editedTerminal == 7);
        }
        QCOMPARE(reloads->tables, 1);
        QTRY_COMPARE(framesOf("TICKET"), merged.size() + 1);
        const int movedLines = int(std::count_if(home.begin(), home.end(), [&](const QString &t) { return merged.contains(t); }));
        QTRY_COMPARE(framesOf("ORDER"), movedLines);
        QTRY_COMPARE(framesOf("PAYMENT_RECORD"), int(merged.contains("B")) + int(merged.contains("C")));
    }

    void nothingToMerge_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("the target alone") << QStringList{"C"};
        QTest::newRow("a closed source") << QStringList{"P"};
        QTest::newRow("a source not stored") << QStringList{"gone"};
    }
    void nothingToMerge()
    {
        QFETCH(QStringList, sources);
        storeTicket("P", 4, 4, "PAID");
        QVERIFY(runTask(db->tickets().mergeTickets("C", sources)));
        for (const QString &id : QStringList{"A", "B", "C", "P"}) QCOMPARE(ticketNow(id).transId, std::optional<QString>("old"));
        QCOMPARE(lineTicket("C1"), QString("C"));
        QCOMPARE(reloads->tables, 0);
        QTest::qWait(20);
        QVERIFY(relay->frames.isEmpty());
        QVERIFY(dialogs->asked.empty());
    }

    void refusedMergeChangesNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("write refused part-way") << "trigger";
        QTest::newRow("target closed meanwhile") << "closed";
        QTest::newRow("target not stored") << "gone";
    }
    void refusedMergeChangesNothing()
    {
        QFETCH(QString, cause);
        QString target = "C";
        if (cause == "trigger") QVERIFY(refuseTicketUpdates(*env));
        if (cause == "closed") {
            storeTicket("P", 4, 4, "PAID");
            target = "P";
        }
        if (cause == "gone") target = "gone";
        const qint64 auditBefore = testBoxes(db).loggerModel->count();
        QVERIFY(!runTask(TicketGate::mergeTickets(*db, target, {"A", "B"})));

        for (const QString &id : QStringList{"A", "B", "C"}) {
            QCOMPARE(ticketNow(id).ticketStatus, std::optional<QString>("UNPAID"));
            QCOMPARE(ticketNow(id).transId, std::optional<QString>("old"));
        }
        QCOMPARE(lineTicket("A1"), QString("A"));
        QCOMPARE(lineTicket("B1"), QString("B"));
        QCOMPARE(recordNow("RB").ticketId, std::optional<QString>("B"));
        QCOMPARE(recordNow("RB").isSync, qint64(1));
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QCOMPARE(dialogs->asked.front().message, QString("Something went wrong please try again"));
        QCOMPARE(reloads->tables, 0);
        QTest::qWait(20);
        QVERIFY(relay->frames.isEmpty());
        QCOMPARE(testBoxes(db).loggerModel->count(), auditBefore);
    }

    void settlePassClosesACoveredTarget()
    {
        // Each ticket's lines paid in full on its own, neither closed yet.
        storeTicket("D", 5, 5);
        storeLine("D", "D1", 1, 5.0);
        storeRecord("D", "RD", 5);
        storeTicket("E", 3, 3);
        storeLine("E", "E1", 1, 3.0);
        storeRecord("E", "RE", 3);
        runTask(Pref::setPrefBool("AutoClosePaid", true));
        QVERIFY(runTask(db->tickets().mergeTickets("E", {"E", "D"})));
        QCOMPARE(recordsOf("E"), ticketNow("E").paid);
        runTask(db->tickets().settleTickets());
        QCOMPARE(ticketNow("E").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(ticketNow("D").ticketStatus, std::optional<QString>("MERGED"));
    }

    void movedRecordsGoUpAgain()
    {
        Timing::setScale(1.0);  // the request's own time-outs
        FakeBackend backend;
        runTask(backend.configureTerminal());
        // The up-sync finds the gateway in the locator, which owns it from here.
        DatabaseController *gateway = Get::putReplaceable<DatabaseController>(db.release());
        QVERIFY(runTask(gateway->tickets().mergeTickets("C", {"A", "B"})));
        backend.serve(FakeBackend::api("up-sync"), Json{{"status", true}, {"ticket_trans_ids", Json::array()}, {"order_trans_ids", Json::array()}});
        SyncController sync;
        QVERIFY(runTask(sync.upSyncs().allUpsync()));

        const Json data = backend.requestsTo(FakeBackend::api("up-sync")).first().json()["data"];
        QMap<QString, QString> sent;
        for (const Json &line : data["orders"]) sent[QString::fromStdString(line["order_id"].get<std::string>())] = QString::fromStdString(line["ticket_id"].get<std::string>());
        QCOMPARE(sent, (QMap<QString, QString>{{"A1", "C"}, {"A2", "C"}, {"B1", "C"}}));
        QMap<QString, QString> records;
        for (const Json &r : data["payment_records"]) records[QString::fromStdString(r["record_id"].get<std::string>())] = QString::fromStdString(r["ticket_id"].get<std::string>());
        QCOMPARE(records, (QMap<QString, QString>{{"RB", "C"}}));
        QStringList tickets;
        for (const Json &t : data["ticket"]) tickets << QString::fromStdString(t["ticket_id"].get<std::string>());
        tickets.sort();
        QCOMPARE(tickets, (QStringList{"A", "B", "C"}));
    }
};

QTEST_MAIN(TestTicketMerge)
#include "tst_ticket_merge.moc"
