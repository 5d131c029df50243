// The settings hub and the table plan's side menu on the assembled terminal,
// in this process: the routine main runs with the back-end and the event
// server on loopback, and staff tap their way from the table plan's menu
// through every tile of the hub and every entry of the menu.
#include "platform/ui/Navigator.h"
#include "platform/ui/RouteMisses.h"
#include "settings/SettingsHub.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QSet>
#include <QTest>

class TestRoadHub : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    QSet<QString> routesMissing;

    static QString current() { return TerminalRoad::current(); }
    static Navigator *nav() { return TerminalRoad::nav(); }
    template <class W = QWidget>
    static W *find(const QString &name) { return TerminalRoad::find<W>(name); }
    static bool shown(const QString &name) { return TerminalRoad::shown(name); }
    [[nodiscard]] static bool tap(const QString &name) { return TerminalRoad::tap(name); }
    // The top page's way back: "<page>.back".
    static QString backOfTop()
    {
        QWidget *top = nav() ? nav()->topRoute() : nullptr;
        if (!top) return QString();
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->objectName().endsWith(QLatin1String(".back")) && b->isVisible()) return b->objectName();
        return QString();
    }
    // Taps the top page's "Back" and waits for `under` to be on top again.
    void backTo(const QString &under)
    {
        const QString back = backOfTop();
        QVERIFY2(!back.isEmpty(), qPrintable(current() + " has no way back"));
        QVERIFY(tap(back));
        QTRY_VERIFY2_WITH_TIMEOUT(current() == under, qPrintable(TerminalRoad::state()), 10'000);
    }

    // Waits for `route` on top; the staff PIN first where the entry asks for it.
    void opened(const QString &route, const QString &what)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(current() == route || current() == "/LockScreen", qPrintable(what + ": " + TerminalRoad::state()), 10'000);
        if (current() == "/LockScreen" && route != "/LockScreen")
            for (const QChar digit : QStringLiteral("4321")) QVERIFY(tap("lock.key." + QString(digit)));
        QTRY_VERIFY2_WITH_TIMEOUT(current() == route, qPrintable(what + ": " + TerminalRoad::state()), 10'000);
    }

    // The account login, the terminal registered, the PIN: the table plan.
    void startAtTheTablePlan()
    {
        QVERIFY(venue->startUpTo("/table"));
        QTRY_VERIFY2_WITH_TIMEOUT(!nav()->routeNames().contains("/LockScreen"), qPrintable(TerminalRoad::state()), 10'000);
        // After a login the plan asks once whether to restart; staff stay.
        QVERIFY(tap("dlg.confirm.cancel"));
        QTRY_VERIFY2_WITH_TIMEOUT(current() == "/table", qPrintable(TerminalRoad::state()), 10'000);
    }
    void openTheMenu()
    {
        QTRY_VERIFY(shown("table.bottom.6") || shown("table.options"));
        QVERIFY(tap(shown("table.bottom.6") ? "table.bottom.6" : "table.options"));
        QTRY_VERIFY(shown("table.menu"));
    }

private Q_SLOTS:
    void init()
    {
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        // The manager may open what the menus gate.
        Json grants = Json::array();
        for (const char *title : {"Settings", "Terminal Report", "Customer", "Open Drawer"})
            grants.push_back(Json{{"title", title}, {"value", true}});
        venue->backend().serveEnvelope(FakeBackend::api("role"),
            Json::array({Json{{"id", 2}, {"name", "Manager"}, {"permissions", grants}, {"user_id", RoadVenue::kUser},
                {"is_delete", 0}, {"created_at", ""}, {"updated_at", ""}}}));
        // The deployment's admin code, and every entry of the menu switched on.
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "2468"));
        for (const char *key : {"SHIFT_OPTION", "TABLE_VISIBILITY", "CASH_IN_VISIBILITY", "TIME_SHEET_VISIBILITY"})
            runTask(Pref::setPrefBool(QString::fromLatin1(key), true));
        routesMissing.clear();
        RouteMisses::setWatch([this](const QString &name) { routesMissing.insert(name); });
    }
    void cleanup()
    {
        RouteMisses::setWatch({});
        venue.reset();
    }

    // "Settings" from the plan's menu: each tile opens its page, "Back" returns to the hub.
    void everyTileOfTheHubOpensItsPage()
    {
        startAtTheTablePlan();
        openTheMenu();
        QVERIFY(tap("table.menu.Settings"));
        opened("/settings", "Settings");
        shoot(TerminalRoad::window(), "road-hub");
        const QList<SettingsTile> tiles = SettingsHub::tiles(Config::flavor(), [](const QString &) { return true; });
        for (const SettingsTile &tile : tiles) {
            const QString name = QStringLiteral("settings.tile.%1").arg(tile.number);
            QVERIFY2(shown(name), qPrintable(tile.title + " is not on the hub"));
            QVERIFY(tap(name));
            if (tile.adminCode) {
                QTRY_VERIFY(shown("admin.key.2"));
                for (const QChar digit : QStringLiteral("2468")) QVERIFY(tap("admin.key." + QString(digit)));
            }
            opened(tile.route, tile.title);
            backTo("/settings");
        }
        backTo("/table");
        QVERIFY2(routesMissing.isEmpty(), qPrintable(QStringList(routesMissing.begin(), routesMissing.end()).join(", ")));
    }

private:
    // A menu as staff meet it on `home`: every entry it shows is known, each
    // of `screens` (but an `optional` one it does not show) opens its route
    // and "Back" returns. "Shifts" comes last: without an open shift its page
    // has no way back.
    struct Menu {
        QString home;
        QString prefix;  // of its entries' objectNames
        std::function<void()> open;
        QList<std::pair<QString, QString>> screens;  // entry, route
        QStringList noScreen;
        QStringList optional;
    };
    void walk(const Menu &menu, const QString &shot)
    {
        menu.open();
        QTRY_VERIFY(shown(menu.prefix + "Settings"));
        QStringList entries;
        for (QAbstractButton *b : find<QWidget>(menu.prefix.chopped(1))->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->objectName().startsWith(menu.prefix)) entries << b->objectName().mid(menu.prefix.size());
        shoot(TerminalRoad::window(), shot);
        for (const QString &e : entries) {
            bool known = menu.noScreen.contains(e);
            for (const auto &[key, route] : menu.screens) known = known || key == e;
            QVERIFY2(known, qPrintable("the menu shows " + e + ", which this road does not know"));
        }
        for (const auto &[key, route] : menu.screens) {
            if (!entries.contains(key) && menu.optional.contains(key)) continue;
            QVERIFY2(entries.contains(key), qPrintable(key + " is not in the menu: " + entries.join(',')));
            if (!shown(menu.prefix.chopped(1))) menu.open();
            QVERIFY(tap(menu.prefix + key));
            opened(route, key);
            if (key != "Shifts") backTo(menu.home);
        }
        QVERIFY2(routesMissing.isEmpty(), qPrintable(QStringList(routesMissing.begin(), routesMissing.end()).join(", ")));
    }

private Q_SLOTS:
    // The plan's side menu.
    void everyEntryOfTheTableMenuOpensItsScreen()
    {
        startAtTheTablePlan();
        walk(Menu{"/table", "table.menu.", [this] { openTheMenu(); },
                 {{"TerminalReport", "/TerminalReport"}, {"Customer", "/customer"}, {"PayLater", "/PayLater"},
                     {"Settings", "/settings"}, {"TableBookings", "/TableBookingListing"},
                     {"CashInOut", "/GetCashListing"}, {"Support", "/CustomerSupport"}, {"Attendance", "/AttendanceUI"},
                     {"OnlineOrder", "/OnlineOrderTab"}, {"Shifts", "/Shifts"}},
                 {"Sync", "Drawer", "Logout", "CashOut", "RestartScale"},
                 // Shown by the back office's settings only.
                 {"OnlineOrder"}},
            "road-table-menu");
    }

    // The retail till's side menu.
    void everyEntryOfTheRetailSideMenuOpensItsScreen()
    {
        runTask(Pref::setPref("SELECTED_FLAVOR", "KOVRA_RETAIL"));
        QVERIFY(venue->startUpTo("/ProductScreen"));
        QTRY_VERIFY2_WITH_TIMEOUT(current() == "/ProductScreen", qPrintable(TerminalRoad::state()), 20'000);
        walk(Menu{"/ProductScreen", "till.side.", [] { QVERIFY(tap("till.bar.sideMenu")); },
                 {{"PendingSale", "/unpaid"}, {"Customer", "/customer"}, {"PayLater", "/PayLater"},
                     {"TerminalReport", "/TerminalReport"}, {"Settings", "/settings"},
                     {"LabelGroupPrint", "/LabelGroupPrint"}, {"Shifts", "/Shifts"}},
                 {"Sync", "Drawer", "Logout", "RestartScale", "Tare"}, {}},
            "road-retail-side-menu");
    }

    // The till's app bar, reached as a take-away from the plan: its receipts
    // and its customer open their screens and "Back" returns to the till.
    void theTillsAppBarEntriesOpenTheirScreens_data()
    {
        QTest::addColumn<QStringList>("controls");  // any one of them, whichever the layout shows
        QTest::addColumn<QString>("route");
        QTest::newRow("receipts") << QStringList{"till.bar.receipt", "till.menu.receipt"} << "/unpaid";
        QTest::newRow("customer") << QStringList{"till.bar.customer", "till.bar.people"} << "/AddEditCustomer";
    }
    void theTillsAppBarEntriesOpenTheirScreens()
    {
        QFETCH(QStringList, controls);
        QFETCH(QString, route);
        startAtTheTablePlan();
        QVERIFY(tap("table.bottom.2"));
        opened("/ProductScreen", "take away");
        QTRY_VERIFY(shown("till.bar"));
        if (shown("till.bar.more") && !shown(controls[0]) && !shown(controls[1])) QVERIFY(tap("till.bar.more"));
        QTRY_VERIFY2(shown(controls[0]) || shown(controls[1]), qPrintable(TerminalRoad::state()));
        QVERIFY(tap(shown(controls[0]) ? controls[0] : controls[1]));
        opened(route, controls[0]);
        backTo("/ProductScreen");
        QVERIFY2(routesMissing.isEmpty(), qPrintable(QStringList(routesMissing.begin(), routesMissing.end()).join(", ")));
    }
};

QTEST_MAIN(TestRoadHub)
#include "tst_road_hub.moc"
