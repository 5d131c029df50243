// The central state against the fake back-end: the permission poll and its
// alert, the account configuration, the terminal ping and list, the theme, the
// update check and the keypad's text target.
#include "events/CentralState.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/TicketsObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/Constants.h"
#include "shell/GlobalStateControllerSeams.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TextInputController.h"
#include "state/GlobalStateController.h"
#include "store/TerminalObject.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Records the print calls the central state makes; everything else is unused here.
class RecordingPrintService : public PrintService {
public:
    QStringList messages;

    QCoro::Task<void> init() override { co_return; }
    int queueCount() const override { return 0; }
    QCoro::Task<void> sentPrint(PrinterObject, QByteArray, std::optional<bool>, std::optional<TicketsObject>, std::optional<OrderLines>, bool) override { co_return; }
    QCoro::Task<bool> sentPrintFinal(PrinterObject, QByteArray, std::optional<OrderLines>, std::optional<TicketsObject>, std::optional<bool>, bool) override { co_return true; }
    QCoro::Task<void> openDrawer(bool) override { co_return; }
    void printToSlave(bool, nlohmann::ordered_json) override {}
    void sentPrintFromEvent(nlohmann::ordered_json) override {}
    void relayedOrder(nlohmann::ordered_json) override {}
    QCoro::Task<void> printToKitchen(std::optional<QString>, KitchenPrintOptions) override { co_return; }
    QCoro::Task<void> printToPrinter(TicketsObject, std::optional<PrinterObject>) override { co_return; }
    QCoro::Task<void> reportPrint(QByteArray, bool) override { co_return; }
    QCoro::Task<void> messagePrint(QString text) override
    {
        messages << text;
        co_return;
    }
    QCoro::Task<void> sendMessageToKitchen(QString) override { co_return; }
    QCoro::Task<bool> printLabel(ProductObject, QVariantMap) override { co_return true; }
    QCoro::Task<void> printSmartPosReceipt(QString) override { co_return; }
    QCoro::Task<void> printWincavePosReceipt(QString) override { co_return; }
    QCoro::Task<bool> printAlert(DisplayText, std::optional<double>, std::optional<TicketsObject>, DisplayText, std::function<void()>) override { co_return true; }
    QCoro::Task<void> printVoucher(Voucher) override { co_return; }
    QCoro::Task<void> printSingle(PaymentRecordObject, double) override { co_return; }
};

struct UpdateLog {
    int created = 0;
    int checks = 0;
    QString icon;
};

class CountingChecker : public UpdateChecker {
public:
    explicit CountingChecker(UpdateLog *log) : m_log(log) {}
    QCoro::Task<bool> check() override
    {
        ++m_log->checks;
        co_return false;
    }

private:
    UpdateLog *m_log;
};

class CountingFactory : public UpdateCheckerFactory {
public:
    explicit CountingFactory(UpdateLog *log) : m_log(log) {}
    std::unique_ptr<UpdateChecker> createUpdateCenter(const QString &icon) override
    {
        ++m_log->created;
        m_log->icon = icon;
        return std::make_unique<CountingChecker>(m_log);
    }

private:
    UpdateLog *m_log;
};

// Network time-outs of 200 ms to connect and 600 ms for an answer: room for a
// loopback answer on a machine running many tests at once.
constexpr double kRoomy = 2e-2;
// The permission poll's 10 s in 10 ms, the terminal ping's 900 s in 900 ms.
constexpr double kFast = 1e-3;

Json terminalRow(qint64 id, const char *name)
{
    return Json{{"id", id}, {"user_id", 42}, {"name", name}, {"fcm_id", nullptr}, {"device_id", "dev-1"},
        {"created_at", "2024-05-01T10:00:00.000Z"}, {"updated_at", "2024-05-02 11:30:00"}};
}
}  // namespace

class GlobalStateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingPrintService *print = nullptr;

    static QString permissions() { return FakeBackend::node("permissionRoute/get"); }
    static QString acknowledge() { return FakeBackend::node("permissionRoute/message_acknowledge"); }
    static QString configuration() { return FakeBackend::node("superAdmin/get_kiosk_theme"); }
    static QString ping() { return FakeBackend::api("ping_me"); }
    static QString allTerminals() { return FakeBackend::api("getallterminal"); }

    void signIn()
    {
        runTask(Pref::setPref("USER_ID", "42"));
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
    }
    // Built and started by the locator, as at start-up.
    GlobalStateController *state()
    {
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        return Get::find<GlobalStateController>();
    }
    // Not signed in, its start-up's one notice to the observers (the first LAN
    // step) already given, so that none falls among the notices a test counts.
    GlobalStateController *settledState()
    {
        GlobalStateController *gsc = state();
        QSignalSpy started(gsc, &GlobalStateController::changed);
        return started.wait() ? gsc : nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Constants::resetForTest();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(permissions(), Json{{"status", true}, {"data", {{"kiosk", false}}}});
        backend->serve(acknowledge(), Json{{"status", true}});
        backend->serve(configuration(), Json{{"status", true}, {"data", {{"voucher_terms", "Valid 1 year"}}}});
        backend->serve(ping(), Json{{"status", true}});
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService()));
        Get::put(new SyncController());
        GlobalStateController::registerSeams();
        Timing::setScale(kRoomy);
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        Get::reset();
        backend.reset();
        env.reset();
    }

    void periodsAtTheirRealValues_data()
    {
        QTest::addColumn<qint64>("period");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("permission poll") << qint64(GlobalStateController::kPermissionPoll.count()) << qint64(10'000);
        QTest::newRow("first LAN connection") << qint64(GlobalStateController::kFirstLocalSync.count()) << qint64(5'000);
        QTest::newRow("kitchen retry") << qint64(GlobalStateController::kKitchenRetry.count()) << qint64(30'000);
        QTest::newRow("terminal ping") << qint64(GlobalStateController::kTerminalPing.count()) << qint64(900'000);
        QTest::newRow("second theme read") << qint64(GlobalStateController::kSecondThemeRead.count()) << qint64(1'000);
    }
    void periodsAtTheirRealValues()
    {
        QFETCH(qint64, period);
        QFETCH(qint64, expected);
        QCOMPARE(period, expected);
    }

    // Without an account nothing is asked until USER_ID is set, then the map
    // is fetched once and the poll stops; the configuration waits for the next start.
    void permissionPollWaitsForTheAccount()
    {
        Timing::setScale(kFast);
        GlobalStateController *gsc = state();
        Timing::setScale(kRoomy);  // the poll is armed; the fetch it starts gets room
        QTest::qWait(60);  // six poll periods
        QCOMPARE(backend->requestsTo(permissions()).size(), 0);
        signIn();
        QTRY_COMPARE(backend->requestsTo(permissions()).size(), 1);
        QCOMPARE(backend->requestsTo(permissions()).first().queryValue("res_id"), QStringLiteral("42"));
        QTRY_COMPARE(gsc->permissionMap().value("kiosk", true), false);
        QTest::qWait(60);
        QCOMPARE(backend->requestsTo(permissions()).size(), 1);
        QCOMPARE(backend->requestsTo(configuration()).size(), 0);
    }

    void signedInStartFetchesOnceAndReadsTheConfiguration()
    {
        signIn();
        GlobalStateController *gsc = state();
        QTRY_COMPARE(backend->requestsTo(configuration()).size(), 1);
        QCOMPARE(backend->requestsTo(configuration()).first().queryValue("res_id"), QStringLiteral("42"));
        QTRY_COMPARE(gsc->configurationData().value("voucher_terms", std::string()), std::string("Valid 1 year"));
        QTest::qWait(2 * Timing::scaled(GlobalStateController::kPermissionPoll));
        QCOMPARE(backend->requestsTo(permissions()).size(), 1);
    }

    void permissionAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("applied");  // the map replaced and the observers told
        QTest::addColumn<QString>("alert");  // the dialog's message; empty: no dialog
        QTest::newRow("alert") << QByteArray(R"({"data":{"alert_message":"Pay your invoice","kiosk":true}})") << true << "Pay your invoice";
        QTest::newRow("empty alert") << QByteArray(R"({"data":{"alert_message":"","kiosk":true}})") << true << "";
        QTest::newRow("no alert key") << QByteArray(R"({"data":{"kiosk":true}})") << true << "";
        QTest::newRow("no data") << QByteArray(R"({"status":false})") << false << "";
        QTest::newRow("null data") << QByteArray(R"({"data":null})") << false << "";
        QTest::newRow("data not a map") << QByteArray(R"({"data":"kiosk"})") << false << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << false << "";
    }
    // Through the seam the event channels use for a permission re-read.
    void permissionAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, applied);
        QFETCH(QString, alert);
        signIn();
        GlobalStateController *gsc = state();
        // The first answer and the start-up's first LAN step each tell the
        // observers: both are over before the answer under test comes.
        QSignalSpy startup(gsc, &GlobalStateController::changed);
        QTRY_COMPARE(backend->requestsTo(permissions()).size(), 1);
        QTRY_COMPARE(gsc->permissionMap().value("kiosk", true), false);
        QTRY_VERIFY(startup.size() >= 2);
        backend->serveRaw(permissions(), answer, "application/json");
        dialogs->answer<ChoiceAsk>(0);
        QSignalSpy changed(gsc, &GlobalStateController::changed);

        runTask(Get::find<CentralState>()->responsiveListner());

        QCOMPARE(changed.size(), applied ? 1 : 0);
        QCOMPARE(gsc->permissionMap().value("kiosk", false), applied);
        if (alert.isEmpty()) {
            QVERIFY(dialogs->asked.empty());
            QTest::qWait(20);
            QVERIFY(print->messages.isEmpty());
            QCOMPARE(backend->requestsTo(acknowledge()).size(), 0);
            return;
        }
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(dialogs->asked.front().is<ChoiceAsk>());
        const ChoiceAsk &shown = *dialogs->asked.front().as<ChoiceAsk>();
        QVERIFY(shown.title.text.isEmpty());
        QCOMPARE(shown.message.text, alert);
        QCOMPARE(shown.buttons, QStringList{"Acknowledge"});
        QTRY_COMPARE(print->messages, QStringList{alert});
        QTRY_COMPARE(backend->requestsTo(acknowledge()).size(), 1);
        QCOMPARE(backend->requestsTo(acknowledge()).first().queryValue("res_id"), QStringLiteral("42"));
    }

    // Each answer with an alert opens one more dialog; one left unanswered prints nothing.
    void everyAlertOpensItsOwnDialog()
    {
        signIn();
        backend->serve(permissions(), Json{{"data", {{"alert_message", "Call the office"}}}});
        GlobalStateController *gsc = state();
        QTRY_COMPARE(dialogs->asked.size(), size_t(1));  // the start's own fetch, closed without an answer
        dialogs->answer<ChoiceAsk>(0);
        runTask(gsc->responsiveListner());
        QCOMPARE(dialogs->asked.size(), size_t(2));
        QTRY_COMPARE(print->messages, QStringList{"Call the office"});
        QTRY_COMPARE(backend->requestsTo(acknowledge()).size(), 1);
    }

    void terminalPing_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("not signed in") << false;
    }
    // Two calls: two pings at once and two more every period.
    void terminalPing()
    {
        QFETCH(bool, signedIn);
        // Only the pings' arrival counts, not their answers: the short
        // time-outs the period needs cannot lose one.
        Timing::setScale(kFast);
        if (signedIn) signIn();
        GlobalStateController *gsc = state();
        runTask(gsc->refreshTerminals());
        runTask(gsc->refreshTerminals());
        if (!signedIn) {
            QTest::qWait(1100);
            QCOMPARE(backend->requestsTo(ping()).size(), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(ping()).size(), 2, 800);
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(ping()).size(), 4, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(ping()).size(), 6, 2000);
        const FakeBackend::Request sent = backend->requestsTo(ping()).first();
        QCOMPARE(sent.queryValue("user_id"), QStringLiteral("42"));
        QCOMPARE(sent.queryValue("terminal_id"), QStringLiteral("7"));
        QCOMPARE(sent.queryValue("os_type"), QStringLiteral("windows"));
        QCOMPARE(sent.queryValue("app_version"), QStringLiteral("0"));
    }

    void loadTerminals_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("replaced");
        const QByteArray good = QByteArray::fromStdString(Json{{"status", true}, {"data", {terminalRow(3, "Bar"), terminalRow(4, "Patio")}}}.dump());
        QTest::newRow("listed") << good << 200 << true;
        QTest::newRow("status false") << QByteArray(R"({"status":false,"data":[]})") << 200 << false;
        QTest::newRow("status as text") << QByteArray(R"({"status":"true","data":[]})") << 200 << false;
        QTest::newRow("no status") << QByteArray(R"({"data":[]})") << 200 << false;
        QTest::newRow("a terminal without a name")
            << QByteArray::fromStdString(Json{{"status", true}, {"data", {terminalRow(3, "Bar"), Json{{"id", 4}, {"user_id", 42}, {"created_at", "2024-05-01"}, {"updated_at", "2024-05-01"}}}}}.dump())
            << 200 << false;
        QTest::newRow("server error") << QByteArray(R"({"status":true,"data":[]})") << 500 << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200 << false;
    }
    void loadTerminals()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, replaced);
        GlobalStateController *gsc = state();
        backend->serve(allTerminals(), Json{{"status", true}, {"data", {terminalRow(1, "Front")}}});
        QCOMPARE(runTask(gsc->loadTerminals()).size(), size_t(1));
        QCOMPARE(backend->requestsTo(allTerminals()).last().json(), Json({{"data", ""}}));

        backend->serveRaw(allTerminals(), answer, "application/json", status);
        const std::vector<TerminalObject> got = runTask(gsc->loadTerminals());
        QCOMPARE(got.size(), size_t(replaced ? 2 : 0));
        QCOMPARE(gsc->terminals().size(), size_t(replaced ? 2 : 1));
        QCOMPARE(gsc->terminals().front().name, replaced ? QStringLiteral("Bar") : QStringLiteral("Front"));
    }

    // A known id asks nothing; an unknown one reloads once; one the back-end does not list gives "".
    void loadOpenedTerminal()
    {
        GlobalStateController *gsc = state();
        backend->serve(allTerminals(), Json{{"status", true}, {"data", {terminalRow(1, "Front"), terminalRow(2, "Bar")}}});
        QCOMPARE(runTask(gsc->loadOpenedTerminal(2)), QStringLiteral("Bar"));
        QCOMPARE(backend->requestsTo(allTerminals()).size(), 1);
        QCOMPARE(runTask(gsc->loadOpenedTerminal(1)), QStringLiteral("Front"));
        QCOMPARE(backend->requestsTo(allTerminals()).size(), 1);
        QCOMPARE(runTask(gsc->loadOpenedTerminal(9)), QString());
        QCOMPARE(backend->requestsTo(allTerminals()).size(), 2);
    }

    // setTheme(false) takes effect at once and survives the second read.
    void setThemeStays()
    {
        GlobalStateController *gsc = settledState();
        QVERIFY(gsc);
        Timing::setScale(0.1);  // the second read 100 ms later
        QSignalSpy first(gsc, &GlobalStateController::changed);
        runTask(gsc->setTheme(true));
        QTRY_COMPARE(first.size(), 2);  // at once and at its second read
        QVERIFY(gsc->isDark());
        QSignalSpy changed(gsc, &GlobalStateController::changed);
        runTask(gsc->setTheme(false));
        QVERIFY(!gsc->isDark());
        QCOMPARE(Pref::getPrefBool("DARK_THEME", true), false);
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(!gsc->isDark());
    }

    // The second read picks up a setting written in between.
    void getThemeReadsAgain()
    {
        GlobalStateController *gsc = settledState();
        QVERIFY(gsc);
        Timing::setScale(0.1);
        QSignalSpy changed(gsc, &GlobalStateController::changed);
        runTask(gsc->getTheme());
        QVERIFY(gsc->isDark());
        QCOMPARE(changed.size(), 1);
        // In memory at once; the disk write is awaited only after the second
        // read, which a slow disk could otherwise let pass first.
        auto written = Pref::setPrefBool("DARK_THEME", false);
        QVERIFY(gsc->isDark());
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(!gsc->isDark());
        runTask(std::move(written));
    }

    // The checker is made once, on the first check; a terminal without one just logs.
    void checkUpdate()
    {
        GlobalStateController *gsc = state();
        runTask(Get::find<CentralState>()->checkUpdate());
        UpdateLog log;
        Get::put<UpdateCheckerFactory>(new CountingFactory(&log));
        runTask(gsc->checkUpdate());
        runTask(gsc->checkUpdate());
        QCOMPARE(log.created, 1);
        QCOMPARE(log.checks, 2);
        QCOMPARE(log.icon, QStringLiteral("@drawable/new_logo"));
    }

    void keypadTypesIntoTheActiveField_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringList{"1", "2", ".", "5"} << "12.5";
        QTest::newRow("delete") << QStringList{"1", "00", "<"} << "10";
        QTest::newRow("delete on empty") << QStringList{"<"} << "";
        QTest::newRow("clear") << QStringList{"7", "Clear", "3"} << "3";
    }
    void keypadTypesIntoTheActiveField()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        GlobalStateController *gsc = state();
        TextInputController *own = gsc->activeTextController();
        QVERIFY(own);
        auto field = std::make_unique<TextInputController>();
        gsc->setActiveTextController(field.get());
        for (const QString &key : keys) gsc->activeTextController()->pressKey(key);
        QCOMPARE(field->text(), text);
        QCOMPARE(own->text(), QString());
        field.reset();  // the dialog closed: the keypad no longer reaches its field
        QCOMPARE(gsc->activeTextController(), own);
    }
};

QTEST_GUILESS_MAIN(GlobalStateTest)
#include "tst_global_state.moc"
