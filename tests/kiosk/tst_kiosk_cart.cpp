// The kiosk cart's controller over a menu's lines: line values and both
// totals, rows by combo batch with their combined prices, plus and minus
// with the modifiers rescaled, deleting a combo, the reset of applied
// offers, and the coupon re-check a quantity change starts.
#include "customers/CustomersAsks.h"
#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

namespace {
OrderModel line(const QString &id, double count, double rate, std::optional<QString> comboBatch = std::nullopt)
{
    OrderModel l;
    l.id = id;
    l.menu.id = 1;
    l.count = count;
    l.tempRate = rate;
    l.rateOfDiscount = 0.0;
    l.comboBatch = comboBatch;
    if (comboBatch) l.comboId = QStringLiteral("7");
    return l;
}
ModifierModel modifier(qint64 quantity, double price)
{
    ModifierModel m;
    m.id = 3;
    m.quantity = quantity;
    m.price = price;
    return m;
}
CouponData coupon(const QString &type, double percent, qint64 min = 0, qint64 max = 0)
{
    CouponData c;
    c.id = 1;
    c.name = "Ten";
    c.result.type = type;
    c.result.DISCOUNT = percent;
    c.rules.MINORDERVALUE = min;
    c.rules.MAXORDERVALUE = max;
    c.isKiosk = 1;
    return c;
}
}  // namespace

class TestKioskCart : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    QList<OrderModel> cart;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        db = new DatabaseController();
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable<DatabaseController>(db);
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Timing::setScale(0.01);
        cart.clear();
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        env.reset();
    }

    void totals_data()
    {
        QTest::addColumn<QList<OrderModel>>("lines");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("orderCoupon");  // 0: none
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        OrderModel dressed = line("a", 2, 5.0);
        dressed.rateOfDiscount = 10.0;                       // 10.00 less 1.00
        dressed.notePrice = 0.5;                             // + 0.50
        dressed.modifiers = {modifier(2, 0.75)};             // + 1.50, not times the count again
        QTest::newRow("empty") << QList<OrderModel>{} << 10.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("surcharge 10 on 20.00") << QList<OrderModel>{line("a", 2, 10.0)} << 10.0 << 0.0 << 20.0 << 22.0;
        QTest::newRow("order coupon 15, surcharge 10") << QList<OrderModel>{line("a", 2, 10.0)} << 10.0 << 15.0 << 20.0
                                                       << 19.0;
        QTest::newRow("discount, note, modifiers") << QList<OrderModel>{dressed} << 0.0 << 0.0 << 11.0 << 11.0;
        OrderModel voided = line("v", 1, 4.0);
        voided.voidItem = 1;
        QTest::newRow("voided lines count") << QList<OrderModel>{voided} << 0.0 << 0.0 << 4.0 << 4.0;
    }
    void totals()
    {
        QFETCH(QList<OrderModel>, lines);
        QFETCH(double, surcharge);
        QFETCH(double, orderCoupon);
        cart = lines;
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        c.setSurchargePercent(surcharge);
        if (orderCoupon > 0) c.applyCoupon(coupon("ORDER_DISCOUNT", orderCoupon));
        QFETCH(double, subtotal);
        QFETCH(double, total);
        QCOMPARE(Money::text(c.subtotal()), Money::text(subtotal));
        QCOMPARE(Money::text(c.total()), Money::text(total));
        QCOMPARE(c.subtotalStruck(), orderCoupon > 0);
    }

    // What the checkout is handed: the cart's own figures with the order
    // coupon as the ticket's discount, and the order's pager and table.
    void checkoutTakesTheCartsValues()
    {
        cart = {line("a", 2, 10.0)};
        CustomerObject customer;
        customer.customerId = "c-9";
        KioskCartController c(cart, "kiosk_takeout", customer);
        c.loadRules();
        c.setPagerAndTable(QString("12"), qint64(4));
        c.setSurchargePercent(10);
        c.applyCoupon(coupon("ORDER_DISCOUNT", 15));
        const KioskCheckoutOrder order = c.checkoutOrder();
        QCOMPARE(order.lines.size(), 1);
        QCOMPARE(order.orderType, QString("kiosk_takeout"));
        QCOMPARE(order.pager, std::optional<QString>("12"));
        QCOMPARE(order.tableId, std::optional<qint64>(4));
        QCOMPARE(order.customer->customerId, QString("c-9"));
        QCOMPARE(order.surcharge, 10.0);
        QCOMPARE(order.discount, 15.0);
        QCOMPARE(Money::text(order.subtotal), QString("20.00"));
        QCOMPARE(Money::text(order.amountDue), QString("19.00"));
    }

    void rowsByComboBatch()
    {
        cart = {line("p1", 1, 4.0), line("c1", 1, 6.0, "b1"), line("p2", 1, 2.0), line("c2", 2, 1.5, "b1"),
            line("c3", 1, 9.0, "b2")};
        cart[3].rateOfDiscount = 50.0;
        OrderModel noId = line("x", 1, 1.0);
        noId.id.reset();
        cart.append(noId);
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        QStringList keys;
        for (const auto &r : c.rows()) keys << r.key;
        QCOMPARE(keys.mid(0, 4), QStringList({"p1", "b1", "p2", "b2"}));
        QCOMPARE(keys.size(), 5);
        QVERIFY(!keys[4].isEmpty());
        QCOMPARE(c.row("b1")->lines, std::vector<int>({1, 3}));
        // 6.00 + half of 3.00, on every line of the batch.
        QCOMPARE(cart[1].comboCombinedPrice, std::optional<double>(7.5));
        QCOMPARE(cart[3].comboCombinedPrice, std::optional<double>(7.5));
        QCOMPARE(cart[4].comboCombinedPrice, std::optional<double>(9.0));
        const QString fresh = keys[4];
        c.rebuild();
        QCOMPARE(c.rows().back().key, fresh);  // the key a line got stays

        c.deleteCombo("b1");
        keys.clear();
        for (const auto &r : c.rows()) keys << r.key;
        QCOMPARE(keys, QStringList({"p1", "p2", "b2", fresh}));
        QCOMPARE(cart.size(), 4);
    }

    void quantities_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<qint64>("modifierQuantity");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("newCount");
        QTest::addColumn<qint64>("newQuantity");
        QTest::newRow("minus on 1 removes") << 1.0 << qint64(1) << false << 0 << 0.0 << qint64(0);
        QTest::newRow("minus on 3, modifier 3") << 3.0 << qint64(3) << false << 1 << 2.0 << qint64(2);
        QTest::newRow("plus on 2, modifier 3 cut") << 2.0 << qint64(3) << true << 1 << 3.0 << qint64(3);
        QTest::newRow("plus on 1, modifier 2") << 1.0 << qint64(2) << true << 1 << 2.0 << qint64(4);
    }
    void quantities()
    {
        QFETCH(double, count);
        QFETCH(qint64, modifierQuantity);
        QFETCH(bool, plus);
        OrderModel l = line("p", count, 2.0);
        l.modifiers = {modifier(modifierQuantity, 0.5)};
        cart = {l};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        c.applyCoupon(coupon("ORDER_DISCOUNT", 10));
        QVERIFY(c.selectedCoupon());
        if (plus) c.plus("p");
        else c.minus("p");
        QFETCH(int, lines);
        QCOMPARE(int(cart.size()), lines);
        QCOMPARE(int(c.rows().size()), int(cart.size()));
        QVERIFY(!c.selectedCoupon());  // every quantity change drops the order coupon
        QVERIFY(c.recheckRunning());
        if (cart.isEmpty()) return;
        QFETCH(double, newCount);
        QFETCH(qint64, newQuantity);
        QCOMPARE(cart[0].count, newCount);
        QCOMPARE(cart[0].modifiers[0].quantity, newQuantity);
    }

    void comboRowsHaveNoQuantityControls()
    {
        cart = {line("c1", 1, 6.0, "b1")};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        c.plus("b1");
        c.minus("b1");
        QCOMPARE(cart.size(), 1);
        QCOMPARE(cart[0].count, 1.0);
    }

    void resetClearsOffersButNotCombos()
    {
        cart = {line("p", 1, 10.0), line("c1", 1, 6.0, "b1")};
        cart[0].rateOfDiscount = 20.0;
        cart[0].typeOfWalletDiscount = 2;
        cart[0].walletPointsConsumed = 40;
        cart[1].rateOfDiscount = 5.0;
        Get::find<LoyaltyController>()->loyaltyConsumed(30);
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        c.applyCoupon(coupon("ORDER_DISCOUNT", 10));
        c.resetOffersAndLoyalty();
        QVERIFY(!c.selectedCoupon());
        QVERIFY(c.couponApplied());  // only "Coupon Code ? " turns it off
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(0.0));
        QCOMPARE(cart[0].typeOfWalletDiscount, std::optional<qint64>(0));
        QCOMPARE(cart[0].walletPointsConsumed, std::optional<qint64>(0));
        QCOMPARE(cart[1].rateOfDiscount, std::optional<double>(5.0));
        QCOMPARE(Get::find<LoyaltyController>()->consumed(), qint64(0));
        QCOMPARE(c.total(), 10.0 + 6.0 * 0.95);
    }

    void changeProduct_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("sized");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("value");  // the changed line's
        QTest::newRow("quantity 0 removes") << qint64(0) << false << 0 << 0.0;
        QTest::newRow("two at the sale price") << qint64(2) << false << 1 << 9.0;
        QTest::newRow("sized") << qint64(1) << true << 1 << 6.0;
    }
    void changeProduct()
    {
        QFETCH(qint64, quantity);
        QFETCH(bool, sized);
        QFETCH(int, lines);
        QFETCH(double, value);
        CatalogueFixture f(*db);
        f.size(8, 1, "Large", 6.0);
        OrderModel l = line("p", 3, 4.0);
        l.modifiers = {modifier(3, 0.5)};
        l.sizeId = 8;
        cart = {l};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        ProductDiscountGrouping answer;
        answer.product.id = 1;
        answer.product.salePrice = 4.5;
        answer.product.selectedCount = quantity;
        answer.rateOfDiscount = 100;  // not applied by a change
        if (sized) answer.product.selectedSize = db->menu().getSizeBySizeId(8);
        dialogs->answer<KioskProductDetailAsk>(answer);
        runTask(c.changeProduct("p"));
        const KioskProductDetailAsk *asked = dialogs->lastOf<KioskProductDetailAsk>();
        QVERIFY(asked && asked->isEdit);
        QCOMPARE(asked->product.selectedCount, qint64(3));
        QCOMPARE(asked->product.salePrice, 4.0);
        QCOMPARE(asked->product.selectedModifiers.size(), 1);
        QCOMPARE(asked->product.selectedModifiers[0].selectedCount, qint64(3));
        QVERIFY(asked->product.selectedSize && asked->product.selectedSize->sizeName == "Large");
        QCOMPARE(int(cart.size()), lines);
        if (lines == 0) return;
        QCOMPARE(KioskCartController::lineValue(cart[0]), value);
        QCOMPARE(cart[0].modifiers.size(), 0);
        QCOMPARE(cart[0].rateOfDiscount, std::optional<double>(0.0));
        QCOMPARE(cart[0].size, sized ? std::optional<QString>("Large") : std::nullopt);
    }

    void changeProductClosedChangesNothing()
    {
        cart = {line("p", 3, 4.0)};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        runTask(c.changeProduct("p"));
        QCOMPARE(cart.size(), 1);
        QCOMPARE(cart[0].count, 3.0);
    }

    // Combo price 10.00, chosen 16.00, one product with extra 1.50 at 2
    // units: new lines worth 13.00 in one new batch; the other combo stays.
    void changeCombo()
    {
        CatalogueFixture f(*db);
        const ComboObject combo = f.combo(7, 10.0, std::nullopt, QString("Lunch"));
        const ComboGroupObject group = f.comboGroup(70, 7, "Mains", 1, 3);
        ProductObject a = f.product(1, 5.0);
        ProductObject b = f.product(2, 3.0);
        f.groupProduct(70, 1, false, 1.5);
        f.groupProduct(70, 2);
        cart = {line("c1", 1, 6.0, "old"), line("c2", 1, 4.0, "old"), line("k1", 1, 9.0, "keep")};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        QCOMPARE(c.comboName("old"), QString("Lunch"));
        a.selectedCount = 2;
        b.selectedCount = 2;
        ComboGroupCart chosen;
        chosen.comboGroupObject = group;
        chosen.products = {a, b};
        dialogs->answer<ComboBuilderAsk>(QList<ComboGroupCart>{chosen});
        runTask(c.changeCombo("old"));
        QVERIFY(dialogs->lastOf<ComboBuilderAsk>()->update);
        QCOMPARE(cart.size(), 3);
        QCOMPARE(cart[0].comboBatch, std::optional<QString>("keep"));
        QVERIFY(cart[1].comboBatch == cart[2].comboBatch && cart[1].comboBatch != "old");
        QCOMPARE(cart[1].batch, cart[2].batch);
        QCOMPARE(Money::text(KioskCartController::lineValue(cart[1]) + KioskCartController::lineValue(cart[2])), QString("13.00"));
        QCOMPARE(c.rows().size(), size_t(2));
        QCOMPARE(Money::text(*cart[1].comboCombinedPrice), QString("13.00"));
    }

    void changeComboOfAGoneComboDoesNothing()
    {
        cart = {line("c1", 1, 6.0, "old")};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        QCOMPARE(c.comboName("old"), QString());
        runTask(c.changeCombo("old"));
        QCOMPARE(dialogs->countOf<ComboBuilderAsk>(), 0);
        QCOMPARE(cart.size(), 1);
    }

    // A coupon from 20 is not offered at 15; a plus to 25 offers it 1 s later.
    void quantityChangeOffersCouponsAgain()
    {
        cart = {line("p", 3, 5.0)};
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        c.setDownloadedCoupons({coupon("ORDER_DISCOUNT", 10, 20, 0)});
        QVERIFY(c.offeredCoupons().empty());
        runTask(c.selectCoupon(false));
        QCOMPARE(dialogs->countOf<CouponAsk>(), 0);
        dialogs->answer<CouponAsk>(coupon("ORDER_DISCOUNT", 10, 20, 0));
        c.plus("p");
        c.plus("p");
        QCOMPARE(dialogs->countOf<CouponAsk>(), 0);
        QTRY_COMPARE(dialogs->countOf<CouponAsk>(), 1);
        QCOMPARE(c.offeredCoupons().size(), size_t(1));
        QTRY_VERIFY(c.selectedCoupon());
        QTRY_COMPARE(dialogs->countOf<KioskSavingAsk>(), 1);
        QCOMPARE(dialogs->lastOf<KioskSavingAsk>()->saving, QString("2.50"));
        QCOMPARE(c.total(), 22.5);
        QVERIFY(c.subtotalStruck());
    }
};

QTEST_MAIN(TestKioskCart)
#include "tst_kiosk_cart.moc"
