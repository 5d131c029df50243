// The till's app bar and menus without widgets, on a real store: which
// controls show for each flavour, setting and cart, the side menu's keys
// behind their PIN gates, and the bar's own small actions.
#include "TillScreensRecorder.h"
#include "data/MenuStore.h"

#include "events/EventController.h"
#include "platform/Clock.h"
#include "platform/ScaleBridge.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/SnackBarAsk.h"
#include "shell/UtilDialogAsks.h"
#include "till/TillAsks.h"
#include "till/TillBarTexts.h"
#include "till/TillTexts.h"

#include <QDate>

using Args = ProductScreenState::Arguments;
namespace keys = TillBarKeys;

namespace {
QStringList keysOf(const std::vector<ProductScreenState::BarControl> &controls)
{
    QStringList out;
    for (const auto &c : controls) out << c.key;
    return out;
}


struct RecordingScale : ScaleBridge {
    QStringList calls;
    QCoro::Task<Reply> invoke(QString method, QVariant) override
    {
        calls << method;
        co_return Reply{true, {}, {}};
    }
};

// The cart states the bar is drawn over.
enum class Cart {
    Empty,         // a new cart
    Unsent,        // one unsent line
    Submitted,     // a stored ticket, nothing unsent
    Selected,      // a stored ticket with a submitted line chosen
    Editing,       // an unsent line in the line editor
};
}  // namespace
Q_DECLARE_METATYPE(Flavor)
Q_DECLARE_METATYPE(Cart)

class TestTillAppBar : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::shared_ptr<TillScreensRecorder> screens;

    std::unique_ptr<ProductScreenState> till(Args a) { return tillOn(*w, screens, std::move(a)); }
    CartController::Line add(ProductScreenState &t, qint64 productId) { return addProduct(*w, t, productId); }
    // A dining ticket on table 3 with one line of product 1, stored; the till that sent it has closed.
    QString storedTicket()
    {
        auto t = till(TillWorld::dining(3, 2));
        add(*t, 1);
        runTask(t->sendTo());
        w->log.clear();
        w->prints->kitchen.clear();
        w->dialogs->asked.clear();
        return w->tickets().front().ticketId;
    }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
        screens = std::make_shared<TillScreensRecorder>();
        screens->routes = {TillRoutes::unpaid, TillRoutes::customerForm, TillRoutes::settings, TillRoutes::customer,
            TillRoutes::payLater, TillRoutes::terminalReport, TillRoutes::shifts, TillRoutes::labelGroupPrint};
        w->category(1, 0);
        w->catalogue->product(1, 10.0);
    }
    void cleanup()
    {
        w.reset();
        Config::appFlavor.reset();
    }

    void landscapeBar_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<bool>("routes");
        QTest::addColumn<QStringList>("expected");
        const QStringList plain{"note", "priceTag", "changeTable", "receipt", "customer", "search"};
        const QStringList extras{"SHOW_PROMO_CHECK", "COMBO_VISIBILITY"};
        QTest::newRow("new cart") << Flavor::KOVRA << QStringList{} << Cart::Empty << true << plain;
        QTest::newRow("unsent lines: Clear Cart") << Flavor::KOVRA << QStringList{} << Cart::Unsent << true
                                                  << QStringList{"clearCart", "note", "priceTag", "changeTable", "receipt", "customer", "search"};
        // "Void" and "Clear Cart" never together.
        QTest::newRow("submitted only: Void, no Clear Cart")
            << Flavor::KOVRA << QStringList{} << Cart::Submitted << true
            << QStringList{"void", "note", "priceTag", "changeTable", "receipt", "customer", "search"};
        QTest::newRow("nothing selected, extras on")
            << Flavor::KOVRA << extras << Cart::Submitted << true
            << QStringList{"void", "note", "promoCheck", "combo", "priceTag", "changeTable", "receipt", "customer", "search"};
        QTest::newRow("selected lines swap Promo Check, Combo and Receipt")
            << Flavor::KOVRA << extras << Cart::Selected << true
            << QStringList{"reorder", "moveOrders", "void", "note", "priceTag", "changeTable", "customer", "search"};
        QTest::newRow("bar mode, scale, log out")
            << Flavor::KOVRA << QStringList{"bar_mode", "SCALE", "SHOW_LOGOUT_BUTTON"} << Cart::Empty << true
            << QStringList{"dateOfBirth", "scale", "logOut", "note", "priceTag", "changeTable", "receipt", "customer", "search"};
        QTest::newRow("retail: New Order, no table")
            << Flavor::KOVRA_RETAIL << QStringList{} << Cart::Empty << true
            << QStringList{"newOrder", "note", "priceTag", "receipt", "customer", "search"};
        QTest::newRow("screens missing: no Receipt, no Customer")
            << Flavor::KOVRA << QStringList{} << Cart::Empty << false << QStringList{"note", "priceTag", "changeTable", "search"};
        QTest::newRow("fast cash: Recheck Payment")
            << Flavor::KOVRA << QStringList{"FAST_CASH"} << Cart::Empty << true
            << QStringList{"note", "priceTag", "changeTable", "receipt", "customer", "recheckPayment", "search"};
    }
    void landscapeBar()
    {
        QFETCH(Flavor, flavor);
        QFETCH(QStringList, settings);
        QFETCH(Cart, cart);
        QFETCH(bool, routes);
        QFETCH(QStringList, expected);
        Config::appFlavor = flavor;
        for (const QString &key : settings) w->set(key, "true");
        if (!routes) screens->routes.clear();
        const bool retail = flavor == Flavor::KOVRA_RETAIL;
        std::unique_ptr<ProductScreenState> t;
        if (cart == Cart::Submitted || cart == Cart::Selected) {
            t = till(TillWorld::dining(3, 2, storedTicket()));
            QCOMPARE(t->cart().orderedList.size(), 1);
            if (cart == Cart::Selected) t->cart().selectedOrders.push_back({t->cart().orderedList.front(), 1});
        } else {
            t = till(retail ? TillWorld::ofType("retail") : TillWorld::dining(3, 2));
            if (cart == Cart::Unsent || cart == Cart::Editing) add(*t, 1);
            if (cart == Cart::Editing) t->cart().onOrderSelect(t->cart().unorderedList.front());
        }
        QCOMPARE(keysOf(t->appBarControls()), expected);
        // Clearing the selection brings back what it hid.
        if (cart == Cart::Selected) {
            t->cart().selectedOrders.clear();
            QCOMPARE(keysOf(t->appBarControls()),
                (QStringList{"void", "note", "promoCheck", "combo", "priceTag", "changeTable", "receipt", "customer", "search"}));
        }
    }

    void labels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("changed");
        QTest::newRow("note while a line is edited") << "note" << "Order Note" << "Kitchen Note";
        QTest::newRow("combo in the combo view") << "combo" << "Combo" << "Product";
        QTest::newRow("customer attached") << "customer" << "Customer" << "Ada <b>Lovelace</b>";
        QTest::newRow("scale weight") << "scale" << "0.000 Kg" << "1.235 Kg";
    }
    void labels()
    {
        QFETCH(QString, key);
        QFETCH(QString, plain);
        QFETCH(QString, changed);
        w->set("COMBO_VISIBILITY", "true");
        w->set("SCALE", "true");
        auto *events = Get::put(new EventController());
        auto t = till(TillWorld::dining(3, 2));
        auto label = [&] {
            for (const auto &c : t->appBarControls())
                if (c.key == key) return c.label;
            return QStringLiteral("<none>");
        };
        QCOMPARE(label(), plain);
        if (key == "note") {
            add(*t, 1);
            t->cart().onOrderSelect(t->cart().unorderedList.front());
        } else if (key == "combo") {
            t->toggleComboView();
            QCOMPARE(t->comboSwitchLabel(), changed);
        } else if (key == "customer") {
            CustomerObject c = w->catalogue->customer("C1", std::nullopt);
            c.name = changed;
            t->cart().attachCustomer(c);
        } else {
            events->setWeight(1.23456);
        }
        QCOMPARE(label(), changed);
        if (key == "customer") {
            // Removed, the button reads "Customer" again.
            runTask(t->removeCustomer());
            QCOMPARE(label(), plain);
        }
    }

    void portraitMenuAndSideMenu_data()
    {
        QTest::addColumn<bool>("routes");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("side");
        QTest::newRow("every screen there")
            << true << QStringList{"search", "priceTag", "changeTable", "receipt", "customer", "kitchenReprint", "void", "clearCart"}
            << QStringList{"Shifts", "Sync", "PendingSale", "Drawer", "Customer", "PayLater", "TerminalReport", "Settings",
                   "Logout", "RestartScale", "Tare", "LabelGroupPrint"};
        QTest::newRow("no other screens")
            << false << QStringList{"search", "priceTag", "changeTable", "kitchenReprint", "void", "clearCart"}
            << QStringList{"Sync", "Drawer", "Logout", "RestartScale", "Tare"};
    }
    void portraitMenuAndSideMenu()
    {
        QFETCH(bool, routes);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, side);
        Config::appFlavor = Flavor::KOVRA_RETAIL;
        w->set("SHIFT_OPTION", "true");
        w->set("SCALE", "true");
        if (!routes) screens->routes.clear();
        auto t = till(TillWorld::ofType("retail"));
        // Offered whatever the cart holds.
        QCOMPARE(keysOf(t->portraitMenuEntries()), menu);
        add(*t, 1);
        QCOMPARE(keysOf(t->portraitMenuEntries()), menu);
        QCOMPARE(keysOf(t->sideMenuEntries()), side);
        Config::appFlavor = Flavor::KOVRA;
        QVERIFY(t->sideMenuEntries().empty());
    }

    void menuSelect_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("staff");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("pushed");
        QTest::newRow("Settings") << "Settings" << true << true << QStringList{"Settings"} << QStringList{"/settings {}"};
        QTest::newRow("Settings refused") << "Settings" << true << false << QStringList{"Settings"} << QStringList{};
        QTest::newRow("Customer") << "Customer" << false << true << QStringList{"Customer"} << QStringList{"/customer {}"};
        QTest::newRow("Terminal Report refused") << "TerminalReport" << false << false << QStringList{"Terminal Report"} << QStringList{};
        QTest::newRow("Terminal Report") << "TerminalReport" << false << true << QStringList{"Terminal Report"} << QStringList{"/TerminalReport {}"};
        // No permission is asked: a member signed in passes without a PIN.
        QTest::newRow("PayLater signed in") << "PayLater" << true << false << QStringList{} << QStringList{"/PayLater {}"};
        QTest::newRow("PayLater nobody signed in") << "PayLater" << false << true << QStringList{""} << QStringList{"/PayLater {}"};
        QTest::newRow("PayLater refused") << "PayLater" << false << false << QStringList{""} << QStringList{};
        // Sign-out mode shows the lock screen whoever is signed in.
        QTest::newRow("Logout") << "Logout" << true << true << QStringList{""} << QStringList{};
        QTest::newRow("Drawer refused") << "Drawer" << false << false << QStringList{"Open Drawer"} << QStringList{};
        QTest::newRow("unknown key") << "Nothing" << false << true << QStringList{} << QStringList{};
    }
    void menuSelect()
    {
        QFETCH(QString, key);
        QFETCH(bool, staff);
        QFETCH(bool, pin);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, pushed);
        Config::appFlavor = Flavor::KOVRA_RETAIL;
        if (staff) w->set("STAFF_ID", "7");
        w->lock->answer = pin;
        auto t = till(TillWorld::ofType("retail"));
        t->sideMenuOpen = true;
        runTask(t->sideMenuTapped(key));
        QVERIFY(!t->sideMenuOpen);
        QCOMPARE(w->lock->asked, asked);
        QCOMPARE(screens->pushed, pushed);
        QVERIFY(w->log.isEmpty());
    }

    void sideMenuEntriesOpenWithoutClosing()
    {
        Config::appFlavor = Flavor::KOVRA_RETAIL;
        auto *scale = new RecordingScale;
        Get::put<ScaleBridge>(scale);
        auto t = till(TillWorld::ofType("retail"));
        t->sideMenuOpen = true;
        runTask(t->sideMenuTapped("PendingSale"));
        runTask(t->sideMenuTapped("LabelGroupPrint"));
        runTask(t->sideMenuTapped("Shifts"));
        runTask(t->sideMenuTapped("Tare"));
        runTask(t->sideMenuTapped("RestartScale"));
        QVERIFY(t->sideMenuOpen);
        QCOMPARE(screens->pushed, (QStringList{"/unpaid {}", "/LabelGroupPrint {}", "/Shifts {}"}));
        QCOMPARE(scale->calls, (QStringList{"TARE", "RESTART_SCALE"}));
    }

    // "Sync" and "Log Out" leave the till: unsent lines are asked about first,
    // and once "Confirm" has stored them the sync or the sign-out follows, once.
    void leavingAsksFirst_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kitchen");
        const QString fresh = "replace " + TillTexts::route + " 0";
        QTest::newRow("sync, question closed") << "retail" << "Sync" << std::optional<bool>() << QStringList{} << QStringList{} << 0 << 0;
        QTest::newRow("sync, lines dropped") << "retail" << "Sync" << std::optional<bool>(false) << QStringList{"sync 0", fresh}
                                             << QStringList{} << 0 << 0;
        QTest::newRow("sync, lines stored") << "retail" << "Sync" << std::optional<bool>(true) << QStringList{"sync 1", fresh}
                                            << QStringList{} << 1 << 0;
        QTest::newRow("log out, question closed") << "retail" << "logOut" << std::optional<bool>() << QStringList{} << QStringList{} << 0 << 0;
        QTest::newRow("log out, lines dropped") << "retail" << "logOut" << std::optional<bool>(false) << QStringList{"close 0"}
                                                << QStringList{""} << 0 << 0;
        QTest::newRow("log out, lines stored") << "retail" << "logOut" << std::optional<bool>(true) << QStringList{"close 0"}
                                               << QStringList{""} << 1 << 0;
        // The kitchen print still follows the till's close.
        QTest::newRow("log out of a table, lines sent") << "dining" << "logOut" << std::optional<bool>(true) << QStringList{"close 0"}
                                                        << QStringList{""} << 1 << 1;
    }
    void leavingAsksFirst()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QStringList, log);
        QFETCH(QStringList, asked);
        QFETCH(int, stored);
        QFETCH(int, kitchen);
        const bool retail = type == "retail";
        Config::appFlavor = retail ? Flavor::KOVRA_RETAIL : Flavor::KOVRA;
        screens->onSync = [this] { w->log << QStringLiteral("sync %1").arg(w->tickets().size()); };
        auto t = till(retail ? TillWorld::ofType("retail") : TillWorld::dining(3, 2));
        add(*t, 1);
        if (answer) w->dialogs->answer<ConfirmAlertAsk>(*answer);
        if (key == "Sync") {
            t->sideMenuOpen = true;
            runTask(t->sideMenuTapped(key));
            QVERIFY(!t->sideMenuOpen);
        } else {
            runTask(t->barTapped(key));
        }
        QTest::qWait(5);
        QCOMPARE(shownOf<ConfirmAlertAsk>(*w->dialogs), QStringList{retail ? TillTexts::saveRetail : TillTexts::saveAndSend});
        QCOMPARE(w->log, log);
        QCOMPARE(w->lock->asked, asked);
        QCOMPARE(int(w->tickets().size()), stored);
        QCOMPARE(int(w->orders().size()), stored);
        QCOMPARE(int(w->prints->kitchen.size()), kitchen);
    }

    void logOutWithoutLines()
    {
        auto t = till(TillWorld::dining(3, 2));
        runTask(t->logOut());
        QTest::qWait(5);
        QVERIFY(w->dialogs->asked.empty());
        QCOMPARE(w->log, QStringList{"close 0"});
        QCOMPARE(w->lock->asked, QStringList{""});
    }

    void newOrder_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<int>("tickets");
        QTest::newRow("empty cart: a fresh till") << false << 0;
        QTest::newRow("lines: stored, then a fresh till") << true << 1;
    }
    void newOrder()
    {
        QFETCH(bool, lines);
        QFETCH(int, tickets);
        Config::appFlavor = Flavor::KOVRA_RETAIL;
        auto t = till(TillWorld::ofType("retail"));
        if (lines) add(*t, 1);
        runTask(t->barTapped(keys::newOrder));
        QCOMPARE(w->log, QStringList{"replace " + TillTexts::route + " 0"});
        QCOMPARE(int(w->tickets().size()), tickets);
    }

    void clearCart_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("confirmed") << std::optional<bool>(true) << 0;
        QTest::newRow("cancelled") << std::optional<bool>(false) << 1;
        QTest::newRow("closed") << std::optional<bool>() << 1;
    }
    void clearCart()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(int, left);
        const QString id = storedTicket();
        auto t = till(TillWorld::dining(3, 2, id));
        auto line = add(*t, 1);
        t->cart().onOrderSelect(line);
        if (answer) w->dialogs->answer<ConfirmAlertAsk>(*answer);
        runTask(t->clearCart());
        QCOMPARE(shownOf<ConfirmAlertAsk>(*w->dialogs), QStringList{"Sure you want to empty cart?"});
        QCOMPARE(w->dialogs->askedOf<ConfirmAlertAsk>().front().message.fontSize, 30);
        QCOMPARE(t->cart().unorderedList.size(), left);
        QCOMPARE(bool(t->cart().selectedOrder), left == 1);
        // Submitted lines stay; nothing is stored.
        QCOMPARE(t->cart().orderedList.size(), 1);
        QCOMPARE(int(w->orders().size()), 1);

        // An empty cart asks nothing.
        if (left == 0) {
            w->dialogs->asked.clear();
        w->dialogs->asked.clear();
            runTask(t->clearCart());
            QVERIFY(w->dialogs->asked.empty());
        }
    }

    void searchAndItsLongPress()
    {
        auto t = till(TillWorld::dining(3, 2));
        w->dialogs->answer<SearchProductAsk>(*w->db->menu().getFoodById(1));
        runTask(t->barTapped(keys::search));
        QCOMPARE(t->cart().unorderedList.size(), 1);
        // Closed without a product: nothing added.
        runTask(t->searchProd());
        QCOMPARE(t->cart().unorderedList.size(), 1);
        runTask(t->barLongPressed(keys::search));
        QVERIFY(t->cart().unorderedList.isEmpty());
    }

    void reprintKOT()
    {
        auto fresh = till(TillWorld::dining(3, 2));
        runTask(fresh->reprintKOT());
        QVERIFY(w->prints->kitchen.isEmpty());
        const QString id = storedTicket();
        auto t = till(TillWorld::dining(3, 2, id));
        runTask(t->barTapped(keys::kitchenReprint));
        QCOMPARE(w->prints->kitchen, QStringList{id + "+all"});
    }

    void voidFromTheBar()
    {
        const QString id = storedTicket();
        auto t = till(TillWorld::dining(3, 2, id));
        w->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(t->barTapped(keys::voidTicket));
        QCOMPARE(w->tickets().front().ticketStatus, QString("VOID"));
        QCOMPARE(w->lock->asked, QStringList{"Void Order"});
    }

    void recheckPaymentFromTheBar()
    {
        w->set("INVOICE_NO", "someone-else");
        w->set("TYPE", "EFTPOS");
        auto t = till(TillWorld::dining(3, 2, storedTicket()));
        // The tap rechecks the last failed payment, which was another ticket's.
        runTask(t->barTapped(keys::recheckPayment));
        QCOMPARE(shownOf<AlertAlertAsk>(*w->dialogs), QStringList{"Sorry this was not the last failed ticket"});
        // The long press asks for a reference first; without one nothing is rechecked.
        w->dialogs->asked.clear();
        screens->recheck = {QString(), QStringLiteral("5")};
        runTask(t->barLongPressed(keys::recheckPayment));
        QCOMPARE(screens->rechecks, 1);
        QVERIFY(w->dialogs->asked.empty());
    }

    void dateOfBirth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        QTest::newRow("29 February, no leap day 18 years back") << QDate(2024, 2, 29) << "2006-Mar-01";
        QTest::newRow("29 February, a leap day 18 years back") << QDate(2032, 2, 29) << "2014-Mar-01";
        QTest::newRow("an ordinary day") << QDate(2025, 11, 7) << "2007-Nov-07";
    }
    void dateOfBirth()
    {
        QFETCH(QDate, today);
        QFETCH(QString, label);
        // 2014 has no 29 February either; 2032 - 18 = 2014.
        QCOMPARE(ProductScreenState::dateOfBirthLabel(today), label);
    }

    void scaleWeight_data()
    {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << "0.000 Kg";
        QTest::newRow("rounded to 3 decimals") << 1.23456 << "1.235 Kg";
        QTest::newRow("whole") << 2.0 << "2.000 Kg";
    }
    void scaleWeight()
    {
        QFETCH(double, kilograms);
        QFETCH(QString, text);
        QCOMPARE(ProductScreenState::scaleWeightText(kilograms), text);
    }

    void tare()
    {
        auto *scale = new RecordingScale;
        Get::put<ScaleBridge>(scale);
        w->set("SCALE", "true");
        auto t = till(TillWorld::dining(3, 2));
        runTask(t->barTapped(keys::scale));
        QCOMPARE(scale->calls, QStringList{"TARE"});
        QCOMPARE(shownOf<SnackBarAsk>(*w->dialogs), QStringList{"Alert / Scale Tared"});
    }

    void receipts_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<QString>("pushed");
        QTest::newRow("retail: ALL") << Flavor::KOVRA_RETAIL << "/unpaid {\"initialIndex\":0}";
        QTest::newRow("others: PAID") << Flavor::KOVRA << "/unpaid {\"initialIndex\":6}";
    }
    void receipts()
    {
        QFETCH(Flavor, flavor);
        QFETCH(QString, pushed);
        Config::appFlavor = flavor;
        auto t = till(TillWorld::ofType("takeout"));
        runTask(t->barTapped(keys::receipt));
        QCOMPARE(screens->pushed, QStringList{pushed});
    }

    void floatingSwitch()
    {
        auto t = till(TillWorld::dining(3, 2));
        QVERIFY(!t->showsFloatingSwitch());
        w->set("COMBO_VISIBILITY", "true");
        QVERIFY(t->showsFloatingSwitch());
        t->toggleComboView();
        QVERIFY(t->cart().comboView);
        QCOMPARE(t->comboSwitchLabel(), QString("Product"));
        t->toggleComboView();
        QVERIFY(!t->cart().comboView);
        t->cart().selectedCombo = ComboObject{};
        QVERIFY(!t->showsFloatingSwitch());
    }
};

QTEST_MAIN(TestTillAppBar)
#include "tst_till_app_bar.moc"
