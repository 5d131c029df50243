// The kiosk cart's offers on a real store and the fake back office: which
// coupons are offered, what an item and an order coupon do and the saving
// they show, the membership tier's discount, and the wallet-point offer with
// its claim, question and refusals.
#include "customers/CustomersAsks.h"
#include "support/TestBoxes.h"
#include "customers/LoyaltyController.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/KioskCheckout.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "sales/MembershipModel.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDir>
#include <QTest>

namespace {
OrderModel line(const QString &id, double count, double rate, std::optional<qint64> loyalty = 1)
{
    OrderModel l;
    l.id = id;
    l.menu.id = id.toLongLong();
    l.menu.categoryId = 5;
    l.menu.loyaltyConsumable = loyalty;
    l.count = count;
    l.tempRate = rate;
    l.rateOfDiscount = 0.0;
    return l;
}
OrderModel comboLine(const QString &id, double rate)
{
    OrderModel l = line(id, 1, rate);
    l.comboId = "7";
    l.comboBatch = "b1";
    return l;
}
CouponData coupon(const QString &type, double percent, qint64 min = 0, qint64 max = 0, qint64 kiosk = 1,
    qint64 deleted = 0)
{
    CouponData c;
    c.id = 1;
    c.name = "Deal";
    c.result.type = type;
    c.result.DISCOUNT = percent;
    c.rules.MINORDERVALUE = min;
    c.rules.MAXORDERVALUE = max;
    c.isKiosk = kiosk;
    c.isDelete = deleted;
    return c;
}
struct CountingDownload : CustomerDownload {
    QStringList asked;
    QCoro::Task<void> customerDownSyncOne(QString key) override
    {
        asked << key;
        co_return;
    }
};
}  // namespace

class TestKioskOffers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    QList<OrderModel> cart;

    // The parts of a question set in bold.
    static QStringList boldOf(const KioskQuestionAsk &ask)
    {
        QStringList bold;
        for (const KioskTextRun &run : ask.runs)
            if (run.bold) bold << run.text;
        return bold;
    }

    CustomerObject customer(qint64 points, std::optional<qint64> membership = std::nullopt)
    {
        CustomerObject c;
        c.customerId = "c1";
        c.name = "Ann";
        c.customerWalletPoints = points;
        c.membershipType = membership;
        return c;
    }
    void rule(qint64 ratio, qint64 minimum, qint64 maximum)
    {
        WalletPoint w;
        w.id = 1;
        w.orderType = "kiosk_dine_in";
        w.ratioPoints = ratio;
        w.minConsumablePoints = minimum;
        w.maximumConsumablePoints = maximum;
        testBoxes(db).walletPoints->put(w);
    }
    void tier(const Json &rules)
    {
        testBoxes(db).membership->put(MembershipModel::fromJson(Json{{"id", 4}, {"name", "Gold"}, {"discount_meta", rules}}));
    }
    std::unique_ptr<KioskCartController> open(std::optional<CustomerObject> who)
    {
        auto c = std::make_unique<KioskCartController>(cart, "kiosk_dine_in", std::move(who));
        c->loadRules();
        return c;
    }
    static QString walletUrl() { return FakeBackend::api("wallet_point_claim_kiosk"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        db = new DatabaseController();
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable<DatabaseController>(db);
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Timing::setScale(0.02);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        Get::putReplaceable<CustomerDownload>(new CountingDownload());
        cart.clear();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        Timing::setScale(1.0);
        env.reset();
    }

    // --- coupons ---

    void filter_data()
    {
        QTest::addColumn<CouponData>("offer");
        QTest::addColumn<double>("cartTotal");
        QTest::addColumn<bool>("offered");
        QTest::newRow("min 20, total 15") << coupon("X", 10, 20, 0) << 15.0 << false;
        QTest::newRow("min 20, total 25") << coupon("X", 10, 20, 0) << 25.0 << true;
        QTest::newRow("min 0, max 50, total 80") << coupon("X", 10, 0, 50) << 80.0 << true;
        QTest::newRow("min 20, max 50, total 80") << coupon("X", 10, 20, 50) << 80.0 << false;
        QTest::newRow("min 20, max 50, total 50") << coupon("X", 10, 20, 50) << 50.0 << true;
        QTest::newRow("not for kiosks") << coupon("X", 10, 0, 0, 0) << 30.0 << false;
        QTest::newRow("deleted") << coupon("X", 10, 0, 0, 1, 1) << 30.0 << false;
    }
    void filter()
    {
        QFETCH(CouponData, offer);
        QFETCH(double, cartTotal);
        QFETCH(bool, offered);
        cart = {line("1", 1, cartTotal)};
        auto c = open(std::nullopt);
        c->setDownloadedCoupons({offer});
        QCOMPARE(c->offeredCoupons().size(), size_t(offered ? 1 : 0));
        runTask(c->selectCoupon(false));
        QCOMPARE(dialogs->countOf<CouponAsk>(), offered ? 1 : 0);
    }

    // Line A gets 10 %, B keeps its 5 %, the combo part none: saving 1.00.
    void itemCoupon()
    {
        cart = {line("1", 1, 10.0), line("2", 1, 8.0), comboLine("3", 6.0)};
        cart[1].rateOfDiscount = 5.0;
        auto c = open(std::nullopt);
        c->setDownloadedCoupons({coupon("ITEM_DISCOUNT", 10)});
        dialogs->answer<CouponAsk>(coupon("ITEM_DISCOUNT", 10));
        runTask(c->selectCoupon(false));
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(10.0));
        QCOMPARE(cart[1].rateOfDiscount, std::optional<double>(5.0));
        QCOMPARE(cart[2].rateOfDiscount, std::optional<double>(0.0));
        QCOMPARE(dialogs->lastOf<KioskSavingAsk>()->saving, QString("1.00"));
        QVERIFY(!c->selectedCoupon());
        QVERIFY(!c->couponApplied());
    }

    // The saving shown is what the total fell by, whatever the surcharge.
    void orderCoupon_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("saving");
        QTest::addColumn<QString>("total");
        QTest::newRow("15 on 20.00, surcharge 10") << 15.0 << "3.00" << "19.00";
        QTest::newRow("5 on 20.00, surcharge 10") << 5.0 << "1.00" << "21.00";
        QTest::newRow("above 100 is clamped") << 150.0 << "20.00" << "2.00";
    }
    void orderCoupon()
    {
        QFETCH(double, percent);
        cart = {line("1", 2, 10.0)};
        auto c = open(std::nullopt);
        c->setSurchargePercent(10);
        c->setDownloadedCoupons({coupon("ORDER", percent)});
        dialogs->answer<CouponAsk>(coupon("ORDER", percent));
        runTask(c->selectCoupon(false));
        QFETCH(QString, saving);
        QFETCH(QString, total);
        QCOMPARE(dialogs->lastOf<KioskSavingAsk>()->saving, saving);
        QCOMPARE(Money::text(c->total()), total);
        QVERIFY(c->couponApplied());
        QVERIFY(c->subtotalStruck());
    }

    void noCouponChosenChangesNothing()
    {
        cart = {line("1", 2, 10.0)};
        auto c = open(std::nullopt);
        c->setDownloadedCoupons({coupon("ORDER", 10)});
        runTask(c->selectCoupon(false));  // "Skip"
        QCOMPARE(dialogs->countOf<CouponAsk>(), 1);
        QCOMPARE(dialogs->countOf<KioskSavingAsk>(), 0);
        QVERIFY(!c->selectedCoupon());
        runTask(c->selectCoupon(true));  // already applied: no dialog
        QCOMPARE(dialogs->countOf<CouponAsk>(), 1);
    }

    void downloadFailureLeavesNoCoupons()
    {
        backend->serveRaw(FakeBackend::api("get_coupons_kiosk"), "<html>oops</html>", "text/html");
        cart = {line("1", 2, 10.0)};
        auto c = open(std::nullopt);
        runTask(c->getCoupons());
        QVERIFY(c->offeredCoupons().empty());
        QCOMPARE(dialogs->countOf<CouponAsk>(), 0);

        backend->serve(FakeBackend::api("get_coupons_kiosk"),
            Json{{"status", true}, {"data", Json::array({coupon("ORDER", 10).toJson()})}});
        runTask(c->getCoupons());
        QCOMPARE(c->offeredCoupons().size(), size_t(1));
        QCOMPARE(dialogs->countOf<CouponAsk>(), 1);
    }

    // --- membership ---

    void membership_data()
    {
        QTest::addColumn<Json>("rules");
        QTest::addColumn<double>("rate");  // on the 80.00 line; -1: untouched
        QTest::newRow("cart 10, cap 5") << Json{{"cart_discount", "true"}, {"cart_discount_value", "10"},
            {"max_discount_value_cart", "5"}} << 6.25;
        QTest::newRow("cart 10, no cap") << Json{{"cart_discount", "true"}, {"cart_discount_value", "10"}} << 0.0;
        QTest::newRow("category listed") << Json{{"category_discount", "true"}, {"categories", "4,5"},
            {"cart_discount_value", "10"}, {"max_discount_value_cart", "100"}} << 10.0;
        QTest::newRow("category not listed") << Json{{"category_discount", "true"}, {"categories", "4"},
            {"cart_discount_value", "10"}, {"max_discount_value_cart", "100"}} << -1.0;
        QTest::newRow("percent not a number") << Json{{"cart_discount", "true"}, {"cart_discount_value", "ten"}}
                                              << -1.0;
        QTest::newRow("percent above 100 clamped") << Json{{"cart_discount", "true"}, {"cart_discount_value", "250"},
            {"max_discount_value_cart", "1000"}} << 100.0;
        QTest::newRow("no scope") << Json{{"cart_discount_value", "10"}} << -1.0;
    }
    void membership()
    {
        QFETCH(Json, rules);
        QFETCH(double, rate);
        tier(rules);
        cart = {line("1", 1, 80.0), comboLine("2", 6.0)};
        cart[0].rateOfDiscount = 3.0;  // an item coupon's, overwritten
        auto c = open(customer(0, 4));
        runTask(c->membershipDiscounts());
        QCOMPARE(dialogs->countOf<KioskQuestionAsk>(), 0);  // no coupons, no wallet rule: no question
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(rate < 0 ? 3.0 : rate));
        QCOMPARE(cart[1].rateOfDiscount, std::optional<double>(0.0));
    }

    void membershipAsksWhenOffersCompete_data()
    {
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<double>("rate");
        QTest::newRow("Proceed") << std::optional<int>(1) << 10.0;
        QTest::newRow("Cancel") << std::optional<int>(0) << 0.0;
        QTest::newRow("closed otherwise") << std::optional<int>() << 0.0;
    }
    void membershipAsksWhenOffersCompete()
    {
        QFETCH(std::optional<int>, answer);
        QFETCH(double, rate);
        tier(Json{{"cart_discount", "true"}, {"cart_discount_value", "10"}, {"max_discount_value_cart", "100"}});
        rule(10, 0, 100);
        cart = {line("1", 1, 80.0)};
        auto c = open(customer(0, 4));
        if (answer) dialogs->answer<KioskQuestionAsk>(*answer);
        runTask(c->membershipDiscounts());
        QCOMPARE(dialogs->countOf<KioskQuestionAsk>(), 1);
        QVERIFY(dialogs->lastOf<KioskQuestionAsk>()->text().contains("You have a Gold membership .\n"));
        QCOMPARE(boldOf(*dialogs->lastOf<KioskQuestionAsk>()), QStringList{"Gold"});
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(rate));
    }

    // --- wallet points ---

    // Balance 250, nothing consumed, rule ratio/min 0/max 100.
    void wallet_data()
    {
        QTest::addColumn<qint64>("ratio");
        QTest::addColumn<QList<double>>("prices");  // eligible lines, count 1, loyaltyConsumable 1
        QTest::addColumn<qint64>("points");
        QTest::addColumn<QString>("value");
        QTest::newRow("10 on 30.00") << qint64(10) << QList<double>{10.0, 16.0} << qint64(100) << "10.0";
        QTest::newRow("10 on 6.50, cut whole") << qint64(10) << QList<double>{6.5} << qint64(55) << "5.5";
        QTest::newRow("3 on 6.50, cut down") << qint64(3) << QList<double>{6.5} << qint64(15) << "5.0";
    }
    void wallet()
    {
        QFETCH(qint64, ratio);
        QFETCH(QList<double>, prices);
        QFETCH(qint64, points);
        QFETCH(QString, value);
        rule(ratio, 0, 100);
        double eligible = 0;
        for (int i = 0; i < prices.size(); ++i) {
            cart.append(line(QString::number(i + 1), 1, prices[i]));
            eligible += prices[i];
        }
        if (prices.size() > 1) {
            // Counted in the eligible total, so it takes its share of the discount.
            cart.append(line("9", 1, 4.0, 2));
            eligible += 4.0;
        }
        cart.append(line("8", 1, 5.0, 0));  // not loyalty-consumable: neither counted nor discounted
        backend->serve(walletUrl(), Json{{"status", true}});
        dialogs->answer<KioskQuestionAsk>(1);
        auto c = open(customer(250));
        runTask(c->redeemWalletPoints("1700000000000"));
        const QString text = dialogs->lastOf<KioskQuestionAsk>()->text();
        QCOMPARE(text, QString("You have a loyalty balance of 250 points of which %1 points can be redeemed and you can "
                               "save $%2.\n Would you like to proceed?").arg(points).arg(value));
        QCOMPARE(boldOf(*dialogs->lastOf<KioskQuestionAsk>()), (QStringList{"250", QString::number(points), "$" + value}));
        // Nothing is claimed before the order is paid for; the claim waits with the order.
        QVERIFY(backend->requestsTo(walletUrl()).isEmpty());
        const std::optional<KioskWalletClaim> claim = c->checkoutOrder().walletClaim;
        QVERIFY(claim);
        QCOMPARE(claim->points, points);
        QCOMPARE(claim->amount, value.toDouble());
        QCOMPARE(claim->customerKey, QString("c1"));
        QCOMPARE(claim->orderType, QString("kiosk_dine_in"));
        qint64 discountCents = 0;
        for (int i = 0; i < cart.size() - 1; ++i) {
            QCOMPARE(cart[i].typeOfWalletDiscount, std::optional<qint64>(2));
            QVERIFY(qAbs(*cart[i].rateOfDiscount - value.toDouble() / eligible * 100) < 1e-9);
            QCOMPARE(*cart[i].walletPointsConsumed, qint64(std::floor(points * cart[i].baseAmount() / eligible)));
            discountCents += Money::toCents(cart[i].baseAmount() * *cart[i].rateOfDiscount / 100);
        }
        // The lines take off what the points are worth, to the cent.
        QVERIFY(qAbs(discountCents - Money::toCents(value.toDouble())) <= 1);
        QCOMPARE(cart.back().rateOfDiscount, std::optional<double>(0.0));
        QCOMPARE(cart.back().typeOfWalletDiscount, std::nullopt);
    }

    // What keeps the wallet from asking or from discounting.
    void walletRefused_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("consumed");
        QTest::addColumn<bool>("orderCoupon");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("order coupon selected") << qint64(250) << qint64(0) << true << Json{{"status", true}} << false;
        QTest::newRow("below the minimum") << qint64(40) << qint64(0) << false << Json{{"status", true}} << false;
        QTest::newRow("maximum already consumed") << qint64(250) << qint64(100) << false << Json{{"status", true}}
                                                  << false;
        QTest::newRow("customer says Cancel") << qint64(250) << qint64(0) << false << Json{{"status", true}} << true;
    }
    void walletRefused()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, consumed);
        QFETCH(bool, orderCoupon);
        QFETCH(Json, answer);
        QFETCH(bool, asked);
        rule(10, 50, 100);
        cart = {line("1", 1, 30.0)};
        Get::find<LoyaltyController>()->loyaltyConsumed(consumed);
        backend->serve(walletUrl(), answer);
        dialogs->answer<KioskQuestionAsk>(0);  // "Cancel", where asked
        auto c = open(customer(balance));
        if (orderCoupon) c->applyCoupon(coupon("ORDER", 10));
        runTask(c->redeemWalletPoints("1"));
        QCOMPARE(dialogs->countOf<KioskQuestionAsk>(), asked ? 1 : 0);
        QVERIFY(backend->requestsTo(walletUrl()).isEmpty());
        QVERIFY(!c->walletClaim());
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(0.0));
        QCOMPARE(cart[0].typeOfWalletDiscount, std::nullopt);
    }

    // Points spent on loyalty products count in the claim.
    void walletCountsConsumedPoints()
    {
        rule(10, 0, 100);
        cart = {line("1", 1, 30.0)};
        Get::find<LoyaltyController>()->loyaltyConsumed(20);
        backend->serve(walletUrl(), Json{{"status", true}});
        dialogs->answer<KioskQuestionAsk>(1);
        auto c = open(customer(250));
        runTask(c->redeemWalletPoints("1"));
        QCOMPARE(c->walletClaim()->points, qint64(100));  // 20 before and 80 now
        QCOMPARE(c->walletClaim()->amount, 10.0);
        QCOMPARE(*cart[0].rateOfDiscount, 8.0 / 30.0 * 100);
    }

    // The claim as the back office gets it, sent once an order is placed: an
    // answer other than status true is only logged, the order stands.
    void walletClaimSent_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<bool>("approved");
        QTest::newRow("approved") << "c1" << Json{{"status", true}} << true;
        QTest::newRow("refused") << "c1" << Json{{"status", false}} << false;
        QTest::newRow("without status") << "c1" << Json::object() << false;
        QTest::newRow("customer without id") << "" << Json{{"status", true}} << true;
    }
    void walletClaimSent()
    {
        QFETCH(QString, customer);
        QFETCH(Json, answer);
        QFETCH(bool, approved);
        backend->serve(walletUrl(), answer);
        const KioskWalletClaim claim{.customerKey = customer, .points = 100, .amount = 10.0, .orderType = "kiosk_dine_in"};
        QCOMPARE(runTask(KioskCheckout::claimWallet(claim, "1700000000000")), approved);
        const auto sent = backend->requestsTo(walletUrl());
        QCOMPARE(sent.size(), qsizetype(1));
        QCOMPARE(QString::fromStdString(sent[0].json().dump()),
            QString::fromStdString(Json{{"customer_id", customer.isEmpty() ? Json(0) : Json(customer.toStdString())},
                {"wallet_points", 100}, {"wallet_amount", 10.0}, {"wallet_order_type", "kiosk_dine_in"},
                {"order_id", "1700000000000"}}.dump()));
        // The customer's stored record refreshed after an approved claim only.
        if (approved) QTRY_COMPARE(backend->requestsTo(FakeBackend::api("customers_one")).size(), qsizetype(1));
        else QVERIFY(backend->requestsTo(FakeBackend::api("customers_one")).isEmpty());
    }
};

QTEST_MAIN(TestKioskOffers)
#include "tst_kiosk_offers.moc"
