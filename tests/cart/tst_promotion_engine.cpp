#include "CartTestSupport.h"
#include "data/MenuStore.h"

#include "cart/CartAsks.h"

#include <QCoro/QCoroSignal>
#include <QRegularExpression>

// The promotion engine on a real store: matching, the picker, the seven kinds
// and their line splits.
namespace {
struct Rule {
    Rule(qint64 product, qint64 quantity = 1, QString group = {}) : product(product), quantity(quantity), group(std::move(group)) {}
    qint64 product;  // 0: none
    qint64 quantity;
    QString group;  // productIds of a grouped discount
};
struct Promo {
    Promo(qint64 id = 1, QString type = {}, QString clause = {}, QList<Rule> rules = {}, qint64 isInactive = 0, qint64 isDelete = 0)
        : id(id), type(std::move(type)), clause(std::move(clause)), rules(std::move(rules)), isInactive(isInactive), isDelete(isDelete) {}
    qint64 id;
    QString type;
    QString clause;
    QList<Rule> rules;
    qint64 isInactive;
    qint64 isDelete;
};
using Promos = QList<Promo>;
}  // namespace
Q_DECLARE_METATYPE(Promos)

// Answers the picker only when told to, so that the cart can change while it is open.
class HeldPicker : public QObject, public DialogHost {
    Q_OBJECT
public:
    int opened = 0;
    std::optional<int> answer;
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        if (!asking.is<PromoPickerAsk>()) co_return std::any();
        ++opened;
        co_await qCoro(this, &HeldPicker::released);
        co_return answer ? std::any(*answer) : std::any();
    }
Q_SIGNALS:
    void released();
};

class TestPromotionEngine : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;
    std::unique_ptr<CartController> cart;

    void store(const Promos &promos)
    {
        qint64 ruleId = 1;
        for (const Promo &p : promos) {
            w->catalogue->promotion(p.id, p.type, p.clause, std::nullopt, p.isInactive, p.isDelete);
            for (const Rule &r : p.rules)
                w->catalogue->promotionRule(ruleId++, p.id, r.product ? std::optional<qint64>(r.product) : std::nullopt,
                    r.quantity, r.group.isEmpty() ? std::nullopt : std::optional<QString>(r.group));
        }
    }

    // "11*2@5" is product 11, count 2 at 5; "[Large]" a size, "!" a customer
    // reward line (free, 100 %). Products not stored are made up.
    CartController::Line append(const QString &spec)
    {
        static const QRegularExpression form(QStringLiteral(R"(^\s*(\d+)\*([\d.]+)@([\d.]+)(?:\[([^\]]*)\])?(!)?\s*$)"));
        const QRegularExpressionMatch m = form.match(spec);
        if (!m.hasMatch()) qFatal("bad line spec %s", qPrintable(spec));
        auto line = std::make_shared<OrderModel>();
        const qint64 productId = m.captured(1).toLongLong();
        line->menu = w->db->menu().getFoodById(productId).value_or(ProductObject{});
        line->menu.id = productId;
        line->count = m.captured(2).toDouble();
        line->tempRate = m.captured(3).toDouble();
        line->rateOfDiscount = 0.0;
        if (m.capturedLength(4) > 0) {
            line->size = m.captured(4);
            line->sizeId = 1;
        }
        if (m.capturedLength(5) > 0) {
            line->isFreeProduct = true;
            line->rateOfDiscount = 100.0;
        }
        line->id = QString::number(cart->lineCounter++);
        cart->unorderedList.append(line);
        return line;
    }

    static QString describe(const QList<CartController::Line> &lines)
    {
        QStringList out;
        for (const auto &l : lines) {
            QString text = QStringLiteral("%1*%2@%3").arg(l->menu.id).arg(l->count).arg(l->tempRate);
            if (l->size) text += QStringLiteral("[%1]").arg(*l->size);
            if (l->rateOfDiscount.value_or(0) != 0) text += QStringLiteral(" -") + QString::number(*l->rateOfDiscount, 'g', 6);
            if (l->promoId) text += QStringLiteral(" p") + *l->promoId;
            if (l->isFreeProduct) text += QStringLiteral(" reward");
            if (l->addedByPromotion) text += QStringLiteral(" added%1").arg(*l->addedByPromotion);
            out << text;
        }
        return out.join(QStringLiteral(", "));
    }

    QStringList offers() const
    {
        QStringList out;
        for (const PromoPickerAsk &r : w->dialogs->askedOf<PromoPickerAsk>()) out << r.buttons.join('/');
        return out;
    }

    QString totalSum() const { return utils::getTotalSum(values(cart->unorderedList), {}); }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<CartWorld>();
        const std::vector<std::pair<qint64, double>> products{{11, 5.0}, {12, 8.0}, {13, 4.0}, {14, 6.0}, {15, 3.0}, {16, 3.0}, {7, 2.5}};
        for (const auto &[id, price] : products) w->catalogue->product(id, price);
        cart = w->cart();
    }
    void cleanup()
    {
        cart.reset();
        w.reset();
    }

    void match_data()
    {
        QTest::addColumn<Promos>("promos");
        QTest::addColumn<QStringList>("steps");  // lines added before each match; the last one starts it
        QTest::addColumn<QString>("exclusions");  // null: not set
        QTest::addColumn<bool>("autoOff");
        QTest::addColumn<bool>("override");
        QTest::addColumn<QList<int>>("answers");  // the picked button per picker, -1: dismissed
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("total");

        const QString unset;
        using S = QStringList;
        using A = QList<int>;
        const Promo fixedXY{1, "FIXED_DISCOUNT", "2", {{11}, {12}}};
        const Promo fixedX{1, "FIXED_DISCOUNT", "2", {{11}}};
        const Promo groupSelect{1, "GROUP_SELECT_FIXED_PRICE", R"({"count": 3, "price": 7})", {{15}, {16}}};
        const Promo freeFor7{1, "COMBO_FREE", R"([{"productid": "7", "quantity": 1}])", {{11}}};
        const Promo grouped{1, "GROUPED_DISCOUNT", "3", {{0, 3, "11,12"}}};

        QTest::newRow("fixed 2 on X at 5 and Y at 8: 40 and 25 percent")
            << Promos{fixedXY} << S{"11*1@5, 12*1@8"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5 -40 p1, 12*1@8 -25 p1" << "9.00";
        QTest::newRow("rule for 2 of X on X*3: X*1 stays, a promoted X*2 at the end")
            << Promos{{1, "PERCENTAGE_DISCOUNT", "10", {{11, 2}}}} << S{"11*3@5, 12*1@8"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5, 12*1@8, 11*2@5 -10 p1" << "22.00";
        QTest::newRow("combo off 2 over sale prices 4 and 6: 20 percent each")
            << Promos{{1, "COMBO_OFF", "2", {{13}, {14}}}} << S{"13*1@4, 14*1@6"} << unset << false << false << A{0} << S{"Promo 1"}
            << "13*1@4 -20 p1, 14*1@6 -20 p1" << "8.00";
        QTest::newRow("grouped 3 over 11*2 at 5 and 12*2 at 4: 16.67 each")
            << Promos{grouped} << S{"11*2@5, 12*2@4"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*2@5 -16.67 p1, 12*2@4 -16.67 p1" << "15.00";
        QTest::newRow("group select 3 for 7 over X*1, Y*2 at 3: 7.00 together")
            << Promos{groupSelect} << S{"15*1@3, 16*2@3"} << unset << false << false << A{0} << S{"Promo 1"}
            << "15*1@3 -22.2222 p1, 16*2@3 -22.2222 p1" << "7.00";
        QTest::newRow("group select never reaching 3: X marked, Y split")
            << Promos{groupSelect} << S{"15*1@3, 16*3@3"} << unset << false << false << A{0} << S{"Promo 1"}
            << "15*1@3 p1, 16*2@3, 16*1@3 p1" << "12.00";
        QTest::newRow("group select is offered whatever the cart holds")
            << Promos{groupSelect} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5" << "5.00";
        QTest::newRow("combo free appends product 7 at 100 percent, marks X")
            << Promos{freeFor7} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5 p1, 7*1@2.5 -100 p1 added1" << "5.00";
        QTest::newRow("buy n get m free is the same step")
            << Promos{{1, "BUY_N_GET_M_FREE", R"([{"productid": "7", "quantity": 2}])", {{11, 2}}}} << S{"11*2@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*2@5 p1, 7*2@2.5 -100 p1 added1" << "10.00";
        QTest::newRow("another kind only marks")
            << Promos{{1, "LOYALTY_STAMP", "", {{11}}}} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5 p1" << "5.00";
        QTest::newRow("automatic promotions off: no picker")
            << Promos{fixedX} << S{"11*1@5"} << unset << true << false << A{0} << S{}
            << "11*1@5" << "5.00";
        QTest::newRow("automatic promotions off, override: applied")
            << Promos{fixedX} << S{"11*1@5"} << unset << true << true << A{0} << S{"Promo 1"}
            << "11*1@5 -40 p1" << "3.00";
        QTest::newRow("dismissed: nothing, the next change offers the same")
            << Promos{fixedX} << S{"11*1@5", "12*1@8"} << unset << false << false << A{-1, 0} << S{"Promo 1", "Promo 1"}
            << "11*1@5 -40 p1, 12*1@8" << "11.00";
        QTest::newRow("fixed on X, then percentage on Y: each keeps its own")
            << Promos{fixedX, {2, "PERCENTAGE_DISCOUNT", "10", {{12}}}} << S{"11*1@5", "12*1@8"} << unset << false << false << A{0, 0}
            << S{"Promo 1", "Promo 2"} << "11*1@5 -40 p1, 12*1@8 -10 p2" << "10.20";
        QTest::newRow("inactive and deleted promotions are not offered")
            << Promos{fixedX, {2, "FIXED_DISCOUNT", "1", {{11}}, 1, 0}, {3, "FIXED_DISCOUNT", "1", {{11}}, 0, 1}, {4, "PERCENTAGE_DISCOUNT", "5", {{11}}}}
            << S{"11*1@5"} << unset << false << false << A{1} << S{"Promo 1/Promo 4"} << "11*1@5 -5 p4" << "4.75";
        QTest::newRow("a rule's count above every line: not offered")
            << Promos{{1, "FIXED_DISCOUNT", "1", {{11, 2}}}} << S{"11*1@5, 11*1@5"} << unset << false << false << A{0} << S{}
            << "11*1@5, 11*1@5" << "10.00";
        QTest::newRow("zero base: rate 0, still marked")
            << Promos{fixedX} << S{"11*1@0"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@0 p1" << "0.00";
        QTest::newRow("clause not a number: nothing changes")
            << Promos{{1, "FIXED_DISCOUNT", "two", {{11}}}} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5" << "5.00";
        QTest::newRow("group select clause not an object: nothing changes")
            << Promos{{1, "GROUP_SELECT_FIXED_PRICE", "[3, 7]", {{15}}}} << S{"15*1@3"} << unset << false << false << A{0} << S{"Promo 1"}
            << "15*1@3" << "3.00";
        QTest::newRow("combo off with a rule product not stored: nothing changes")
            << Promos{{1, "COMBO_OFF", "2", {{13}, {98}}}} << S{"13*1@4, 98*1@6"} << unset << false << false << A{0} << S{"Promo 1"}
            << "13*1@4, 98*1@6" << "10.00";
        // Mended.
        QTest::newRow("10 off a 5.00 line: 100 percent, worth 0.00")
            << Promos{{1, "FIXED_DISCOUNT", "10", {{11}}}} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5 -100 p1" << "0.00";
        QTest::newRow("group price above the sale value: no negative rate")
            << Promos{{1, "GROUP_SELECT_FIXED_PRICE", R"({"count": 3, "price": 12})", {{15}, {16}}}} << S{"15*1@3, 16*2@3"} << unset << false << false << A{0} << S{"Promo 1"}
            << "15*1@3 p1, 16*2@3 p1" << "9.00";
        QTest::newRow("combo free with its second product missing: nothing changes")
            << Promos{{1, "COMBO_FREE", R"([{"productid": "7", "quantity": 1}, {"productid": "99", "quantity": 1}])", {{11}}}} << S{"11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5" << "5.00";
        QTest::newRow("exclusion Large stops Extra Large")
            << Promos{fixedX} << S{"11*1@5[Extra Large]"} << "Large" << false << false << A{0} << S{}
            << "11*1@5[Extra Large]" << "5.00";
        QTest::newRow("exclusion large stops Extra Large")
            << Promos{fixedX} << S{"11*1@5[Extra Large]"} << "large" << false << false << A{0} << S{}
            << "11*1@5[Extra Large]" << "5.00";
        QTest::newRow("exclusion large lets Small through")
            << Promos{fixedX} << S{"11*1@5[Small]"} << "large" << false << false << A{0} << S{"Promo 1"}
            << "11*1@5[Small] -40 p1" << "3.00";
        QTest::newRow("exclusions empty: a sized line starts no match")
            << Promos{fixedX} << S{"11*1@5[Small]"} << "" << false << false << A{0} << S{}
            << "11*1@5[Small]" << "5.00";
        QTest::newRow("exclusions unset: a sized line starts no match")
            << Promos{fixedX} << S{"11*1@5[Small]"} << unset << false << false << A{0} << S{}
            << "11*1@5[Small]" << "5.00";
        QTest::newRow("grouped, exclusion large: only a size named large is left out")
            << Promos{grouped} << S{"11*2@5, 12*1@4[Extra LARGE], 12*1@4[Large], 12*2@4"} << "large" << false << false << A{0} << S{"Promo 1"}
            << "11*2@5 -21.43 p1, 12*1@4[Extra LARGE] -21.43 p1, 12*1@4[Large], 12*2@4" << "23.00";
        QTest::newRow("grouped, exclusions empty: sized lines do not count toward the offer")
            << Promos{grouped} << S{"12*2@4[Small], 11*2@5"} << "" << false << false << A{0} << S{}
            << "12*2@4[Small], 11*2@5" << "18.00";
        QTest::newRow("grouped, exclusions empty: the application takes sized lines in")
            << Promos{grouped} << S{"11*2@5, 12*1@4[Small], 12*1@4"} << "" << false << false << A{0} << S{"Promo 1"}
            << "11*2@5 -21.43 p1, 12*1@4[Small] -21.43 p1, 12*1@4" << "15.00";
        QTest::newRow("a customer reward line keeps its 100 percent")
            << Promos{{1, "PERCENTAGE_DISCOUNT", "10", {{11}}}} << S{"11*1@5!, 11*1@5"} << unset << false << false << A{0} << S{"Promo 1"}
            << "11*1@5 -100 reward, 11*1@5 -10 p1" << "4.50";
        QTest::newRow("a customer reward line alone offers nothing")
            << Promos{{1, "PERCENTAGE_DISCOUNT", "10", {{11}}}} << S{"11*1@5!"} << unset << false << false << A{0} << S{}
            << "11*1@5 -100 reward" << "0.00";
    }
    void match()
    {
        QFETCH(Promos, promos);
        QFETCH(QStringList, steps);
        QFETCH(QString, exclusions);
        QFETCH(bool, autoOff);
        QFETCH(bool, override);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, offered);
        QFETCH(QString, after);
        QFETCH(QString, total);

        store(promos);
        if (!exclusions.isNull()) w->set("PROMO_EXCLUSIONS", exclusions);
        if (autoOff) w->set("PROMO_AUTO_APPLY_OFF", "true");
        for (int a : answers) {
            if (a < 0) w->dialogs->dismiss<PromoPickerAsk>();
            else w->dialogs->answer<PromoPickerAsk>(a);
        }

        for (const QString &step : steps) {
            CartController::Line last;
            for (const QString &spec : step.split(',')) last = append(spec);
            runTask(cart->newOrderPromotionMatch(last, override));
        }
        QCOMPARE(offers(), offered);
        QCOMPARE(describe(cart->unorderedList), after);
        QCOMPARE(totalSum(), total);
        for (const DialogAsking &a : w->dialogs->asked) QCOMPARE(a.message, QString("Please Select Promo To Apply"));
        // Selection goes by id: every line, the engine's own too, has one of its own.
        QSet<QString> ids;
        for (const auto &l : cart->unorderedList) {
            QVERIFY(l->id && !l->id->isEmpty());
            ids.insert(*l->id);
        }
        QCOMPARE(ids.size(), cart->unorderedList.size());
    }

    void resetBetweenPicks()
    {
        // A fixed amount left from an earlier pick must not act on a percentage one.
        store({{1, "FIXED_DISCOUNT", "2", {{11}}}, {2, "PERCENTAGE_DISCOUNT", "10", {{12}}}});
        w->dialogs->answer<PromoPickerAsk>(0);
        w->dialogs->answer<PromoPickerAsk>(0);
        runTask(cart->newOrderPromotionMatch(append("11*1@5")));
        QCOMPARE(cart->promoFixedValue, 2.0);
        runTask(cart->newOrderPromotionMatch(append("12*1@8")));
        QCOMPARE(cart->promoFixedValue, 0.0);
        QCOMPARE(cart->promoPercentValue, 10.0);
    }

    void splitLineKeepsSizeTagAndNote()
    {
        w->set("PROMO_EXCLUSIONS", "xyz");
        store({{1, "GROUP_SELECT_FIXED_PRICE", R"({"count": 9, "price": 1})", {{11, 1}}}});
        const CartController::Line m = append("11*3@5[Small]");
        m->kitchenNote = QStringLiteral("no ice");
        m->notePrice = 1.5;
        m->tag = w->catalogue->priceTag(4, "Happy hour");
        ModifierModel syrup;
        syrup.id = 501;
        syrup.quantity = 2;
        syrup.name = QStringLiteral("Syrup");
        syrup.price = 0.75;
        m->modifiers = {syrup};
        const QString before = totalSum();
        w->dialogs->answer<PromoPickerAsk>(0);
        runTask(cart->newOrderPromotionMatch(m));

        QCOMPARE(cart->unorderedList.size(), 2);
        const CartController::Line split = cart->unorderedList.back();
        QCOMPARE(m->count, 2.0);
        QCOMPARE(split->count, 1.0);
        QCOMPARE(split->promoId, std::optional<QString>("1"));
        QCOMPARE(split->size, m->size);
        QCOMPARE(split->sizeId, m->sizeId);
        QCOMPARE(split->kitchenNote, m->kitchenNote);
        QCOMPARE(split->tag->id, qint64(4));
        QVERIFY(split->modifiers.isEmpty());
        QCOMPARE(split->notePrice.value_or(0), 0.0);
        QCOMPARE(m->modifiers.size(), 1);
        QCOMPARE(m->notePrice, std::optional<double>(1.5));
        QCOMPARE(totalSum(), before);
        QVERIFY(split->id != m->id);
    }

    void addingAndMergingReachTheEngine()
    {
        w->set("MERGE_ORDER", "true");
        runTask(cart->loadTicket());
        store({{1, "FIXED_DISCOUNT", "2", {{11, 2}}}});
        w->dialogs->answer<PromoPickerAsk>(0);
        const ProductObject x = *w->db->menu().getFoodById(11);
        runTask(cart->addToUnorderedList(x));
        QCOMPARE(offers(), QStringList{});  // one unit is not enough
        runTask(cart->addToUnorderedList(x));  // merged: now two
        QCOMPARE(offers(), QStringList{"Promo 1"});
        QCOMPARE(describe(cart->unorderedList), QString("11*2@5 -20 p1"));
    }

    void storeChangesReachTheNextMatch()
    {
        const CartController::Line x = append("11*1@5");
        runTask(cart->newOrderPromotionMatch(x));  // nothing stored yet: nothing offered, the empty lists kept
        QCOMPARE(offers(), QStringList{});
        store({{1, "PERCENTAGE_DISCOUNT", "10", {{11}}}});
        runTask(cart->newOrderPromotionMatch(x));
        QCOMPARE(offers(), QStringList{"Promo 1"});
        // Deactivated and its rule deleted in the back office.
        w->catalogue->promotion(1, "PERCENTAGE_DISCOUNT", "10", std::nullopt, 1);
        w->catalogue->promotion(2, "FIXED_DISCOUNT", "1");
        w->catalogue->promotionRule(5, 2, 11, 1);
        runTask(cart->newOrderPromotionMatch(x));
        QCOMPARE(offers(), QStringList({"Promo 1", "Promo 2"}));
        w->catalogue->promotionRule(5, 2, 11, 1, std::nullopt, 1);
        runTask(cart->newOrderPromotionMatch(x));
        QCOMPARE(offers().size(), 2);
        QCOMPARE(describe(cart->unorderedList), QString("11*1@5"));
    }

    void picksWhileThePickerIsOpen_data()
    {
        QTest::addColumn<bool>("removeX");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("after");
        QTest::newRow("two matches: one application") << false << 1 << "11*1@5 p1, 7*1@2.5 -100 p1 added1";
        QTest::newRow("X removed meanwhile: the pick is stale") << true << 1 << "";
    }
    void picksWhileThePickerIsOpen()
    {
        QFETCH(bool, removeX);
        QFETCH(int, opened);
        QFETCH(QString, after);
        cart.reset();
        w.reset();
        auto *held = new HeldPicker;
        w = std::make_unique<CartWorld>(held);
        w->catalogue->product(11, 5.0);
        w->catalogue->product(7, 2.5);
        cart = w->cart();
        store({{1, "COMBO_FREE", R"([{"productid": "7", "quantity": 1}])", {{11}}}});

        const CartController::Line x = append("11*1@5");
        bool firstDone = false, secondDone = false;
        auto first = [&]() -> QCoro::Task<void> { co_await cart->newOrderPromotionMatch(x); firstDone = true; };
        auto second = [&]() -> QCoro::Task<void> { co_await cart->newOrderPromotionMatch(x); secondDone = true; };
        cart->spawn(first(), "first");
        cart->spawn(second(), "second");
        QCOMPARE(held->opened, 1);
        if (removeX) cart->unorderedList.removeAll(x);
        held->answer = 0;
        Q_EMIT held->released();
        QTRY_VERIFY(firstDone && secondDone);
        QCOMPARE(held->opened, opened);
        QCOMPARE(describe(cart->unorderedList), after);
    }

    void cartClosedWhileThePickerIsOpen()
    {
        cart.reset();
        w.reset();
        auto *held = new HeldPicker;
        w = std::make_unique<CartWorld>(held);
        w->catalogue->product(11, 5.0);
        cart = w->cart();
        store({{1, "FIXED_DISCOUNT", "2", {{11}}}});
        const CartController::Line x = append("11*1@5");
        cart->spawn(cart->newOrderPromotionMatch(x), "match");
        cart->spawn(cart->newOrderPromotionMatch(x), "waiting");
        QCOMPARE(held->opened, 1);
        cart.reset();
        held->answer = 0;
        Q_EMIT held->released();
        QTest::qWait(10);
        QVERIFY(!x->promoId);
        QCOMPARE(held->opened, 1);
    }
};

QTEST_GUILESS_MAIN(TestPromotionEngine)
#include "tst_promotion_engine.moc"
