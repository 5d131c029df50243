#include "DataTestSupport.h"
#include "data/UpkeepStore.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/Pref.h"

#include <QMap>
#include <QTest>

// Repairs of a ticket from diagnosis messages, over a real store: T1 with
// lines a1, a2 and customer c1; T2 with line b1; payments r1 (T1), r2 (T2).
class TestDatabaseDiagnosis : public QObject {
    Q_OBJECT
    using Json = nlohmann::ordered_json;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;
    static constexpr qint64 kNow = 1'800'000'000'000;

    void storeTicket(const QString &id, std::optional<QString> customer)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "UNPAID";
        t.customerId = customer;
        t.isSync = 1;
        t.transId = "t-old";
        testBoxes(db).tickets->put(t);
    }
    void storeLine(const QString &ticket, const QString &id)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = 1;
        o.productCount = 1;
        o.tempRate = 4;
        o.kitchenNote = "no salt";
        o.refund = 1;
        o.isSync = 1;
        o.transId = "old";
        o.editedTerminal = 2;
        testBoxes(db).orders->put(o);
    }
    void storeModifier(const QString &orderId, const QString &key, qint64 modifierId)
    {
        OrderModifierObject m;
        m.ordermodifierId = key;
        m.orderId = orderId;
        m.modifierId = modifierId;
        m.modifierCount = 1;
        m.price = 0.5;
        m.modifier = "old";
        m.isSync = 1;
        testBoxes(db).orderModifier->put(m);
    }
    void storeCustomer(const QString &id)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = "Ann";
        c.isSync = 1;
        testBoxes(db).customer->put(c);
    }
    void storePayment(const QString &id, const QString &ticket, double amount)
    {
        PaymentRecordObject r;
        r.recordId = id;
        r.ticketId = ticket;
        r.amount = amount;
        r.isSync = 1;
        testBoxes(db).paymentRecord->put(r);
    }
    TicketsObject ticket(const QString &id)
    {
        return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
    }
    OrderObject line(const QString &id)
    {
        return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst();
    }
    PaymentRecordObject payment(const QString &id)
    {
        return *testBoxes(db).paymentRecord->query(PaymentRecordObject_::recordId.equals(id)).build().findFirst();
    }
    CustomerObject customer(const QString &id)
    {
        return *testBoxes(db).customer->query(CustomerObject_::customerId.equals(id)).build().findFirst();
    }
    Json cartLines(const QString &ticketId)
    {
        Json out = Json::array();
        for (const OrderModel &m : db->tickets().getTickets(ticketId)) out.push_back(m.toJson());
        return out;
    }
    // What the terminal would have answered to "WHOLE_TICKET" for T1.
    Json wholeTicket()
    {
        return Json{{"type", "WHOLE_TICKET_PATCH"},
                    {"tickets", ticket("T1").toJson()},
                    {"getOrders", cartLines("T1")},
                    {"paymentRecord", Json::array({payment("r1").toJson()})},
                    {"customer", customer("c1").toJson()}};
    }
    // Every stored sales record, to show that nothing changed.
    Json snapshot()
    {
        Json s = Json::array();
        for (const auto &r : testBoxes(db).tickets->getAll()) s.push_back(r.toJson());
        for (const auto &r : testBoxes(db).orders->getAll()) s.push_back(r.toJson());
        for (const auto &r : testBoxes(db).orderModifier->getAll()) s.push_back(r.toJson());
        for (const auto &r : testBoxes(db).customer->getAll()) s.push_back(r.toJson());
        for (const auto &r : testBoxes(db).paymentRecord->getAll()) s.push_back(r.toJson());
        return s;
    }
    // The error a task ended with, empty when it succeeded.
    static QString errorOf(QCoro::Task<void> task)
    {
        return runTask([](QCoro::Task<void> t) -> QCoro::Task<QString> {
            try {
                co_await std::move(t);
            } catch (const std::exception &e) {
                co_return QString::fromUtf8(e.what());
            }
            co_return QString();
        }(std::move(task)));
    }
    // "5x2,5x3@m1": modifier 5 twice, modifier 5 three times keyed m1.
    static QList<ModifierModel> modifiers(const QString &text)
    {
        QList<ModifierModel> out;
        for (const QString &part : text.split(',', Qt::SkipEmptyParts)) {
            const QStringList keyed = part.split('@');
            const QStringList idQty = keyed[0].split('x');
            ModifierModel m;
            m.id = idQty[0].toLongLong();
            m.quantity = idQty[1].toLongLong();
            m.name = "new";
            m.price = 0.75;
            if (keyed.size() > 1) m.ordermodifierId = keyed[1];
            out << m;
        }
        return out;
    }
    QString quantitiesOfA1()
    {
        QStringList out;
        for (const auto &m : testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals("a1")).build().find())
            out << m.ordermodifierId + "=" + QString::number(m.modifierCount);
        return out.join(',');
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.02);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "9"));
        ProductObject p;
        p.id = 1;
        p.name = "Tea";
        p.cost = 0.0;  // as downloaded, so that its JSON form reads back
        p.createdAt = p.updatedAt = DateValue::fromEpochMs(kNow);
        testBoxes(db).products->put(p);
        storeTicket("T1", QString("c1"));
        storeTicket("T2", std::nullopt);
        storeLine("T1", "a1");
        storeLine("T1", "a2");
        storeLine("T2", "b1");
        storeModifier("a1", "m1", 5);
        storeModifier("a1", "m2", 5);
        storeModifier("a1", "m3", 6);
        storeModifier("b1", "x1", 5);
        storeCustomer("c1");
        storeCustomer("c2");
        storePayment("r1", "T1", 10);
        storePayment("r2", "T2", 5);
        Clock::setFixedMs(kNow);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
        Clock::reset();
    }

    void patchReachingBeyondItsTicketIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("why");
        QTest::newRow("line of another ticket") << "line" << "line b1";
        QTest::newRow("modifier of another line") << "modifier" << "modifier x1";
        QTest::newRow("payment of another ticket") << "stored payment" << "r2 belongs to another ticket";
        QTest::newRow("payment naming another ticket") << "payment" << "r2 is not of the ticket";
        QTest::newRow("customer not the ticket's") << "customer" << "customer";
        QTest::newRow("text for a number") << "type" << "getOrders not readable";
        QTest::newRow("lines not a list") << "shape" << "is not a list";
    }
    void patchReachingBeyondItsTicketIsRefusedWhole()
    {
        QFETCH(QString, fault);
        QFETCH(QString, why);
        Json message = wholeTicket();
        message["tickets"]["ticket_status"] = "PAID";  // would be written first
        message["getOrders"][0]["count"] = 5.0;
        if (fault == "line") {
            message["getOrders"].push_back(cartLines("T2")[0]);
        } else if (fault == "modifier") {
            Json m = ModifierModel{5, 2, std::nullopt, "x", 0.5, std::nullopt}.toJson();
            m["ordermodifierId"] = "x1";
            message["getOrders"][0]["modifiers"].push_back(m);
        } else if (fault == "stored payment") {
            Json r = payment("r2").toJson();
            r["ticket_id"] = "T1";
            message["paymentRecord"].push_back(r);
        } else if (fault == "payment") {
            message["paymentRecord"].push_back(payment("r2").toJson());
        } else if (fault == "customer") {
            message["customer"] = customer("c2").toJson();
        } else if (fault == "type") {
            message["getOrders"][1]["count"] = "3";
        } else if (fault == "shape") {
            message["getOrders"] = Json::object();
        }
        const Json before = snapshot();
        const QString error = errorOf(db->upkeep().applyDiagnosisPatch(message));
        QVERIFY2(error.contains(why), qPrintable(error));
        QCOMPARE(QString::fromStdString(snapshot().dump()), QString::fromStdString(before.dump()));
        QTest::qWait(20);  // an audit row or relay behind the caller would be there by now
        QCOMPARE(testBoxes(db).loggerModel->count(), qint64(0));
        QVERIFY(relay->frames.isEmpty());
    }

    void validPatchIsWrittenInOneTransactionWithChangeMarks()
    {
        Json message = wholeTicket();
        message["tickets"]["ticket_status"] = "PAID";
        message["tickets"]["paid"] = 12.0;
        Json &a1 = message["getOrders"][0];
        QCOMPARE(a1["id"], Json("a1"));
        a1["count"] = 3.0;
        a1["kitchenNote"] = nullptr;  // keeps the stored note
        a1["modifiers"][0]["quantity"] = 4;
        Json stranger = a1;
        stranger["id"] = "zz";
        message["getOrders"].push_back(stranger);
        message["customer"]["name"] = "Ann B";
        message["paymentRecord"][0]["amount"] = 12.0;
        Json extra = payment("r1").toJson();
        extra["record_id"] = "r3";
        message["paymentRecord"].push_back(extra);
        const qint64 r1Row = payment("r1").id;
        const qint64 customerRow = customer("c1").id;

        QMap<quint32, int> commits;
        connect(&db->store(), &objectstore::Store::changed, this, [&](quint32 entity) { ++commits[entity]; });
        QCOMPARE(errorOf(db->upkeep().applyDiagnosisPatch(message)), QString());
        for (quint32 entity : {testBoxes(db).tickets->entityId(), testBoxes(db).orders->entityId(), testBoxes(db).orderModifier->entityId(),
                               testBoxes(db).customer->entityId(), testBoxes(db).paymentRecord->entityId()})
            QCOMPARE(commits.value(entity), 1);

        const TicketsObject t = ticket("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(t.paid, 12.0);
        QCOMPARE(t.isSync, std::optional<qint64>(0));
        QVERIFY(t.transId != std::optional<QString>("t-old"));
        QCOMPARE(t.editedTerminal, qint64(9));
        QCOMPARE(t.updateAt, kNow);

        for (const char *id : {"a1", "a2"}) {
            const OrderObject l = line(id);
            QCOMPARE(l.isSync, qint64(0));
            QVERIFY(l.transId != "old");
            QCOMPARE(l.editedTerminal, qint64(9));
            QCOMPARE(l.updateAt, kNow);
            QCOMPARE(l.kitchenNote, std::optional<QString>("no salt"));
            QCOMPARE(l.refund, std::optional<qint64>(0));  // none received
            QCOMPARE(l.ticketId, QString("T1"));
        }
        QVERIFY(line("a1").transId != line("a2").transId);
        QCOMPARE(line("a1").productCount, 3.0);
        QCOMPARE(testBoxes(db).orders->count(), qint64(3));  // "zz" is not added
        QCOMPARE(quantitiesOfA1(), QString("m1=4,m2=1,m3=1"));
        for (const auto &m : testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals("a1")).build().find())
            QCOMPARE(m.isSync, qint64(0));
        QCOMPARE(line("b1").isSync, qint64(1));

        QCOMPARE(customer("c1").name, QString("Ann B"));
        QCOMPARE(customer("c1").id, customerRow);
        QCOMPARE(customer("c1").isSync, qint64(0));
        QCOMPARE(payment("r1").amount, 12.0);
        QCOMPARE(payment("r1").id, r1Row);
        QCOMPARE(payment("r1").isSync, qint64(0));
        QCOMPARE(payment("r3").ticketId, std::optional<QString>("T1"));
        QCOMPARE(payment("r2").amount, 5.0);

        QTRY_COMPARE(relay->frames.size(), 4);  // ticket, two lines, customer
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(8));  // 1 + 2 + 3 + 1 + 1
    }

    void patchOfATicketNotStoredAddsIt()
    {
        TicketsObject t9;
        t9.ticketId = "T9";
        t9.ticketStatus = "UNPAID";
        t9.isSync = 1;
        Json lines = cartLines("T1");
        lines[0]["id"] = "new1";
        lines.erase(1);
        const Json message{{"tickets", t9.toJson()}, {"getOrders", lines}, {"paymentRecord", Json::array()}};
        QCOMPARE(errorOf(db->upkeep().applyDiagnosisPatch(message)), QString());
        QCOMPARE(ticket("T9").isSync, std::optional<qint64>(0));
        QCOMPARE(testBoxes(db).orders->count(), qint64(3));
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(2));  // the ticket, and the (empty) payment records
    }

    void eachRepairChecksItsOwnPart()
    {
        const Json before = snapshot();
        QVERIFY(fails(db->upkeep().updateTicketFromDiagnosis("T2", ticket("T1"))));
        PaymentRecordObject moved = payment("r2");
        moved.ticketId = "T1";
        QVERIFY(fails(db->upkeep().updatePaymentRecordsFromDiagnosis({payment("r1"), moved})));
        QVERIFY(fails(db->upkeep().updateCustomerFromDiagnosis("c1", customer("c2"))));
        OrderModel foreign;
        foreign.id = "b1";
        QVERIFY(fails(db->upkeep().updateOrderObjectsFromDiagnosis("T1", {foreign})));
        QCOMPARE(QString::fromStdString(snapshot().dump()), QString::fromStdString(before.dump()));

        CustomerObject unknown;
        unknown.customerId = "c9";
        QCOMPARE(errorOf(db->upkeep().updateCustomerFromDiagnosis("c9", unknown)), QString());  // not held here: not added
        QCOMPARE(testBoxes(db).customer->count(), qint64(2));
    }

    void modifierMatching_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("expected");
        QTest::newRow("by modifier id, first row") << "5x2" << "m1=2,m2=1,m3=1";
        QTest::newRow("two of a kind take two rows") << "5x2,5x3" << "m1=2,m2=3,m3=1";
        QTest::newRow("more than there are rows") << "6x2,6x3" << "m1=1,m2=1,m3=2";
        QTest::newRow("by key") << "5x4@m2" << "m1=1,m2=4,m3=1";
        QTest::newRow("keyed before unkeyed") << "5x2,5x3@m1" << "m1=3,m2=2,m3=1";
        QTest::newRow("key of no row") << "5x9@zz" << "m1=1,m2=1,m3=1";
        QTest::newRow("key of another line") << "5x2@x1" << "refused";
    }
    void modifierMatching()
    {
        QFETCH(QString, received);
        QFETCH(QString, expected);
        const QString before = quantitiesOfA1();
        const bool refused = fails(db->upkeep().updateOrderModifiersFromDiagnosis("a1", modifiers(received)));
        QCOMPARE(refused, expected == "refused");
        QCOMPARE(quantitiesOfA1(), refused ? before : expected);
        for (const auto &m : testBoxes(db).orderModifier->getAll()) {
            const bool changed = m.modifier == "new";
            QCOMPARE(m.isSync, changed ? qint64(0) : qint64(1));
            if (changed) QCOMPARE(m.price, 0.75);
        }
    }
};

QTEST_GUILESS_MAIN(TestDatabaseDiagnosis)
#include "tst_database_diagnosis.moc"
