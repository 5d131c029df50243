#include "CartTestSupport.h"
#include "data/MenuStore.h"

#include "cart/CartAsks.h"

#include <QCoro/QCoroSignal>

// One more, one less and delete on unsent lines, with the attached
// customer's purchase counts, on a real store.
namespace {
using Quantities = QList<qint64>;
using E = PurchaseLedger::Entries;
}  // namespace

// Holds the delete question open until released, then answers "Remove Product".
class HeldQuestion : public QObject, public DialogHost {
    Q_OBJECT
public:
    int opened = 0;
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        if (!asking.is<RemoveProductOrPromoAsk>()) co_return std::any();
        ++opened;
        co_await qCoro(this, &HeldQuestion::released);
        co_return std::any(0);
    }
Q_SIGNALS:
    void released();
};

class TestCartCounting : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;

    QStringList snackBars() const { return ::snackBars(*w->dialogs); }
    int questions() const { return w->dialogs->countOf<RemoveProductOrPromoAsk>(); }

    CartController::Line append(CartController &cart, qint64 productId, double count, double rate = 5.0)
    {
        auto line = std::make_shared<OrderModel>();
        line->menu = w->db->menu().getFoodById(productId).value_or(ProductObject{});
        line->count = count;
        line->tempRate = rate;
        line->rateOfDiscount = 0.0;
        line->id = QString::number(cart.lineCounter++);
        cart.unorderedList.append(line);
        return line;
    }

    static QString describe(const QList<CartController::Line> &lines)
    {
        QStringList out;
        for (const auto &l : lines) {
            QString text = QStringLiteral("%1*%2").arg(l->menu.id).arg(l->count);
            if (l->rateOfDiscount.value_or(0) != 0) text += QStringLiteral(" -") + QString::number(*l->rateOfDiscount);
            if (l->promoId) text += QStringLiteral(" p") + *l->promoId;
            if (l->isFreeProduct) text += QStringLiteral(" reward");
            out << text;
        }
        return out.join(", ");
    }

    // The customer's club: five purchases of 7 give a 99 free.
    std::unique_ptr<CartController> clubCart(const QString &counts = QStringLiteral("{}"))
    {
        w->catalogue->product(7, 2.5);
        w->catalogue->product(99, 3.0);
        w->catalogue->customerPromotion(1, "7,8", 5, "99");
        w->set("MERGE_ORDER", "true");
        auto cart = w->cart();
        cart->attachCustomer(w->catalogue->customer("C1", counts));
        return cart;
    }

    // Five purchases of 7 on one line, then the 99 they pay for.
    void earnReward(CartController &cart)
    {
        const ProductObject p7 = *w->db->menu().getFoodById(7);
        for (int i = 0; i < 5; ++i) runTask(cart.addToUnorderedList(p7));
        runTask(cart.addToUnorderedList(*w->db->menu().getFoodById(99)));
    }

private Q_SLOTS:
    void init() { w = std::make_unique<CartWorld>(); }
    void cleanup() { w.reset(); }

    void counting_data()
    {
        QTest::addColumn<QString>("op");  // "+" one more, "-" one less
        QTest::addColumn<double>("count");
        QTest::addColumn<Quantities>("modifiers");
        QTest::addColumn<QString>("mark");  // "promo", "combo", "free" or ""
        QTest::addColumn<double>("after");  // < 0: the line left the cart
        QTest::addColumn<Quantities>("modifiersAfter");
        QTest::addColumn<QString>("snackBar");
        QTest::newRow("one more at 2: quantities keep their share, at least 1")
            << "+" << 2.0 << Quantities{2, 1} << "" << 3.0 << Quantities{3, 1} << "";
        QTest::newRow("one less at 3: a share that does not divide goes")
            << "-" << 3.0 << Quantities{3, 2} << "" << 2.0 << Quantities{2} << "";
        QTest::newRow("one less at 1 removes the line") << "-" << 1.0 << Quantities{} << "" << -1.0 << Quantities{} << "";
        QTest::newRow("one less at 0.5 removes the line too") << "-" << 0.5 << Quantities{} << "" << -1.0 << Quantities{} << "";
        QTest::newRow("one more on a promotion's line") << "+" << 1.0 << Quantities{} << "promo" << 1.0 << Quantities{}
                                                        << "Alert / Promo order cannot be changed";
        QTest::newRow("one less on a promotion's line") << "-" << 2.0 << Quantities{} << "promo" << 2.0 << Quantities{}
                                                        << "Alert / Promo order cannot be changed";
        QTest::newRow("one more on a combo line") << "+" << 1.0 << Quantities{} << "combo" << 1.0 << Quantities{}
                                                  << "Alert / Combo order cannot be changed";
        QTest::newRow("one less on a combo line") << "-" << 1.0 << Quantities{} << "combo" << 1.0 << Quantities{}
                                                  << "Alert / Combo order cannot be changed";
        QTest::newRow("one more on a free product") << "+" << 1.0 << Quantities{} << "free" << 1.0 << Quantities{}
                                                    << "Alert / Promo order cannot be changed";
    }
    void counting()
    {
        QFETCH(QString, op);
        QFETCH(double, count);
        QFETCH(Quantities, modifiers);
        QFETCH(QString, mark);
        QFETCH(double, after);
        QFETCH(Quantities, modifiersAfter);
        QFETCH(QString, snackBar);
        w->catalogue->product(1, 5.0);
        auto cart = w->cart();
        const auto line = append(*cart, 1, count);
        qint64 modifierId = 500;
        for (qint64 q : modifiers) {
            ModifierModel m;
            m.id = ++modifierId;
            m.quantity = q;
            line->modifiers.append(m);
        }
        if (mark == "promo") line->promoId = "3";
        if (mark == "combo") {
            line->comboId = "30";
            line->comboBatch = "1700000000000000";
        }
        if (mark == "free") {
            line->isFreeProduct = true;
            line->rateOfDiscount = 100.0;
        }
        cart->selectedOrder = line;
        if (op == "+") runTask(cart->incrementOrder(line));
        else cart->removeOrder(line, 0);

        QCOMPARE(snackBars(), snackBar.isEmpty() ? QStringList() : QStringList{snackBar});
        if (after < 0) {
            QVERIFY(cart->unorderedList.isEmpty());
            QVERIFY(!cart->selectedOrder);
            return;
        }
        QCOMPARE(cart->unorderedList, QList<CartController::Line>{line});
        QCOMPARE(line->count, after);
        Quantities held;
        for (const ModifierModel &m : line->modifiers) held << m.quantity;
        QCOMPARE(held, modifiersAfter);
    }

    // Count 2 to 1 under a group maximum of 1: 4 gives up its share to 2 and
    // is held to 1; 3 has no whole share and goes; an unloaded group is not capped.
    void oneLessCapsAModifierAtItsGroupsMaximum()
    {
        w->catalogue->product(1, 5.0);
        w->catalogue->modifierGroup(50, 1, "Sauce", std::nullopt, 1);
        w->catalogue->modifier(501, 50, "Mayo", 0.5);
        auto cart = w->cart();
        const auto line = append(*cart, 1, 2);
        cart->selectedOrder = line;
        runTask(cart->loadModifier());
        QCOMPARE(cart->modifierGroups.size(), 1u);
        auto modifier = [](qint64 id, qint64 categoryId, qint64 quantity) {
            ModifierModel m;
            m.id = id;
            m.categoryId = categoryId;
            m.quantity = quantity;
            return m;
        };
        line->modifiers = {modifier(501, 50, 4), modifier(502, 50, 3), modifier(601, 60, 4)};
        cart->removeOrder(line, 0);
        QCOMPARE(line->count, 1.0);
        QCOMPARE(line->modifiers.size(), 2);
        QCOMPARE(line->modifiers.at(0).quantity, 1);
        QCOMPARE(line->modifiers.at(1).quantity, 2);
    }

    void deletingAComboLineRemovesItsBatch()
    {
        w->catalogue->product(1, 5.0);
        auto cart = w->cart();
        QList<CartController::Line> lines;
        for (const char *batch : {"100", "200", "100"}) {
            auto l = append(*cart, 1, 1);
            l->comboId = "30";
            l->comboBatch = QString(batch);
            lines << l;
        }
        runTask(cart->deleteOrder(lines.at(2), 2));
        QCOMPARE(cart->unorderedList, QList<CartController::Line>{lines.at(1)});
    }

    // A line of promotion 1 with another of it, a line of no promotion at 10 %,
    // and a customer's free product.
    void deletingAPromotionsLine_data()
    {
        QTest::addColumn<std::optional<int>>("answer");  // none: the close cross
        QTest::addColumn<QString>("lines");
        QTest::newRow("Remove Promo keeps the line, strips the group")
            << std::optional<int>(1) << "1*1, 2*1, 3*1 -10, 4*1 -100 reward";
        QTest::newRow("Remove Product strips the others") << std::optional<int>(0) << "2*1, 3*1 -10, 4*1 -100 reward";
        QTest::newRow("the close cross goes on as Remove Product") << std::optional<int>() << "2*1, 3*1 -10, 4*1 -100 reward";
    }
    void deletingAPromotionsLine()
    {
        QFETCH(std::optional<int>, answer);
        QFETCH(QString, lines);
        for (qint64 id : {1, 2, 3, 4}) w->catalogue->product(id, 5.0);
        auto cart = w->cart();
        const auto promoted = append(*cart, 1, 1);
        promoted->promoId = "1";
        promoted->rateOfDiscount = 20.0;
        const auto other = append(*cart, 2, 1);
        other->promoId = "1";
        other->rateOfDiscount = 20.0;
        append(*cart, 3, 1)->rateOfDiscount = 10.0;
        const auto free = append(*cart, 4, 1);
        free->isFreeProduct = true;
        free->rateOfDiscount = 100.0;
        cart->customerPurchaseMap.takeIn(R"({"1":3})");
        cart->selectedOrder = promoted;
        if (answer) w->dialogs->answer<RemoveProductOrPromoAsk>(*answer);
        runTask(cart->deleteOrder(promoted, 0));
        QCOMPARE(questions(), 1);
        QCOMPARE(describe(cart->unorderedList), lines);
        QVERIFY(!cart->selectedOrder);
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"1", 3}}));
    }

    // "COMBO_FREE" of product 7 for product 11: the free line leaves with the promotion.
    void aPromotionsFreeLineGoesWithIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Remove Product on the trigger") << 0;
        QTest::newRow("Remove Promo on the trigger") << 1;
    }
    void aPromotionsFreeLineGoesWithIt()
    {
        QFETCH(int, answer);
        w->catalogue->product(11, 5.0);
        w->catalogue->product(7, 2.5);
        w->catalogue->promotion(1, "COMBO_FREE", R"([{"productid": "7", "quantity": 1}])");
        w->catalogue->promotionRule(1, 1, 11, 1);
        w->set("CUSTOMER_DISPLAY", "false");
        auto cart = w->cart();
        const auto trigger = append(*cart, 11, 1);
        w->dialogs->answer<PromoPickerAsk>(0);
        runTask(cart->newOrderPromotionMatch(trigger));
        QCOMPARE(describe(cart->unorderedList), QString("11*1 p1, 7*1 -100 p1"));
        w->dialogs->answer<RemoveProductOrPromoAsk>(answer);
        runTask(cart->deleteOrder(trigger, 0));
        QCOMPARE(describe(cart->unorderedList), answer == 1 ? QString("11*1") : QString());
    }

    // Two deletes of one line wait on the question together: the second finds
    // the line gone and leaves the line now at its position alone.
    void twoDeletesWaitingRemoveOneLine()
    {
        w.reset();
        auto *held = new HeldQuestion;
        w = std::make_unique<CartWorld>(held);
        w->catalogue->product(1, 5.0);
        w->catalogue->product(2, 5.0);
        auto cart = w->cart();
        const auto promoted = append(*cart, 1, 1);
        promoted->promoId = "1";
        const auto other = append(*cart, 2, 1);
        auto first = cart->deleteOrder(promoted, 0);
        auto second = cart->deleteOrder(promoted, 0);
        QCOMPARE(held->opened, 2);
        Q_EMIT held->released();
        runTask(std::move(first));
        runTask(std::move(second));
        QCOMPARE(cart->unorderedList, QList<CartController::Line>{other});
    }

    // --- purchase counts -----------------------------------------------------------

    void oneLessOnAPurchaseTakesBackTheRewardItPaidFor()
    {
        auto cart = clubCart();
        earnReward(*cart);
        QCOMPARE(describe(cart->unorderedList), QString("7*5, 99*1 -100 reward"));
        QCOMPARE(cart->customerPurchaseMap.entries(), E{});

        cart->removeOrder(cart->unorderedList.front(), 0);
        QCOMPARE(describe(cart->unorderedList), QString("7*4"));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"7", 4}}));
        // No reward left to take back: one less lowers the count.
        cart->removeOrder(cart->unorderedList.front(), 0);
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"7", 3}}));
    }

    // An asked quantity of 3 is one purchase: deleting the line takes back one.
    void deleteTakesBackOnlyWhatTheLineCounted()
    {
        auto cart = clubCart(R"({"8":4})");
        const ProductObject p8 = w->catalogue->product(8, 2.0, {.askqty = 2});
        w->dialogs->answer<AskPriceAsk>(AskPriceAnswer{QString(), QStringLiteral("3"), QString()});
        const auto line = runTask(cart->addToUnorderedList(p8));
        QCOMPARE(line->count, 3.0);
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"8", 5}}));
        runTask(cart->deleteOrder(line, 0));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"8", 4}}));

        // A line that counted nothing takes nothing back; the key stays at 0.
        cart->customerPurchaseMap.takeIn(R"({"8":0})");
        const auto uncounted = append(*cart, 8, 2);
        runTask(cart->deleteOrder(uncounted, 0));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"8", 0}}));
    }

    void aFreeLineGivesItsPurchasesBackOnce()
    {
        auto cart = clubCart();
        earnReward(*cart);
        const auto free = cart->unorderedList.last();
        QVERIFY(free->isFreeProduct);
        // Two taps on its delete before either has run.
        auto first = cart->deleteOrder(free, 1);
        auto second = cart->deleteOrder(free, 1);
        runTask(std::move(first));
        runTask(std::move(second));
        QCOMPARE(describe(cart->unorderedList), QString("7*5"));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"7", 5}}));
    }

    void oneLessOnAFreeLineGivesItsPurchasesBack()
    {
        auto cart = clubCart();
        earnReward(*cart);
        cart->removeOrder(cart->unorderedList.last(), 1);
        QCOMPARE(describe(cart->unorderedList), QString("7*5"));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"7", 5}}));
    }

    void oneMoreGivesTheRewardWhenItIsPaidFor_data()
    {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<E>("after");
        QTest::newRow("paid for: a free line beside it") << R"({"7":5})" << "99*1, 99*1 -100 reward" << E{};
        // A fraction read from the record counts its whole units only.
        QTest::newRow("not paid for yet: an ordinary one more") << R"({"7":4.5})" << "99*2" << E{{"7", 4}};
    }
    void oneMoreGivesTheRewardWhenItIsPaidFor()
    {
        QFETCH(QString, counts);
        QFETCH(QString, lines);
        QFETCH(E, after);
        auto cart = clubCart(counts);
        const auto line = append(*cart, 99, 1);
        runTask(cart->incrementOrder(line));
        QCOMPARE(describe(cart->unorderedList), lines);
        QCOMPARE(cart->customerPurchaseMap.entries(), after);
    }
};

QTEST_GUILESS_MAIN(TestCartCounting)
#include "tst_cart_counting.moc"
