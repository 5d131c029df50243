// The kiosk cart screen on the window: reached from the menu's "View My
// Orders" and left by "Back"; its rows, combo tile, surcharge line, struck
// subtotal and empty state in both themes; plus, minus and a combo's delete
// by tap; the coupon saving dialog; "Proceed to Pay" into the checkout.
#include "catalogue/ComboObject.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "customers/LoyaltyController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/ui/KioskCart.h"
#include "kiosk/ui/KioskHome.h"
#include "kiosk/KioskTestStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "payment/PaymentFixture.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace {
OrderModel line(const QString &id, const QString &name, double count, double rate,
    std::optional<QString> comboBatch = std::nullopt)
{
    OrderModel l;
    l.id = id;
    l.menu.id = id.size();
    l.menu.name = name;
    l.count = count;
    l.tempRate = rate;
    l.rateOfDiscount = 0.0;
    l.comboBatch = comboBatch;
    if (comboBatch) l.comboId = QStringLiteral("7");
    return l;
}
}  // namespace

class TestKioskCartScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    QList<OrderModel> cart;

    KioskCart *openCart(DialogWindow &ui)
    {
        const KioskCartAsk ask{.cart = &cart, .orderType = "kiosk_dine_in", .pager = std::nullopt, .tableId = std::nullopt,
            .customer = std::nullopt};
        spawn(DialogHost::current().ask(ask), QStringLiteral("test"));
        KioskCart *page = nullptr;
        [&] { QTRY_VERIFY((page = qobject_cast<KioskCart *>(ui.nav()->topRoute())) && page->isVisible()); }();
        return page;
    }
    void fullCart()
    {
        OrderModel burger = line("p1", "CHEESE burger", 2, 6.5);
        burger.size = "Large";
        ModifierModel bacon;
        bacon.id = 1;
        bacon.name = "EXTRA BACON";
        bacon.quantity = 2;
        bacon.price = 1.0;
        burger.modifiers = {bacon};
        // Free ones, enough for the chips to wrap to a second row.
        for (const char *free : {"NO ONION", "EXTRA PICKLES", "NO SAUCE", "TOASTED BUN", "SIDE SALAD", "LESS SALT"}) {
            ModifierModel m;
            m.id = burger.modifiers.size() + 1;
            m.name = free;
            m.quantity = 2;
            m.price = 0.0;
            burger.modifiers.append(m);
        }
        cart = {burger, line("p2", "Flat White", 1, 4.0), line("c1", "Chicken Wrap", 1, 7.0, "b1"),
            line("c2", "Orange Juice", 1, 3.0, "b1")};
    }

private Q_SLOTS:
    void init()
    {
        openKioskStore(env, db);
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        Timing::setScale(0.01);
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
        CatalogueFixture(*db).combo(7, 10.0, std::nullopt, QString("Lunch Deal"));
        cart.clear();
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        env.reset();
    }

    void cartOnTheWindow_data() { addThemeRows(); }
    void cartOnTheWindow()
    {
        QFETCH(bool, dark);
        DialogWindow ui;
        ui.setDark(dark);
        fullCart();
        KioskCart *page = openCart(ui);
        KioskCartController *c = page->controller();
        c->setSurchargePercent(10);
        CouponData coupon;
        coupon.result.type = "ORDER";
        coupon.result.DISCOUNT = 15;
        c->applyCoupon(coupon);
        c->rebuild();
        QTRY_VERIFY(ui.find<QWidget>("kioskCart.row.p1.plus"));
        QCOMPARE(ui.find<QLabel>("kioskCart.combo.b1.name")->text(), QString("Lunch Deal"));
        QCOMPARE(ui.find<QLabel>("kioskCart.combo.b1.price")->text(), QString("$10.00"));
        QVERIFY(ui.find<QWidget>("kioskCart.combo.b1.line.1"));
        QVERIFY(!ui.find<QWidget>("kioskCart.combo.b1.line.0.plus"));
        // 13.00 + 2.00 + 4.00 + 10.00 = 29.00; +10 % -15 %.
        QTRY_COMPARE(ui.find<QLabel>("kioskCart.total")->text(), QString("Total : $ 27.55"));
        QCOMPARE(ui.find<QLabel>("kioskCart.subtotal")->text(), QString("Subtotal : $ 29.00"));
        QVERIFY(ui.find<QLabel>("kioskCart.subtotal")->font().strikeOut());
        QCOMPARE(ui.find<QLabel>("kioskCart.surcharge")->text(), QString("* 10 % Surcharge Applied "));
        // Only where the checkout's screens are on the terminal.
        QCOMPARE(ui.find<QWidget>("kioskCart.pay")->isVisible(), KioskCartController::checkoutShown());
        QTRY_VERIFY(!ui.find<QWidget>("kioskCart.row.p1")->graphicsEffect());  // faded in
        ui.shoot(QString("kiosk-cart-") + (dark ? "dark" : "light"));

        QVERIFY(ui.tap("kioskCart.row.p2.plus"));
        QTRY_COMPARE(ui.find<QLabel>("kioskCart.row.p2.count")->text(), QString("2"));
        QVERIFY(!ui.find<QLabel>("kioskCart.subtotal")->font().strikeOut());  // the coupon went
        QCOMPARE(ui.find<QLabel>("kioskCart.total")->text(), QString("Total : $ 36.30"));
        QVERIFY(ui.tap("kioskCart.combo.b1.delete"));
        QTRY_VERIFY(!ui.find<QWidget>("kioskCart.combo.b1"));
        QCOMPARE(cart.size(), 2);
        QVERIFY(ui.tap("kioskCart.row.p2.minus"));
        QVERIFY(ui.tap("kioskCart.row.p2.minus"));
        QTRY_VERIFY(!ui.find<QWidget>("kioskCart.row.p2"));
        QCOMPARE(cart.size(), 1);
    }

    void emptyCart_data() { addThemeRows(); }
    void emptyCart()
    {
        QFETCH(bool, dark);
        DialogWindow ui;
        ui.setDark(dark);
        openCart(ui);
        QTRY_VERIFY(ui.find<QWidget>("kioskCart.empty")->isVisible());
        QCOMPARE(ui.find<QLabel>("kioskCart.empty")->text(), QString("Cart is Empty"));
        QCOMPARE(ui.find<QLabel>("kioskCart.subtotal")->text(), QString("Subtotal : $ 0.00"));
        QCOMPARE(ui.find<QLabel>("kioskCart.total")->text(), QString("Total : $ 0.00"));
        QVERIFY(!ui.find<QWidget>("kioskCart.pay")->isEnabled());
        QVERIFY(!ui.find<QWidget>("kioskCart.pay")->isVisible() || KioskCartController::checkoutShown());
        QVERIFY(!ui.find<QWidget>("kioskCart.couponCode")->isVisible());
        QVERIFY(!ui.find<QWidget>("kioskCart.customer")->isVisible());
        ui.shoot(QString("kiosk-cart-empty-") + (dark ? "dark" : "light"));
    }

    void saving_data() { addThemeRows(); }
    void saving()
    {
        QFETCH(bool, dark);
        DialogWindow ui;
        ui.setDark(dark);
        auto link = std::make_shared<DialogLink>();
        spawn(DialogHost::current().ask(KioskSavingAsk{.saving = "3.00"}, DialogPlace(nullptr, link)), QStringLiteral("test"));
        QTRY_VERIFY(ui.find<QLabel>("dlg.kioskSaving.text"));
        QCOMPARE(ui.find<QLabel>("dlg.kioskSaving.text")->text(), QString("Great..! \n You have saved $ 3.00 on this order."));
        ui.tapOutside();
        QTest::qWait(50);
        QVERIFY(ui.find<QLabel>("dlg.kioskSaving.text"));
        QTest::qWait(900);  // the burst at its end
        ui.shoot(QString("kiosk-cart-saving-") + (dark ? "dark" : "light"));
        link->close();
        QTRY_VERIFY(!ui.find<QLabel>("dlg.kioskSaving.text"));
    }

    // "Proceed to Pay" runs the checkout on the cart's values, the payment
    // choice answered by script: an order paid for, or placed at the counter,
    // leaves the menu's cart empty; a cancelled, abandoned or failed one leaves
    // it as it was, with nothing stored. The button is held while it runs.
    void payFromTheCart_data()
    {
        QTest::addColumn<int>("code");  // -1: the choice page left without one
        QTest::addColumn<bool>("pinFails");
        QTest::addColumn<QString>("status");  // the stored ticket's; "" for none
        QTest::newRow("QR paid") << 3 << false << "PAID";
        QTest::newRow("at the counter") << 2 << false << "UNPAID";
        QTest::newRow("QR failed") << 3 << true << "";
        QTest::newRow("Cancel") << 0 << false << "";
        QTest::newRow("left") << -1 << false << "";
    }
    void payFromTheCart()
    {
        QFETCH(int, code);
        QFETCH(bool, pinFails);
        QFETCH(QString, status);
        ProviderScript script;
        script.pinFails = pinFails;
        script.hold = true;
        Get::putReplaceable<PinController>(new ScriptedPinPad(&script));
        auto *print = static_cast<RecordingPrintService *>(Get::putReplaceable<PrintService>(new RecordingPrintService()));
        DialogWindow ui;
        auto *dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        if (code < 0) dialogs->dismiss<PaymentSelectionAsk>();
        else dialogs->answer<PaymentSelectionAsk>(code);
        if (code == 3) {
            // The idle return, due every 10 ms here, waits while the money is taken.
            runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", true));
            runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "1"));
        }
        cart = {line("p2", "Flat White", 2, 4.0)};
        const KioskCartAsk ask{.cart = &cart, .orderType = "kiosk_takeout", .pager = QString("12"), .tableId = std::nullopt,
            .customer = std::nullopt};
        auto *page = new KioskCart(ask);
        spawn(ui.nav()->push(page), "test");
        QTRY_VERIFY(page->isVisible());
        QVERIFY(ui.tap("kioskCart.pay"));
        if (code == 3) {
            QTRY_COMPARE(script.calls, QStringList{"pin 8.0"});
            QTRY_VERIFY(!ui.find<QWidget>("kioskCart.pay")->isEnabled());
            const int asked = dialogs->countOf<CartWaitAsk>();
            QTest::qWait(150);
            QCOMPARE(dialogs->countOf<CartWaitAsk>(), asked);
            script.hold = false;
            QTRY_VERIFY(dialogs->countOf<CartWaitAsk>() > asked);  // and runs again once it has ended
        }
        QTRY_VERIFY(!page->controller()->paying());
        QCOMPARE(dialogs->countOf<PaymentSelectionAsk>(), 1);
        const std::vector<TicketsObject> stored = testBoxes(db).tickets->getAll();
        if (status.isEmpty()) {
            QVERIFY(stored.empty());
            QCOMPARE(cart.size(), 1);
            QCOMPARE(cart.front().count, 2.0);
            QVERIFY(ui.find<QWidget>("kioskCart.row.p2")->isVisible());
            // The page redraws a turn after the controller has ended the payment.
            QTRY_VERIFY(ui.find<QWidget>("kioskCart.pay")->isEnabled());
            QCOMPARE(dialogs->countOf<OrderPlacedAsk>(), 0);
            return;
        }
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().ticketStatus, status);
        QCOMPARE(stored.front().ticketType, QString("kiosk_takeout"));
        QCOMPARE(stored.front().pagerNo, std::optional<QString>("12"));
        QCOMPARE(stored.front().subtotal, 8.0);
        QVERIFY(cart.isEmpty());
        QTRY_VERIFY(ui.find<QWidget>("kioskCart.empty")->isVisible());
        QCOMPARE(ui.find<QLabel>("kioskCart.total")->text(), QString("Total : $ 0.00"));
        QCOMPARE(print->kitchen, QStringList{stored.front().ticketId});
        QTRY_COMPARE(dialogs->countOf<OrderPlacedAsk>(), 1);
    }

    // On the terminal's own screens, from the menu: "View My Orders",
    // "Proceed to Pay", "Pay at Counter", then the thank-you screen over a
    // menu whose cart is now empty.
    void payOnTheWindow()
    {
        runTask(Pref::setPrefBool("PAY_AT_COUNTER", true));  // with the card terminal: the choice stays
        auto *print = static_cast<RecordingPrintService *>(Get::putReplaceable<PrintService>(new RecordingPrintService()));
        DialogWindow ui;
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_dine_in"}}), "test");
        KioskHome *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<KioskHome *>(ui.nav()->topRoute())) && home->isVisible());
        home->controller()->setCart({line("p2", "Flat White", 2, 4.0)});
        QVERIFY(ui.tap("kioskHome.viewOrders"));
        QVERIFY(ui.tap("kioskCart.pay"));
        QVERIFY(ui.tap("paymentSelection.counter"));
        QTRY_VERIFY(ui.find<QWidget>("orderPlaced.number") && ui.find<QWidget>("orderPlaced.number")->isVisible());
        const std::vector<TicketsObject> stored = testBoxes(db).tickets->getAll();
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().paymentType, std::optional<QString>("CASH"));
        QCOMPARE(stored.front().subtotal, 8.0);
        QCOMPARE(print->kitchen, QStringList{stored.front().ticketId});
        QVERIFY(home->controller()->cart().isEmpty());
    }

    // The tap path: the menu's "View My Orders" opens the cart on the menu's
    // lines; "Back" returns to the menu, which shows the cart as it now is.
    void fromTheMenu()
    {
        DialogWindow ui;
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_dine_in"}}), "test");
        KioskHome *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<KioskHome *>(ui.nav()->topRoute())) && home->isVisible());
        home->controller()->setCart({line("p2", "Flat White", 1, 4.0)});
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.viewOrders")->isVisible());
        QVERIFY(ui.tap("kioskHome.viewOrders"));
        QTRY_VERIFY(ui.find<QWidget>("kioskCart.row.p2.plus"));
        QVERIFY(ui.tap("kioskCart.row.p2.plus"));
        QTRY_COMPARE(home->controller()->cart().front().count, 2.0);
        QVERIFY(ui.tap("kioskCart.backButton"));
        QTRY_COMPARE(qobject_cast<KioskHome *>(ui.nav()->topRoute()), home);
        QCOMPARE(home->controller()->totalText().contains("8.00"), true);
    }
};

QTEST_MAIN(TestKioskCartScreen)
#include "tst_kiosk_cart_screen.moc"
