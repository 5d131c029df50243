// Token renewal, the push-token release and the one-off back-end calls,
// against the fake back-end.
#include "events/OnlineOrderIntake.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/BackOfficeCalls.h"
#include "sync/CustomerCalls.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"
#include "sync/TokenCalls.h"

#include <QTest>
#include <functional>
#include <map>

namespace {
class CountingIntake : public OnlineOrderIntake {
public:
    int checks = 0;
    int reloads = 0;
    QCoro::Task<void> orderEmitted(nlohmann::ordered_json) override { co_return; }
    void checkPendingOrder() override { ++checks; }
    void reloadLists() override { ++reloads; }
};

struct Call {
    QString method;
    QString path;  // "api:<path>" or "node:<path>"
    QList<QPair<QString, QString>> query;
    QByteArray body;  // JSON text, empty for none
    std::function<QCoro::Task<bool>(SyncController &)> run;  // true when the result is ok
};

template <class T>
QCoro::Task<bool> okOf(QCoro::Task<ApiResult<T>> task)
{
    const ApiResult<T> result = co_await std::move(task);
    co_return result.ok();
}

template <class T>
QCoro::Task<bool> answeredOf(QCoro::Task<ApiResult<T>> task)
{
    const ApiResult<T> result = co_await std::move(task);
    co_return result.ok() || result.error().kind == ApiError::Kind::BadAnswer;
}

std::map<QString, Call> calls()
{
    using C = SyncController;
    std::map<QString, Call> m;
    m["getPendingOrderCount"] = {"GET", "api:get_pending_order_count", {{"type", "type"}}, {}, [](C &c) { return okOf(c.onlineOrders().getPendingOrderCount()); }};
    m["getVoucherViaCode"] = {"GET", "api:vouchers/get/code", {{"voucher_code", "SUMMER+10 &more"}}, {},
                              [](C &c) { return okOf(c.customers().getVoucherViaCode("SUMMER+10 &more")); }};
    m["getVouchers"] = {"GET", "api:vouchers/get", {{"cus_id", "77"}}, {}, [](C &c) { return okOf(c.customers().getVouchers("77")); }};
    m["getCustomerJournal"] = {"GET", "api:get_customer_journals", {{"from_date", "2024-06-01"}, {"to_date", "2024-06-30"}, {"customer_id", "77"}}, {},
                               [](C &c) { return okOf(c.customers().getCustomerJournal("77", "2024-06-01", "2024-06-30")); }};
    m["onlineOrder"] = {"GET", "api:get_online_list", {{"status", "PENDING"}, {"from_date", "2024-06-01 00:00:00+13:00"}, {"to_date", "x"}}, {},
                        [](C &c) { return okOf(c.onlineOrders().onlineOrder("PENDING", "2024-06-01 00:00:00+13:00", "x")); }};
    m["getSingleOrder"] = {"GET", "node:customer/get_order_single", {{"order_id", "O-1"}}, {}, [](C &c) { return okOf(c.onlineOrders().getSingleOrder("O-1")); }};
    m["forcePushOrder"] = {"GET", "api:force_push_order", {{"id", "O-1"}}, {}, [](C &c) { return okOf(c.onlineOrders().forcePushOrder("O-1")); }};
    m["getSingleTicket"] = {"GET", "api:ticket_one", {{"ticket_id", "3#17"}}, {}, [](C &c) { return okOf(c.backOffice().getSingleTicket("3#17")); }};
    m["getpermissions"] = {"GET", "node:permissionRoute/get", {{"res_id", "42"}}, {}, [](C &c) { return okOf(c.backOffice().getpermissions()); }};
    m["getConfigurationData"] = {"GET", "node:superAdmin/get_kiosk_theme", {{"res_id", "9"}}, {}, [](C &c) { return okOf(c.backOffice().getConfigurationData("9")); }};
    m["markOrderAsTakeOut"] = {"POST", "api:outfor", {}, R"({"order_id":"O-1"})", [](C &c) { return okOf(c.onlineOrders().markOrderAsTakeOut("O-1")); }};
    m["rejectUber"] = {"POST", "node:uber/rejectOrder", {{"orderId", "U 1"}}, R"({"reason":"Reject","details":"closed"})",
                       [](C &c) { return okOf(c.onlineOrders().rejectUber("U 1", "closed")); }};
    m["createVouchers"] = {"POST", "api:vouchers/create", {}, R"({"voucherCode":"V1","value":12.5,"cusId":"77","paymentId":"P9"})",
                           // The generic answer is no creation: it reaches the strict reading, which refuses it.
                           [](C &c) { return answeredOf(c.customers().createVouchers("V1", QString("77"), "P9", 12.5)); }};
    m["syncRefresh"] = {"POST", "api:forcepush", {}, R"({"data":"FORCEPUSH"})", [](C &c) { return okOf(c.backOffice().syncRefresh()); }};
    m["acceptOrRejectTableBooking"] = {"POST", "api:acceptOrRejectTableBooking", {}, R"({"reservation_id":"R5","status":"ACCEPTED"})",
                                       [](C &c) { return okOf(c.backOffice().acceptOrRejectTableBooking("R5", "ACCEPTED")); }};
    m["getCustomerData"] = {"POST", "api:get_customer_aggargate", {}, R"({"cus_id":"77"})", [](C &c) { return okOf(c.customers().getCustomerData("77")); }};
    return m;
}

// The requests that change state at the back-end: sent again after a dropped
// connection they would act twice.
std::map<QString, Call> sentOnce()
{
    using C = SyncController;
    std::map<QString, Call> m;
    m["online-order status"] = {"POST", "api:update_online_status", {}, {}, [](C &c) {
        return okOf(c.onlineOrders().acceptRejectOnlineOrder("ACCEPTED", "O-1", "ready in 20", "#3", QDateTime::currentDateTimeUtc()));
    }};
    m["order ready"] = {"POST", "api:mark_as_ready", {}, {}, [](C &c) { return okOf(c.onlineOrders().sendOrderReadyPush("O-1")); }};
    m["order out"] = {"POST", "api:outfor", {}, {}, [](C &c) { return okOf(c.onlineOrders().markOrderAsTakeOut("O-1")); }};
    m["platform rejection"] = {"POST", "node:uber/rejectOrder", {}, {}, [](C &c) { return okOf(c.onlineOrders().rejectUber("U-1", "closed")); }};
    m["platform ready time"] = {"POST", "api:uber_order_ready_time", {}, {}, [](C &c) { return okOf(c.onlineOrders().updatePickupTime("U-1", "20")); }};
    m["booking answer"] = {"POST", "api:acceptOrRejectTableBooking", {}, {},
        [](C &c) { return okOf(c.backOffice().acceptOrRejectTableBooking("R5", "ACCEPT")); }};
    m["account journal entry"] = {"POST", "api:create_customer_journal", {}, {},
        [](C &c) { return okOf(c.customers().addCreditToCustomer(Json{{"customer_id", "77"}, {"amount", 10}})); }};
    return m;
}

QString pathOf(const QString &spec)
{
    return spec.startsWith("api:") ? FakeBackend::api(spec.mid(4)) : FakeBackend::node(spec.mid(5));
}
}  // namespace

class BackendCallsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> sync;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serveDefaults();
        sync = std::make_unique<SyncController>();
    }
    void cleanup()
    {
        sync.reset();
        backend.reset();
        env.reset();
    }

    // --- token renewal ---------------------------------------------------------------

    void renewedTokenIsSentFromTheNextRequest()
    {
        runTask(Pref::setPref("TOKEN", "tok-old"));
        runTask(Pref::setPref("USER_ID", "42"));
        const auto answer = runTask(sync->tokens().reInintToken());
        QVERIFY(answer.ok());
        QCOMPARE(answer.value(), FakeBackend::fixture("backend/store_token.json"));
        QCOMPARE(Pref::getPref("TOKEN"), QString("tok-fresh-2f9c"));

        QCOMPARE(backend->requests().size(), 2);
        QCOMPARE(backend->requests()[0].path, FakeBackend::api("store_token"));
        QCOMPARE(backend->requests()[0].queryValue("user_id"), QString("42"));
        QCOMPARE(backend->requests()[1].path, FakeBackend::api("verify_token"));
        QCOMPARE(backend->requests()[1].header("Authorization"), QByteArray("Bearer tok-old"));  // still the old one

        runTask(sync->backOffice().getLastCashups());
        QCOMPARE(backend->requests().last().header("Authorization"), QByteArray("Bearer tok-fresh-2f9c"));
    }

    void unusableAnswerKeepsTheToken_data()
    {
        QTest::addColumn<QString>("answer");  // JSON, or "500" / "html" / "none"
        QTest::newRow("data null") << R"({"status":true,"data":null})";
        QTest::newRow("no data") << R"({"status":true})";
        QTest::newRow("data a number") << R"({"status":true,"data":12345})";
        QTest::newRow("a list") << R"(["tok"])";
        QTest::newRow("status 500") << "500";
        QTest::newRow("HTML page") << "html";
        QTest::newRow("no answer") << "none";
    }
    void unusableAnswerKeepsTheToken()
    {
        QFETCH(QString, answer);
        runTask(Pref::setPref("TOKEN", "tok-old"));
        const QString path = FakeBackend::api("store_token");
        if (answer == "500") backend->fail(path, FakeBackend::Failure::Status500);
        else if (answer == "html") backend->fail(path, FakeBackend::Failure::Html);
        else if (answer == "none") {
            Timing::setScale(0.01);
            backend->fail(path, FakeBackend::Failure::NoAnswer);
        } else backend->serve(path, Json::parse(answer.toStdString()));

        const auto result = runTask(sync->tokens().reInintToken());
        QVERIFY(!result.ok());
        QCOMPARE(Pref::getPref("TOKEN"), QString("tok-old"));
        QCOMPARE(backend->requestsTo(FakeBackend::api("verify_token")).size(), 1);  // sent in any case
    }

    void renewalAsksForUserZeroWithoutAnAccount()
    {
        runTask(sync->tokens().reInintToken());
        QCOMPARE(backend->requestsTo(FakeBackend::api("store_token")).first().queryValue("user_id"), QString("0"));
    }

    void pushTokenRelease_data()
    {
        QTest::addColumn<QString>("terminalId");  // "-" for absent
        QTest::addColumn<int>("sent");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("absent") << "-" << 0;
        QTest::newRow("not a number") << "till-2" << 1;
    }
    void pushTokenRelease()
    {
        QFETCH(QString, terminalId);
        QFETCH(int, sent);
        if (terminalId != "-") runTask(Pref::setPref("TERMINAL_ID", terminalId));
        QVERIFY(runTask(sync->tokens().tokenUpdate()).ok());
        const auto requests = backend->requestsTo(FakeBackend::api("token_update"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QString("POST"));
        QCOMPARE(requests.first().json(), Json({{"terminal_id", sent}, {"fcm_token", ""}}));
    }

    // --- one-off calls ----------------------------------------------------------------------

    void oneOffRequests_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &[name, call] : calls()) QTest::newRow(qPrintable(name)) << name;
    }
    void oneOffRequests()
    {
        QFETCH(QString, name);
        runTask(Pref::setPref("USER_ID", "42"));
        runTask(Pref::setPref("TOKEN", "tok-1"));
        const Call call = calls().at(name);
        backend->serve(pathOf(call.path), Json{{"status", true}, {"data", Json::array()}});
        QVERIFY(runTask(call.run(*sync)));

        QCOMPARE(backend->requests().size(), 1);
        const auto &request = backend->requests().first();
        QCOMPARE(request.method, call.method);
        QCOMPARE(request.path, pathOf(call.path));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(request.query.queryItems().size(), call.query.size());
        for (const auto &[key, value] : call.query) QCOMPARE(request.queryValue(key), value);  // arrives as typed
        if (!call.body.isEmpty()) QCOMPARE(request.json(), Json::parse(call.body.toStdString()));
    }

    // A request that changes state at the back-end reaches it once even when
    // the connection drops before the answer; the HTTP client would send it again.
    void stateChangesAreSentOnce_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &[name, call] : sentOnce()) QTest::newRow(qPrintable(name)) << name;
    }
    void stateChangesAreSentOnce()
    {
        QFETCH(QString, name);
        const Call call = sentOnce().at(name);
        Get::put<DialogHost>(new ScriptedDialogHost());  // the online-order status offers a retry: closed
        Get::put<OnlineOrderIntake>(new CountingIntake);
        backend->fail(pathOf(call.path), FakeBackend::Failure::DropAfterRequest);
        QVERIFY(!runTask(call.run(*sync)));
        QTest::qWait(50);  // a second sending would have come by now
        QCOMPARE(backend->requestsTo(pathOf(call.path)).size(), 1);
    }

    void openingHoursAreKeptAfterTheFirstSuccess()
    {
        const QString path = FakeBackend::api("get_service_hours_to_pos");
        backend->fail(path, FakeBackend::Failure::Status500);
        QVERIFY(!runTask(sync->backOffice().getOpeningHours()).ok());
        backend->clearFailure(path);
        backend->serve(path, Json::parse(R"({"status":true,"Opening":[{"day":1,"open_time":"09:00:00"}]})"));
        const auto first = runTask(sync->backOffice().getOpeningHours());
        QVERIFY(first.ok());
        QCOMPARE(first->opening->size(), std::size_t(1));
        backend->serve(path, Json::parse(R"({"status":true,"Opening":[]})"));
        const auto second = runTask(sync->backOffice().getOpeningHours());
        QCOMPARE(second->opening->size(), std::size_t(1));
        QCOMPARE(backend->requestsTo(path).size(), 2);  // the failure and the first success
    }

    void readingClassesRejectBadAnswers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");  // served with 200; "fail" = 500
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind");
        QTest::newRow("vouchers, good") << "getVouchers"
                                        << QByteArray(R"({"status":true,"data":[{"voucher_code":"V1","value":5,"claimed":0,"cus_id":"77","updated_at":"u","created_at":"c","id":1}]})")
                                        << true << 0;
        QTest::newRow("vouchers, a row not a voucher") << "getVouchers" << QByteArray(R"({"status":true,"data":[{"code":"V1"}]})") << false << int(ApiError::Kind::BadAnswer);
        QTest::newRow("vouchers, data an object") << "getVouchers" << QByteArray(R"({"status":true,"data":{"code":"V1"}})") << false << int(ApiError::Kind::BadAnswer);
        QTest::newRow("vouchers, no status") << "getVouchers" << QByteArray(R"({"data":[]})") << false << int(ApiError::Kind::BadAnswer);
        QTest::newRow("vouchers, request fails") << "getVouchers" << QByteArray("fail") << false << int(ApiError::Kind::HttpStatus);
        QTest::newRow("coupons, empty text") << "getCoupons" << QByteArray("") << false << int(ApiError::Kind::NotJson);
        QTest::newRow("coupons, good") << "getCoupons" << QByteArray(R"({"status":true,"data":[]})") << true << 0;
        QTest::newRow("online orders, request fails: empty list") << "onlineOrder" << QByteArray("fail") << true << 0;
        QTest::newRow("online orders, unreadable") << "onlineOrder" << QByteArray(R"({"status":true,"data":[3]})") << false << int(ApiError::Kind::BadAnswer);
        QTest::newRow("meta, data not an object") << "onlineOrderMeta" << QByteArray(R"({"status":true,"data":[]})") << false << int(ApiError::Kind::BadAnswer);
        QTest::newRow("paged, good") << "getMetaData" << QByteArray(R"({"current_page":1,"data":[{"name":"Cafe"}],"next_page_url":null})") << true << 0;
        QTest::newRow("paged, page a text") << "getMetaData" << QByteArray(R"({"current_page":"1"})") << false << int(ApiError::Kind::BadAnswer);
    }
    void readingClassesRejectBadAnswers()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(int, kind);
        const std::map<QString, QString> paths{{"getVouchers", "vouchers/get"},
                                               {"getCoupons", "get_coupons_kiosk"},
                                               {"onlineOrder", "get_online_list"},
                                               {"onlineOrderMeta", "getonlineMetadata"},
                                               {"getMetaData", "userMetadata_get"}};
        const QString path = FakeBackend::api(paths.at(op));
        if (body == "fail") backend->fail(path, FakeBackend::Failure::Status500);
        else backend->serveRaw(path, body, "application/json");

        auto check = [&](auto result) {
            QCOMPARE(result.ok(), ok);
            if (!ok) QCOMPARE(int(result.error().kind), kind);
        };
        if (op == "getVouchers") check(runTask(sync->customers().getVouchers("1")));
        if (op == "getCoupons") check(runTask(sync->backOffice().getCoupons()));
        if (op == "onlineOrder") {
            const auto r = runTask(sync->onlineOrders().onlineOrder("PENDING", "a", "b"));
            check(r);
            if (ok && body == "fail") QVERIFY(r.value().empty());
        }
        if (op == "onlineOrderMeta") check(runTask(sync->onlineOrders().onlineOrderMeta()));
        if (op == "getMetaData") check(runTask(sync->backOffice().getMetaData()));
    }

    void onlineOrderAnswerUnreachableShowsNothing()
    {
        auto *dialogs = Get::put<DialogHost>(new ScriptedDialogHost());
        auto *intake = new CountingIntake;
        Get::put<OnlineOrderIntake>(intake);
        backend.reset();  // the back-end is gone
        const auto result = runTask(sync->onlineOrders().acceptRejectOnlineOrder("ACCEPTED", "O-9", "ok", "#12", QDateTime::currentDateTimeUtc()));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, ApiError::Kind::Transport);
        QTest::qWait(20);  // a dialog would have been asked for by now
        QVERIFY(static_cast<ScriptedDialogHost *>(dialogs)->asked.empty());
        QCOMPARE(intake->checks, 1);
        QCOMPARE(intake->reloads, 1);
        backend = std::make_unique<FakeBackend>();
    }

    void onlineOrderAnswerThatCannotBeSentOffersARetry()
    {
        env = std::make_unique<TestEnv>();  // no host settings
        auto *dialogs = new ScriptedDialogHost();
        Get::put<DialogHost>(dialogs);
        dialogs->answer<ConfirmAlertAsk>(true);  // confirm once, then close the second offer
        SyncController local;
        const auto result = runTask(local.onlineOrders().acceptRejectOnlineOrder("REJECTED", "O-3", "busy", "#4", QDateTime::currentDateTimeUtc()));
        QCOMPARE(result.error().kind, ApiError::Kind::NotConfigured);
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(2));  // the offer, and again after the failed retry
        QCOMPARE(dialogs->asked[0].message, QString("Order Accepting failed for O-3"));
        QTest::qWait(20);  // a third offer would have been asked for by now
        QCOMPARE(dialogs->asked.size(), std::size_t(2));
    }

    void checkPaymentNeedsTheGatewayAddress()
    {
        runTask(Pref::setPref("RAZORPAY_KEY_ID", "rzp_key"));
        runTask(Pref::setPref("RAZORPAY_KEY_SECRET", "rzp_secret"));
        QCOMPARE(runTask(sync->backOffice().checkPayment("order_1")).error().kind, ApiError::Kind::NotConfigured);
        runTask(Pref::setPref(BackOfficeCalls::kRazorOrdersHostKey, backend->baseUrl()));
        backend->serve("/v1/orders/order%2F1", Json{{"id", "order/1"}, {"status", "paid"}});
        runTask(sync->backOffice().checkPayment("order/1"));
        QCOMPARE(backend->requests().size(), 1);
        QCOMPARE(backend->requests().first().header("Authorization"), "Basic " + QByteArray("rzp_key:rzp_secret").toBase64());
    }
};

QTEST_GUILESS_MAIN(BackendCallsTest)
#include "tst_backend_calls.moc"
