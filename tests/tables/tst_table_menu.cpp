#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "data/DatabaseController.h"
#include "payment/PaymentAsks.h"
#include "payment/PaymentProviders.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/PaymentRecordObject.h"
#include "shell/LockScreenSeam.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "state/KovraController.h"
#include "support/AskedTexts.h"
#include "sync/SyncServiceAdapter.h"
#include "tables/TableController.h"
#include "tables/TablePlanSeams.h"
#include "tables/TableScreenController.h"

#include "payment/PaymentFixture.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

namespace {
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

class ScriptedLock : public LockScreenOpener {
public:
    bool passes = true;
    std::vector<LockScreenRequest> opened;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        opened.push_back(std::move(request));
        co_return QVariant(passes);
    }
};

class CountingSyncScreen : public SyncProgressScreen {
public:
    int opened = 0;
    bool open(Sync *) override
    {
        ++opened;
        return true;
    }
};

class CountingAlertStop : public AlertNotificationStop {
public:
    int stopped = 0;
    void stopNotification() override { ++stopped; }
};

// The card terminal's answer, and what it was asked.
class ScriptedCardTerminal : public PaymentUtil {
public:
    PaymentStatus answer = PaymentStatus::PAYMENT_SUCCESS;
    QStringList asked;  // "<cents> <address>:<port> <reference> <cashOut> <cashOutOnly>"
    QCoro::Task<PaymentStatus> triggerPayment(QString cents, QString address, QString port, QString reference,
        std::optional<double> cashOut, bool cashOutOnly, bool, bool) override
    {
        asked << QStringLiteral("%1 %2:%3 %4 %5 %6").arg(cents, address, port, reference).arg(cashOut.value_or(-1)).arg(cashOutOnly);
        co_return answer;
    }
};

// Remembers how many payment records were stored when each dialog opened.
class CountingDialogHost : public ScriptedDialogHost {
public:
    std::vector<qint64> recordsAtRequest;
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        count();
        co_return co_await ScriptedDialogHost::open(std::move(asking));
    }

private:
    void count()
    {
        auto *db = Get::find<DatabaseController>();
        recordsAtRequest.push_back(db ? testBoxes(db).paymentRecord->count() : -1);
    }
};
}  // namespace

// The plan's side menu, app-bar gestures and cash-out, over a real store and
// the root window's navigator, which records the screens that are not built here.
class TestTableMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    DatabaseController *db = nullptr;
    CountingDialogHost *dialogs = nullptr;
    ScriptedLock *lock = nullptr;
    RecordingPrintService *print = nullptr;
    RecordingScaleBridge *scale = nullptr;
    CountingSyncScreen *syncScreen = nullptr;
    CountingAlertStop *alertStop = nullptr;
    std::unique_ptr<TableScreenController> plan;

    QString opened() const { return root->navigator()->lastMissingRoute().name; }
    // What a tap opened: the route of a page this terminal has (closed again,
    // so that the tap ends), else the name of the one it lacks.
    QString tapOpens(const QString &key)
    {
        return opens([this, key] { return plan->menuTap(key); });
    }
    // The same for any action of the plan.
    QString opens(std::function<QCoro::Task<void>()> action)
    {
        Navigator *nav = root->navigator();
        const int depth = nav->depth();
        bool done = false;
        auto tap = [](std::function<QCoro::Task<void>()> a, bool *done) -> QCoro::Task<void> {
            co_await a();
            *done = true;
        };
        spawn(tap(std::move(action), &done), "test");
        if (!QTest::qWaitFor([&] { return done || nav->depth() > depth; }, 5000)) return QStringLiteral("<no end>");
        if (done) return opened();
        const QString page = nav->currentRouteName();
        Navigator::close(nav->topRoute());
        if (!QTest::qWaitFor([&] { return done; }, 5000)) return QStringLiteral("<no end>");
        return page;
    }
    QStringList keys() const
    {
        QStringList out;
        for (const TableMenuEntry &e : plan->menuEntries()) out << e.key;
        return out;
    }
    std::vector<PaymentRecordObject> records() const { return testBoxes(db).paymentRecord->getAll(); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-4);
        setBool("FIRST_LOGIN", false);
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(Pref::setPref("USER_ID", "42"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        runTask(Pref::setPref("PORT", "20001"));
        dialogs = new CountingDialogHost;
        Get::put<DialogHost>(dialogs);
        lock = new ScriptedLock;
        Get::put<LockScreenOpener>(lock);
        print = new RecordingPrintService;
        Get::put<PrintService>(print);
        scale = new RecordingScaleBridge;
        Get::put<ScaleBridge>(scale);
        syncScreen = new CountingSyncScreen;
        Get::put<SyncProgressScreen>(syncScreen);
        alertStop = new CountingAlertStop;
        Get::put<AlertNotificationStop>(alertStop);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        root = std::make_unique<Kovra>();
        // The shift panel and the time clock are left out, so that what the
        // menu passes them is read from the missing-route record.
        RouteTable routes = Route::route();
        routes.erase(QStringLiteral("/Shifts"));
        routes.erase(QStringLiteral("/AttendanceUI"));
        root->setRouteTable(routes);
        plan = std::make_unique<TableScreenController>();
        runTask(plan->loadData());
    }
    void cleanup()
    {
        QTest::qWait(20);
        plan.reset();
        root.reset();
        Get::reset();
        env.reset();
        Clock::reset();
    }

    // --- the entries ---

    void theEntriesFollowTheirSwitches_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<bool>("cardTerminal");
        QTest::addColumn<QStringList>("keys");
        // No module map fetched yet: the module switches are on.
        const QStringList always{"TerminalReport", "Sync", "Drawer", "Customer", "PayLater", "Settings", "Logout", "CashInOut",
            "OnlineOrder", "Support", "Attendance"};
        QTest::newRow("defaults") << QStringList{} << true << always;
        QTest::newRow("every switch")
            << QStringList{"SHIFT_OPTION", "CASH_OUT_ENABLED", "TABLE_VISIBILITY", "CASH_IN_VISIBILITY", "ENABLE_ONLINE_ORDER",
                   "TIME_SHEET_VISIBILITY", "SCALE"}
            << true
            << QStringList{"Shifts", "TerminalReport", "CashOut", "Sync", "Drawer", "Customer", "PayLater", "Settings", "Logout",
                   "TableBookings", "CashInOut", "OnlineOrder", "Support", "Attendance", "RestartScale"};
        QTest::newRow("cash out without a card terminal") << QStringList{"CASH_OUT_ENABLED"} << false << always;
    }
    void theEntriesFollowTheirSwitches()
    {
        QFETCH(QStringList, on);
        QFETCH(bool, cardTerminal);
        for (const QString &key : on) setBool(key, true);
        if (cardTerminal) Get::put<PaymentUtil>(new ScriptedCardTerminal);
        runTask(plan->loadData());
        QTEST(keys(), "keys");
    }

    void protectedKeysAskForTheirPin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("route");
        const QList<std::tuple<const char *, const char *, const char *>> keys{
            {"TerminalReport", "Terminal Report", "/TerminalReport"},
            {"Drawer", "Open Drawer", ""},
            {"Customer", "Customer", "/customer"},
            {"PayLater", "", "/PayLater"},
            {"Settings", "Settings", "/settings"},
            {"Logout", "", ""},
        };
        for (const auto &[key, permission, route] : keys) {
            QTest::newRow(qPrintable(QString("%1, valid PIN").arg(key))) << key << true << permission << route;
            QTest::newRow(qPrintable(QString("%1, refused").arg(key))) << key << false << permission << route;
        }
    }
    void protectedKeysAskForTheirPin()
    {
        QFETCH(QString, key);
        QFETCH(bool, passes);
        QFETCH(QString, permission);
        QFETCH(QString, route);
        // The gate is what counts here: the hub stays out of the table, so
        // that its tap ends at once (the hub's own tap is tested below).
        RouteTable routes = Route::route();
        routes[QStringLiteral("/settings")] = {};
        root->setRouteTable(routes);
        // "Logout" asks even where no action is protected.
        setBool("AUTO_LOGOUT", key != "Logout");
        runTask(plan->loadData());
        lock->passes = passes;
        plan->openMenu();
        const QString shown = tapOpens(key);

        QCOMPARE(lock->opened.size(), size_t(1));
        QCOMPARE(lock->opened[0].permission.value_or(QString()), permission);
        QCOMPARE(shown, passes ? route : QString());
        QCOMPARE(print->loggedDrawers, key == "Drawer" && passes ? 1 : 0);
        // The menu's keys close it first; "Terminal Report" opens over it.
        QCOMPARE(plan->menuOpen(), key == "TerminalReport");
    }

    void openEntriesNeedNoPin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("route");
        QTest::newRow("Shifts") << "Shifts" << QStringList{} << "/Shifts";
        QTest::newRow("Table Bookings, listing") << "TableBookings" << QStringList{} << "/TableBookingListing";
        QTest::newRow("Online Order") << "OnlineOrder" << QStringList{} << "/OnlineOrderTab";
        QTest::newRow("Support") << "Support" << QStringList{} << "/CustomerSupport";
        QTest::newRow("Time Sheet") << "Attendance" << QStringList{} << "/AttendanceUI";
        QTest::newRow("Pay Later, balances") << "PayLater" << QStringList{"newPayLater"} << "/PaylaterTab";
    }
    void openEntriesNeedNoPin()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, on);
        setBool("AUTO_LOGOUT", false);
        for (const QString &k : on) setBool(k, true);
        runTask(plan->loadData());
        QTEST(tapOpens(key), "route");
        QVERIFY(lock->opened.empty());
        if (key == "Attendance") QCOMPARE(root->navigator()->lastMissingRoute().arguments, (QJsonObject{{"flag", false}}));
    }

    // "office": last, only with a web address and its page; no PIN; the menu closes first.
    void theOfficeEntryNeedsAnAddressAndItsPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("an https address") << "https://admin.example.com/login" << true << true;
        QTest::newRow("no page on this terminal") << "https://admin.example.com/login" << false << false;
        QTest::newRow("no address") << "" << true << false;
        QTest::newRow("a script") << "javascript:alert(1)" << true << false;
    }
    void theOfficeEntryNeedsAnAddressAndItsPage()
    {
        QFETCH(QString, address);
        QFETCH(bool, page);
        QFETCH(bool, shown);
        setBool("AUTO_LOGOUT", true);
        runTask(Pref::setPref("WEB_ADMIN_URL", address));
        // A stand-in for the page: the web engine is the back-office page's own test.
        RouteTable routes = Route::route();
        routes[QStringLiteral("/web")] = [](const QJsonObject &) -> QWidget * { return new QWidget; };
        if (!page) routes.erase(QStringLiteral("/web"));
        root->setRouteTable(routes);
        plan->routeRegistered = [this](const QString &route) { return root->navigator()->hasRoute(route); };
        runTask(plan->loadData());
        QCOMPARE(keys().contains("office"), shown);
        if (shown) QCOMPARE(keys().last(), QString("office"));
        plan->openMenu();
        QCOMPARE(tapOpens("office"), shown ? QString("/web") : QString());
        QVERIFY(lock->opened.empty());
        QVERIFY(!plan->menuOpen());
    }

    // The cash list is on this terminal: the real page opens, and the tap ends when it closes.
    void cashInOutOpensTheCashList()
    {
        setBool("AUTO_LOGOUT", false);
        bool done = false;
        auto tap = [](TableScreenController *p, bool *done) -> QCoro::Task<void> {
            co_await p->menuTap(QStringLiteral("CashInOut"));
            *done = true;
        };
        spawn(tap(plan.get(), &done), "test");
        Navigator *nav = root->navigator();
        QTRY_COMPARE(nav->currentRouteName(), QString("/GetCashListing"));
        QVERIFY(lock->opened.empty());
        QVERIFY(!done);
        QVERIFY(Navigator::close(nav->topRoute()));
        QTRY_VERIFY(done);
    }

    void theBookingsCalendarWhenTheOldListIsOff()
    {
        setBool("OldTableBooking", false);
        QCOMPARE(tapOpens("TableBookings"), QString("/TableBookingMonth"));
    }

    void syncAndTheScaleGoToTheirPeers()
    {
        runTask(plan->menuSelect("Sync"));
        QCOMPARE(syncScreen->opened, 1);
        runTask(plan->menuSelect("RestartScale"));
        QCOMPARE(scale->calls.size(), qsizetype(1));
        QCOMPARE(scale->calls[0].first, QString("RESTART_SCALE"));
    }

    void theHubFromTheMenuRefreshesThePlanWhenItCloses()
    {
        setBool("AUTO_LOGOUT", false);
        RouteTable routes = Route::route();
        routes[QStringLiteral("/settings")] = [](const QJsonObject &) -> QWidget * { return new QWidget; };
        root->setRouteTable(routes);
        root->show();
        Get::find<RootNavigation>()->replace("/table");
        Navigator *nav = root->navigator();

        bool done = false;
        auto run = [](TableScreenController *p, bool *done) -> QCoro::Task<void> {
            co_await p->menuSelect("Settings");
            *done = true;
        };
        ::spawn(run(plan.get(), &done), "test.settings");
        QTRY_COMPARE(nav->currentRouteName(), QString("/settings"));
        runTask(Pref::setPref("TABLE_COLUMNS", "4"));
        QCOMPARE(plan->tableColumns(), QString("auto"));
        nav->pop();
        QTRY_VERIFY(done);
        QCOMPARE(plan->tableColumns(), QString("4"));

        // From the logo the hub opens behind the same PIN and the plan waits for its refresh.
        setBool("AUTO_LOGOUT", true);
        runTask(plan->loadData());
        done = false;
        auto viaLogo = [](TableScreenController *p, bool *done) -> QCoro::Task<void> {
            co_await p->logoLongPressed();
            *done = true;
        };
        ::spawn(viaLogo(plan.get(), &done), "test.logo");
        QTRY_COMPARE(nav->currentRouteName(), QString("/settings"));
        QVERIFY(!lock->opened.empty());
        QCOMPARE(lock->opened.back().permission, std::optional<QString>("Settings"));
        runTask(Pref::setPref("TABLE_COLUMNS", "6"));
        nav->pop();
        QTRY_VERIFY(done);
        QCOMPARE(plan->tableColumns(), QString("4"));
    }

    void theLogosLongPressNeedsAValidPin()
    {
        lock->passes = false;
        runTask(plan->logoLongPressed());
        QCOMPARE(lock->opened.size(), size_t(1));
        QCOMPARE(opened(), QString());
    }

    void theLogosDoubleTapAndThePendingOrders()
    {
        Navigator *nav = root->navigator();
        const int depth = nav->depth();
        bool done = false;
        auto doubleTap = [](TableScreenController *p, bool *done) -> QCoro::Task<void> {
            co_await p->logoDoubleTapped();
            *done = true;
        };
        spawn(doubleTap(plan.get(), &done), "test");
        QTRY_VERIFY(nav->depth() > depth);
        QCOMPARE(nav->currentRouteName(), QString("/SendKitchenPrint"));
        Navigator::close(nav->topRoute());
        QTRY_VERIFY(done);
        QCOMPARE(opens([this] { return plan->pendingOrdersTapped(); }), QString("/OnlineOrder"));
        QCOMPARE(alertStop->stopped, 1);
    }

    // --- the EFTPOS cash-out ---

    void cashOutOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<bool>>("accept");  // the NO_RESPONSE question's answer
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("approved") << int(PaymentStatus::PAYMENT_SUCCESS) << std::optional<bool>() << "Payment Successful" << true;
        QTest::newRow("approved with signature") << int(PaymentStatus::APPROVED_WITH_SIGNATURE) << std::optional<bool>() << "Payment Successful" << true;
        QTest::newRow("settlement") << int(PaymentStatus::SETTLEMENT_OK) << std::optional<bool>() << "Settlement Ok" << true;
        QTest::newRow("declined") << int(PaymentStatus::TRANSACTION_DECLINED) << std::optional<bool>() << "Transaction declined" << false;
        QTest::newRow("cancelled") << int(PaymentStatus::TRANSACTION_CANCELLED) << std::optional<bool>() << "Transaction Canceled" << false;
        QTest::newRow("busy") << int(PaymentStatus::TERMINAL_BUSY) << std::optional<bool>() << "Terminal Busy" << false;
        QTest::newRow("unreachable") << int(PaymentStatus::HOST_UNAVAILABLE) << std::optional<bool>() << "Host Unavailable" << false;
        QTest::newRow("unknown") << int(PaymentStatus::UNKNOWN_ERROR) << std::optional<bool>() << "Unknown Error" << false;
        const QString noAnswer = "Can't get response from Eftpos . Please check the machine";
        QTest::newRow("no response, accepted") << int(PaymentStatus::NO_RESPONSE) << std::optional<bool>(true) << noAnswer << true;
        QTest::newRow("no response, declined") << int(PaymentStatus::NO_RESPONSE) << std::optional<bool>(false) << noAnswer << false;
    }
    void cashOutOutcomes()
    {
        QFETCH(int, status);
        QFETCH(std::optional<bool>, accept);
        QFETCH(QString, message);
        QFETCH(bool, recorded);
        auto *terminal = new ScriptedCardTerminal;
        terminal->answer = PaymentStatus(status);
        Get::put<PaymentUtil>(terminal);
        dialogs->answer<FastCashAsk>("20");
        if (accept) dialogs->answer<PaymentAlertAsk>(*accept);
        const qint64 before = 1'760'000'123'456;
        Clock::setFixedMs(before);
        runTask(plan->cashOut());

        QCOMPARE(dialogs->asked.size(), size_t(2));
        QVERIFY(dialogs->asked[0].is<FastCashAsk>());
        QCOMPARE(dialogs->asked[0].as<FastCashAsk>()->initialAmount, QString("0"));
        const DialogAsking &outcome = dialogs->asked[1];
        const bool question = status == int(PaymentStatus::NO_RESPONSE);
        QVERIFY(question ? outcome.is<PaymentAlertAsk>() : outcome.is<PaymentAlertWithoutConfirmAsk>());
        const DisplayText shown = question ? outcome.as<PaymentAlertAsk>()->message : outcome.as<PaymentAlertWithoutConfirmAsk>()->message;
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.fontSize, 40);
        QCOMPARE(askedTitle(outcome), QString("Alert.."));
        QCOMPARE(terminal->asked.size(), qsizetype(1));
        const QStringList asked = terminal->asked[0].split(' ');
        QCOMPARE(asked[0], QString("0"));
        QCOMPARE(asked[1], QString("127.0.0.1:20001"));
        QCOMPARE(asked[2], QString("0123456"));  // the clock's last 7 digits
        QCOMPARE(asked.mid(3), (QStringList{"20", "1"}));

        // Nothing is stored while the outcome is on screen.
        QCOMPARE(dialogs->recordsAtRequest[1], qint64(0));
        const std::vector<PaymentRecordObject> stored = records();
        QCOMPARE(stored.size(), size_t(recorded ? 1 : 0));
        if (!recorded) return;
        const PaymentRecordObject &r = stored.front();
        QCOMPARE(r.amount, 0.0);
        QCOMPARE(r.cashOut, std::optional<double>(20));
        QCOMPARE(r.name, QString("EFTPOS"));
        QCOMPARE(r.credit, qint64(1));
        QCOMPARE(r.refund, qint64(0));
        QCOMPARE(r.terminalId, qint64(7));
        QCOMPARE(r.userId, qint64(42));
        QCOMPARE(r.ticketId, std::optional<QString>());
        QCOMPARE(r.isSync, qint64(0));
        QCOMPARE(r.date, std::optional<qint64>(before));
        QVERIFY(r.recordId.startsWith("7"));
    }

    void aPadAnswerThatIsNoAmountEndsIt_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::newRow("letters") << std::optional<QString>("abc");
        QTest::newRow("a comma") << std::optional<QString>("20,5");
        QTest::newRow("closed") << std::optional<QString>();
    }
    void aPadAnswerThatIsNoAmountEndsIt()
    {
        QFETCH(std::optional<QString>, typed);
        auto *terminal = new ScriptedCardTerminal;
        Get::put<PaymentUtil>(terminal);
        if (typed) dialogs->answer<FastCashAsk>(*typed);
        else dialogs->dismiss<FastCashAsk>();
        runTask(plan->cashOut());
        QVERIFY(terminal->asked.isEmpty());
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(records().empty());
    }

    void aDecimalAmountReadsTheSameInEveryLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        auto *terminal = new ScriptedCardTerminal;
        Get::put<PaymentUtil>(terminal);
        dialogs->answer<FastCashAsk>("12.5");
        runTask(plan->cashOut());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(records().size(), size_t(1));
        QCOMPARE(records().front().cashOut, std::optional<double>(12.5));
    }

    void twoCashOutsInOneMillisecondKeepTwoKeys()
    {
        Clock::setFixedMs(1'760'000'000'000);
        runTask(plan->confirmSuccess(20));
        runTask(plan->confirmSuccess(30));
        const std::vector<PaymentRecordObject> stored = records();
        QCOMPARE(stored.size(), size_t(2));
        QVERIFY(stored[0].recordId != stored[1].recordId);
        // Not the prefix of the cash in and out records.
        for (const PaymentRecordObject &r : stored) QVERIFY(!r.recordId.startsWith("3234"));
    }
};

QTEST_MAIN(TestTableMenu)
#include "tst_table_menu.moc"
