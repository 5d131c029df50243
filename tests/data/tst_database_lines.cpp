#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "shell/Pref.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>
#include <functional>

// Dividing, moving and marking order lines, and short order numbers, over a
// real store.
class TestDatabaseLines : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;
    CountingReloads *reloads = nullptr;

    // The relay client's pending table as the real one keeps it.
    struct FakeHead : ShortIdExchange {
        bool connected = true;
        QMap<qint64, ShortIdAnswer> pending;
        bool isSocketConnected() const override { return connected; }
        void addPendingShortId(qint64 key, ShortIdAnswer answer) override
        {
            pending.insert(key, std::move(answer));
        }
        void removePendingShortId(qint64 key) override { pending.remove(key); }
        // A "GET_ME_SHORT_ID_RESPONSE" frame arriving.
        void answer(qint64 key, const QString &batchId)
        {
            if (auto it = pending.find(key); it != pending.end()) (*it)(batchId);
        }
    };

    OrderObject storeLine(const QString &ticket, const QString &id, double count, double rate = 4,
                          double discount = 0, std::optional<double> notePrice = std::nullopt)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = 1;
        o.productCount = count;
        o.tempRate = rate;
        o.rateOfDiscount = discount;
        o.notePrice = notePrice;
        o.terminalId = 2;
        o.userId = 11;
        o.kotPrint = 1;
        o.voidItem = 0;
        o.paidcount = 1;
        o.isSync = 1;
        o.transId = "old";
        o.batch = "b";
        testBoxes(db).orders->put(o);
        return o;
    }
    void storeModifier(const QString &orderId, const QString &key, qint64 modifierId, qint64 quantity, double price)
    {
        OrderModifierObject m;
        m.ordermodifierId = key;
        m.orderId = orderId;
        m.productId = 1;
        m.modifierId = modifierId;
        m.modifierCount = quantity;
        m.price = price;
        m.modifier = "mod" + QString::number(modifierId);
        m.isSync = 1;
        testBoxes(db).orderModifier->put(m);
    }
    OrderObject line(const QString &id)
    {
        return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst();
    }
    std::vector<OrderModifierObject> modifiersOf(const QString &orderId)
    {
        return testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals(orderId)).build().find();
    }
    static QList<qint64> parseInts(const QString &text)
    {
        QList<qint64> out;
        for (const QString &p : text.split(',', Qt::SkipEmptyParts)) out << p.toLongLong();
        return out;
    }
    static QList<double> parseReals(const QString &text)
    {
        QList<double> out;
        for (const QString &p : text.split(',', Qt::SkipEmptyParts)) out << p.toDouble();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.02);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        reloads = new CountingReloads;
        Get::put<TablePlanReload>(reloads);
        db = openGateway(*env);
        ProductObject p;
        p.id = 1;
        p.name = "Tea";
        testBoxes(db).products->put(p);
        runTask(Pref::setPref("TERMINAL_ID", "7"));
    }
    void cleanup()
    {
        db.reset();
        env.reset();
        Clock::reset();
    }

    void divisionKeepsTheTicketTotal_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("stay");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("notePrice");
        QTest::addColumn<QString>("quantities");
        QTest::addColumn<QString>("prices");
        QTest::newRow("no modifiers, discount") << 3.0 << 1.0 << 4.5 << 10.0 << 0.0 << "" << "";
        QTest::newRow("one per unit") << 3.0 << 1.0 << 5.0 << 0.0 << 0.0 << "3" << "0.5";
        QTest::newRow("one for the whole line") << 3.0 << 1.0 << 5.0 << 0.0 << 0.0 << "1" << "1.00";
        QTest::newRow("both kinds and a discount") << 3.0 << 1.0 << 3.2 << 15.0 << 0.0 << "3,1" << "0.5,0.75";
        QTest::newRow("note price and discount") << 4.0 << 3.0 << 2.4 << 12.5 << 1.2 << "2" << "0.35";
        QTest::newRow("weighed units") << 1.5 << 0.5 << 12.99 << 0.0 << 0.0 << "1" << "0.05";
        QTest::newRow("odd cents") << 7.0 << 4.0 << 1.01 << 33.0 << 0.07 << "5,7,2" << "0.33,0.1,0.01";
    }
    void divisionKeepsTheTicketTotal()
    {
        QFETCH(double, count);
        QFETCH(double, stay);
        QFETCH(double, rate);
        QFETCH(double, discount);
        QFETCH(double, notePrice);
        QFETCH(QString, quantities);
        QFETCH(QString, prices);
        storeLine("T1", "L", count, rate, discount, notePrice ? std::optional<double>(notePrice) : std::nullopt);
        const QList<qint64> q = parseInts(quantities);
        const QList<double> p = parseReals(prices);
        for (int i = 0; i < q.size(); ++i) storeModifier("L", "m" + QString::number(i), 10 + i, q[i], p[i]);

        const std::vector<OrderModel> before = db->tickets().getTickets("T1");
        const double total = TicketStore::getTotal(before);
        const OrderModel cart = before[0];
        runTask(db->tickets().createNewOrderUpdate(cart, stay));
        const std::optional<OrderModel> part = runTask(db->tickets().createNewOrder(cart, count - stay));
        QVERIFY(part);

        const std::vector<OrderModel> after = db->tickets().getTickets("T1");
        QCOMPARE(after.size(), size_t(2));
        QVERIFY2(Money::equal(TicketStore::getTotal(after), total),
                 qPrintable(QString("%1 became %2").arg(total).arg(TicketStore::getTotal(after))));
        // The part divided off costs what the split selection charged for its
        // units: their share of the modifiers and the whole note price.
        const double moved = count - stay;
        double selection = rate * moved - discount * (rate * moved) / 100 + notePrice;
        for (int i = 0; i < q.size(); ++i) selection += p[i] * q[i] / count * moved;
        const OrderModel &stored = *part;
        QVERIFY(Money::equal(TicketStore::getTotal({stored}), selection));
        QCOMPARE(line("L").productCount, stay);
    }

    void divisionStoresBothParts()
    {
        Clock::setFixedMs(1'800'000'000'000);  // every key in one millisecond
        IdSource::reset();
        storeLine("T1", "L", 3);
        storeModifier("L", "m0", 5, 3, 0.5);   // one per unit
        storeModifier("L", "m1", 6, 1, 0.9);   // one for the line
        storeModifier("L", "m2", 7, 1, 0.0);   // a free instruction
        const OrderModel cart = db->tickets().getTickets("T1")[0];
        runTask(db->tickets().createNewOrderUpdate(cart, 1));
        const OrderModel part = *runTask(db->tickets().createNewOrder(cart, 2));

        QVERIFY(part.id->startsWith("7"));  // this terminal's prefix, not the line's terminal 2
        QVERIFY(*part.id != "L");
        QCOMPARE(part.count, 2.0);
        QCOMPARE(part.refund, std::optional<qint64>(0));
        const OrderObject divided = line(*part.id);
        QCOMPARE(divided.ticketId, QString("T1"));
        QCOMPARE(divided.terminalId, qint64(2));
        QCOMPARE(divided.kotPrint, qint64(1));  // printed units are not printed again
        QCOMPARE(divided.voidItem, qint64(0));
        QCOMPARE(divided.paidcount, qint64(0));
        QCOMPARE(divided.isSync, qint64(0));
        QCOMPARE(divided.editedTerminal, qint64(7));
        QCOMPARE(divided.updateAt, qint64(1'800'000'000'000));
        QCOMPARE(line("L").isSync, qint64(0));
        QVERIFY(line("L").transId != "old");

        const auto kept = modifiersOf("L");
        QCOMPARE(kept.size(), size_t(3));
        QCOMPARE(kept[0].ordermodifierId, QString("m0"));
        QCOMPARE(kept[0].modifierCount, qint64(1));
        QCOMPARE(kept[1].modifierCount, qint64(1));
        QVERIFY(Money::equal(kept[1].price, 0.3));
        QCOMPARE(kept[2].modifierCount, qint64(1));
        const auto moved = modifiersOf(*part.id);
        QCOMPARE(moved.size(), size_t(3));
        QSet<QString> keys{*part.id};
        for (const auto &m : moved) keys.insert(m.ordermodifierId);
        QCOMPARE(keys.size(), 4);  // same millisecond, four distinct keys
        QCOMPARE(moved[0].modifierCount, qint64(2));
        QCOMPARE(moved[0].price, 0.5);
        QCOMPARE(moved[1].modifierCount, qint64(1));
        QVERIFY(Money::equal(moved[1].price, 0.6));
        QCOMPARE(moved[2].modifierCount, qint64(1));  // both parts keep the instruction
        QCOMPARE(moved[0].userId, qint64(11));
        QCOMPARE(moved[0].isSync, qint64(0));
        QCOMPARE(part.modifiers.size(), 3);
        QCOMPARE(part.modifiers[0].quantity, qint64(2));
        QCOMPARE(part.modifiers[0].ordermodifierId, std::optional<QString>(moved[0].ordermodifierId));

        QTRY_COMPARE(relay->frames.size(), 7);  // 2 lines, 2 + 3 modifiers (the free one stays as it was)
    }

    void divisionOfALineNotStoredWritesNothing()
    {
        OrderModel cart;
        cart.count = 2;
        QVERIFY(!runTask(db->tickets().createNewOrder(cart, 1)));  // a null id looks for "0"
        cart.id = "nope";
        runTask(db->tickets().createNewOrderUpdate(cart, 1));
        QCOMPARE(testBoxes(db).orders->count(), qint64(0));
        QCOMPARE(testBoxes(db).orderModifier->count(), qint64(0));
    }

    void kitchenMarksSkipLinesNotStored()
    {
        storeLine("T1", "a", 1);
        storeLine("T1", "c", 1);
        for (const char *id : {"a", "c"}) {
            OrderObject o = line(id);
            o.kotPrint = 0;
            testBoxes(db).orders->put(o);
        }
        OrderModel a, b, c;
        a.id = "a";
        b.id = "b";
        c.id = "c";
        Clock::setFixedMs(1'800'000'000'000);
        runTask(db->tickets().setOrderPrinted({a, b, c}));
        for (const char *id : {"a", "c"}) {
            const OrderObject o = line(id);
            QCOMPARE(o.kotPrint, qint64(1));
            QCOMPARE(o.isSync, qint64(0));
            QVERIFY(o.transId != "old");
            QCOMPARE(o.editedTerminal, qint64(7));
            QCOMPARE(o.updateAt, qint64(1'800'000'000'000));
            QCOMPARE(o.productCount, 1.0);
        }
        QCOMPARE(testBoxes(db).orders->count(), qint64(2));
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(2));
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll()) {
            QCOMPARE(row.associatedArea, QString("OrderModel"));
            QCOMPARE(row.metaData, QString("{\"method\":\"setOrderPrinted\"}"));
        }
        QTRY_COMPARE(relay->frames.size(), 2);
        QCOMPARE(relay->frames[0].first, QString("ORDER"));
    }

    void movedLineKeepsItsKeyAndModifiers()
    {
        storeLine("T1", "a", 2);
        storeModifier("a", "m0", 5, 2, 0.5);
        runTask(db->tickets().changeOrder("a", "T2"));
        runTask(db->tickets().changeOrder("nope", "T2"));
        const OrderObject moved = line("a");
        QCOMPARE(moved.ticketId, QString("T2"));
        QCOMPARE(moved.isSync, qint64(0));
        QCOMPARE(moved.productCount, 2.0);
        QCOMPARE(modifiersOf("a").size(), size_t(1));
        QCOMPARE(testBoxes(db).orders->count(), qint64(1));
        QTRY_COMPARE(relay->frames.size(), 1);
    }

    void ticketWrites()
    {
        TicketsObject t;
        t.ticketId = "T5";
        t.isSync = 1;
        t.shortId = "#4";
        runTask(db->tickets().addTicket(t));
        QCOMPARE(reloads->tables, 1);
        auto stored = *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T5")).build().findFirst();
        QCOMPARE(stored.shortId, std::optional<QString>("#4"));
        QVERIFY(fails(db->tickets().addTicket(stored)));  // insert only: its object id is taken
        stored.tableId = 3;
        runTask(db->tickets().updateticketSingle(stored));
        stored = *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T5")).build().findFirst();
        QCOMPARE(stored.tableId, std::optional<qint64>(3));
        QCOMPARE(stored.isSync, std::optional<qint64>(1));  // no marks of its own
        QCOMPARE(reloads->tables, 1);
        QTRY_COMPARE(relay->frames.size(), 1);  // only addTicket relays
        QCOMPARE(relay->frames[0].first, QString("TICKET"));
    }

    void localShortIdsCountPerDay()
    {
        const qint64 noon = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
        Clock::setFixedMs(noon);
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#1"));
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#2"));
        Clock::setFixedMs(noon + 24 * 3600 * 1000);
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#1"));
        // On a LAN but with the link down: this terminal's own number.
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("terminal_short_code", "T"));
        auto *head = static_cast<FakeHead *>(Get::put<ShortIdExchange>(new FakeHead));
        head->connected = false;
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#T2"));
        QVERIFY(relay->frames.isEmpty());
    }

    // The day's count is written behind a new ticket; after a crash that lost
    // it, opening the store raises it to the highest number given today.
    void dayCountRecoversFromTodaysTickets()
    {
        const qint64 noon = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
        Clock::setFixedMs(noon);
        runTask(Pref::setPref("terminal_short_code", "K"));
        auto ticket = [this](const char *id, qint64 terminal, qint64 at, const char *shortId) {
            TicketsObject t;
            t.ticketId = id;
            t.terminalId = terminal;
            t.createAt = at;
            t.shortId = QString(shortId);
            testBoxes(db).tickets->put(t);
        };
        ticket("a", 7, noon - 3600'000, "#K5");
        ticket("b", 7, noon - 13 * 3600'000, "#K9");  // yesterday
        ticket("c", 8, noon, "#K12");                 // another terminal
        ticket("d", 7, noon, "#Q20");                 // another code (the cluster head's)
        ticket("e", 7, noon, "#Kx");
        db.reset();
        db = openGateway(*env);
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#K6"));
        // A count already ahead is kept.
        db.reset();
        db = openGateway(*env);
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#K7"));
    }

    void clusterHeadAnswersEachRequestOnItsOwn()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        Timing::setScale(0.2);  // room for the answers before the wait runs out
        auto *head = static_cast<FakeHead *>(Get::put<ShortIdExchange>(new FakeHead));
        std::optional<QString> first, second;
        const auto ask = [](DatabaseController *d, std::optional<QString> *out) -> QCoro::Task<void> {
            *out = co_await d->tickets().getShortId();
        };
        Clock::setFixedMs(1'800'000'000'000);  // both asked in one millisecond
        auto t1 = ask(db.get(), &first);
        auto t2 = ask(db.get(), &second);
        QCOMPARE(relay->frames.size(), 2);
        qint64 keys[2];
        for (int i : {0, 1}) {
            QCOMPARE(relay->frames[i].first, QString("GET_ME_SHORT_ID"));
            const auto &k = relay->frames[i].second["RequestedAt"];
            QVERIFY(k.is_number_integer());
            keys[i] = k.get<qint64>();
            QVERIFY(keys[i] < (qint64(1) << 53));
        }
        QVERIFY(keys[0] != keys[1]);
        head->answer(12345, "#99");  // someone else's request
        head->answer(keys[1], "#7");
        QTRY_COMPARE(second, std::optional<QString>("#7"));
        QVERIFY(!first);
        head->answer(keys[0], "#8");
        QTRY_COMPARE(first, std::optional<QString>("#8"));
        runTask(std::move(t1));
        runTask(std::move(t2));
        QVERIFY(head->pending.isEmpty());
    }

    void clusterHeadSilentFallsBackAfterTheWait()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("terminal_short_code", "T"));
        auto *head = static_cast<FakeHead *>(Get::put<ShortIdExchange>(new FakeHead));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#T1"));
        QVERIFY(waited.elapsed() >= 3000 * 0.02 - 1);  // the 3 s wait, scaled
        QCOMPARE(relay->frames.size(), 1);
        QVERIFY(head->pending.isEmpty());
        head->answer(relay->frames[0].second["RequestedAt"].get<qint64>(), "#5");  // too late: ignored
        QCOMPARE(runTask(db->tickets().getShortId()), QString("#T2"));
    }

    // A gateway closed while it waits for the head ends the wait there and
    // then: no frame is left for a timer that may never fire.
    void aGatewayClosedWhileItWaitsForTheHeadEndsTheWait()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        Timing::setScale(1);  // the full 3 s: the gateway goes well within them
        auto *head = static_cast<FakeHead *>(Get::put<ShortIdExchange>(new FakeHead));
        auto pending = db->tickets().getShortId();
        QCOMPARE(head->pending.size(), 1);
        db.reset();
        QVERIFY(head->pending.isEmpty());  // given up on at once, not after the wait
        QTRY_VERIFY(pending.isReady());    // its own number, from the settings file
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLines)
#include "tst_database_lines.moc"
