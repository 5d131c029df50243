// The theme switched on the assembled terminal, in this process: the routine
// main runs with the back-end and the event server on loopback. Whether the
// venue pushes the setting while the till and its payment are open, or staff
// switch it on the settings page, every page on the navigator's stack shows
// the new theme at once, the pages under the top one included, icons and all.
#include "events/EventController.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"
#include "support/ui/ThemeCheck.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

class TestRoadTheme : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;

    static QString current() { return TerminalRoad::current(); }
    template <class W = QWidget>
    static W *find(const QString &name) { return TerminalRoad::find<W>(name); }
    static bool isDark() { return Get::find<GlobalStateController>()->isDark(); }
    // `route` on top, past the staff PIN where the entry asks for it.
    static void opened(const QString &route)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(current() == route || current() == "/LockScreen", qPrintable(TerminalRoad::state()), 10'000);
        if (current() == "/LockScreen") QVERIFY(TerminalRoad::enterPin(RoadVenue::kPin));
        QTRY_VERIFY2_WITH_TIMEOUT(current() == route, qPrintable(TerminalRoad::state()), 10'000);
    }

    // Each of `pages` shows `now` and nothing of the theme it was built in.
    static void showsTheTheme(const QStringList &pages, const UiUtil::ThemeColors &was, const UiUtil::ThemeColors &now)
    {
        const QSet<QRgb> stale = ThemeCheck::onlyIn(was, now);
        for (const QString &name : pages) {
            auto *page = find<Page>(name);
            QVERIFY2(page, qPrintable(name + " is not on the stack: " + TerminalRoad::state()));
            QCOMPARE(page->colors().dark, now.dark);
            QCOMPARE(page->palette().color(QPalette::Window), now.pageBackground);
            QCOMPARE(page->palette().color(QPalette::WindowText), now.text);
            // As a cashier sees it: the bar's ground at its far end, the bar's
            // colour or (settings pages, dark) the page's running under it.
            const QImage bar = page->titleBar()->grab().toImage();
            const QRgb ground = bar.pixelColor(bar.width() - 3, 2).rgb();
            QVERIFY2(ground == now.appBar.rgb() || ground == now.pageBackground.rgb(),
                qPrintable(name + "'s bar shows " + QColor(ground).name()));
            const QStringList left = ThemeCheck::showing(page, stale);
            QVERIFY2(left.isEmpty(), qPrintable(name + " still shows the old theme: " + left.join("; ")));
        }
    }
    static void strip(const UiUtil::ThemeColors &now)
    {
        for (const char *tool : {"kovra.fullScreen", "kovra.keyboard"})
            QCOMPARE(ThemeCheck::ink(find<TouchButton>(tool)->icon()).rgb(), now.text.rgb());
    }
    // The table plan's bottom bar draws its icons in the bar's ink.
    static void bottomIcons(const UiUtil::ThemeColors &now)
    {
        auto *bar = find<QWidget>("table.bottom");
        QVERIFY(bar);
        const QList<TouchButton *> entries = bar->findChildren<TouchButton *>();
        QVERIFY(!entries.isEmpty());
        for (TouchButton *b : entries) QCOMPARE(ThemeCheck::ink(b->icon(), 56).rgb(), now.secondaryText.rgb());
    }

private Q_SLOTS:
    void init()
    {
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        venue->servePlainFlatWhites();
        // The manager may open the settings.
        venue->backend().serveEnvelope(FakeBackend::api("role"),
            Json::array({Json{{"id", 2}, {"name", "Manager"},
                {"permissions", Json::array({Json{{"title", "Settings"}, {"value", true}}})}, {"user_id", RoadVenue::kUser},
                {"is_delete", 0}, {"created_at", ""}, {"updated_at", ""}}}));
    }
    void cleanup() { venue.reset(); }

    // Dark from the start; the venue pushes the light theme while a payment
    // is open over the till over the table plan.
    void aPushedThemeRestylesTheOpenPages()
    {
        QVERIFY(venue->startAtTablePlan());
        QVERIFY(isDark());
        QVERIFY(TerminalRoad::tap("table.bottom.2"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QVERIFY2(TerminalRoad::tapTileUntil("grid.tile.101", "Qty: 1"), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::tap("till.pay"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/PaymentScreen"), 10'000);
        QTRY_VERIFY(find("payment.body") && find("payment.body")->isVisible());
        shoot(TerminalRoad::window(), "road-theme-payment-dark");

        // The back office pushes the setting on the terminal's channel.
        SocketIoControl office(venue->peer().url());
        QVERIFY(office.waitConnected());
        const QString channel = QString::number(RoadVenue::kTerminal) + "PREF_REFRESH";
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->listenedChannels().contains(channel), 20'000);
        const Json pushed{{"DARK_THEME", false}};
        QVERIFY(office.say(channel, Json(pushed.dump())));
        QTRY_VERIFY_WITH_TIMEOUT(!isDark(), 10'000);
        const UiUtil::ThemeColors dark = UiUtil::darkTheme();
        const UiUtil::ThemeColors light = UiUtil::lightTheme();
        showsTheTheme({"table", "till", "payment"}, dark, light);
        if (QTest::currentTestFailed()) return;
        strip(light);
        shoot(TerminalRoad::window(), "road-theme-payment-light");

        bottomIcons(light);
        if (QTest::currentTestFailed()) return;

        // Back to the till: as it was, its line still there, in the new colours.
        QVERIFY(TerminalRoad::tap("payment.back"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QTRY_VERIFY(TerminalRoad::labelWithText("Qty: 1"));
        showsTheTheme({"till"}, dark, light);
        shoot(TerminalRoad::window(), "road-theme-till-light");
    }

    // A kitchen display, dark from the start, on its board after registration:
    // the pushed light theme reaches the board's tabs, its views and its
    // empty-board text.
    void aPushedThemeRestylesTheKitchenBoard()
    {
        venue.reset();  // a kitchen display's venue instead of the till's
        venue = std::make_unique<RoadVenue>(Flavor::KDS);
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        QVERIFY(venue->startUpTo("/KdsHomePage"));
        QVERIFY(isDark());
        SocketIoControl office(venue->peer().url());
        QVERIFY(office.waitConnected());
        const QString channel = QString::number(RoadVenue::kTerminal) + "PREF_REFRESH";
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->listenedChannels().contains(channel), 20'000);
        QVERIFY(office.say(channel, Json(Json{{"DARK_THEME", false}}.dump())));
        QTRY_VERIFY_WITH_TIMEOUT(!isDark(), 10'000);
        showsTheTheme({"kds"}, UiUtil::darkTheme(), UiUtil::lightTheme());
        // What the board styles with sheets, which the palette check above cannot see.
        auto *board = find<Page>("kds");
        QVERIFY(board);
        const QString lightText = UiUtil::lightTheme().text.name();
        const QList<QRadioButton *> tabs = board->findChildren<QRadioButton *>();
        QVERIFY(!tabs.isEmpty());
        for (QRadioButton *tab : tabs) QVERIFY2(tab->styleSheet().contains(lightText), qPrintable(tab->styleSheet()));
        for (QScrollArea *view : board->findChildren<QScrollArea *>())
            QVERIFY2(!view->styleSheet().contains("black"), qPrintable(view->styleSheet()));
        shoot(TerminalRoad::window(), "road-theme-kds-light");
    }

    // Light from the start; staff switch the dark theme on in the screen
    // options: that page, the settings pages under it and the plan under
    // those follow.
    void theSettingRestylesThePagesUnderIt()
    {
        runTask(Pref::setPrefBool("DARK_THEME", false));
        QVERIFY(venue->startAtTablePlan());
        QVERIFY(!isDark());
        shoot(TerminalRoad::window(), "road-theme-table-before");
        QTRY_VERIFY(TerminalRoad::shown("table.bottom.6"));
        QVERIFY(TerminalRoad::tap("table.bottom.6"));
        QVERIFY(TerminalRoad::tap("table.menu.Settings"));
        opened("/settings");
        if (QTest::currentTestFailed()) return;
        QVERIFY(TerminalRoad::tap("settings.tile.1"));
        opened("/GeneralSetting");
        if (QTest::currentTestFailed()) return;
        QVERIFY(TerminalRoad::tap("generalSettings.tile.2"));
        opened("/TerminalScreenOptions");
        if (QTest::currentTestFailed()) return;
        find<QLineEdit>("screenOptions.search")->setText("Dark Theme");
        QVERIFY(TerminalRoad::tap("screenOptions.row.25.control"));
        // "Are you sure to change Dark Theme ?"
        QVERIFY(TerminalRoad::tap("dlg.validate.ok"));
        QTRY_VERIFY_WITH_TIMEOUT(isDark(), 10'000);
        QTRY_VERIFY(Pref::getPrefBool("DARK_THEME", false));
        const UiUtil::ThemeColors dark = UiUtil::darkTheme();
        const UiUtil::ThemeColors light = UiUtil::lightTheme();
        showsTheTheme({"screenOptions", "generalSettings", "settings", "table"}, light, dark);
        if (QTest::currentTestFailed()) return;
        strip(dark);
        shoot(TerminalRoad::window(), "road-theme-options-dark");
        QVERIFY(TerminalRoad::tap("screenOptions.back"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/GeneralSetting"), 10'000);
        QVERIFY(TerminalRoad::tap("generalSettings.back"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/settings"), 10'000);
        shoot(TerminalRoad::window(), "road-theme-hub-dark");
        QVERIFY(TerminalRoad::tap("settings.back"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);
        bottomIcons(dark);
        shoot(TerminalRoad::window(), "road-theme-table-dark");
    }
};

QTEST_MAIN(TestRoadTheme)
#include "tst_road_theme.moc"
