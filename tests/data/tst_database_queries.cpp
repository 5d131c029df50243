#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "shell/Pref.h"

#include <QTest>

// Combo, promotion, price and ticket-list queries over a real store.
class TestDatabaseQueries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    void exclude(exclusionKeys kind, qint64 id, qint64 isDelete = 0)
    {
        DataExlusionObject e;
        e.type = exclusionKeyName(kind);
        e.excludedId = id;
        e.isDelete = isDelete;
        testBoxes(db).dataExlusionObject->put(e);
    }
    void combo(qint64 id, const QString &name, std::optional<qint64> category, qint64 active, qint64 deleted = 0)
    {
        ComboObject c;
        c.comboId = id;
        c.comboName = name;
        c.combo_cat_id = category;
        c.isActive = active;
        c.isDelete = deleted;
        testBoxes(db).comboCore->put(c);
    }
    void product(qint64 id, qint64 deleted, qint64 hidden)
    {
        ProductObject p;
        p.id = id;
        p.name = "P" + QString::number(id);
        p.isDelete = deleted;
        p.isHidden = hidden;
        testBoxes(db).products->put(p);
    }
    TicketsObject ticket(const QString &id, const QString &status, qint64 createAt = 0,
                         std::optional<qint64> payAt = std::nullopt, const QString &type = "DINE_IN")
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.createAt = createAt;
        t.payAt = payAt;
        t.ticketType = type;
        return t;
    }
    // c1 "Émile" (and "Emile" in the e-mail), c2 with a telephone, c3 deleted.
    void storeCustomers()
    {
        auto customer = [](const QString &id, const QString &name, const QString &email, const QString &tel,
                           qint64 deleted) {
            CustomerObject c;
            c.customerId = id;
            c.name = name;
            c.email = email;
            c.tel = tel;
            c.isDelete = deleted;
            return c;
        };
        testBoxes(db).customer->putMany(std::vector<CustomerObject>{customer("c1", "Émile", "emile@example.org", "", 0),
                                                          customer("c2", "Ann", "", "0412 555", 0),
                                                          customer("c3", "gone", "", "", 1)});
    }
    static QStringList ticketIds(const std::vector<TicketsObject> &ts)
    {
        QStringList out;
        for (const TicketsObject &t : ts) out << t.ticketId;
        return out;
    }
    template <class T, class F>
    static QList<qint64> idsOf(const std::vector<T> &rows, F id)
    {
        QList<qint64> out;
        for (const T &r : rows) out << id(r);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void comboPanelFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("category");  // 0: none
        QTest::addColumn<bool>("isHidden");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("spaces are no text") << "   " << qint64(0) << false << QList<qint64>{1, 2, 3};
        QTest::newRow("no text, no category, active only") << "" << qint64(0) << true << QList<qint64>{1, 3};
        QTest::newRow("category keeps inactive") << "" << qint64(5) << true << QList<qint64>{1, 2};
        QTest::newRow("text and category, any case") << " BURGER " << qint64(5) << true << QList<qint64>{1, 2};
        QTest::newRow("text alone, any case") << "meal" << qint64(0) << true << QList<qint64>{1, 3};
        QTest::newRow("text is literal") << "%" << qint64(0) << false << QList<qint64>{};
    }
    void comboPanelFilter()
    {
        QFETCH(QString, text);
        QFETCH(qint64, category);
        QFETCH(bool, isHidden);
        QFETCH(QList<qint64>, expected);
        combo(1, "Burger Meal", 5, 1);
        combo(2, "burger deal", 5, 0);
        combo(3, "Pizza Meal", 6, 1);
        combo(4, "Burger Meal old", 5, 1, 1);  // soft-deleted
        combo(6, "Burger Meal excluded", 5, 1);
        exclude(exclusionKeys::COMBOS, 6);
        exclude(exclusionKeys::COMBOS, 2, 1);  // a deleted exclusion excludes nothing
        const auto found = db->menu().getComboCoreFilteredWithCategory(
            text, category ? std::optional<qint64>(category) : std::nullopt, isHidden);
        QCOMPARE(idsOf(found, [](const ComboObject &c) { return c.comboId; }), expected);
    }

    void comboGroupProducts_data()
    {
        QTest::addColumn<bool>("useDeleteComboItems");
        QTest::addColumn<QList<qint64>>("all");
        QTest::addColumn<QList<qint64>>("excludeHidden");
        // Products: 10 live, 11 soft-deleted, 12 hidden, 13 not stored, 14 excluded.
        QTest::newRow("hidden listed by default") << true << QList<qint64>{10, 12, 13, 14} << QList<qint64>{10, 12, 13};
        QTest::newRow("hidden dropped when off") << false << QList<qint64>{10, 12, 13, 14} << QList<qint64>{10, 13};
    }
    void comboGroupProducts()
    {
        QFETCH(bool, useDeleteComboItems);
        QFETCH(QList<qint64>, all);
        QFETCH(QList<qint64>, excludeHidden);
        runTask(Pref::setPrefBool("use_delete_combo_items", useDeleteComboItems));
        product(10, 0, 0);
        product(11, 1, 0);
        product(12, 0, 1);
        product(14, 0, 0);
        exclude(exclusionKeys::PRODUCT, 14);
        for (qint64 p : {10, 11, 12, 13, 14}) {
            ComboGroupProductObject g;
            g.productId = p;
            g.groupId = 7;
            testBoxes(db).comboGroupProduct->put(g);
        }
        ComboGroupProductObject other;  // another group, and a deleted row
        other.productId = 10;
        other.groupId = 8;
        testBoxes(db).comboGroupProduct->put(other);
        other.id = 0;
        other.groupId = 7;
        other.isDelete = 1;
        testBoxes(db).comboGroupProduct->put(other);
        const auto productOf = [](const ComboGroupProductObject &g) { return g.productId; };
        QCOMPARE(idsOf(db->menu().groupProductCategoryObjects(7), productOf), all);
        QCOMPARE(idsOf(db->menu().groupProductCategoryObjectsExcludeHidden(7), productOf), excludeHidden);
    }

    void lookupsWithMissingRows()
    {
        combo(1, "Gone", 5, 1, 1);
        QVERIFY(!db->menu().getcomboById(1));
        QVERIFY(!db->menu().getcomboById(2));
        ComboGroupObject group;
        group.id = 3;
        group.comboId = 1;
        // The kiosk's choice still finds its combo when it was deleted meanwhile.
        QCOMPARE(db->menu().findFirstComboCore({group})->comboId, qint64(1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, db->menu().findFirstComboCore({}));
        QVERIFY(!runTask(db->menu().getComboCategorybyCategoryId(3)));

        PromotionsObject live, inactive, gone;
        live.id = 1;
        inactive.id = 2;
        inactive.isInactive = 1;
        gone.id = 3;
        gone.isDelete = 1;
        testBoxes(db).promotions->putMany(std::vector<PromotionsObject>{live, inactive, gone});
        QCOMPARE(idsOf(db->menu().promoCore({1, 2, 3, 4}), [](const PromotionsObject &p) { return p.id; }),
                 QList<qint64>{1});
        QVERIFY(!db->menu().promoCoreSingle(std::nullopt));
        QCOMPARE(db->menu().promoCoreSingle(QString("3"))->id, qint64(3));  // no live test for a single one
        QVERIFY(!db->menu().promoCoreSingle(QString("9")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, db->menu().promoCoreSingle(QString("3a")));

        ProductPriceTagObject price;
        price.pricetagsId = 4;
        price.productId = 10;
        price.price = 2.5;
        testBoxes(db).productPriceTag->put(price);
        QCOMPARE(db->menu().getProductPriceTagByTagIdSingle(4, 10)->price, 2.5);
        QVERIFY(!db->menu().getProductPriceTagByTagIdSingle(4, 11));
        QVERIFY(!runTask(db->menu().getProductPriceTagByTagIdAndProductId(5, 10)));
        QCOMPARE(runTask(db->menu().getProductPriceTagByTagId(4)).size(), size_t(1));
        QVERIFY(!db->menu().getSinglePriceTag(4));

        SurchargeObject manual, automatic, excluded;
        manual.id = 1;
        manual.isAutomatic = 0;
        manual.isDelete = 0;
        automatic = manual;
        automatic.id = 2;
        automatic.isAutomatic = 1;
        excluded = manual;
        excluded.id = 3;
        testBoxes(db).surchargeBox->putMany(std::vector<SurchargeObject>{manual, automatic, excluded});
        exclude(exclusionKeys::SURCHARGE, 3);
        QCOMPARE(idsOf(db->menu().getSurchargesOther(), [](const SurchargeObject &s) { return s.id; }), QList<qint64>{1});

        MembershipModel m;
        m.id = 5;
        m.isDelete = 1;
        testBoxes(db).membership->put(m);
        QCOMPARE(db->menu().getAllMembership().size(), size_t(1));
    }

    void openTicketsNewestKept()
    {
        // Opened in id order: the newest have the highest ids.
        std::vector<TicketsObject> ts;
        for (int i = 0; i < 101; ++i) ts.push_back(ticket("T" + QString::number(i), i % 2 ? "HOLD" : "UNPAID", 1000 + i));
        ts.push_back(ticket("PAID1", "PAID", 5000));
        testBoxes(db).tickets->putMany(ts);
        const auto open = db->tickets().getAllUnpaidTickets();
        QCOMPARE(open.size(), size_t(100));
        QCOMPARE(open.front().ticketId, QString("T100"));
        QCOMPARE(open.back().ticketId, QString("T1"));
        QVERIFY(!ticketIds(open).contains("T0"));
    }

    void openTicketsOfTypeLatestKeptOldestFirst()
    {
        std::vector<TicketsObject> ts;
        for (int i = 0; i < 101; ++i)
            ts.push_back(ticket("K" + QString::number(i), "UNPAID", 0, 2000 + i, "KIOSK"));
        ts.push_back(ticket("D1", "UNPAID", 0, 9000, "DINE_IN"));
        testBoxes(db).tickets->putMany(ts);
        const auto open = db->tickets().getAllUnpaidTicketsType("KIOSK");
        QCOMPARE(open.size(), size_t(100));
        QCOMPARE(open.front().ticketId, QString("K1"));
        QCOMPARE(open.back().ticketId, QString("K100"));
    }

    void newOnlineTicketsLeaveTheCallersList()
    {
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(1000);
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(2000);
        std::vector<TicketsObject> ts{
            ticket("A", "UNPAID", 1000, 0, "online_delivery"),  // at the window's start
            ticket("B", "UNPAID", 1500, 0, "dining"),            // its type was taken out
            ticket("C", "UNPAID", 2000, 0, "ONLINE_ORDER_NEW"),  // empty state is new; the end counts
            ticket("D", "UNPAID", 1500, 0, "Uber Eats"),         // in the kitchen already
            ticket("E", "UNPAID", 2001, 0, "online_delivery"),   // after the window
            ticket("F", "UNPAID", 1500, 0, "COUNTER"),
        };
        ts[2].order_state = QString();
        ts[3].order_state = QString("ready");
        testBoxes(db).tickets->putMany(ts);
        const QStringList types{"dining", "COUNTER"};
        const auto found = runTask(db->tickets().getAcceptedTicketsByStatusNull(end, start, types));
        QCOMPARE(ticketIds(found), (QStringList{"A", "C", "F"}));
        QCOMPARE(types, (QStringList{"dining", "COUNTER"}));
    }

    void paidList_data()
    {
        QTest::addColumn<bool>("voided");
        QTest::addColumn<bool>("refunded");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("ticketText");
        QTest::addColumn<QString>("customerText");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no flag, nothing") << false << false << false << "" << "" << QStringList{};
        QTest::newRow("paid brings pay-later, newest first") << false << false << true << "" << "" << QStringList{"L", "P"};
        QTest::newRow("void and refund") << true << true << false << "" << "" << QStringList{"R", "V"};
        QTest::newRow("ticket text is case-sensitive") << true << true << true << "p" << "" << QStringList{};
        QTest::newRow("ticket text") << true << true << true << "R" << "" << QStringList{"R"};
        QTest::newRow("customer by name, any case") << true << true << true << "" << "émile" << QStringList{"L", "P"};
        QTest::newRow("customer by telephone") << true << true << true << "" << "0412" << QStringList{"V"};
        QTest::newRow("deleted customer matches nothing") << true << true << true << "" << "gone" << QStringList{};
        QTest::newRow("no customer matches") << true << true << true << "" << "nobody" << QStringList{};
    }
    void paidList()
    {
        QFETCH(bool, voided);
        QFETCH(bool, refunded);
        QFETCH(bool, paid);
        QFETCH(QString, ticketText);
        QFETCH(QString, customerText);
        QFETCH(QStringList, expected);
        storeCustomers();
        std::vector<TicketsObject> ts{ticket("P", "PAID", 0, 100),    ticket("V", "VOID", 0, 150),
                                      ticket("L", "LATER", 0, 200),   ticket("R", "REFUND", 0, 300),
                                      ticket("U", "UNPAID", 0, 250),  ticket("OLD", "PAID", 0, 99)};
        ts[0].customerId = ts[2].customerId = QString("c1");
        ts[1].customerId = QString("c2");
        ts[3].customerId = QString("c3");
        testBoxes(db).tickets->putMany(ts);
        const auto found = runTask(db->tickets().getAllPaidTickets(QDateTime::fromMSecsSinceEpoch(100),
                                                         QDateTime::fromMSecsSinceEpoch(300), customerText, ticketText,
                                                         voided, refunded, paid));
        QCOMPARE(ticketIds(found), expected);
    }

    void payLaterByCustomer()
    {
        storeCustomers();
        std::vector<TicketsObject> ts{ticket("L2", "LATER", 0, 300), ticket("L1", "LATER", 0, 100),
                                      ticket("P", "PAID", 0, 200), ticket("L3", "LATER", 0, 200)};
        ts[0].customerId = ts[1].customerId = ts[2].customerId = QString("c1");
        ts[3].customerId = QString("c2");
        testBoxes(db).tickets->putMany(ts);
        QCOMPARE(ticketIds(runTask(db->tickets().getLaterTicketsByCustomers("EMILE"))), (QStringList{"L1", "L2"}));
        QCOMPARE(ticketIds(runTask(db->tickets().getLaterTickets(QDateTime::fromMSecsSinceEpoch(100),
                                                       QDateTime::fromMSecsSinceEpoch(250), "émile"))),
                 QStringList{"L1"});
        QVERIFY(runTask(db->tickets().getLaterTicketsByCustomers("nobody")).empty());
    }

    void reuploadSourceAtOrAfterTheTime()
    {
        const qint64 t = 5000;
        for (qint64 at : {t - 1, t, t + 1}) {
            const QString k = QString::number(at);
            TicketsObject tk = ticket("T" + k, "PAID");
            tk.updateAt = at;
            testBoxes(db).tickets->put(tk);
            OrderObject o;
            o.orderId = "O" + k;
            o.updateAt = at;
            testBoxes(db).orders->put(o);
            OrderModifierObject m;
            m.ordermodifierId = "M" + k;
            m.createAt = at;
            testBoxes(db).orderModifier->put(m);
            PaymentRecordObject r;
            r.recordId = "R" + k;
            r.date = at;
            testBoxes(db).paymentRecord->put(r);
            CustomerObject c;
            c.customerId = "C" + k;
            c.updateAt = at;
            testBoxes(db).customer->put(c);
        }
        const auto since = db->tickets().getAllData(t);
        QCOMPARE(since.alltickets.size(), size_t(2));
        QCOMPARE(since.alltickets.front().ticketId, QString("T5000"));
        QCOMPARE(since.allOrderObects.size(), size_t(2));
        QCOMPARE(since.allOrderObects.front().orderId, QString("O5000"));  // the line at that millisecond too
        QCOMPARE(since.allOrderModifier.size(), size_t(2));
        QCOMPARE(since.allPaymentRecords.size(), size_t(2));
        QCOMPARE(since.allCustomers.size(), size_t(2));
        const auto all = db->tickets().getAllData(std::nullopt);
        QCOMPARE(all.alltickets.size(), size_t(3));
        QCOMPARE(all.allOrderObects.size(), size_t(3));
        QCOMPARE(all.allCustomers.size(), size_t(3));
    }

    void paymentWindowIncludesBothEnds()
    {
        for (qint64 at : {99, 100, 200, 201}) {
            PaymentRecordObject r;
            r.recordId = "R" + QString::number(at);
            r.date = at;
            testBoxes(db).paymentRecord->put(r);
        }
        const auto found = runTask(
            db->tickets().getPaymentRecords(QDateTime::fromMSecsSinceEpoch(200), QDateTime::fromMSecsSinceEpoch(100)));
        QCOMPARE(idsOf(found, [](const PaymentRecordObject &r) { return *r.date; }), (QList<qint64>{100, 200}));
    }

    void tableSideTicketsOfThisTerminal_data()
    {
        QTest::addColumn<QString>("terminal");  // empty: not set
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("not set") << "" << QStringList{};
        QTest::newRow("terminal 1 prints none") << "1" << QStringList{};
        QTest::newRow("terminal 4") << "4" << QStringList{"4TAB1"};
    }
    void tableSideTicketsOfThisTerminal()
    {
        QFETCH(QString, terminal);
        QFETCH(QStringList, expected);
        if (!terminal.isEmpty()) runTask(Pref::setPref("TERMINAL_ID", terminal));
        std::vector<TicketsObject> ts{ticket("4TAB1", "UNPAID"), ticket("4TAB2", "PAID"), ticket("4tab3", "UNPAID"),
                                      ticket("5TAB4", "UNPAID"), ticket("1TAB5", "UNPAID")};
        for (auto &t : ts) t.terminalId = t.ticketId.left(1).toLongLong();
        testBoxes(db).tickets->putMany(ts);
        QCOMPARE(ticketIds(runTask(db->tickets().getTableSideTickets())), expected);
    }

    void lastTicketIsTheHighestId()
    {
        QVERIFY(!db->tickets().getlastTicket());
        testBoxes(db).tickets->putMany(std::vector<TicketsObject>{ticket("A", "PAID", 9), ticket("B", "VOID", 1)});
        QCOMPARE(db->tickets().getlastTicket()->ticketId, QString("B"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseQueries)
#include "tst_database_queries.moc"
