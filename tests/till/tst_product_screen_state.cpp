// The till's state without widgets, on a real store: the whole order from
// the first tap to the kitchen print, double taps, storing by order type,
// leaving the till, the pager, the hand-held lock, the loads and key input.
#include "TillTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/CartAsks.h"
#include "cart/LineEditorController.h"
#include "data/DataSeams.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/Totals.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/UtilDialogAsks.h"
#include "till/TillAsks.h"
#include "support/AskedTexts.h"
#include "till/TillTexts.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QSignalSpy>

using Args = ProductScreenState::Arguments;
Q_DECLARE_METATYPE(Flavor)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
SizeChoice large() { return SizeChoice{7.5, 1, QStringLiteral("Large")}; }

QList<OrderModel> valuesOf(const QList<CartController::Line> &lines)
{
    QList<OrderModel> out;
    for (const auto &l : lines) out.append(*l);
    return out;
}

// Opens once per release(). A signal of its own: a private one of Qt's, awaited,
// would bind its private tag to nothing.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// A port whose next ticket or customer read waits until released, as a slow
// store would: the operation that made it is still running meanwhile.
class HeldPort : public StoreCatalogPort {
public:
    using StoreCatalogPort::StoreCatalogPort;
    bool holdTicket = false;
    bool holdCustomer = false;
    Gate gate;
    void release() { emit gate.opened(); }
    QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId) override
    {
        if (std::exchange(holdTicket, false)) co_await qCoro(&gate, &Gate::opened);
        co_return co_await StoreCatalogPort::getTicketById(ticketId);
    }
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId) override
    {
        if (std::exchange(holdCustomer, false)) co_await qCoro(&gate, &Gate::opened);
        co_return co_await StoreCatalogPort::getCustomerById(customerId);
    }
};
}  // namespace

class TestProductScreenState : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;

    // Products 1 (plain, 10.00), 2 (sized: Large 7.50) and 3 (4.00, with a
    // modifier group 50 holding modifier 501 at 0.50), all of category 1.
    void menu()
    {
        w->category(1, 0);
        w->catalogue->product(1, 10.0);
        w->catalogue->product(2, 6.0);
        w->catalogue->size(1, 2, "Large", 7.5);
        w->catalogue->product(3, 4.0);
        w->catalogue->modifierGroup(50, 3, "Extras", std::nullopt, std::nullopt);
        cheese = w->catalogue->modifier(501, 50, "Cheese", 0.5);
    }
    ModifiersObject cheese;
    CartController::Line add(ProductScreenState &t, qint64 productId)
    {
        return runTask(t.cart().addToUnorderedList(*w->db->menu().getFoodById(productId)));
    }
    // A dining ticket for table 3 with product 1 on it, sent from a till that has closed.
    QString storedTicket()
    {
        auto t = w->till(TillWorld::dining(3, 2));
        add(*t, 1);
        runTask(t->sendTo());
        w->log.clear();
        w->prints->kitchen.clear();
        return w->tickets().front().ticketId;
    }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
    }
    void cleanup()
    {
        w.reset();
        Config::appFlavor.reset();
    }

    void wholeOrder()
    {
        menu();
        auto t = w->till(TillWorld::dining(3, 2));
        t->cart().note = "No onions";
        add(*t, 1);
        w->dialogs->answer<SizeAsk>(large());
        add(*t, 2);
        auto withModifier = add(*t, 3);
        QVERIFY(withModifier);
        t->cart().onOrderSelect(withModifier);
        t->cart().addModifier(cheese);
        runTask(t->lineEditor()._confirmClick());
        QVERIFY(!t->cart().selectedOrder);
        const QString expected = utils::getTotalSum(valuesOf(t->cart().unorderedList), {});
        QCOMPARE(expected, QString("22.00"));

        runTask(t->sendTo());
        const auto tickets = w->tickets();
        QCOMPARE(int(tickets.size()), 1);
        const TicketsObject &ticket = tickets.front();
        QCOMPARE(ticket.ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(ticket.tableId, std::optional<qint64>(3));
        QCOMPARE(ticket.guest, std::optional<qint64>(2));
        QCOMPARE(ticket.co_ref_note, std::optional<QString>("No onions"));
        QCOMPARE(utils::fixed2(ticket.subtotal), expected);
        const auto orders = w->orders();
        QCOMPARE(int(orders.size()), 3);
        for (const OrderObject &o : orders) {
            QCOMPARE(o.ticketId, ticket.ticketId);
            QCOMPARE(o.batch, orders.front().batch);
        }
        const auto modifiers = testBoxes(w->db).orderModifier->getAll();
        QCOMPARE(int(modifiers.size()), 1);
        // The till closed first, then the kitchen print was asked for that ticket.
        QCOMPARE(w->log, QStringList{"close 0"});
        QCOMPARE(w->prints->kitchen, QStringList{ticket.ticketId});

        // Reopened: the lines are submitted; two more are stored once.
        w->log.clear();
        auto again = w->till(TillWorld::dining(3, 2, ticket.ticketId));
        QCOMPARE(again->cart().orderedList.size(), 3);
        QCOMPARE(again->cart().cartTab, 1);
        add(*again, 1);
        w->dialogs->answer<SizeAsk>(large());
        add(*again, 2);
        runTask(again->sendTo());
        QCOMPARE(int(w->tickets().size()), 1);
        QCOMPARE(int(w->orders().size()), 5);
        QCOMPARE(w->tickets().front().subtotal, 39.5);
        QVERIFY(again->cart().unorderedList.isEmpty());
        QCOMPARE(w->log, QStringList{"close 1"});
        QCOMPARE(w->prints->kitchen, (QStringList{ticket.ticketId, ticket.ticketId}));
    }

    void doubleTapOnSend_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("new ticket") << false;
        QTest::newRow("stored ticket") << true;
    }
    void doubleTapOnSend()
    {
        QFETCH(bool, stored);
        menu();
        const std::optional<QString> id = stored ? std::optional<QString>(storedTicket()) : std::nullopt;
        const int before = int(w->orders().size());
        auto port = std::make_unique<HeldPort>(*w->db);
        HeldPort *held = port.get();
        auto t = w->till(TillWorld::dining(3, 2, id), true, std::move(port));
        t->cart().attachCustomer(w->catalogue->customer("C1", std::nullopt));
        add(*t, 1);
        add(*t, 3);
        // The first Send waits on the customer's counts being saved.
        held->holdCustomer = true;
        auto first = t->sendTo();
        QVERIFY(t->ticketActionRunning());
        auto second = t->sendTo();
        QVERIFY(second.isReady());
        held->release();
        runTask(std::move(first));
        runTask(std::move(second));
        QCOMPARE(int(w->tickets().size()), 1);
        QCOMPARE(int(w->orders().size()), before + 2);
        QCOMPARE(w->prints->kitchen.size(), 1);
        QCOMPARE(w->log, QStringList{"close 0"});
    }

    void sendToWithPopByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("kitchen");
        QTest::addColumn<int>("linesLeft");
        QTest::newRow("dining") << "dining" << 1 << QStringList{"close 0"} << 1 << 0;
        QTest::newRow("takeout") << "takeout" << 1 << QStringList{"close 0"} << 1 << 0;
        QTest::newRow("bar") << "bar" << 1 << QStringList{"close 0"} << 1 << 0;
        QTest::newRow("delivery") << "delivery" << 1 << QStringList{"close 0"} << 1 << 0;
        QTest::newRow("PICKUP") << "PICKUP" << 1 << QStringList{"close 0"} << 1 << 0;
        QTest::newRow("retail: a fresh till") << "retail" << 1 << QStringList{"replace /ProductScreen 0"} << 0 << 0;
        // The store wants a table for a dining ticket: refused, the lines stay.
        QTest::newRow("dining without a table: refused") << "dining-no-table" << 0 << QStringList{} << 0 << 2;
        QTest::newRow("ONLINE_ORDER stores nothing") << "ONLINE_ORDER" << 0 << QStringList{} << 0 << 2;
    }
    void sendToWithPopByType()
    {
        QFETCH(QString, type);
        QFETCH(int, tickets);
        QFETCH(QStringList, log);
        QFETCH(int, kitchen);
        QFETCH(int, linesLeft);
        menu();
        const bool noTable = type == "dining-no-table";
        if (noTable) type = "dining";
        auto a = TillWorld::ofType(type);
        if (type == "dining" && !noTable) a.table = 3;
        auto t = w->till(a);
        add(*t, 1);
        add(*t, 3);
        runTask(t->sendToWithPop());
        QCOMPARE(int(w->tickets().size()), tickets);
        if (tickets) QCOMPARE(w->tickets().front().ticketType, type);
        QCOMPARE(w->log, log);
        QCOMPARE(w->prints->kitchen.size(), kitchen);
        QCOMPARE(t->cart().unorderedList.size(), linesLeft);
        QVERIFY(!t->ticketActionRunning());
    }

    void zeroChecks_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QString>("message");
        QTest::newRow("off, total 0") << false << QList<double>{0.0} << QString("Sorry we cant process zero value order cart");
        QTest::newRow("off, one line at 0") << false << QList<double>{0.0, 5.0} << QString("Sorry we cant process orders with zero value item");
        QTest::newRow("off, a cent is not zero") << false << QList<double>{0.01} << QString();
        QTest::newRow("on, total 0") << true << QList<double>{0.0} << QString();
    }
    void zeroChecks()
    {
        QFETCH(bool, allowed);
        QFETCH(QList<double>, prices);
        QFETCH(QString, message);
        w->set("CAN_PROCESS_ZERO_ORDER", allowed ? "true" : "false");
        w->category(1, 0);
        auto t = w->till(TillWorld::ofType("takeout"));
        for (int i = 0; i < prices.size(); ++i) {
            w->catalogue->product(i + 1, prices[i]);
            add(*t, i + 1);
        }
        runTask(t->sendTo());
        const QStringList alerts = shownOf<ShowAlertAsk>(*w->dialogs);
        QCOMPARE(alerts, message.isEmpty() ? QStringList{} : QStringList{"ALERT / " + message});
        QCOMPARE(int(w->tickets().size()), message.isEmpty() ? 1 : 0);
        QCOMPARE(t->cart().unorderedList.isEmpty(), message.isEmpty());
    }

    // What the cart lacks is asked at Send, before the store: the customer
    // form when the order type requires one, the table picker for a dine-in
    // cart without a table. A closed form or picker stores nothing and says why.
    void sendAsksWhatTheCartLacks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("alert");  // "title / message", or the plain alert's message
        QTest::newRow("customer picked") << "takeout" << true << QString();
        QTest::newRow("customer form closed") << "takeout" << false << "Alert / Please select customer to forward";
        QTest::newRow("table picked") << "dining" << true << QString();
        QTest::newRow("table picker closed") << "dining" << false << "Something went wrong";
    }
    void sendAsksWhatTheCartLacks()
    {
        QFETCH(QString, type);
        QFETCH(bool, answered);
        QFETCH(QString, alert);
        struct Form : CustomerPicker {
            bool answered = false;
            QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override
            {
                CustomerObject c;
                c.customerId = "C7";
                co_return answered ? std::optional<CustomerObject>(c) : std::nullopt;
            }
        };
        struct Tables : TablePicker {
            bool answered = false;
            QCoro::Task<std::optional<qint64>> pickTable() override
            {
                co_return answered ? std::optional<qint64>(6) : std::nullopt;
            }
            QCoro::Task<std::optional<qint64>> askGuestCount() override { co_return std::nullopt; }
        };
        static_cast<Form *>(Get::put<CustomerPicker>(new Form))->answered = answered;
        static_cast<Tables *>(Get::put<TablePicker>(new Tables))->answered = answered;
        w->set("takeout_CUSTOMER_INFO_MANDATORY", "true");
        menu();
        auto t = w->till(TillWorld::ofType(type));
        add(*t, 1);
        runTask(t->sendTo());
        const QStringList alerts = shownOf<ShowAlertAsk, AlertAlertAsk>(*w->dialogs);
        QCOMPARE(alerts, alert.isEmpty() ? QStringList{} : QStringList{alert});
        QCOMPARE(int(w->tickets().size()), alert.isEmpty() ? 1 : 0);
        QCOMPARE(t->cart().unorderedList.isEmpty(), alert.isEmpty());
        if (!alert.isEmpty()) return;
        const TicketsObject ticket = w->tickets().front();
        if (type == "dining") {
            QCOMPARE(ticket.tableId, std::optional<qint64>(6));
            QCOMPARE(ticket.guest, std::optional<qint64>(1));
        } else {
            QCOMPARE(ticket.customerId, std::optional<QString>("C7"));
        }
    }

    void goBack_data()
    {
        QTest::addColumn<bool>("retail");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<int>("tickets");
        QTest::newRow("closed: stays") << false << std::optional<bool>() << false << 0;
        QTest::newRow("Cancel: leaves, lines lost") << false << std::optional<bool>(false) << true << 0;
        QTest::newRow("Confirm: sent, Send closes") << false << std::optional<bool>(true) << false << 1;
        QTest::newRow("retail Cancel") << true << std::optional<bool>(false) << true << 0;
        QTest::newRow("retail Confirm") << true << std::optional<bool>(true) << false << 1;
    }
    void goBack()
    {
        QFETCH(bool, retail);
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, leaves);
        QFETCH(int, tickets);
        if (retail) Config::appFlavor = Flavor::KOVRA_RETAIL;
        menu();
        auto t = w->till(TillWorld::ofType(retail ? "retail" : "takeout"));
        add(*t, 1);
        if (answer) w->dialogs->answer<ConfirmAlertAsk>(*answer);
        QCOMPARE(runTask(t->goBack()), leaves);
        const QStringList asked = shownOf<ConfirmAlertAsk>(*w->dialogs);
        QCOMPARE(asked, QStringList{retail ? TillTexts::saveRetail : TillTexts::saveAndSend});
        QCOMPARE(w->dialogs->askedOf<ConfirmAlertAsk>().front().message.fontSize, 30);
        QCOMPARE(int(w->tickets().size()), tickets);
        QCOMPARE(w->log.size(), tickets);
    }

    void checkKotPrint_data()
    {
        QTest::addColumn<bool>("printed");
        using Three = std::optional<ConfirmAlertThreeAsk::Choice>;
        QTest::addColumn<Three>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("kitchen");
        QTest::newRow("all printed: no question") << true << Three() << true << 0;
        QTest::newRow("Save") << false << Three(ConfirmAlertThreeAsk::Choice::Save) << true << 0;
        QTest::newRow("Print") << false << Three(ConfirmAlertThreeAsk::Choice::SaveAndPrint) << true << 1;
        QTest::newRow("no answer") << false << Three() << false << 0;
    }
    void checkKotPrint()
    {
        QFETCH(bool, printed);
        QFETCH(std::optional<ConfirmAlertThreeAsk::Choice>, answer);
        QFETCH(bool, result);
        QFETCH(int, kitchen);
        menu();
        const QString id = storedTicket();
        if (printed)
            for (OrderObject o : w->orders()) {
                o.kotPrint = 1;
                testBoxes(w->db).orders->put(o);
            }
        auto t = w->till(TillWorld::dining(3, 2, id));
        w->dialogs->asked.clear();
        if (answer) w->dialogs->answer<ConfirmAlertThreeAsk>(*answer);
        QCOMPARE(runTask(t->checkKotPrint()), result);
        QCOMPARE(w->dialogs->countOf<ConfirmAlertThreeAsk>(), printed ? 0 : 1);
        QCOMPARE(w->prints->kitchen.size(), kitchen);
    }

    // An empty cart's Send is the back action: the stored ticket is updated
    // and the till closes.
    void emptySendLeaves()
    {
        menu();
        const QString id = storedTicket();
        auto t = w->till(TillWorld::dining(3, 2, id));
        w->dialogs->answer<ConfirmAlertThreeAsk>(ConfirmAlertThreeAsk::Choice::Save);
        runTask(t->sendTo());
        QCOMPARE(w->log, QStringList{"close 0"});
        QCOMPARE(int(w->orders().size()), 1);
    }

    void updateWithoutTicket()
    {
        auto t = w->till(TillWorld::ofType("takeout"));
        runTask(t->updateTick(5.0));
        QCOMPARE(shownOf<AlertAlertAsk>(*w->dialogs), QStringList{TillTexts::updateWithoutTicket});
        QVERIFY(w->tickets().empty());
    }

    void pager_data()
    {
        QTest::addColumn<bool>("pagerOnPos");
        QTest::addColumn<bool>("typePager");
        QTest::addColumn<std::optional<QString>>("answer");  // none: left by the back arrow
        QTest::addColumn<bool>("asked");
        QTest::addColumn<std::optional<QString>>("stored");  // the pager number; none: no ticket
        using S = std::optional<QString>;
        QTest::newRow("off") << false << true << S() << false << S("");
        QTest::newRow("the type's pager off") << true << false << S() << false << S("");
        QTest::newRow("number") << true << true << S("12") << true << S("12");
        QTest::newRow("none entered") << true << true << S() << true << S();
    }
    void pager()
    {
        QFETCH(bool, pagerOnPos);
        QFETCH(bool, typePager);
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, asked);
        QFETCH(std::optional<QString>, stored);
        w->set("PAGER_ON_POS", pagerOnPos ? "true" : "false");
        w->set("takeoutPAGER_ON_POS", typePager ? "true" : "false");
        w->set("diningPAGER_ON_POS", "true");
        menu();
        auto t = w->till(TillWorld::ofType("takeout"));
        add(*t, 1);
        if (answer) w->dialogs->answer<PagerAsk>(*answer);
        runTask(t->sendTo());
        QCOMPARE(w->dialogs->countOf<PagerAsk>(), asked ? 1 : 0);
        QCOMPARE(int(w->tickets().size()), stored ? 1 : 0);
        if (stored) QCOMPARE(w->tickets().front().pagerNo.value_or(""), *stored);
        else QCOMPARE(shownOf<AlertAlertAsk>(*w->dialogs), QStringList{TillTexts::enterPager});
    }

    void handHeldLock_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("autoLock");
        QTest::addColumn<int>("locks");
        QTest::newRow("hand-held, on") << Flavor::HAND_HELD << true << 1;
        QTest::newRow("hand-held, off") << Flavor::HAND_HELD << false << 0;
        QTest::newRow("terminal, on") << Flavor::KOVRA << true << 0;
    }
    void handHeldLock()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, autoLock);
        QFETCH(int, locks);
        Config::appFlavor = flavor;
        w->set("AUTO_LOCK_SCREEN", autoLock ? "true" : "false");
        menu();
        auto t = w->till(TillWorld::ofType("takeout"));
        add(*t, 1);
        runTask(t->sendTo());
        t.reset();  // the lock comes after the till has closed
        settleEvents(30);  // past the lock's pause, however late the wait wakes
        QCOMPARE(w->lock->asked.size(), locks);
    }

    void handHeldLockAfterOneSecond()
    {
        Timing::setScale(0);
        Config::appFlavor = Flavor::HAND_HELD;
        w->set("AUTO_LOCK_SCREEN", "true");
        menu();
        auto t = w->till(TillWorld::ofType("takeout"));
        add(*t, 1);
        QElapsedTimer clock;
        clock.start();
        runTask(t->sendTo());
        QTRY_COMPARE_WITH_TIMEOUT(w->lock->asked.size(), 1, 3000);
        QVERIFY(clock.elapsed() >= 950);
    }

    void loadData_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<bool>("firstAvailable");
        QTest::addColumn<QList<qint64>>("categories");
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<QList<qint64>>("products");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("logged");  // the keys that fell back to their default
        using L = QList<qint64>;
        QTest::newRow("defaults") << QVariantMap{} << true << L{1, 2} << 1LL << L{11} << 5 << QStringList{};
        QTest::newRow("filter for dining") << QVariantMap{{"DINE-IN_CATEGORY", "[2]"}} << true << L{2} << 2LL << L{21, 22} << 5 << QStringList{};
        QTest::newRow("first available") << QVariantMap{} << false << L{1, 2} << 2LL << L{21, 22} << 5 << QStringList{};
        QTest::newRow("columns 3 give 4") << QVariantMap{{"PRODUCT_COLUMNS", "3"}} << true << L{1, 2} << 1LL << L{11} << 4 << QStringList{};
        QTest::newRow("columns x give 5") << QVariantMap{{"PRODUCT_COLUMNS", "x"}, {"MODIFIER_COLUMNS", "y"}} << true << L{1, 2} << 1LL << L{11} << 5 << QStringList{"PRODUCT_COLUMNS", "MODIFIER_COLUMNS"};
        QTest::newRow("columns 7") << QVariantMap{{"PRODUCT_COLUMNS", "7"}} << true << L{1, 2} << 1LL << L{11} << 7 << QStringList{};
        QTest::newRow("first sub-category") << QVariantMap{{"HIDE_SUBCATEGORY_ALL", "true"}} << true << L{1, 2} << 1LL << L{} << 5 << QStringList{};
    }
    void loadData()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(bool, firstAvailable);
        QFETCH(QList<qint64>, categories);
        QFETCH(qint64, selected);
        QFETCH(QList<qint64>, products);
        QFETCH(int, columns);
        QFETCH(QStringList, logged);
        for (auto it = settings.begin(); it != settings.end(); ++it) w->set(it.key(), it.value().toString());
        // Category 1 with a past date range when it is not to be available.
        const QString past = "{\"availability\":[{\"SD\":\"2000-01-01\",\"ED\":\"2000-01-02\"}]}";
        w->category(1, 0, firstAvailable ? std::nullopt : std::optional<QString>(past));
        w->category(2, 1);
        w->subCategory(7, 1, 0);
        w->catalogue->product(11, 1.0, {}, 1);
        w->catalogue->product(21, 1.0, {}, 2);
        w->catalogue->product(22, 1.0, {}, 2);
        for (const QString &key : logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"" + key + "\" does not hold a whole number"));
        auto t = w->till(TillWorld::dining(1, 1));
        QList<qint64> shownCategories, shownProducts;
        for (const auto &c : t->categoryList) shownCategories << c.catId;
        for (const auto &p : t->productList) shownProducts << p.id;
        QCOMPARE(shownCategories, categories);
        QCOMPARE(t->selectedCategoryId, selected);
        QCOMPARE(shownProducts, products);
        QCOMPARE(t->productColumns, columns);
        QCOMPARE(t->cart().modifierColumns, 5);
        QCOMPARE(t->selectedSubCategoryId, settings.contains("HIDE_SUBCATEGORY_ALL") ? 7LL : 0LL);
    }

    void noCategoryAvailable()
    {
        w->category(1, 0, "{\"availability\":[{\"SD\":\"2000-01-01\",\"ED\":\"2000-01-02\"}]}");
        w->catalogue->product(5, 1.0, {}, 0);
        auto t = w->till(TillWorld::ofType("takeout"));
        QCOMPARE(t->selectedCategoryId, 0LL);
        QCOMPARE(int(t->productList.size()), 1);
    }

    // A load started before a Send finishes after it: it must not put back
    // the ticket as it was before.
    void olderLoadFinishingLastChangesNothing()
    {
        menu();
        const QString id = storedTicket();
        auto port = std::make_unique<HeldPort>(*w->db);
        HeldPort *held = port.get();
        auto t = w->till(TillWorld::dining(3, 2, id), false, std::move(port));
        held->holdTicket = true;
        auto older = t->loadData();
        QVERIFY(!older.isReady());
        // Meanwhile a line is stored on the ticket and a newer load shows it.
        add(*t, 1);
        runTask(t->updateTick(t->total()));
        runTask(t->loadData());
        QCOMPARE(t->cart().orderedList.size(), 2);
        add(*t, 3);
        held->release();
        runTask(std::move(older));
        QCOMPARE(t->cart().orderedList.size(), 2);
        QCOMPARE(t->cart().unorderedList.size(), 1);  // the older run's clearing came before the line
    }

    void missingTicketAndSubmittedTab_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("newProductView");
        QTest::addColumn<int>("tab");
        QTest::newRow("stored ticket") << true << false << 1;
        QTest::newRow("missing ticket: still Submitted") << false << false << 1;
        QTest::newRow("one list: no tab move") << true << true << 0;
    }
    void missingTicketAndSubmittedTab()
    {
        QFETCH(bool, stored);
        QFETCH(bool, newProductView);
        QFETCH(int, tab);
        w->set("NewProductView", newProductView ? "true" : "false");
        menu();
        const QString id = stored ? storedTicket() : QStringLiteral("gone");
        auto t = w->till(TillWorld::dining(3, 2, id), false);
        t->cart().cartTab = 0;
        t->cart().note = "kept";
        runTask(t->loadData());
        QCOMPARE(t->cart().ticket.has_value(), stored);
        QCOMPARE(t->cart().note, stored ? QString() : QString("kept"));
        QCOMPARE(t->cart().guest, std::optional<qint64>(2));
        QTRY_COMPARE(t->cart().cartTab, tab);
    }

    void submittedTabAfterHalfASecond()
    {
        Timing::setScale(0);
        menu();
        const QString id = storedTicket();
        auto t = w->till(TillWorld::dining(3, 2, id), false);
        t->cart().cartTab = 0;
        QElapsedTimer clock;
        clock.start();
        runTask(t->loadData());
        QTRY_COMPARE_WITH_TIMEOUT(t->cart().cartTab, 1, 3000);
        QVERIFY(clock.elapsed() >= 450);
    }

    void onlineFlavourHandsOver_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("online ordering") << Flavor::KOVRA_ONLINE_ORDERING << QStringList{"replace /PaymentScreen 0"};
        QTest::newRow("terminal") << Flavor::KOVRA << QStringList{};
    }
    void onlineFlavourHandsOver()
    {
        QFETCH(Flavor, flavor);
        QFETCH(QStringList, log);
        Config::appFlavor = flavor;
        auto t = w->till(TillWorld::ofType("takeout"), false);
        runTask(t->didChangeDependencies());
        QCOMPARE(w->log, log);
    }

    void onlineHandOverAfter100ms()
    {
        Timing::setScale(0);
        Config::appFlavor = Flavor::KOVRA_ONLINE_ORDERING;
        auto t = w->till(TillWorld::ofType("takeout"), false);
        QElapsedTimer clock;
        clock.start();
        runTask(t->didChangeDependencies());
        QVERIFY(clock.elapsed() >= 95);
        QCOMPARE(w->log.size(), 1);
    }

    void countsNotDoubledOnReload()
    {
        menu();
        w->catalogue->customer("C1", "{\"1\":2}");
        const QString id = storedTicket();
        TicketsObject ticket = w->tickets().front();
        ticket.customerId = "C1";
        testBoxes(w->db).tickets->put(ticket);
        auto t = w->till(TillWorld::dining(3, 2, id));
        runTask(t->loadData(false));
        QCOMPARE(t->cart().customerPurchaseMap.toText(), QString("{\"1\":2}"));
    }

    void keyInput_data()
    {
        QTest::addColumn<QStringList>("keys");  // "\n" is Return
        QTest::addColumn<bool>("casBarcode");
        QTest::addColumn<QStringList>("searched");
        QTest::addColumn<QString>("buffer");
        const QString scale = "012345012345";
        QTest::newRow("letters and digits") << QStringList{"a", "B", "7"} << false << QStringList{} << "aB7";
        QTest::newRow("noise dropped") << QStringList{"a", "-", " ", "\t", "é", "ab", "1"} << false << QStringList{} << "a1";
        QTest::newRow("Return searches") << QStringList{"x", "1", "\n"} << false << QStringList{"x1"} << "";
        QTest::newRow("empty Return") << QStringList{"\n"} << false << QStringList{""} << "";
        QTest::newRow("scale label") << (scale.split("", Qt::SkipEmptyParts) << "\n") << true << QStringList{} << "";
        QTest::newRow("scale label, CAS off") << (scale.split("", Qt::SkipEmptyParts) << "\n") << false << QStringList{scale} << "";
        QTest::newRow("13 characters") << ((scale + "9").split("", Qt::SkipEmptyParts) << "\n") << true << QStringList{scale + "9"} << "";
        QStringList flood;
        for (int i = 0; i < 70; ++i) flood << QString::number(i % 10);
        QString kept;
        for (int i = 0; i < 64; ++i) kept += QString::number(i % 10);
        QTest::newRow("past 64 dropped") << flood << false << QStringList{} << kept;
        QTest::newRow("past 64, then Return") << (flood << "\n") << false << QStringList{kept} << "";
    }
    void keyInput()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, casBarcode);
        QFETCH(QStringList, searched);
        QFETCH(QString, buffer);
        w->set("CAS_BARCODE", casBarcode ? "true" : "false");
        auto t = w->till(TillWorld::ofType("retail"));
        for (const QString &k : keys) {
            if (k == "\n") runTask(t->keyReturn());
            else t->keyTyped(k);
        }
        QStringList asked;
        for (const ProductSearchAsk &r : w->dialogs->askedOf<ProductSearchAsk>()) asked << r.text;
        QCOMPARE(asked, searched);
        QCOMPARE(t->keyBuffer, buffer);
    }

    void searchedProductJoinsTheCart_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("lines");
        QTest::newRow("product") << QVariant(1) << 1;
        QTest::newRow("unknown code: nothing") << QVariant() << 0;
    }
    void searchedProductJoinsTheCart()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, lines);
        menu();
        auto t = w->till(TillWorld::ofType("retail"));
        if (answer.isValid()) w->dialogs->answer<ProductSearchAsk>(*w->db->menu().getFoodById(1));
        else w->dialogs->dismiss<ProductSearchAsk>();
        t->keyTyped("9");
        runTask(t->keyReturn());
        QCOMPARE(t->cart().unorderedList.size(), lines);
    }

    void routeArguments()
    {
        const QJsonObject route{{"table", 3}, {"ticketId", "T1"}, {"guest", 2}, {"orderType", "dining"},
            {"fromDeliveryOrTakeout", true}};
        const Args a = Args::fromRoute(route);
        QCOMPARE(a.table, std::optional<qint64>(3));
        QCOMPARE(a.ticketId, std::optional<QString>("T1"));
        QCOMPARE(a.guest, std::optional<qint64>(2));
        QCOMPARE(a.type, QString("dining"));
        QVERIFY(a.priceTagPopup);
        QCOMPARE(a.toRoute(), route);
        const Args none = Args::fromRoute({{"table", QJsonValue()}, {"ticketId", QJsonValue()}});
        QVERIFY(!none.table && !none.ticketId && !none.guest);
        QCOMPARE(none.type, QString("retail"));
    }
};

QTEST_MAIN(TestProductScreenState)
#include "tst_product_screen_state.moc"
