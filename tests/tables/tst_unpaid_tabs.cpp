#include "TicketListFixture.h"
#include "support/TestBoxes.h"
#include "tables/OrdersScreenController.h"
#include "tables/TicketListTexts.h"
#include "tables/UnpaidTabController.h"

#include "data/DatabaseHelper.h"
#include "platform/ui/Navigator.h"
#include "shell/TerminalHelpers.h"
#include "state/KovraController.h"

#include <QLabel>
#include <QTest>
#include <QCoro/QCoroTimer>

// The open-ticket tabs over a real store: which tickets each tab lists, the
// selection after a load, the till and the payment screen (test pages under
// their routes), reloads from the store's bus, and loads that overlap.
namespace {
// The window's routes for logic, over a real navigator with the test's pages.
class TestRoutes : public RootNavigation {
public:
    Navigator nav;
    RouteTable table;
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        const auto it = table.find(name);
        if (it == table.end()) {
            co_await nav.pushNamed(name, arguments);
            co_return std::nullopt;
        }
        RouteOptions options;
        options.name = name;
        QWidget *page = it->second(arguments);
        co_return co_await nav.push(page, options);
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &name) const override { return nav.routeNames().contains(name); }
    QString currentRouteName() const override { return nav.currentRouteName(); }
};
}  // namespace

class TestUnpaidTabs : public QObject {
    Q_OBJECT
    TicketListFixture f;
    TestRoutes *routes = nullptr;

    static QStringList idsOf(const std::vector<TicketsObject> &tickets)
    {
        QStringList ids;
        for (const TicketsObject &t : tickets) ids << t.ticketId;
        return ids;
    }
    // A test page that records its arguments.
    void registerPage(const QString &route, QJsonObject *seen)
    {
        routes->table[route] = [seen](const QJsonObject &arguments) -> QWidget * {
            *seen = arguments;
            return new QLabel("test page");
        };
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        routes = static_cast<TestRoutes *>(Get::put<RootNavigation>(new TestRoutes));
        routes->nav.push(new QLabel("orders"), {.name = "/unpaid"});
    }
    void cleanup() { f.close(); }

    void tabsByScreenAndFlavour()
    {
        auto texts = [](OrdersScreenKind s, bool retail) {
            QStringList out;
            for (const OrdersTab &t : OrdersScreenController::tabsOf(s, retail)) out << t.text + "=" + t.type;
            return out;
        };
        QCOMPARE(texts(OrdersScreenKind::Unpaid, false),
                 (QStringList{"ALL-UNPAID=ALL", "DINE IN=dining", "DELIVERY=delivery", "PICKUP=takeout", "BAR=bar",
                              "ONLINE ORDER=ONLINE_ORDER", "PAID="}));
        QCOMPARE(texts(OrdersScreenKind::Order, false),
                 (QStringList{"UNPAID=ALL", "DINE IN=dining", "DELIVERY=delivery", "PICKUP=takeout", "BAR=bar",
                              "ONLINE DELIVERY=ONLINE_ORDER", "PAID="}));
        QCOMPARE(texts(OrdersScreenKind::Unpaid, true), (QStringList{"ALL=ALL", "PAID="}));
        QCOMPARE(texts(OrdersScreenKind::Order, true), QStringList{"PAID="});
        QCOMPARE(OrdersScreenController(OrdersScreenKind::Unpaid, 6).initialIndex(), 6);
        QCOMPARE(OrdersScreenController(OrdersScreenKind::Unpaid, 9).initialIndex(), 0);
    }

    void whatEachTabLists_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("ids");
        const int unpaid = int(OrdersScreenKind::Unpaid);
        const int order = int(OrdersScreenKind::Order);
        QTest::newRow("ALL: open of any type, newest first") << unpaid << "ALL" << QStringList{"pickup", "hold-online", "online", "delivery-app", "takeout", "dine"};
        QTest::newRow("PICKUP lists takeout") << unpaid << "takeout" << QStringList{"takeout"};
        QTest::newRow("ONLINE ORDER: unpaid online only") << unpaid << "ONLINE_ORDER" << QStringList{"delivery-app", "online"};
        QTest::newRow("ONLINE DELIVERY: that type only") << order << "ONLINE_ORDER" << QStringList{"online", "hold-online"};
    }
    void whatEachTabLists()
    {
        QFETCH(int, screen);
        QFETCH(QString, type);
        QFETCH(QStringList, ids);
        f.ticket("dine", "UNPAID", 0, 1, "dining", 1);
        f.ticket("takeout", "HOLD", 0, 2, "takeout", 2);
        f.ticket("delivery-app", "UNPAID", 0, 3, "ONLINE_DELIVERY", 3);
        f.ticket("online", "UNPAID", 0, 4, "ONLINE_ORDER", 4);
        f.ticket("hold-online", "HOLD", 0, 5, "ONLINE_ORDER", 5);
        f.ticket("pickup", "UNPAID", 0, 6, "PICKUP", 6);
        f.ticket("paid", "PAID", 5, 7, "dining", 7);
        UnpaidTabController tab(OrdersScreenKind(screen), type);
        runTask(tab.initialize());
        QCOMPARE(idsOf(tab.tickets()), ids);
        QCOMPARE(tab.selected()->ticketId, ids.first());
    }

    void allShowsTheNewestHundred()
    {
        for (int i = 0; i < 150; ++i) f.ticket(QString("T%1").arg(i, 3, 10, QChar('0')), "UNPAID", 0, i, "dining", 1000 + i);
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL");
        runTask(tab.initialize());
        QCOMPARE(tab.tickets().size(), size_t(100));
        QCOMPARE(tab.tickets().front().ticketId, QString("T149"));
        QCOMPARE(tab.tickets().back().ticketId, QString("T050"));
    }

    void noOpenTicketsNoSelection()
    {
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL");
        runTask(tab.initialize());
        QVERIFY(tab.tickets().empty());
        QVERIFY(!tab.selected());
    }

    void selectionAfterALoad_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("after");
        QTest::newRow("orders screen keeps it") << int(OrdersScreenKind::Unpaid) << "older";
        QTest::newRow("settings hub's takes the first") << int(OrdersScreenKind::Order) << "newer";
    }
    void selectionAfterALoad()
    {
        QFETCH(int, screen);
        QFETCH(QString, after);
        f.ticket("older", "UNPAID", 0, 1, "dining", 1);
        f.ticket("newer", "UNPAID", 0, 2, "dining", 2);
        UnpaidTabController tab(OrdersScreenKind(screen), "ALL");
        runTask(tab.initialize());
        tab.ticketClicked(tab.tickets()[1]);
        runTask(tab.initialize());
        QCOMPARE(tab.selected()->ticketId, after);
    }

    void afterPayingThePaneKeepsTheTicket()
    {
        f.ticket("A", "UNPAID", 0, 1, "dining", 1);
        f.ticket("B", "UNPAID", 0, 2, "dining", 2);
        QJsonObject seen;
        registerPage(TicketListRoutes::payment, &seen);
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL");
        runTask(tab.initialize());
        tab.ticketClicked(tab.tickets()[0]);
        auto paying = tab.payTicket(tab.tickets()[0]);
        QCOMPARE(routes->nav.currentRouteName(), TicketListRoutes::payment);
        QCOMPARE(seen, (QJsonObject{{"ticketId", "B"}, {"nested", false}}));
        TicketsObject paid = storedTicket(*f.db, "B");
        paid.ticketStatus = "PAID";
        testBoxes(f.db).tickets->put(paid);
        routes->nav.pop();
        runTask(std::move(paying));
        QCOMPARE(idsOf(tab.tickets()), QStringList{"A"});
        QCOMPARE(tab.selected()->ticketId, QString("B"));
    }

    void afterTheTillTheFirstIsSelected()
    {
        f.ticket("A", "UNPAID", 0, 1, "dining", 1);
        TicketsObject b = f.ticket("B", "UNPAID", 0, 2, "bar", 2);
        b.tableId = 12;
        testBoxes(f.db).tickets->put(b);
        QJsonObject seen;
        registerPage(TicketListRoutes::till, &seen);
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL");
        runTask(tab.initialize());
        tab.ticketClicked(tab.tickets()[1]);
        auto opening = tab.openTicket(storedTicket(*f.db, "B"));
        QCOMPARE(seen, (QJsonObject{{"table", 12}, {"ticketId", "B"}, {"guest", ""}, {"type", "bar"}, {"flag", false}}));
        f.ticket("C", "UNPAID", 0, 3, "dining", 3);  // sent from the till
        routes->nav.pop();
        runTask(std::move(opening));
        QCOMPARE(tab.selected()->ticketId, QString("C"));
    }

    void unbuiltScreensAreRecorded()
    {
        f.ticket("A", "UNPAID", 0, 1, "dining", 1);
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL");
        runTask(tab.initialize());
        runTask(tab.payTicket(tab.tickets()[0]));
        QCOMPARE(routes->nav.lastMissingRoute().name, TicketListRoutes::payment);
        QCOMPARE(routes->nav.lastMissingRoute().arguments.value("ticketId").toString(), QString("A"));
        runTask(tab.openTicket(tab.tickets()[0]));
        QCOMPARE(routes->nav.lastMissingRoute().name, TicketListRoutes::till);
        QCOMPARE(routes->nav.currentRouteName(), QString("/unpaid"));
    }

    void everyEventOnTheBusReloadsEveryTab()
    {
        std::vector<std::unique_ptr<UnpaidTabController>> tabs;
        for (const OrdersTab &t : OrdersScreenController::tabsOf(OrdersScreenKind::Unpaid, false))
            if (!t.isPaid()) tabs.push_back(std::make_unique<UnpaidTabController>(OrdersScreenKind::Unpaid, t.type));
        for (auto &tab : tabs) tab->start();
        QTRY_VERIFY(std::all_of(tabs.begin(), tabs.end(), [](auto &t) { return t->tickets().empty(); }));
        const QStringList types{"dining", "delivery", "takeout", "bar", "ONLINE_ORDER"};
        for (int i = 0; i < types.size(); ++i) f.ticket("T" + types[i], "UNPAID", 0, i + 1, types[i], i + 1);
        DatabaseHelper::databaseEvents().post(TableChangedEvent{});
        QTRY_COMPARE(tabs[0]->tickets().size(), size_t(5));
        for (size_t i = 1; i < tabs.size(); ++i) QTRY_COMPARE(idsOf(tabs[i]->tickets()), QStringList{"T" + tabs[i]->type()});
        f.ticket("T2", "UNPAID", 0, 9, "bar", 9);
        DatabaseHelper::databaseEvents().post(UIUPDATEEVENT{});
        QTRY_COMPARE(tabs[4]->tickets().size(), size_t(2));
    }

    void theSettingsHubsTabFollowsTheWatch()
    {
        f.ticket("A", "UNPAID", 0, 1, "dining", 1);
        UnpaidTabController tab(OrdersScreenKind::Order, "ALL");
        tab.start();
        QTRY_COMPARE(idsOf(tab.tickets()), QStringList{"A"});
    }

    void theNewerLoadSetsTheList()
    {
        int calls = 0;
        UnpaidTabController tab(OrdersScreenKind::Unpaid, "ALL", [&calls]() -> QCoro::Task<std::vector<TicketsObject>> {
            const int call = ++calls;
            TicketsObject t;
            t.ticketId = call == 1 ? "older" : "newer";
            const auto wait = std::chrono::milliseconds(call == 1 ? 60 : 5);
            co_await QCoro::sleepFor(wait);
            co_return std::vector<TicketsObject>{t};
        }, nullptr);
        auto first = tab.initialize();
        auto second = tab.initialize();
        runTask(std::move(second));
        runTask(std::move(first));
        QCOMPARE(idsOf(tab.tickets()), QStringList{"newer"});
        QCOMPARE(tab.selected()->ticketId, QString("newer"));
    }

    void printsAndBackKeys()
    {
        f.ticket("A", "UNPAID", 0, 1, "dining", 1);
        UnpaidTabController unpaid(OrdersScreenKind::Unpaid, "ALL");
        UnpaidTabController order(OrdersScreenKind::Order, "ALL");
        runTask(unpaid.printBill(TicketsObject{}));  // nothing selected: nothing printed
        runTask(unpaid.initialize());
        runTask(order.initialize());
        runTask(unpaid.printBill(unpaid.tickets()[0]));
        runTask(unpaid.reprint({}));
        QCOMPARE(f.prints->bills, QStringList{"A"});
        QCOMPARE(f.prints->kitchen, QStringList{"A+all"});
        unpaid.ticketClicked(unpaid.tickets()[0]);
        order.ticketClicked(order.tickets()[0]);
        QVERIFY(!unpaid.back());  // leaves even from the detail
        QVERIFY(order.back());
        QVERIFY(order.listShown() && !order.detailShown());
        QVERIFY(!order.back());
    }
};

QTEST_MAIN(TestUnpaidTabs)
#include "tst_unpaid_tabs.moc"
