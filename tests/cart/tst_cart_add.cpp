#include "CartTestSupport.h"

#include "cart/CartAsks.h"
#include "support/AskedTexts.h"
#include "shell/TypedNumber.h"

#include <QElapsedTimer>
#include <functional>

using Flags = CatalogueFixture::Flags;
Q_DECLARE_METATYPE(Flags)

// One scripted answer, for the dialog it answers.
using Answer = std::function<void(ScriptedDialogHost &)>;
using Answers = QList<Answer>;

// Adding products to the cart: sizes, asked prices and counts, weights,
// merging, price tags, scale labels and customer rewards, on a real store.
class TestCartAdd : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;

    static Answer asked(const QString &price, const QString &quantity = {}, const QString &weight = {})
    {
        return [=](ScriptedDialogHost &d) { d.answer<AskPriceAsk>(AskPriceAnswer{price, quantity, weight}); };
    }
    static Answer askClosed()
    {
        return [](ScriptedDialogHost &d) { d.dismiss<AskPriceAsk>(); };
    }
    static Answer size(double amount)
    {
        return [=](ScriptedDialogHost &d) { d.answer<SizeAsk>(SizeChoice{amount, 1, QStringLiteral("Large")}); };
    }
    static Answer weighed(double kilograms)
    {
        return [=](ScriptedDialogHost &d) { d.answer<WeightAsk>(kilograms); };
    }
    static Answer noted(const QString &text, const QString &price)
    {
        return [=](ScriptedDialogHost &d) { d.answer<KitchenNoteAsk>(NoteAnswer{text, price}); };
    }

    // Two adds started together, both awaited.
    static QCoro::Task<void> both(QCoro::Task<CartController::Line> a, QCoro::Task<CartController::Line> b)
    {
        co_await std::move(a);
        co_await std::move(b);
    }

private Q_SLOTS:
    void init() { w = std::make_unique<CartWorld>(); }
    void cleanup() { w.reset(); }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal point") << "12.5" << true << 12.5;
        QTest::newRow("blanks around") << " 3 " << true << 3.0;
        QTest::newRow("negative") << "-2" << true << -2.0;
        QTest::newRow("comma is no point") << "1,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, reads);
        QFETCH(double, value);
        const std::optional<double> read = TypedNumber::read(typed);
        QCOMPARE(read.has_value(), reads);
        if (reads) QCOMPARE(*read, value);
    }

    void adds_data()
    {
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<double>("sizeAmount");  // < 0: no sizes
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<double>("tagPrice");  // < 0: no tag on the cart
        QTest::addColumn<int>("taps");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<double>>("counts");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<int>("dialogs");

        using L = QList<double>;
        const Flags plain, price{2, 0, 0, 0}, qty{0, 2, 0, 0}, qtyWeight{0, 2, 2, 0}, weight{0, 0, 2, 0},
            priceWeight{2, 0, 2, 0}, note{0, 0, 0, 2};
        QTest::newRow("merge on: two taps, one line of 2") << plain << -1.0 << true << false << -1.0 << 2 << Answers{} << L{2} << L{5} << false << 0;
        QTest::newRow("merge off: a line per tap") << plain << -1.0 << false << false << -1.0 << 3 << Answers{} << L{1, 1, 1} << L{5, 5, 5} << false << 0;
        QTest::newRow("merge on, kitchen note: merges, asks once") << note << -1.0 << true << false << -1.0 << 2 << Answers{noted("no ice", "1.5")} << L{2} << L{5} << false << 1;
        QTest::newRow("sizes before ask price") << price << 7.5 << false << false << -1.0 << 1 << Answers{size(7.5)} << L{1} << L{7.5} << false << 1;
        QTest::newRow("size amount 0: sale price") << plain << 0.0 << false << false << -1.0 << 1 << Answers{size(0.0)} << L{1} << L{5} << false << 1;
        QTest::newRow("sizes never merge") << plain << 7.5 << true << false << -1.0 << 2 << Answers{size(7.5), size(7.5)} << L{1, 1} << L{7.5, 7.5} << false << 2;
        QTest::newRow("size dialog closed: nothing") << plain << 7.5 << false << false << -1.0 << 1 << Answers{} << L{} << L{} << false << 1;
        QTest::newRow("quantity 3, price empty") << qty << -1.0 << false << false << -1.0 << 1 << Answers{asked("", "3")} << L{3} << L{5} << false << 1;
        QTest::newRow("quantity empty, weight 0.750") << qtyWeight << -1.0 << false << false << -1.0 << 1 << Answers{asked("", "", "0.750")} << L{0.75} << L{5} << false << 1;
        QTest::newRow("typed -2 adds nothing") << qty << -1.0 << false << false << -1.0 << 1 << Answers{asked("", "-2")} << L{} << L{} << false << 1;
        QTest::newRow("typed 0 stays 0") << qty << -1.0 << false << false << -1.0 << 1 << Answers{asked("", "0")} << L{0} << L{5} << false << 1;
        QTest::newRow("unreadable quantity counts 1") << qty << -1.0 << false << false << -1.0 << 1 << Answers{asked("", "nan")} << L{1} << L{5} << false << 1;
        QTest::newRow("asked price 12.5") << price << -1.0 << false << false << -1.0 << 1 << Answers{asked("12.5")} << L{1} << L{12.5} << false << 1;
        QTest::newRow("asked price 0: sale price") << price << -1.0 << false << false << -1.0 << 1 << Answers{asked("0")} << L{1} << L{5} << false << 1;
        QTest::newRow("asked price empty: sale price") << price << -1.0 << false << false << -1.0 << 1 << Answers{asked("")} << L{1} << L{5} << false << 1;
        QTest::newRow("asked price below half a cent: sale price") << price << -1.0 << false << false << -1.0 << 1 << Answers{asked("0.004")} << L{1} << L{5} << false << 1;
        QTest::newRow("ask closed: nothing") << price << -1.0 << false << false << -1.0 << 1 << Answers{askClosed()} << L{} << L{} << false << 1;
        QTest::newRow("scale closed outside: count 0") << weight << -1.0 << false << true << -1.0 << 1 << Answers{} << L{0} << L{5} << false << 1;
        QTest::newRow("scale reads 0.5") << weight << -1.0 << false << true << -1.0 << 1 << Answers{weighed(0.5)} << L{0.5} << L{5} << false << 1;
        QTest::newRow("scale below 0 adds nothing, says so") << weight << -1.0 << false << true << -1.0 << 1 << Answers{weighed(-0.2)} << L{} << L{} << false << 2;
        QTest::newRow("scale with asked price") << priceWeight << -1.0 << false << true << -1.0 << 1 << Answers{asked("8"), weighed(0.25)} << L{0.25} << L{8} << false << 2;
        QTest::newRow("tag price 0: own price, tag kept") << plain << -1.0 << false << false << 0.0 << 1 << Answers{} << L{1} << L{5} << true << 0;
        QTest::newRow("tag price 6.5") << plain << -1.0 << false << false << 6.5 << 1 << Answers{} << L{1} << L{6.5} << true << 0;
        QTest::newRow("tag and sizes: size price, tag kept") << plain << 7.5 << false << false << 6.5 << 1 << Answers{size(7.5)} << L{1} << L{7.5} << true << 1;
        QTest::newRow("tag and ask price: typed price, no tag") << price << -1.0 << false << false << 6.5 << 1 << Answers{asked("9")} << L{1} << L{9} << false << 1;
    }
    void adds()
    {
        QFETCH(Flags, flags);
        QFETCH(double, sizeAmount);
        QFETCH(bool, merge);
        QFETCH(bool, scale);
        QFETCH(double, tagPrice);
        QFETCH(int, taps);
        QFETCH(Answers, answers);
        QFETCH(QList<double>, counts);
        QFETCH(QList<double>, rates);
        QFETCH(bool, tagged);
        QFETCH(int, dialogs);

        const ProductObject product = w->catalogue->product(1, 5.0, flags);
        if (sizeAmount >= 0) w->catalogue->size(1, 1, "Large", sizeAmount);
        w->set("MERGE_ORDER", merge ? "true" : "false");
        w->set("SCALE", scale ? "true" : "false");
        auto cart = w->cart();
        if (tagPrice >= 0) {
            cart->priceTag = w->catalogue->priceTag(1, "Happy hour");
            cart->priceTagId = 1;
            w->catalogue->tagPrice(1, 1, tagPrice);
        }
        for (const Answer &a : answers) a(*w->dialogs);
        for (int i = 0; i < taps; ++i) runTask(cart->addToUnorderedList(product));

        QCOMPARE(::counts(cart->unorderedList), counts);
        QCOMPARE(::rates(cart->unorderedList), rates);
        QCOMPARE(int(w->dialogs->asked.size()), dialogs);
        for (int i = 0; i < cart->unorderedList.size(); ++i) {
            QCOMPARE(cart->unorderedList[i]->id, QString::number(i));
            QCOMPARE(cart->unorderedList[i]->tag.has_value(), tagged);
        }
    }

    // The weight dialog's answer for a failed reading: no line, and the reason on screen.
    void failedScaleReadingAddsNothingAndSaysSo()
    {
        const ProductObject product = w->catalogue->product(1, 5.0, {0, 0, 2, 0});
        w->set("SCALE", "true");
        auto cart = w->cart();
        weighed(WeightAsk::noWeight)(*w->dialogs);
        QVERIFY(!runTask(cart->addToUnorderedList(product)));
        QVERIFY(cart->unorderedList.isEmpty());
        QCOMPARE(shownOf<SnackBarAsk>(*w->dialogs), QStringList{"Alert / Scale is not available or no weight in scale"});
    }

    void freeLineIsNeverMerged()
    {
        const ProductObject a = w->catalogue->product(11, 5.0);
        w->catalogue->customerPromotion(1, "11,12", 3, "11,12");
        w->set("MERGE_ORDER", "true");
        auto cart = w->cart();
        cart->attachCustomer(w->catalogue->customer("C1", R"({"11":2,"12":1})"));

        const auto free = runTask(cart->addToUnorderedList(a));
        QVERIFY(free && free->isFreeProduct);
        // The next tap is a purchase again, not a second free unit.
        QVERIFY(runTask(cart->addToUnorderedList(a)));
        QCOMPARE(cart->unorderedList.size(), 2);
        QCOMPARE(cart->unorderedList[0]->count, 1.0);
        QVERIFY(!cart->unorderedList[1]->isFreeProduct);
        QCOMPARE(cart->unorderedList[1]->rateOfDiscount, 0.0);
    }

    void scaleLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("salePrice");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("total");
        QTest::newRow("12.34 at 5.00") << "010042012345" << 5.0 << 1 << 2.468 << 5.0 << "12.34";
        QTest::newRow("12.34 at sale price 0") << "010042012345" << 0.0 << 1 << 1.0 << 12.34 << "12.34";
        QTest::newRow("10.00 at 29.99") << "010042010005" << 29.99 << 1 << 10.0 / 29.99 << 29.99 << "10.00";
        QTest::newRow("12.34 at 5000") << "010042012345" << 5000.0 << 1 << 12.34 / 5000 << 5000.0 << "12.34";
        QTest::newRow("unknown product code") << "019999012345" << 5.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("letter in the value") << "0100420A2345" << 5.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("too short") << "0100420123" << 5.0 << 0 << 0.0 << 0.0 << "";
    }
    void scaleLabels()
    {
        QFETCH(QString, code);
        QFETCH(double, salePrice);
        QFETCH(int, lines);
        QFETCH(double, count);
        QFETCH(double, rate);
        QFETCH(QString, total);
        w->catalogue->product(7, salePrice, {}, 1, QStringLiteral("0042"));
        auto cart = w->cart();
        cart->weightScale(code);
        QTest::qWait(30);
        QCOMPARE(cart->unorderedList.size(), lines);
        if (!lines) return;
        QCOMPARE(cart->unorderedList[0]->count, count);
        QCOMPARE(cart->unorderedList[0]->tempRate, rate);
        QCOMPARE(utils::getTotalSum(values(cart->unorderedList), {}), total);
        QVERIFY(w->dialogs->asked.empty());
    }

    // Purchases A 2 and B 1 towards a reward of 3: the next A is free.
    void rewardOfAAndB()
    {
        const ProductObject a = w->catalogue->product(11, 5.0);
        w->catalogue->product(12, 4.0);
        w->catalogue->customerPromotion(9, "11,12", 3, "11,12");
        w->set("MERGE_ORDER", "true");
        auto cart = w->cart();
        runTask(cart->addNewOrder(a));  // a plain A already in the cart
        cart->attachCustomer(w->catalogue->customer("C1", R"({"11":2,"12":1})"));

        const auto free = runTask(cart->addToUnorderedList(a));
        QVERIFY(free);
        QCOMPARE(cart->unorderedList.size(), 2);
        QVERIFY(free->isFreeProduct);
        QCOMPARE(free->rateOfDiscount, 100.0);
        QCOMPARE(free->kitchenNote, QString("Free Product"));
        QCOMPARE(free->customerPromoId, 9);
        QCOMPARE(free->customerId, QString("C1"));
        QCOMPARE(free->consumedEligibleProducts, (QStringList{"11", "11", "12"}));
        QVERIFY(!cart->customerPurchaseMap.contains("11"));
        QVERIFY(!cart->customerPurchaseMap.contains("12"));
        QCOMPARE(utils::getTotalSum(values(cart->unorderedList), {}), QString("5.00"));
    }

    // A reward whose result set is C: buying A is charged and counted; C is free.
    void rewardResultSetDiffers()
    {
        const ProductObject a = w->catalogue->product(11, 5.0);
        const ProductObject c = w->catalogue->product(13, 6.0);
        w->catalogue->customerPromotion(9, "11,12", 3, "13");
        auto cart = w->cart();
        cart->attachCustomer(w->catalogue->customer("C1", R"({"11":2,"12":1})"));

        const auto bought = runTask(cart->addToUnorderedList(a));
        QVERIFY(bought && !bought->isFreeProduct);
        QCOMPARE(bought->rateOfDiscount, 0.0);
        QCOMPARE(cart->customerPurchaseMap.value("11"), 3);

        const auto free = runTask(cart->addToUnorderedList(c));
        QVERIFY(free && free->isFreeProduct);
        QCOMPARE(free->consumedEligibleProducts, (QStringList{"11", "11", "11"}));
        QCOMPARE(cart->customerPurchaseMap.entries(), (PurchaseLedger::Entries{{"12", 1}}));
        QCOMPARE(utils::getTotalSum(values(cart->unorderedList), {}), QString("5.00"));
    }

    void twoQuickAddsTakeOneReward()
    {
        const ProductObject a = w->catalogue->product(11, 5.0);
        w->catalogue->customerPromotion(9, "11,12", 3, "11,12");
        auto cart = w->cart();
        cart->attachCustomer(w->catalogue->customer("C1", R"({"11":2,"12":1})"));

        runTask(both(cart->addToUnorderedList(a), cart->addToUnorderedList(a)));
        QCOMPARE(cart->unorderedList.size(), 2);
        const int free = int(std::count_if(cart->unorderedList.begin(), cart->unorderedList.end(),
                                           [](const auto &l) { return l->isFreeProduct; }));
        QCOMPARE(free, 1);
        // The second add found the purchases used up and counted as a purchase.
        QCOMPARE(cart->customerPurchaseMap.entries(), (PurchaseLedger::Entries{{"11", 1}}));
    }

    void lineGoneMeanwhileIsNeitherMarkedNorCounted()
    {
        const ProductObject a = w->catalogue->product(11, 5.0);
        w->catalogue->customerPromotion(9, "11,12", 3, "11,12");
        auto cart = w->cart();
        cart->attachCustomer(w->catalogue->customer("C1", R"({"11":2,"12":1})"));

        auto add = cart->addToUnorderedList(a);
        QCOMPARE(cart->unorderedList.size(), 1);
        const auto line = cart->unorderedList.takeFirst();
        runTask(std::move(add));
        QVERIFY(!line->isFreeProduct);
        QCOMPARE(cart->customerPurchaseMap.entries(), (PurchaseLedger::Entries{{"11", 2}, {"12", 1}}));
    }

    void productWithoutCategoryStillCompletesItsAdd()
    {
        const ProductObject p = w->catalogue->product(3, 5.0, {}, std::nullopt);
        w->catalogue->customerPromotion(9, "3", 5, "4");
        auto cart = w->cart();
        QSignalSpy scrolled(cart.get(), &CartController::scrollToEnd);
        QVERIFY(runTask(cart->addToUnorderedList(p)));
        QVERIFY(cart->modifierGroups.empty());
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(cart->customerPurchaseMap.value("3"), 1);
    }

    // The one test at real speed: the feedback, scroll and redraw waits.
    void newLineWaitsTheRealDelays()
    {
        QCOMPARE(CartController::kAddFeedbackPause.count(), 300);
        QCOMPARE(CartController::kScrollDelay.count(), 100);
        QCOMPARE(CartController::kRedrawHold.count(), 1000);
        Timing::setScale(1);
        const ProductObject p = w->catalogue->product(1, 5.0);
        auto cart = w->cart();
        QSignalSpy scrolled(cart.get(), &CartController::scrollToEnd);
        QElapsedTimer clock;
        clock.start();
        auto add = cart->addNewOrder(p);
        QVERIFY(scrolled.wait(2000));
        const qint64 scrolledAt = clock.elapsed();
        QVERIFY2(scrolledAt >= 400 && scrolledAt < 1000, qPrintable(QString::number(scrolledAt)));
        QVERIFY(runTask(std::move(add)));
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestCartAdd)
#include "tst_cart_add.moc"
