#include "DataTestSupport.h"
#include "data/NewPaymentRecord.h"
#include "catalogue/ProductObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "store/LoggerModel.h"
#include "support/StoreFaults.h"

#include <QRegularExpression>
#include <QTest>

// Tenders, settlement and the ticket-to-cart-line read over a real store.
class TestDatabasePayments : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    struct FakeDownload : SingleProductDownload {
        int calls = 0;
        QCoro::Task<std::optional<ProductObject>> singleProduct(QString id) override
        {
            ++calls;
            ProductObject p;
            p.id = id.toLongLong();
            p.name = "Soup";
            co_return p;
        }
    };

    TicketsObject storeTicket(const QString &id, double discount = 0, double surcharge = 0)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "UNPAID";
        t.discount = discount;
        t.surcharge = surcharge;
        testBoxes(db).tickets->put(t);
        return t;
    }
    void storeLine(const QString &ticket, const QString &id, double rate, double count, qint64 voided = 0,
                   qint64 productId = 1)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.tempRate = rate;
        o.productCount = count;
        o.voidItem = voided;
        o.productId = productId;
        testBoxes(db).orders->put(o);
    }
    void storePayment(const QString &ticket, double amount) { storePaymentRecord(*db, ticket, amount); }
    TicketsObject ticketNow(const QString &id) { return storedTicket(*db, id); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        db = openGateway(*env);
        ProductObject p;
        p.id = 1;
        p.name = "Tea";
        testBoxes(db).products->put(p);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void settlePass_data()
    {
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("payments");
        QTest::addColumn<bool>("closed");
        // One line of 10.00 and a voided one of 5.00.
        QTest::newRow("discount covered") << 10.0 << 0.0 << 9.0 << true;
        QTest::newRow("discount short by a cent") << 10.0 << 0.0 << 8.99 << false;
        QTest::newRow("surcharge not yet paid") << 0.0 << 10.0 << 10.0 << false;
        QTest::newRow("surcharge paid") << 0.0 << 10.0 << 11.0 << true;
    }
    void settlePass()
    {
        QFETCH(double, discount);
        QFETCH(double, surcharge);
        QFETCH(double, payments);
        QFETCH(bool, closed);
        storeTicket("T1", discount, surcharge);
        storeLine("T1", "a", 10, 1);
        storeLine("T1", "b", 5, 1, 1);
        storePayment("T1", payments);
        runTask(db->tickets().settleTickets());
        const TicketsObject t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>(closed ? "PAID" : "UNPAID"));
        if (closed) {
            QCOMPARE(t.paid, payments);
            QCOMPARE(t.subtotal, 10.0);  // the line total; the discount applies once, on top
            QCOMPARE(t.discount, discount);
            QCOMPARE(t.isSync, std::optional<qint64>(0));
        }
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(1));  // a force close records no tender
    }

    void settlePassClosesAnEmptyTicketUnlessSwitchedOff()
    {
        storeTicket("T1");
        runTask(Pref::setPrefBool("AutoClosePaid", false));
        runTask(db->tickets().settleTickets());
        QCOMPARE(ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));
        runTask(Pref::setPrefBool("AutoClosePaid", true));
        runTask(db->tickets().settleTickets());
        QCOMPARE(ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
    }

    void customerTenderWritesTheAccountEntryFirst()
    {
        storeTicket("T1");
        storePayment("T1", 5);  // paid before
        const int r = runTask(db->tickets().updateTicketPayment({.cashOut = 1.5,
            .tenderName = "Customer",
            .ticketId = "T1",
            .status = "LATER",
            .amount = 25,
            .subtotal = 30,
            .credit = 0,
            .customerId = QString("c7")}));
        QCOMPARE(r, 1);
        const auto records = testBoxes(db).paymentRecord->getAll();
        QCOMPARE(records.size(), size_t(3));
        QCOMPARE(records[1].amount, -25.0);
        QCOMPARE(records[1].ticketId, std::nullopt);
        QCOMPARE(records[2].amount, 25.0);
        QCOMPARE(records[2].ticketId, std::optional<QString>("T1"));
        for (int i : {1, 2}) {
            QCOMPARE(records[i].customerId, std::optional<QString>("c7"));
            QCOMPARE(records[i].credit, qint64(0));
            QCOMPARE(records[i].cashOut, std::optional<double>(1.5));
            QCOMPARE(records[i].name, QString("Customer"));
        }
        QVERIFY(records[1].recordId != records[2].recordId);
        const TicketsObject t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("LATER"));
        QCOMPARE(t.paid, 30.0);  // from the stored records, not the caller's 999
    }

    void tenderForATicketNotStoredIsStillRecorded()
    {
        const int r = runTask(db->tickets().updateTicketPayment(
            {.tenderName = "Cash", .ticketId = "nope", .status = "PAID", .amount = 10, .subtotal = 10}));
        QCOMPARE(r, 0);
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(1));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
    }

    void lineTotals()
    {
        OrderModel line;
        line.count = 2;
        line.tempRate = 4;
        ModifierModel m;
        m.price = 0.5;
        m.quantity = 2;
        line.modifiers = {m};
        QCOMPARE(TicketStore::getTotal({line}), 9.0);
        QCOMPARE(TicketStore::getVoidTotal({line}), 0.0);
        line.voidItem = 1;
        line.rateOfDiscount = 50;
        line.notePrice = 1;
        QCOMPARE(TicketStore::getVoidTotal({line}), 4.0 + 1 + 1);
        QCOMPARE(TicketStore::getTotal({}), 0.0);
    }

    void cartLinesComeComboFirstAndKeepUnknownProducts()
    {
        auto *download = static_cast<FakeDownload *>(Get::put<SingleProductDownload>(new FakeDownload));
        const auto line = [&](const QString &id, std::optional<QString> batch, qint64 product) {
            OrderObject o;
            o.orderId = id;
            o.ticketId = "T1";
            o.comboBatchId = batch;
            o.productId = product;
            o.tempRate = 3;
            o.productCount = 1;
            o.tagId = 42;  // not stored
            testBoxes(db).orders->put(o);
        };
        line("b2", QString("B2"), 1);
        line("n1", std::nullopt, 9);
        line("a1", QString("A1"), 1);
        line("n2", std::nullopt, 9);
        OrderModifierObject mod;
        mod.ordermodifierId = "m1";
        mod.orderId = "a1";
        mod.modifierId = 5;
        mod.modifierCount = 2;
        mod.price = 0.25;
        testBoxes(db).orderModifier->put(mod);

        auto lines = db->tickets().getTickets("T1");
        QStringList order;
        for (const auto &l : lines) order << *l.id;
        QCOMPARE(order, (QStringList{"a1", "b2", "n1", "n2"}));
        QCOMPARE(lines[2].menu.name, QString("Item9"));  // stand-in, priced from the line
        QCOMPARE(TicketStore::getTotal(lines), 12.5);
        QCOMPARE(lines[0].modifiers.size(), 1);
        QCOMPARE(lines[0].modifiers[0].quantity, qint64(2));
        QCOMPARE(lines[0].refund, std::optional<qint64>(0));
        QVERIFY(!lines[0].tag.has_value());
        QVERIFY(!testBoxes(db).products->get(9).has_value() || testBoxes(db).products->get(9)->name == "Soup");
        QTRY_VERIFY(testBoxes(db).products->get(9).has_value());
        QCOMPARE(download->calls, 1);  // two lines, one download
        lines = db->tickets().getTickets("T1");
        QCOMPARE(lines[2].menu.name, QString("Soup"));
        QVERIFY(db->tickets().getTickets("none").empty());
    }

    // Every writer's record: what it names passes through; the rest is this
    // terminal's key (fresh each time) and now, unless given, unsent, and the
    // training switch as set.
    void builtPaymentRecord_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<std::optional<qint64>>("date");
        QTest::addColumn<bool>("training");
        QTest::newRow("a tender") << std::optional<QString>() << std::optional<qint64>() << false;
        QTest::newRow("in training") << std::optional<QString>() << std::optional<qint64>() << true;
        QTest::newRow("its own key and time") << std::optional<QString>("VA-1") << std::optional<qint64>(1234) << false;
    }
    void builtPaymentRecord()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(std::optional<qint64>, date);
        QFETCH(bool, training);
        runTask(Pref::setPrefBool("TRAINING_MODE", training));
        const NewPaymentRecord in{.name = "Voucher",
            .amount = 12.5,
            .terminalId = 37,
            .userId = 4,
            .ticketId = QString("T9"),
            .customerId = QString("c7"),
            .credit = 1,
            .refund = 1,
            .staffId = 8,
            .reason = "float",
            .cashOut = 2.5,
            .recordId = key,
            .date = date};
        const qint64 before = Clock::nowMs();
        const PaymentRecordObject a = buildPaymentRecord(in);
        const PaymentRecordObject b = buildPaymentRecord(in);
        if (key) {
            QCOMPARE(a.recordId, *key);
        } else {
            QVERIFY2(QRegularExpression("^37\\d{14,}$").match(a.recordId).hasMatch(), qPrintable(a.recordId));
            QVERIFY(a.recordId != b.recordId);
        }
        if (date) QCOMPARE(a.date, date);
        else QVERIFY(a.date && *a.date >= before && *a.date <= Clock::nowMs());
        QCOMPARE(a.id, qint64(0));
        QCOMPARE(a.name, QString("Voucher"));
        QCOMPARE(a.amount, 12.5);
        QCOMPARE(a.ticketId, std::optional<QString>("T9"));
        QCOMPARE(a.terminalId, qint64(37));
        QCOMPARE(a.userId, qint64(4));
        QCOMPARE(a.customerId, std::optional<QString>("c7"));
        QCOMPARE(a.credit, qint64(1));
        QCOMPARE(a.refund, qint64(1));
        QCOMPARE(a.isSync, qint64(0));
        QCOMPARE(a.staffId, std::optional<qint64>(8));
        QCOMPARE(a.reason, QString("float"));
        QCOMPARE(a.trainingMode, training);
        QCOMPARE(a.cashOut, std::optional<double>(2.5));
    }

    void cashInOutRecordsByKeyAndName()
    {
        const auto record = [&](const QString &key, const QString &name, qint64 at) {
            PaymentRecordObject r;
            r.recordId = key;
            r.name = name;
            r.date = at;
            testBoxes(db).paymentRecord->put(r);
        };
        record("3234100", "CashInRecord", 1000);
        record("3234101", "CashInRecord", 1001);
        record("3234102", "Cash", 1000);  // a tender of terminal 3234
        record("9100", "CashInRecord", 1000);
        const auto at = QDateTime::fromMSecsSinceEpoch(1000);
        const auto found = db->tickets().withdrawCashRecord(at, at);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].recordId, QString("3234100"));
    }

    // A payment record is logged (as built, object id 0) and relayed only
    // once the store holds it; a refused put reaches the caller alone.
    void paymentRecordLoggedAndRelayedOnceStored_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("store refuses") << true;
    }
    void paymentRecordLoggedAndRelayedOnceStored()
    {
        QFETCH(bool, refused);
        auto *relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        storeTicket("T1");
        PaymentRecordObject r;
        r.recordId = "7-1";
        r.ticketId = "T1";
        r.amount = 12.5;
        if (refused) QVERIFY(refuseWrites(*env, {"%PaymentRecord%"}));
        qint64 id = 0;
        const bool failed = fails([](DatabaseController &db, PaymentRecordObject r, qint64 &id) -> QCoro::Task<void> {
            id = co_await db.tickets().insertPaymentRecord(std::move(r));
        }(*db, r, id));
        QCOMPARE(failed, refused);
        // Relays read back after the same pause, in the order they were started:
        // once the ticket's has gone out, the record's would have too.
        runTask(db->tickets().relayTicketToOtherPos("T1"));
        QCOMPARE(relay->frames.size(), refused ? 1 : 2);
        QCOMPARE(relay->frames.back().first, QString("TICKET"));
        // Audit rows land behind the caller, in write order: a marker put after them.
        const qint64 marker = runTask(testBoxes(db).loggerModel->putAsync(LoggerModel{}));
        testBoxes(db).loggerModel->remove(marker);
        const std::vector<LoggerModel> rows = testBoxes(db).loggerModel->getAll();
        if (refused) {
            QVERIFY(rows.empty());
            QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(0));
            return;
        }
        QVERIFY(id > 0);
        QCOMPARE(relay->frames[0].first, QString("PAYMENT_RECORD"));
        QCOMPARE(relay->frames[0].second["id"].get<qint64>(), id);  // read back as stored
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].associatedArea, QString("PaymentRecord"));
        QCOMPARE(rows[0].action, QString("Insert"));
        const auto raw = nlohmann::ordered_json::parse(rows[0].rawData.toStdString());
        QCOMPARE(raw["id"].get<qint64>(), qint64(0));  // as built, before the write
        QCOMPARE(raw["record_id"].get<std::string>(), std::string("7-1"));
    }

    void drawerLog()
    {
        runTask(Pref::setPref("TERMINAL_ID", "4"));
        Clock::setFixedMs(5000);
        runTask(db->tickets().openDrawer());
        runTask(db->tickets().openDrawer());
        const auto rows = testBoxes(db).drawer->getAll();
        QCOMPARE(rows.size(), size_t(2));
        QVERIFY(rows[0].drawerId != rows[1].drawerId);  // same millisecond, two keys
        QVERIFY(rows[0].drawerId.startsWith("4"));
        QCOMPARE(rows[0].staffId, qint64(0));
        QCOMPARE(rows[0].isSync, qint64(0));
        Clock::reset();
    }
};

QTEST_GUILESS_MAIN(TestDatabasePayments)
#include "tst_database_payments.moc"
