#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "cart/CartAsks.h"
#include "catalogue/ProductObject.h"
#include "payment/PaymentAsks.h"
#include "sales/CustomerObject.h"
#include "sales/MembershipModel.h"
#include "shell/ChoiceAsks.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"

// Discounts, price changes and voids on the payment screen, and membership
// discounts, against the real store with scripted dialogs and PIN gate.
class TestPaymentDiscounts : public QObject {
    Q_OBJECT
    PaymentFixture f;

    struct ScriptedLockScreen : LockScreenOpener {
        bool answer = true;
        bool hold = false;  // keeps the PIN pad open
        QStringList asked;
        QCoro::Task<QVariant> open(LockScreenRequest request) override
        {
            asked << request.permission.value_or(QString());
            while (hold) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
            co_return QVariant(answer);
        }
    };
    ScriptedLockScreen *lock() const { return static_cast<ScriptedLockScreen *>(Get::find<LockScreenOpener>()); }

    // A line of `product` (stored with `category`) on "T1".
    QString line(double rate, double count, qint64 product, std::optional<qint64> category = std::nullopt,
        std::optional<QString> combo = std::nullopt)
    {
        ProductObject p;
        p.id = product;
        p.categoryId = category;
        return f.storeProductLine("T1", rate, count, p, combo);
    }
    OrderObject stored(const QString &orderId) const { return f.lineNow(orderId); }
    std::unique_ptr<PaymentScreenState> screen()
    {
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }
    const OrderModel &shown(PaymentScreenState &s, const QString &orderId) const
    {
        for (const OrderModel &l : s.lines)
            if (l.id == orderId) return l;
        qFatal("line %s not on the screen", qPrintable(orderId));
    }
    static DiscountAnswer discountAnswer(const QString &percent, const QString &meta = "{}", const QString &reason = "why")
    {
        return DiscountAnswer{percent, reason, nlohmann::ordered_json::parse(meta.toStdString())};
    }

    double stored_(const QString &id) const { return stored(id).rateOfDiscount; }
    void storeMember(const Json &rules, qint64 tier = 4)
    {
        MembershipModel m = MembershipModel::fromJson(Json{{"id", 4}, {"name", "Gold"}, {"discount_meta", rules}});
        testBoxes(f.db).membership->put(m);
        CustomerObject c;
        c.customerId = "c1";
        c.name = "Ann";
        c.membershipType = tier;
        testBoxes(f.db).customer->put(c);
        TicketsObject t = f.ticketNow("T1");
        t.customerId = "c1";
        testBoxes(f.db).tickets->put(t);
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Get::put<LockScreenOpener>(new ScriptedLockScreen());
        f.storeTicket("T1");
    }
    void cleanup() { f.close(); }

    // The ticket's percent: a number in 0..100 is taken, above 100 refused, below 0 entered as 0.
    void ticketDiscount_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("due");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10 %") << "10" << 10.0 << 27.0 << false;
        QTest::newRow("150 % refused") << "150" << 0.0 << 30.0 << true;
        QTest::newRow("-5 as 0") << "-5" << 0.0 << 30.0 << false;
        QTest::newRow("no number as 0") << "x" << 0.0 << 30.0 << false;
    }
    void ticketDiscount()
    {
        QFETCH(QString, percent);
        QFETCH(double, stored);
        QFETCH(double, due);
        QFETCH(bool, refused);
        const QString a = line(10, 1, 1), b = line(20, 1, 2);
        auto s = screen();
        f.dialogs->answer<DiscountAsk>(discountAnswer(percent));
        QVERIFY(runTask(s->discountClicked()));
        QCOMPARE(lock()->asked, QStringList{"Discount"});
        QCOMPARE(f.ticketNow("T1").discount, stored);
        QCOMPARE(s->discount, stored);
        QCOMPARE(Money::toCents(s->amountDue()), Money::toCents(due));
        QCOMPARE(f.dialogTexts().contains("Discount can't be greater than order value"), refused);
        QCOMPARE(stored_(a), 0.0);
        QCOMPARE(stored_(b), 0.0);
        if (!refused) QCOMPARE(f.ticketNow("T1").discountReason, std::optional<QString>("why"));
    }

    void ticketDiscountGatedAndDismissed()
    {
        line(10, 1, 1);
        auto s = screen();
        lock()->answer = false;
        QVERIFY(!runTask(s->discountClicked()));
        QVERIFY(f.dialogs->asked.empty());
        lock()->answer = true;
        runTask(s->discountClicked());  // the dialog closed without an answer
        QCOMPARE(f.ticketNow("T1").discount, 0.0);
        QVERIFY(!s->moneyBusy());
    }

    // With lines selected the percent goes to those lines; the ticket keeps its own.
    void selectedLines()
    {
        const QString a = line(10, 1, 1), b = line(20, 1, 2), c = line(30, 1, 3);
        auto s = screen();
        s->selectOrder(shown(*s, a));
        s->selectOrder(shown(*s, c));
        f.dialogs->answer<DiscountAsk>(discountAnswer("10"));
        runTask(s->discountClicked());
        QCOMPARE(stored_(a), 10.0);
        QCOMPARE(stored_(b), 0.0);
        QCOMPARE(stored_(c), 10.0);
        QCOMPARE(f.ticketNow("T1").discount, 0.0);
        // Reloaded: 60 less 1 and 3.
        QCOMPARE(Money::toCents(s->subtotal), qint64(5600));
        QVERIFY(s->selection.empty());
    }

    // A preset names the products or categories whose lines take its percent.
    void preset_data()
    {
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QList<double>>("rates");
        QTest::newRow("product 7") << "{'type':'product','products':[7]}" << "25" << QList<double>{25, 0, 25};
        QTest::newRow("category 3") << "{'type':'category','category':[3]}" << "25" << QList<double>{0, 25, 0};
        QTest::newRow("product, 120 as 100") << "{'type':'product','products':[7]}" << "120" << QList<double>{100, 0, 100};
        QTest::newRow("product, no number") << "{'type':'product','products':[7]}" << "x" << QList<double>{0, 0, 0};
        QTest::newRow("unknown type") << "{'type':'other','products':[7]}" << "25" << QList<double>{0, 0, 0};
    }
    void preset()
    {
        QFETCH(QString, meta);
        QFETCH(QString, percent);
        QFETCH(QList<double>, rates);
        const QStringList ids{line(10, 1, 7, 1), line(20, 1, 8, 3), line(30, 2, 7, 1)};
        auto s = screen();
        f.dialogs->answer<DiscountAsk>(discountAnswer(percent, QString(meta).replace('\'', '"')));
        runTask(s->discountClicked());
        for (int i = 0; i < ids.size(); ++i) QCOMPARE(stored_(ids[i]), rates[i]);
        QCOMPARE(f.ticketNow("T1").discount, 0.0);
    }

    // A line's menu: the chosen action runs and the screen reloads; a dismissed menu does nothing.
    void lineDiscount_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("15") << "15" << 15.0 << "";
        QTest::newRow("-5 as 0") << "-5" << 0.0 << "";
        QTest::newRow("101 as 100") << "101" << 100.0 << "";
        QTest::newRow("no number") << "abc" << 5.0 << "Invalid Discount";
    }
    void lineDiscount()
    {
        QFETCH(QString, percent);
        QFETCH(double, stored);
        QFETCH(QString, message);
        const QString a = line(10, 2, 1);
        OrderObject o = this->stored(a);
        o.rateOfDiscount = 5;
        testBoxes(f.db).orders->put(o);
        auto s = screen();
        f.dialogs->answer<LineMenuAsk>(1);
        f.dialogs->answer<DiscountAsk>(discountAnswer(percent, "{}", "loyal"));
        runTask(s->moreOptionsLong(shown(*s, a)));
        QCOMPARE(stored_(a), stored);
        QCOMPARE(shown(*s, a).rateOfDiscount.value_or(0), stored);
        const DiscountAsk *asked = f.dialogs->lastOf<DiscountAsk>();
        QVERIFY(asked);
        QCOMPARE(asked->base, 20.0);
        QCOMPARE(asked->percent, 5.0);
        if (!message.isEmpty()) QVERIFY(f.dialogTexts().contains(message));
        else QCOMPARE(this->stored(a).discount_reason, std::optional<QString>("loyal"));
    }

    void dismissedMenuDoesNotReload()
    {
        const QString a = line(10, 1, 1);
        auto s = screen();
        OrderObject o = stored(a);
        o.tempRate = 99;  // changed behind the screen: a reload would show it
        testBoxes(f.db).orders->put(o);
        runTask(s->moreOptionsLong(shown(*s, a)));
        QCOMPARE(f.dialogs->asked.size(), size_t(1));
        QVERIFY(f.dialogs->asked[0].is<LineMenuAsk>());
        QCOMPARE(shown(*s, a).tempRate, 10.0);
        QVERIFY(lock()->asked.isEmpty());
        QVERIFY(!s->moneyBusy());
    }

    // A void: refused on a paid ticket before the PIN unless the setting allows it; any reason is taken.
    void voidLine_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<std::optional<QString>>("reason");  // none: cancelled
        QTest::addColumn<bool>("voided");
        using R = std::optional<QString>;
        QTest::newRow("paid, setting off") << 5.0 << false << R("x") << false;
        QTest::newRow("paid, setting on") << 5.0 << true << R("spilt") << true;
        QTest::newRow("empty reason") << 0.0 << false << R("") << true;
        QTest::newRow("cancelled") << 0.0 << false << R() << false;
    }
    void voidLine()
    {
        QFETCH(double, paid);
        QFETCH(bool, allowed);
        QFETCH(std::optional<QString>, reason);
        QFETCH(bool, voided);
        runTask(Pref::setPrefBool("ALLOW_VOID_IN_PAID_TICKET", allowed));
        TicketsObject t = f.ticketNow("T1");
        t.paid = paid;
        testBoxes(f.db).tickets->put(t);
        const QString a = line(10, 1, 1), b = line(10, 1, 2);
        auto s = screen();
        f.dialogs->answer<LineMenuAsk>(2);
        if (reason) f.dialogs->answer<VoidReasonAsk>(*reason);
        runTask(s->moreOptionsLong(shown(*s, a)));
        const bool refusedFirst = paid > 0 && !allowed;
        QCOMPARE(f.dialogTexts().contains("Sorry Paid Orders cant be void"), refusedFirst);
        QCOMPARE(lock()->asked, refusedFirst ? QStringList{} : QStringList{"Void Order"});
        QCOMPARE(stored(a).voidItem, qint64(voided ? 1 : 0));
        if (voided) {
            QCOMPARE(stored(a).voidReason, reason.value_or(QString()));
            QCOMPARE(stored(a).kotPrint, qint64(0));
            QCOMPARE(Money::toCents(s->subtotal), qint64(1000));
        }
        QCOMPARE(stored(b).voidItem, qint64(0));
    }

    void changePrice_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");  // none: closed
        QTest::addColumn<double>("price");
        using T = std::optional<QString>;
        QTest::newRow("7.5") << T("7.5") << 7.5;
        QTest::newRow("no number") << T("x") << 10.0;
        QTest::newRow("closed") << T() << 10.0;
    }
    void changePrice()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(double, price);
        const QString a = line(10, 2, 1);
        auto s = screen();
        f.dialogs->answer<LineMenuAsk>(3);
        if (typed) f.dialogs->answer<ChangePriceAsk>(*typed);
        runTask(s->moreOptionsLong(shown(*s, a)));
        QCOMPARE(lock()->asked, QStringList{"Change Price"});
        QCOMPARE(stored(a).tempRate, price);
        QCOMPARE(Money::toCents(s->subtotal), Money::toCents(price * 2));
    }

    // While one operation waits at the PIN pad a second is refused, not run.
    void oneOperationAtATime()
    {
        const QString a = line(20, 1, 1);
        storeMember(Json{{"cart_discount", "true"}, {"cart_discount_value", "10"}, {"max_discount_value_cart", "50"}});
        auto s = screen();
        lock()->hold = true;
        bool done = false;
        spawn([](PaymentScreenState *st, bool *flag) -> QCoro::Task<void> {
            co_await st->discountClicked();
            *flag = true;
        }(s.get(), &done), "test");
        QVERIFY(s->moneyBusy());
        f.dialogs->answer<ChoiceAsk>(1);
        runTask(s->membershipDiscounts());
        QVERIFY(f.dialogs->asked.empty());
        QCOMPARE(stored_(a), 0.0);
        lock()->hold = false;
        QTRY_VERIFY(done);
        QVERIFY(!s->moneyBusy());
    }

    // --- membership ---

    void membership_data()
    {
        QTest::addColumn<QString>("rules");  // JSON with single quotes
        QTest::addColumn<QList<double>>("rates");  // 2 x 20.00 cat 3, 1 x 80.00 cat 7 product 9, combo 10.00, 1 x 10.00 cat 5
        const QString cart = "{'cart_discount':'true','cart_discount_value':'10','max_discount_value_cart':'5'}";
        QTest::newRow("cart capped by 5") << cart << QList<double>{10, 6.25, 0, 10};
        const QString noMax = "{'cart_discount':'true','cart_discount_value':'10'}";
        QTest::newRow("no maximum") << noMax << QList<double>{0, 0, 0, 0};
        const QString cats = "{'category_discount':'true','categories':'3,7','cart_discount_value':'10','max_discount_value_cart':'100'}";
        QTest::newRow("categories 3,7") << cats << QList<double>{10, 10, 0, 0};
        const QString both = "{'cart_discount':'true','product_discount':'true','products':'9','cart_discount_value':'10','max_discount_value_cart':'100'}";
        QTest::newRow("cart over product") << both << QList<double>{10, 10, 0, 10};
        const QString product = "{'product_discount':'true','products':'9','cart_discount_value':'10','max_discount_value_cart':'100'}";
        QTest::newRow("product 9") << product << QList<double>{15, 10, 0, 0};
        const QString badId = "{'product_discount':'true','products':'9,x','cart_discount_value':'10'}";
        QTest::newRow("an id no number stores nothing") << badId << QList<double>{15, 0, 0, 0};
        const QString badCap = "{'cart_discount':'true','cart_discount_value':'10','max_discount_value_cart':'lots'}";
        QTest::newRow("a cap no number stores nothing") << badCap << QList<double>{15, 0, 0, 0};
        const QString tooMuch = "{'cart_discount':'true','cart_discount_value':'150','max_discount_value_cart':'1000'}";
        QTest::newRow("150 as 100") << tooMuch << QList<double>{100, 100, 0, 100};
    }
    void membership()
    {
        QFETCH(QString, rules);
        QFETCH(QList<double>, rates);
        const QStringList ids{line(20, 2, 1, 3), line(80, 1, 9, 7), line(10, 1, 2, 3, QString("5")), line(10, 1, 6, 5)};
        OrderObject manual = stored(ids[0]);
        manual.rateOfDiscount = 15;
        testBoxes(f.db).orders->put(manual);
        storeMember(Json::parse(QString(rules).replace('\'', '"').toStdString()));
        auto s = screen();
        f.dialogs->answer<ChoiceAsk>(1);  // "Proceed"
        runTask(s->membershipDiscounts());
        QCOMPARE(f.dialogs->asked[0].message,
            QString("Apply Gold membership  Discount.\nWould you like to use membership discount?"));
        QCOMPARE(f.dialogs->asked[0].as<ChoiceAsk>()->buttons, (QStringList{"Cancel", "Proceed"}));
        for (int i = 0; i < ids.size(); ++i) {
            QCOMPARE(stored_(ids[i]), rates[i]);
            QCOMPARE(shown(*s, ids[i]).rateOfDiscount.value_or(0), rates[i]);
        }
        QCOMPARE(f.ticketNow("T1").discount, 0.0);
        double expected = 0;
        for (const QString &id : ids) {
            const OrderObject o = stored(id);
            expected += o.tempRate * o.productCount * (1 - o.rateOfDiscount / 100);
        }
        QCOMPARE(Money::toCents(s->subtotal), Money::toCents(expected));
    }

    void membershipDoesNothing_data()
    {
        QTest::addColumn<qint64>("tier");
        QTest::addColumn<int>("answer");
        QTest::newRow("unknown membership") << qint64(99) << 1;
        QTest::newRow("Cancel") << qint64(4) << 0;
    }
    void membershipDoesNothing()
    {
        QFETCH(qint64, tier);
        QFETCH(int, answer);
        const QString a = line(20, 1, 1);
        storeMember(Json{{"cart_discount", "true"}, {"cart_discount_value", "10"}, {"max_discount_value_cart", "50"}}, tier);
        auto s = screen();
        f.dialogs->answer<ChoiceAsk>(answer);
        runTask(s->membershipDiscounts());
        QCOMPARE(f.dialogs->asked.size(), size_t(tier == 4 ? 1 : 0));
        QCOMPARE(stored_(a), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPaymentDiscounts)
#include "tst_payment_discounts.moc"
