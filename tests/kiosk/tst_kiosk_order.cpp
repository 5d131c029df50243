// A whole kiosk order end to end, in this process: the routine main runs on
// fresh folders, with every base at the fake back-end, the event server at
// the npm socket.io server, a card terminal and two printers on loopback,
// timing scaled down. The customer's taps lead from the landing through the
// menu, the product page, the combo builder and the cart to the card
// payment and the order placed; then what the card terminal's faults and a
// cart sent away mid-payment leave behind, an order paid at the counter, and
// one left idle.
#include "catalogue/ComboCategoryGroupingObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SurchargeObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/KioskHomeController.h"
#include "kiosk/ui/KioskCart.h"
#include "kiosk/ui/KioskHome.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/CouponData.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "platform/ui/TouchButton.h"
#include "store/PrinterObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakeBackend.h"
#include "support/FakeCardTerminal.h"
#include "support/FakePrinter.h"
#include "support/MenuRows.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "support/ui/ThemeCheck.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/TerminalRoad.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using Record = FakeBackend::TerminalRecord;
using Reply = FakeCardTerminal::Reply;

namespace {
constexpr qint64 kUser = 1042;
constexpr qint64 kKiosk = 7;
constexpr qint64 kMainTill = 3;
// The order-placed screen's own ten seconds, and the time a slow build may take
// to show the landing after them: the wait ends as soon as the landing is up.
constexpr int kPlacedShownMs = 10'000 + 30'000;

// The venue's menu as the back office sends it: burgers in sizes with a
// sauce, drinks and sides, and a meal deal of a drink and a side.
using menurows::category;
using menurows::product;
using menurows::rows;

using menurows::size;
}  // namespace

class TestKioskOrder : public QObject {
    Q_OBJECT
    TerminalRoad road;
    FakeBackend *backend = nullptr;
    std::unique_ptr<FakeCardTerminal> card;
    std::unique_ptr<FakePrinter> receipts;
    std::unique_ptr<FakePrinter> kitchen;

    static QWidget *window() { return TerminalRoad::window(); }
    static Navigator *nav() { return TerminalRoad::nav(); }
    static QString current() { return TerminalRoad::current(); }
    template <class W = QWidget>
    static W *find(const QString &name) { return TerminalRoad::find<W>(name); }
    static bool shown(const QString &name) { return TerminalRoad::shown(name); }
    static QString shownName(const QString &prefix, const QString &suffix) { return TerminalRoad::shownName(prefix, suffix); }
    [[nodiscard]] static bool tap(const QString &name, int ms = 10'000) { return TerminalRoad::tap(name, ms); }

    static QString navState() { return TerminalRoad::state(); }

    // The order-placed screen as it came and went: it shows only half a
    // second at this scale, less than a busy machine may take to look.
    struct Placed {
        int shown = 0;
        QString number;
        qint64 openedAt = -1;
        qint64 lasted = -1;  // ms from its opening to the landing on top again
    } placed;
    QElapsedTimer clock;
    void watchOrderPlaced()
    {
        clock.start();
        connect(nav(), &Navigator::routesChanged, this, [this] {
            if (current() == "/OrderPlaced" && placed.openedAt < 0) {
                ++placed.shown;
                placed.openedAt = clock.elapsed();
                if (auto *number = find<QLabel>("orderPlaced.number")) placed.number = number->text();
            } else if (current() == "/LandingScreen" && placed.openedAt >= 0 && placed.lasted < 0) {
                placed.lasted = clock.elapsed() - placed.openedAt;
            }
        });
    }

    // The menu the back office serves: every catalogue download answered,
    // the kiosk's own entities from here, the others empty.
    void serveMenu()
    {
        backend->serveEmptyCatalogue();
        backend->serveEnvelope(FakeBackend::api("category"),
            rows({category(1, "Burgers", 1).toJson(), category(2, "Drinks", 2).toJson()}));
        backend->serveEnvelope(FakeBackend::api("product"),
            rows({product(4, "Cheese Burger", 1, 8.5).toJson(), product(5, "Cola", 2, 3.0).toJson(),
                product(6, "Fries", 2, 3.5).toJson()}));
        backend->serveEnvelope(FakeBackend::api("productsize"),
            rows({size(41, 4, "Regular", 8.5).toJson(), size(42, 4, "Large", 10.0).toJson()}));
        ModifierCategoryObject sauces;
        sauces.id = 10;
        sauces.modicatId = 10;
        sauces.modifierscategoriesName = "Sauces";
        sauces.maxModifier = 2;
        sauces.isMandatory = 0;
        sauces.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("modifierscategory"), rows({sauces.toJson()}));
        ModifiersObject mayo;
        mayo.id = 101;
        mayo.modifiersCategoryId = 10;
        mayo.modifiersName = "Mayo";
        mayo.price = 0.5;
        mayo.isDelete = 0;
        mayo.position = "1";
        mayo.is_sync = 1;
        backend->serveEnvelope(FakeBackend::api("modifiers"), rows({mayo.toJson()}));
        ProModiCatObject link;
        link.id = 1;
        link.productId = 4;
        link.modfiercatId = 10;
        link.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("ProductModcatMappings"), rows({link.toJson()}));

        ComboCategoryGroupingObject deals;
        deals.id = 30;
        deals.catName = "MEAL DEALS";
        deals.is_active = 1;
        deals.isDelete = 0;
        deals.position = 3;
        backend->serveEnvelope(FakeBackend::api("get_combo_cat_app"), rows({deals.toJson()}));
        ComboObject meal;
        meal.comboId = 600;
        meal.comboName = "Burger Meal";
        meal.comboPrice = 12.0;
        meal.combo_cat_id = 30;
        meal.isActive = 1;
        meal.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("get_combos"), rows({meal.toJson()}));
        ComboGroupObject drink;
        drink.id = 61;
        drink.comboId = 600;
        drink.groupName = "Drink";
        drink.min = 1;
        drink.max = 1;
        drink.isDelete = 0;
        ComboGroupObject side = drink;
        side.id = 62;
        side.groupName = "Side";
        backend->serveEnvelope(FakeBackend::api("combogroups_get_app"), rows({drink.toJson(), side.toJson()}));
        ComboGroupProductObject cola;
        cola.id = 1;
        cola.groupId = 61;
        cola.productId = 5;
        cola.isDefault = 0;
        cola.isDelete = 0;
        cola.extraPricee = 0.0;
        ComboGroupProductObject fries = cola;
        fries.id = 2;
        fries.groupId = 62;
        fries.productId = 6;
        fries.extraPricee = 0.5;
        backend->serveEnvelope(FakeBackend::api("combogroup_product_mapping_get_app"),
            rows({cola.toJson(), fries.toJson()}));

        // One floor with one table: "EAT IN" takes its table and asks for the pager.
        TableGroupObject floor;
        floor.id = 1;
        floor.userId = kUser;
        floor.floorname = "Main";
        floor.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("tablegroup"), rows({floor.toJson()}));
        TableModelObject table;
        table.id = 21;
        table.tablesgroupId = 1;
        table.name = "T1";
        table.terminalId = QString::number(kKiosk);
        table.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("table"), rows({table.toJson()}));

        backend->serveEnvelope(FakeBackend::api("printer"),
            rows({RoadVenue::printer(1, "Front", "PRINTER_RECEIPT", receipts->port()).toJson(),
                RoadVenue::printer(2, "Grill", "PRINTER_KITCHEN", kitchen->port()).toJson()}));

        // Every day's surcharge of 10 %.
        SurchargeObject surcharge;
        surcharge.id = 1;
        surcharge.label = "Staff costs";
        surcharge.value = 10;
        surcharge.userId = kUser;
        surcharge.isDelete = 0;
        surcharge.isAutomatic = 1;
        surcharge.activeDays = "1,2,3,4,5,6,7";
        backend->serveEnvelope(FakeBackend::api("get_surcharge_mobile"), rows({surcharge.toJson()}));

        // An order coupon of 20 % for the kiosk.
        CouponData coupon;
        coupon.id = 5;
        coupon.name = "Twenty off";
        coupon.description = "On the whole order";
        coupon.code = "TWENTY";
        coupon.result.type = "ORDER_DISCOUNT";
        coupon.result.DISCOUNT = 20;
        coupon.isExposed = 1;
        coupon.isKiosk = 1;
        coupon.userId = kUser;
        backend->serve(FakeBackend::api("get_coupons_kiosk"), Json{{"status", true}, {"data", rows({coupon.toJson()})}});

        backend->serve(FakeBackend::api("kiosk_buffer_time"), Json{{"data", Json{{"kiosk_buffer_time", 15}}}});
        backend->serve(FakeBackend::api("kiosk_images"),
            Json{{"data", Json::array({Json{{"id", 7}, {"path", "http://127.0.0.1:1/a.png"}}})}});
        backend->serve(FakeBackend::api("product_suggestion_list_kiosk"), Json{{"data", Json::array()}});
        backend->serve(FakeBackend::api("cart_suggestion_list_kiosk"), Json{{"data", Json::array()}});
    }

    // The account login by e-mail, the free terminal registered, the download, the PIN.
    void startTheKiosk()
    {
        QVERIFY(road.launch());
        QVERIFY(TerminalRoad::logInAndRegister(kKiosk));
        QVERIFY(TerminalRoad::enterPin());
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/LandingScreen"), 20'000);
        // The landing offers the order once the event server is reached.
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->isConnected(), 20'000);
        watchOrderPlaced();
    }

    // Landing, "EAT IN", pager "12": the menu for a dine-in order at the table.
    KioskHome *eatInWithPager()
    {
        KioskHome *home = nullptr;
        [&] {
            QTRY_VERIFY2_WITH_TIMEOUT(shown("landing.stage"), qPrintable(navState()), 10'000);
            QWidget *carousel = find("landing.carousel");
            QVERIFY(carousel);
            QTest::mouseClick(carousel, Qt::LeftButton, {}, QPoint(40, carousel->height() / 2));
            QVERIFY(tap("landing.eatIn"));
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/PagerDialogPopUp"), 10'000);
            QVERIFY(tap("pager.key.1"));
            QVERIFY(tap("pager.key.2"));
            QCOMPARE(find<QLineEdit>("pager.field")->text(), QString("12"));
            QVERIFY(tap("pager.continue"));
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskHome"), 10'000);
            home = qobject_cast<KioskHome *>(nav()->topRoute());
            QVERIFY(home);
        }();
        return home;
    }

    // A large cheese burger with mayo, on its product page.
    void largeBurgerWithMayo(KioskHome *home)
    {
        QVERIFY(tap("kioskHome.entry.1"));  // the meal deals come first, then the burgers
        QVERIFY(tap("kioskHome.product.4"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskProductDetail"), 10'000);
        QVERIFY(tap("productDetail.size.42"));
        QVERIFY(tap("productDetail.mod.101.plus"));
        QTRY_COMPARE(find<QLabel>("productDetail.total")->text(), QString("$10.50"));
        QVERIFY(tap("productDetail.add"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskHome"), 10'000);
        QTRY_COMPARE(home->controller()->cart().size(), 1);
    }

    // The burger, then the meal deal with cola and fries.
    void burgerAndMeal(KioskHome *home)
    {
        KioskHomeController *menu = home->controller();
        largeBurgerWithMayo(home);
        if (QTest::currentTestFailed()) return;

        QVERIFY(tap("kioskHome.entry.0"));
        QVERIFY(tap("kioskHome.combo.600"));
        // One product in each group: both are taken, and the builder asks to finish.
        QTRY_COMPARE(find<QLabel>("comboDetail.price")->text(), QString("$ 12.5"));
        QVERIFY(tap("dlg.comboQuestion.yes"));
        QTRY_COMPARE(menu->cart().size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskHome"), 10'000);
    }

    // "View My Orders": the cart offers the coupon by itself (skipped), the
    // burger changed to a regular one on its page, then the coupon taken
    // through "Coupon Code ? ".
    KioskCart *cartWithChangeAndCoupon()
    {
        KioskCart *cart = nullptr;
        [&] {
            QVERIFY(tap("kioskHome.viewOrders"));
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskCart"), 10'000);
            cart = qobject_cast<KioskCart *>(nav()->topRoute());
            QVERIFY(cart);
            KioskCartController *c = cart->controller();
            QVERIFY(tap("dlg.coupon.skip"));
            QTRY_VERIFY(!shown("dlg.coupon"));
            // 10.00 + 0.50 mayo, and the meal at 12.50; 10 % on top.
            QTRY_COMPARE(find<QLabel>("kioskCart.subtotal")->text(), QString("Subtotal : $ 23.00"));
            QCOMPARE(find<QLabel>("kioskCart.total")->text(), QString("Total : $ 25.30"));
            QVERIFY(shown("kioskCart.surcharge"));

            QString burger;
            QTRY_VERIFY(!(burger = shownName("kioskCart.row.", ".change")).isEmpty());
            QVERIFY(tap(burger));
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskProductDetail"), 10'000);
            QCOMPARE(find<QAbstractButton>("productDetail.add")->text(), QString("Update Order"));
            QTRY_COMPARE(find<QLabel>("productDetail.total")->text(), QString("$10.50"));  // as it was
            QVERIFY(tap("productDetail.size.41"));  // a size of its own takes its own sauces
            QTRY_COMPARE(find<QLabel>("productDetail.total")->text(), QString("$8.50"));
            QVERIFY(tap("productDetail.mod.101.plus"));
            QTRY_COMPARE(find<QLabel>("productDetail.total")->text(), QString("$9.00"));
            QVERIFY(tap("productDetail.add"));
            QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/KioskCart"), 10'000);
            QTRY_COMPARE(find<QLabel>("kioskCart.subtotal")->text(), QString("Subtotal : $ 21.50"));
            shoot(window(), "kiosk-order-cart");

            QVERIFY(tap("kioskCart.couponCode"));
            QVERIFY(tap("dlg.coupon.line.0"));
            QTRY_VERIFY(c->selectedCoupon());
            // 21.50 + 10 % - 20 %.
            QTRY_COMPARE(find<QLabel>("kioskCart.total")->text(), QString("Total : $ 19.35"));
            QVERIFY(c->subtotalStruck());
            QTRY_VERIFY(!shown("dlg.kioskSaving"));
        }();
        return cart;
    }


    // Every paid ticket has its payment: the records under its id add up to what it was paid.
    static void noPaidTicketWithoutItsPayment(DatabaseController *db)
    {
        for (const TicketsObject &t : testBoxes(db).tickets->getAll()) {
            qint64 booked = 0;
            for (const PaymentRecordObject &r : runTask(db->tickets().getPaymentRecordByTicket(t.ticketId))) booked += Money::toCents(r.amount);
            if (t.ticketStatus == std::optional<QString>("PAID"))
                QVERIFY2(booked > 0 && booked == Money::toCents(t.paid), qPrintable(t.ticketId));
        }
    }

    // The one ticket stored once the order-placed screen came; none (and the
    // test failed) when the screen or the ticket did not.
    std::optional<TicketsObject> theOrderPlaced()
    {
        std::optional<TicketsObject> one;
        [&] {
            if (QTest::currentTestFailed()) return;
            QTRY_COMPARE_WITH_TIMEOUT(placed.shown, 1, 20'000);
            const std::vector<TicketsObject> tickets = testBoxes(Get::find<DatabaseController>()).tickets->getAll();
            QCOMPARE(tickets.size(), size_t(1));
            one = tickets[0];
        }();
        return one;
    }

    // The receipt and the kitchen ticket of the order in the cart: its number,
    // pager and lines, and on the receipt what it comes to.
    void bothSlipsNameTheOrder(const TicketsObject &t)
    {
        {
            KOVRA_DECODE(receipt, receipts->connections().at(0).bytes, 558);
            const QString text = receipt.grids().join('\n');
            QVERIFY2(text.contains("Invoice No : " + t.ticketId), qPrintable(text));
            QVERIFY2(text.contains("Pager : 12"), qPrintable(text));
            for (const char *name : {"Cheese Burger", "Mayo", "Cola", "Fries"}) QVERIFY2(text.contains(name), qPrintable(text));
            QVERIFY2(text.contains("19.35"), qPrintable(text));
        }
        {
            KOVRA_DECODE(slip, kitchen->connections().at(0).bytes, 558);
            const QString text = slip.grids().join('\n');
            QVERIFY2(text.contains("Invoice No : " + t.ticketId), qPrintable(text));
            QVERIFY2(text.contains("KIOSK DINE IN"), qPrintable(text));
            for (const char *name : {"Cheese Burger", "Mayo", "Cola", "Fries"}) QVERIFY2(text.contains(name), qPrintable(text));
        }
    }

    // "Proceed to Pay", the disclaimer confirmed, the payment chosen by its tile.
    void proceedAndChoose(const QString &tile)
    {
        QVERIFY(tap("kioskCart.pay"));
        QTRY_VERIFY(shown("dlg.disclaimer"));
        shoot(window(), "kiosk-order-disclaimer");
        QVERIFY(tap("dlg.disclaimer.confirm"));
        QTRY_VERIFY(shown("paymentSelection." + tile));
        shoot(window(), "kiosk-order-payment-choice");
        QVERIFY(tap("paymentSelection." + tile));
    }
    void payByCard() { proceedAndChoose("eftpos"); }

    // The whole order up to its cart, over the menu `home`.
    KioskHome *home = nullptr;
    KioskCart *orderInTheCart()
    {
        KioskCart *kioskCart = nullptr;
        [&] {
            startTheKiosk();
            home = eatInWithPager();
            QVERIFY(home);
            burgerAndMeal(home);
            kioskCart = cartWithChangeAndCoupon();
        }();
        return kioskCart;
    }

private Q_SLOTS:
    void init()
    {
        placed = {};
        QVERIFY(road.open(Flavor::KIOSK, "kiosk-machine"));
        backend = &road.backend();
        card = std::make_unique<FakeCardTerminal>();
        receipts = std::make_unique<FakePrinter>();
        kitchen = std::make_unique<FakePrinter>();
        // The venue's kiosk: a pager on eat-in, a disclaimer, the card
        // terminal beside paying at the counter, the main till told.
        runTask(Pref::setPrefBool("PAGER_ON_KIOSK", true));
        runTask(Pref::setPref("DISCAILMER_HEADING", "Allergens"));
        runTask(Pref::setPref("DISCAILMER_BODY", "Our kitchen handles nuts."));
        runTask(Pref::setPrefBool("PAY_AT_COUNTER", true));
        runTask(Pref::setPrefBool("NEW_ORDER_ON_KIOSK_NOTIFICATION", true));
        runTask(Pref::setPrefBool("KIOSK_BUFFER_TIME_USAGE", true));
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", FakeCardTerminal::host()));
        runTask(Pref::setPref("PORT", QString::number(card->port())));
        // The idle return stays out of the way of a road at a twentieth of its times.
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "1200"));
        serveMenu();  // over the defaults' catalogue
        backend->serveTerminals(kUser, {Record{kKiosk, "Kiosk", std::nullopt}});
        backend->addAccount("owner@example.com", "s3cret", FakeBackend::loginData(kUser, "Cafe", kMainTill));
    }
    void cleanup()
    {
        backend = nullptr;
        QVERIFY(road.close());
        card.reset();
        receipts.reset();
        kitchen.reset();
    }

    // From the start-up to the card approval, the order placed and the
    // landing again: the ticket as stored, its lines and payment, both
    // prints and the main till's message.
    void wholeOrder()
    {
        SocketIoControl till(road.peer().url());
        QVERIFY(till.waitConnected());
        const QString channel = QStringLiteral("%1_%2KIOSK_ORDER").arg(kUser).arg(kMainTill);
        QStringList heard;  // what came, and whether the ticket was stored by then
        till.client.on(channel, [&heard](const nlohmann::ordered_json &args) {
            const bool stored = !testBoxes(Get::find<DatabaseController>()).tickets->getAll().empty();
            heard << QString::fromStdString(socketio::firstArg(args).dump()) + (stored ? " stored" : " before");
        });
        card->script("RS?", {Reply::code("00")});

        KioskCart *kioskCart = orderInTheCart();
        QVERIFY(kioskCart);
        const QList<OrderModel> &cart = home->controller()->cart();
        QCOMPARE(cart.size(), 3);  // the menu's own lines, changed in place
        QCOMPARE(cart[0].sizeId, std::optional<qint64>(41));
        QCOMPARE(cart[0].tempRate, 8.5);
        QCOMPARE(cart[0].modifiers.size(), 1);

        const qint64 payingFrom = QDateTime::currentMSecsSinceEpoch();
        payByCard();
        const std::optional<TicketsObject> placedTicket = theOrderPlaced();
        if (!placedTicket) return;
        const TicketsObject &t = *placedTicket;
        auto *db = Get::find<DatabaseController>();
        QVERIFY2(QRegularExpression("^kiosk7\\d{13}$").match(t.ticketId).hasMatch(), qPrintable(t.ticketId));
        QVERIFY(t.ticketId.mid(6).toLongLong() >= payingFrom - 60'000);
        QCOMPARE(t.ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(t.paymentType, std::optional<QString>("EFTPOS"));
        QCOMPARE(t.pagerNo, std::optional<QString>("12"));
        QCOMPARE(t.ticketType, QString("kiosk_dine_in"));
        QCOMPARE(t.tableId, std::optional<qint64>(21));
        QCOMPARE(t.terminalId, kKiosk);
        QCOMPARE(Money::toCents(t.discount), 2000);
        QCOMPARE(Money::toCents(t.surcharge), 1000);
        QCOMPARE(Money::toCents(t.subtotal), 2150);
        QCOMPARE(Money::toCents(t.paid), 1935);
        QVERIFY(t.kioskBufferTime);
        QVERIFY(*t.kioskBufferTime >= payingFrom + 15 * 60'000);
        // The terminal was asked for the amount due in cents.
        QVERIFY(!card->received().isEmpty());
        QVERIFY2(card->received().first().payload.endsWith(",0,1935"), qPrintable(card->received().first().payload));

        const std::vector<OrderModel> lines = db->tickets().getTickets(t.ticketId);
        QCOMPARE(lines.size(), size_t(3));
        const auto lineOf = [&lines](qint64 product) {
            return *std::find_if(lines.begin(), lines.end(), [product](const OrderModel &l) { return l.menu.id == product; });
        };
        QVERIFY(std::all_of(lines.begin(), lines.end(), [](const OrderModel &l) { return l.menu.id >= 4 && l.menu.id <= 6; }));
        const OrderModel burger = lineOf(4);
        QCOMPARE(burger.size, std::optional<QString>("Regular"));
        QCOMPARE(burger.modifiers.size(), 1);
        QCOMPARE(burger.modifiers[0].name, QString("Mayo"));
        QVERIFY(!burger.comboBatch);
        QVERIFY(lineOf(5).comboBatch);
        QCOMPARE(lineOf(5).comboBatch, lineOf(6).comboBatch);
        qint64 lineCents = 0;
        for (const OrderModel &l : lines) lineCents += Money::toCents(l.tempRate * l.count);
        QCOMPARE(lineCents, 850 + 1250);

        const std::vector<PaymentRecordObject> payments = runTask(db->tickets().getPaymentRecordByTicket(t.ticketId));
        QCOMPARE(payments.size(), size_t(1));
        QCOMPARE(payments[0].name, QString("EFTPOS"));
        QCOMPARE(Money::toCents(payments[0].amount), 1935);
        noPaidTicketWithoutItsPayment(db);

        // The order number on show, the receipt and the kitchen ticket printed.
        QVERIFY(t.shortId);
        QCOMPARE(placed.number, *t.shortId);
        QVERIFY(receipts->waitForClosed(1));
        QVERIFY(kitchen->waitForClosed(1));
        receipts->saveJobs("kiosk-order-receipt");
        kitchen->saveJobs("kiosk-order-kitchen");
        bothSlipsNameTheOrder(t);
        if (QTest::currentTestFailed()) return;
        // The main till heard of the order once, after it was stored.
        QTRY_COMPARE(heard, QStringList{"\"NEW_ORDER\" stored"});

        // Ten seconds later the landing, and a new order starts empty.
        QTRY_VERIFY_WITH_TIMEOUT(placed.lasted >= 0, kPlacedShownMs);
        QVERIFY2(placed.lasted >= Timing::scaled(std::chrono::milliseconds(10'000)) - 20, qPrintable(QString::number(placed.lasted)));
        QCOMPARE(current(), QString("/LandingScreen"));
        QCOMPARE(nav()->routeNames().filter("/Kiosk").size(), 0);
        home = eatInWithPager();
        QVERIFY(home);
        QVERIFY(home->controller()->cart().isEmpty());
        QCOMPARE(home->controller()->totalText(), QString("$0.00"));
        QCOMPARE(receipts->connections().size(), 1);
        QCOMPARE(kitchen->connections().size(), 1);
    }

    // The card terminal's faults: an approval behind garbage is still paid
    // and booked; a reply never readable or a link dropped after the
    // purchase fails, and nothing is stored, the customer back on the cart.
    void badCardTerminal_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("paid");
        QTest::newRow("garbage before the approval") << "garbage" << true;
        QTest::newRow("never a readable reply") << "unreadable" << false;
        QTest::newRow("link dropped after the purchase") << "drop" << false;
    }
    void badCardTerminal()
    {
        QFETCH(QString, fault);
        QFETCH(bool, paid);
        if (fault == "garbage") card->script("RS?", {Reply::code("00").with(FakeCardTerminal::Fault::Garbage)});
        if (fault == "unreadable") card->script("RS?", {Reply::code("00").with(FakeCardTerminal::Fault::WrongLrc)});
        if (fault == "drop") {
            card->script("RS?", {Reply::code("00")});
            card->setDropAfterPurchase(true);
        }
        KioskCart *kioskCart = orderInTheCart();
        QVERIFY(kioskCart);
        payByCard();
        if (QTest::currentTestFailed()) return;
        auto *db = Get::find<DatabaseController>();
        if (paid) {
            QTRY_COMPARE_WITH_TIMEOUT(placed.shown, 1, 20'000);
            QCOMPARE(testBoxes(db).tickets->getAll().size(), size_t(1));
            QCOMPARE(testBoxes(db).tickets->getAll()[0].ticketStatus, std::optional<QString>("PAID"));
        } else {
            // The terminal flow's own message first ("Can't get response from Eftpos"), then the kiosk's.
            QTRY_VERIFY_WITH_TIMEOUT(shown("dlg.paymentStatus.ok"), 20'000);
            QCOMPARE(testBoxes(db).tickets->getAll().size(), size_t(0));
            QVERIFY(tap("dlg.paymentStatus.ok"));
            QTRY_VERIFY_WITH_TIMEOUT(find<QLabel>("dlg.alert.message")
                    && find<QLabel>("dlg.alert.message")->text() == QString("Payment Failed"), 10'000);
            QCOMPARE(testBoxes(db).tickets->getAll().size(), size_t(0));
            QVERIFY(nav()->routeNames().contains("/KioskCart"));  // under the message
            QVERIFY(!nav()->routeNames().contains("/OrderPlaced"));
            QCOMPARE(kioskCart->controller()->rows().size(), size_t(2));
        }
        noPaidTicketWithoutItsPayment(db);
    }

    // The kiosk sent back to its landing while the terminal still works on
    // the card: the approval that follows is stored and booked, and the
    // order-placed screen opens over the landing.
    void cartForcedAwayMidPayment()
    {
        card->script("RS?", {Reply::pending()});
        KioskCart *kioskCart = orderInTheCart();
        QVERIFY(kioskCart);
        payByCard();
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(card->commands().contains("RS?"), 20'000);
        QVERIFY(nav()->popUntil("/LandingScreen"));
        QTRY_VERIFY(!find("kioskCart"));
        card->script("RS?", {Reply::code("00")});
        QTRY_COMPARE_WITH_TIMEOUT(placed.shown, 1, 20'000);
        auto *db = Get::find<DatabaseController>();
        QCOMPARE(testBoxes(db).tickets->getAll().size(), size_t(1));
        QCOMPARE(testBoxes(db).tickets->getAll()[0].ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(Money::toCents(testBoxes(db).tickets->getAll()[0].paid), 1935);
        noPaidTicketWithoutItsPayment(db);
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/LandingScreen"), 10'000);
    }

    // "Pay at Counter": the order is stored unpaid, in cash, for the till to
    // collect; no card is asked and no payment is booked; both slips print,
    // the order placed shows its number and the landing follows.
    void payAtTheCounter()
    {
        KioskCart *kioskCart = orderInTheCart();
        QVERIFY(kioskCart);
        proceedAndChoose("counter");
        const std::optional<TicketsObject> placedTicket = theOrderPlaced();
        if (!placedTicket) return;
        const TicketsObject &t = *placedTicket;
        auto *db = Get::find<DatabaseController>();
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(t.paymentType, std::optional<QString>("CASH"));
        QCOMPARE(t.ticketType, QString("kiosk_dine_in"));
        QCOMPARE(Money::toCents(t.subtotal), 2150);
        QCOMPARE(Money::toCents(t.discount), 2000);
        QCOMPARE(Money::toCents(t.surcharge), 1000);
        QCOMPARE(Money::toCents(t.paid), 0);
        QCOMPARE(db->tickets().getTickets(t.ticketId).size(), size_t(3));
        QVERIFY(runTask(db->tickets().getPaymentRecordByTicket(t.ticketId)).empty());
        QVERIFY(card->received().isEmpty());
        QVERIFY(t.shortId);
        QCOMPARE(placed.number, *t.shortId);
        QVERIFY(receipts->waitForClosed(1));
        QVERIFY(kitchen->waitForClosed(1));
        bothSlipsNameTheOrder(t);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(placed.lasted >= 0, kPlacedShownMs);
        QCOMPARE(current(), QString("/LandingScreen"));
        QCOMPARE(receipts->connections().size(), 1);
        QCOMPARE(kitchen->connections().size(), 1);
    }

    // A customer walks away with a burger in the cart: the menu asks "Are you
    // still there ?", counts its ten seconds down and drops the order at the
    // landing; nothing is stored or printed, and the next order starts empty.
    void leftIdleMidOrder()
    {
        startTheKiosk();
        home = eatInWithPager();
        QVERIFY(home);
        largeBurgerWithMayo(home);
        if (QTest::currentTestFailed()) return;
        // A minute's idle time would be 3 s here; a touch on the menu starts
        // its period again, read afresh: 20 s, one at this scale.
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "20"));
        QElapsedTimer idle;
        idle.start();
        QVERIFY(tap("kioskHome.entry.0"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("dlg.cartWait"), 10'000);
        QVERIFY(idle.elapsed() >= Timing::scaled(std::chrono::milliseconds(20'000)) - 20);
        QVERIFY(TerminalRoad::labelWithText("Are you still there ?"));
        shoot(window(), "kiosk-order-still-there");
        QElapsedTimer countdown;
        countdown.start();
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/LandingScreen"), 10'000);
        QVERIFY2(countdown.elapsed() >= Timing::scaled(std::chrono::milliseconds(10'000)) - 50, qPrintable(QString::number(countdown.elapsed())));
        QVERIFY(!shown("dlg.cartWait"));
        QCOMPARE(nav()->routeNames().filter("/Kiosk").size(), 0);
        auto *db = Get::find<DatabaseController>();
        QCOMPARE(testBoxes(db).tickets->getAll().size(), size_t(0));
        QCOMPARE(receipts->connections().size(), 0);
        QCOMPARE(kitchen->connections().size(), 0);

        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "1200"));
        home = eatInWithPager();
        QVERIFY(home);
        QVERIFY(home->controller()->cart().isEmpty());
        QCOMPARE(home->controller()->totalText(), QString("$0.00"));
    }

    // Dark from the start; the venue pushes the light theme while a customer
    // orders: the menu takes it at once, its line and total as they were.
    void aPushedThemeRestylesTheMenu()
    {
        startTheKiosk();
        home = eatInWithPager();
        QVERIFY(home);
        largeBurgerWithMayo(home);
        if (QTest::currentTestFailed()) return;
        const QString total = home->controller()->totalText();
        QVERIFY(Get::find<GlobalStateController>()->isDark());
        shoot(window(), "kiosk-theme-dark");

        SocketIoControl office(road.peer().url());
        QVERIFY(office.waitConnected());
        const QString channel = QString::number(kKiosk) + "PREF_REFRESH";
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->listenedChannels().contains(channel), 20'000);
        const Json pushed{{"DARK_THEME", false}};
        QVERIFY(office.say(channel, Json(pushed.dump())));
        QTRY_VERIFY_WITH_TIMEOUT(!Get::find<GlobalStateController>()->isDark(), 10'000);
        const UiUtil::ThemeColors light = UiUtil::lightTheme();
        QCOMPARE(home->colors().kioskGround, light.kioskGround);
        const QStringList left = ThemeCheck::showing(home, ThemeCheck::onlyIn(UiUtil::darkTheme(), light));
        QVERIFY2(left.isEmpty(), qPrintable("the menu still shows the dark theme: " + left.join("; ")));
        QCOMPARE(find<QLabel>("kioskHome.total")->text(), total);
        QCOMPARE(find<TouchButton>("kioskHome.viewOrders")->background(), light.kioskBarAction);
        shoot(window(), "kiosk-theme-light");
    }
};

QTEST_MAIN(TestKioskOrder)
#include "tst_kiosk_order.moc"
