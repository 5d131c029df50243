// The online-order screen: the venue's settings as read (a missing flag is
// on), its narrow and wide forms, a buffer time outside the choices, what a
// change sends and what staff see when it cannot be sent or is not taken,
// the tabs over the grid, and the side menu's gates and hidden entries.
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderScreenController.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OnlineOrder.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "state/KovraController.h"
#include "support/AskedTexts.h"
#include "support/ScriptedPin.h"
#include "support/SettleEvents.h"
#include "sync/SyncServiceAdapter.h"

#include <QComboBox>
#include <QRegularExpression>

using namespace order_screens;
using Buffer = OnlineOrderScreenController::Buffer;

namespace {
struct RecordingNavigation : RootNavigation {
    QStringList pushed;
    QList<QJsonObject> arguments;
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject args, bool) override
    {
        pushed << name;
        arguments << args;
        co_return std::nullopt;
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return QString(); }
};

struct CountingSync : SyncProgressScreen {
    int opened = 0;
    bool open(Sync *) override { return ++opened; }
};

Json meta(const char *data) { return Json{{"status", true}, {"data", Json::parse(data)}}; }
}  // namespace

class TestOnlineOrderScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    void openScreen(int width)
    {
        f->nav->resize(width, 800);
        auto *page = new OnlineOrder([](const QString &) { return true; });
        spawn(f->nav->push(page), "test");
        QTRY_VERIFY(f->shown("onlineOrder.tab.pending"));
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api("getonlineMetadata")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);
    }
    QComboBox *combo(const QString &name) const { return f->find<QComboBox>("onlineOrder." + name); }

private Q_SLOTS:
    void init()
    {
        setZone();
        f = std::make_unique<Fixture>();
        Timing::setScale(0.01);
    }
    void cleanup() { f.reset(); }

    void settingsRead_data()
    {
        QTest::addColumn<QString>("answer");  // "" : the read fails
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("state");  // active,delivery,pickup / delivery,pickup,kiosk buffers
        QTest::newRow("all present") << R"({"online_order_active":1,"delivery":0,"pickup":2,"delivery_buffer_time":20,"pickup_buffer_time":7,"kiosk_buffer_time":15})"
                                     << true << "1,0,1/20,7,15";
        // The back-end may answer the switches as the screen writes them.
        QTest::newRow("flags as booleans") << R"({"online_order_active":true,"delivery":false,"pickup":true,"pickup_buffer_time":7})"
                                           << true << "1,0,1/5,7,5";
        QTest::newRow("flags missing count as on") << R"({})" << true << "1,1,1/5,5,5";
        QTest::newRow("ordering off") << R"({"online_order_active":0})" << true << "0,1,1/5,5,5";
        QTest::newRow("read fails") << "" << false << "0,0,0/5,5,5";
        QTest::newRow("a flag of the wrong type") << R"({"online_order_active":"on"})" << false << "0,0,0/5,5,5";
    }
    void settingsRead()
    {
        QFETCH(QString, answer);
        QFETCH(bool, loaded);
        QFETCH(QString, state);
        if (answer.isEmpty())
            f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Status500);
        else
            f->backend->serve(FakeBackend::api("getonlineMetadata"), meta(answer.toUtf8().constData()));
        OnlineOrderScreenController c({});
        runTask(c.open());
        QCOMPARE(c.settingsLoaded(), loaded);
        const QString read = QStringLiteral("%1,%2,%3/%4,%5,%6")
                                 .arg(int(c.orderingActive())).arg(int(c.deliveryOffered())).arg(int(c.pickupOffered()))
                                 .arg(c.buffer(Buffer::Delivery)).arg(c.buffer(Buffer::Pickup)).arg(c.buffer(Buffer::Kiosk));
        QCOMPARE(read, state);
        // The lists were asked before the settings.
        QCOMPARE(f->backend->requests().front().path, FakeBackend::api("get_online_list"));
        // The loading dialog was the only one.
        QCOMPARE(f->scripted->countOf<LoadingDialogAsk>(), 1);
        QCOMPARE(int(f->scripted->asked.size()), 1);
    }

    void choices()
    {
        const QList<int> &all = OnlineOrderScreenController::choices();
        QCOMPARE(all.size(), 401);
        QCOMPARE(all.front(), 0);
        QCOMPARE(all.at(1), 5);
        QCOMPARE(all.back(), 2000);
        QCOMPARE(OnlineOrderScreenController::choicesWith(15), all);
        const QList<int> with7 = OnlineOrderScreenController::choicesWith(7);
        QCOMPARE(with7.size(), 402);
        QCOMPARE(with7.mid(0, 4), (QList<int>{0, 5, 7, 10}));
        QCOMPARE(OnlineOrderScreenController::choicesWith(2500).back(), 2500);
    }

    void forms_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("statusControl");
        QTest::addColumn<bool>("kioskUsage");
        QTest::addColumn<QString>("shown");  // of status, connection, delivery, pickup, kiosk, strip
        QTest::newRow("849 is narrow") << 849 << false << false << "status,delivery,pickup,kiosk,strip";
        QTest::newRow("850 is wide") << 850 << false << false << "connection,delivery,pickup";
        QTest::newRow("wide with the status control") << 1280 << true << false << "status,connection,delivery,pickup";
        QTest::newRow("wide with the kiosk buffer") << 1280 << false << true << "connection,delivery,pickup,kiosk";
        QTest::newRow("narrow ignores both settings") << 600 << true << true << "status,delivery,pickup,kiosk,strip";
    }
    void forms()
    {
        QFETCH(int, width);
        QFETCH(bool, statusControl);
        QFETCH(bool, kioskUsage);
        QFETCH(QString, shown);
        runTask(Pref::setPrefBool("ONLINE_ORDER_STATUS_CONTROL", statusControl));
        runTask(Pref::setPrefBool("KIOSK_BUFFER_TIME_USAGE", kioskUsage));
        f->backend->serve(FakeBackend::api("getonlineMetadata"), meta(R"({"delivery":1,"pickup":1})"));
        openScreen(width);
        QStringList visible;
        for (const char *n : {"status", "connection", "delivery", "pickup", "kiosk", "strip"})
            if (f->shown(QStringLiteral("onlineOrder.") + n)) visible << n;
        QCOMPARE(visible.join(','), shown);
        QCOMPARE(f->text("onlineOrder.title.text"), width < 850 ? QString("Online Orders") : QString());
        // Out of the online-ordering flavour there is a way back.
        QVERIFY(f->shown("onlineOrder.back"));
    }

    void wideOffersOnlyWhatIsOffered()
    {
        f->backend->serve(FakeBackend::api("getonlineMetadata"), meta(R"({"delivery":0,"pickup":0})"));
        openScreen(1280);
        QVERIFY(!f->find("onlineOrder.delivery"));
        QVERIFY(!f->find("onlineOrder.pickup"));
    }

    void noBackInTheOnlineOrderingFlavour()
    {
        const std::optional<Flavor> before = Config::appFlavor;
        Config::appFlavor = Flavor::KOVRA_ONLINE_ORDERING;
        QVERIFY(Config::onlineOrdering());
        auto page = std::make_unique<OnlineOrder>();
        Config::appFlavor = before;
        QVERIFY(!page->findChild<QWidget *>("onlineOrder.back")->isVisibleTo(page.get()));
    }

    void bufferOutsideTheChoices_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("text");  // "" : the hint shows
        QTest::newRow("wide pickup offers 7") << 1280 << "pickup" << 402 << "7";
        QTest::newRow("wide kiosk offers 7") << 1280 << "kiosk" << 402 << "7";
        QTest::newRow("wide delivery does not") << 1280 << "delivery" << 401 << "";
        QTest::newRow("narrow pickup does not") << 600 << "pickup" << 401 << "";
        QTest::newRow("narrow delivery does not") << 600 << "delivery" << 401 << "";
    }
    void bufferOutsideTheChoices()
    {
        QFETCH(int, width);
        QFETCH(QString, choice);
        QFETCH(int, items);
        QFETCH(QString, text);
        runTask(Pref::setPrefBool("KIOSK_BUFFER_TIME_USAGE", true));
        f->backend->serve(FakeBackend::api("getonlineMetadata"),
            meta(R"({"delivery_buffer_time":7,"pickup_buffer_time":7,"kiosk_buffer_time":7})"));
        openScreen(width);
        QComboBox *box = combo(choice);
        QVERIFY(box);
        QCOMPARE(box->count(), items);
        QCOMPARE(box->currentText(), text);
        QCOMPARE(box->placeholderText(), QString("Please choose a Buffer Time"));
    }

    void publishing_data()
    {
        QTest::addColumn<QString>("change");  // "pickup" = 30, "status" = off
        QTest::addColumn<int>("status");      // of the update's answer; 0: none
        QTest::addColumn<bool>("kept");
        QTest::newRow("pickup taken") << "pickup" << 200 << true;
        QTest::newRow("pickup refused") << "pickup" << 500 << false;
        QTest::newRow("pickup unanswered") << "pickup" << 0 << false;
        QTest::newRow("ordering off taken") << "status" << 200 << true;
        QTest::newRow("ordering off refused") << "status" << 503 << false;
    }
    void publishing()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(bool, kept);
        f->backend->serve(FakeBackend::api("getonlineMetadata"), meta(R"({"online_order_active":1,"delivery":1,"pickup":0,"kiosk_buffer_time":9})"));
        if (status == 0)
            f->backend->fail(FakeBackend::api("updateonlineMetadata"), FakeBackend::Failure::NoAnswer);
        else
            f->backend->serve(FakeBackend::api("updateonlineMetadata"), Json{{"status", status < 300}}, status);
        openScreen(600);
        if (change == "pickup") {
            QComboBox *box = combo("pickup");
            box->setCurrentIndex(box->findText("30"));
            Q_EMIT box->activated(box->currentIndex());
        } else {
            QVERIFY(f->tap("onlineOrder.status"));
        }
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api("updateonlineMetadata")).size(), 1);
        const Json sent = f->backend->requestsTo(FakeBackend::api("updateonlineMetadata")).front().json();
        const Json expected = {{"pickup", false}, {"delivery", true}, {"online_order_active", change != "status"},
            {"pickup_buffer_time", change == "pickup" ? 30 : 5}, {"kiosk_buffer_time", 9}, {"delivery_buffer_time", 5},
            {"online_inactive_reason", "Sorry can't take online orders now"}};
        QCOMPARE(QString::fromStdString(sent.dump()), QString::fromStdString(expected.dump()));
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);
        QCOMPARE(shownOf<ShowAlertAsk>(*f->scripted), kept ? QStringList() : QStringList{"Error / Please try again later"});
        // What the screen shows now.
        if (change == "pickup")
            QTRY_COMPARE(combo("pickup")->currentText(), kept ? QString("30") : QString("5"));
        else
            QTRY_COMPARE(f->find<SettingsSwitch>("onlineOrder.status")->isOn(), !kept);
    }

    void changeBeforeTheSettingsWereRead()
    {
        f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Html);
        OnlineOrderScreenController c({});
        runTask(c.open());
        QVERIFY(!c.settingsLoaded());
        runTask(c.setBuffer(Buffer::Delivery, 25));
        runTask(c.setOrderingActive(true));
        QCOMPARE(shownOf<ShowAlertAsk>(*f->scripted), (QStringList{"Error / Please try again later", "Error / Please try again later"}));
        QVERIFY(f->backend->requestsTo(FakeBackend::api("updateonlineMetadata")).isEmpty());
        // The chosen values stay on screen.
        QCOMPARE(c.buffer(Buffer::Delivery), 25);
        QVERIFY(c.orderingActive());
    }

    void menu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("pin");         // the lock screen's answer
        QTest::addColumn<QString>("asked");    // the permission asked; "-" when none
        QTest::addColumn<QString>("opened");   // the route; "" when none
        QTest::addColumn<bool>("menuOpen");    // after
        QTest::newRow("orders") << "orders" << true << "-" << "/unpaid" << false;
        QTest::newRow("customer passed") << "customer" << true << "Customer" << "/customer" << false;
        QTest::newRow("customer refused") << "customer" << false << "Customer" << "" << false;
        QTest::newRow("terminal report refused") << "terminalReport" << false << "Terminal Report" << "" << false;
        QTest::newRow("settings passed") << "settings" << true << "Settings" << "/settings" << false;
        QTest::newRow("settings refused") << "settings" << false << "Settings" << "" << false;
        QTest::newRow("logout") << "logout" << true << "" << "" << false;
        QTest::newRow("online settings over the menu") << "onlineSettings" << true << "-" << "/OnlineOrderSettings" << true;
        QTest::newRow("menu over the menu") << "menu" << true << "-" << "/LabelPrintScreen" << true;
        QTest::newRow("processing over the menu") << "processing" << true << "-" << "/OnlineOrderInProcessingListing" << true;
        QTest::newRow("office, no PIN") << "office" << false << "-" << "/web" << false;
    }
    void menu()
    {
        QFETCH(QString, entry);
        QFETCH(bool, pin);
        QFETCH(QString, asked);
        QFETCH(QString, opened);
        QFETCH(bool, menuOpen);
        runTask(Pref::setPrefBool("AUTO_LOGOUT", true));
        runTask(Pref::setPref("WEB_ADMIN_URL", "https://admin.example.com/"));
        auto *lock = new ScriptedPin;
        lock->answer = pin;
        Get::put<LockScreenOpener>(lock);
        auto *nav = new RecordingNavigation;
        Get::put<RootNavigation>(nav);
        OnlineOrderScreenController c([](const QString &) { return true; });
        c.openMenu();
        runTask(c.menuTap(entry));
        QCOMPARE(lock->asked, asked == "-" ? QStringList() : QStringList{asked});
        QCOMPARE(nav->pushed, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(c.menuOpen(), menuOpen);
        if (entry == "menu") QCOMPARE(nav->arguments.front().value("pickerMode").toBool(true), false);
    }

    void menuEntries_data()
    {
        QTest::addColumn<bool>("bookings");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QString>("office");  // the back office's address
        QTest::addColumn<QString>("entries");
        const QStringList every{"/unpaid", "/customer", "/TerminalReport", "/settings", "/OnlineOrderSettings",
            "/TableBookingListing", "/LabelPrintScreen", "/OnlineOrderInProcessingListing", "/web"};
        const QString site = "https://admin.example.com/";
        QTest::newRow("every page, no bookings") << false << every << ""
                                                 << "sync,orders,customer,terminalReport,settings,logout,onlineSettings,menu,processing";
        QTest::newRow("bookings shown") << true << every << ""
                                        << "sync,orders,customer,terminalReport,settings,logout,onlineSettings,tableBooking,menu,processing";
        QTest::newRow("pages missing hide their entries") << true << QStringList{"/settings", "/OnlineOrderSettings"} << site
                                                          << "sync,settings,logout,onlineSettings";
        QTest::newRow("the back office last") << false << every << site
                                              << "sync,orders,customer,terminalReport,settings,logout,onlineSettings,menu,processing,office";
        QTest::newRow("no web address, no office") << false << every << "file:///etc/passwd"
                                                   << "sync,orders,customer,terminalReport,settings,logout,onlineSettings,menu,processing";
    }
    void menuEntries()
    {
        QFETCH(bool, bookings);
        QFETCH(QStringList, registered);
        QFETCH(QString, office);
        QFETCH(QString, entries);
        runTask(Pref::setPrefBool("TABLE_VISIBILITY", bookings));
        runTask(Pref::setPref("WEB_ADMIN_URL", office));
        OnlineOrderScreenController c([registered](const QString &r) { return registered.contains(r); });
        QStringList keys;
        for (const auto &e : c.menuEntries()) keys << e.key;
        QCOMPARE(keys.join(','), entries);
        // An entry not shown does nothing when tapped.
        auto *nav = new RecordingNavigation;
        Get::put<RootNavigation>(nav);
        if (!keys.contains("orders")) {
            runTask(c.menuTap("orders"));
            QVERIFY(nav->pushed.isEmpty());
        }
    }

    // The tabs count their lists; a tap shows the tab's grid.
    void tabs()
    {
        f->backend->answerWith(FakeBackend::api("get_online_list"), [](const FakeBackend::Request &r) {
            Json rows = Json::array();
            if (r.queryValue("status") == "PENDING")
                for (const char *id : {"p1", "p2", "p3"}) rows.push_back(listRow(id, "PENDING"));
            if (r.queryValue("status") == "REJECTED") rows.push_back(listRow("r1", "REJECTED"));
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
        openScreen(1280);
        QTRY_COMPARE(f->find<QAbstractButton>("onlineOrder.tab.pending")->text(), QString("3\nPENDING"));
        QCOMPARE(f->find<QAbstractButton>("onlineOrder.tab.rejected")->text(), QString("1\nREJECTED"));
        QCOMPARE(f->find<QAbstractButton>("onlineOrder.tab.accepted")->text(), QString("0\nACCEPTED"));
        QTRY_VERIFY(f->shown("orderGrid.tile.p3"));
        QVERIFY(f->tap("onlineOrder.tab.accepted"));
        QTRY_VERIFY(f->shown("orderGrid.empty"));
        QCOMPARE(f->text("orderGrid.empty.text"), QString("You have no accepted order"));
        QVERIFY(f->tap("onlineOrder.tab.rejected"));
        QTRY_VERIFY(f->shown("orderGrid.tile.r1"));
    }

    void screens_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("view");
        for (const bool dark : {true, false}) {
            const QString theme = themeOf(dark);
            QTest::newRow(qPrintable(theme + " narrow full")) << dark << 700 << "full";
            QTest::newRow(qPrintable(theme + " wide full")) << dark << 1280 << "full";
            QTest::newRow(qPrintable(theme + " wide empty")) << dark << 1280 << "empty";
            QTest::newRow(qPrintable(theme + " wide menu")) << dark << 1280 << "menu";
        }
    }
    void screens()
    {
        QFETCH(bool, dark);
        QFETCH(int, width);
        QFETCH(QString, view);
        runTask(f->state->setTheme(dark));
        UiUtil::applyToApplication();
        runTask(Pref::setPrefBool("ONLINE_ORDER_STATUS_CONTROL", true));
        f->backend->serve(FakeBackend::api("getonlineMetadata"), meta(R"({"delivery":1,"pickup":1,"pickup_buffer_time":7,"delivery_buffer_time":20})"));
        f->backend->answerWith(FakeBackend::api("get_online_list"), [](const FakeBackend::Request &r) {
            Json rows = Json::array();
            if (r.queryValue("status") == "PENDING") {
                rows.push_back(listRow("p1", "PENDING"));
                rows.push_back(listRow("p2", "PENDING", "delivery"));
                rows.push_back(listRow("p3", "PENDING", "dining"));
            }
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
        openScreen(width);
        if (view == "empty") QVERIFY(f->tap("onlineOrder.tab.completed"));
        if (view == "menu") QVERIFY(f->tap("onlineOrder.menuButton"));
        settleEvents(10);
        f->shoot(QStringLiteral("online-order-%1-%2-%3").arg(themeOf(dark), width < 850 ? "narrow" : "wide", view));
    }

    void syncEntryAndButton()
    {
        auto *screen = new CountingSync;
        Get::put<SyncProgressScreen>(screen);
        OnlineOrderScreenController c({});
        c.openMenu();
        runTask(c.menuTap("sync"));
        QCOMPARE(screen->opened, 1);
        QVERIFY(!c.menuOpen());
        f->backend->clearRequests();
        c.sync();
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api("get_online_list")).size(), 2);
        QCOMPARE(f->scripted->countOf<LoadingDialogAsk>(), 0);
    }
};

QTEST_MAIN(TestOnlineOrderScreen)
#include "tst_online_order_screen.moc"
