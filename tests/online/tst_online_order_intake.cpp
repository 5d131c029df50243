// The online-order intake on a temporary store against the fake back end: a
// pushed order accepted unseen only when the back end lists it and knows all
// its products, the pop-up and the sound otherwise, bad payloads, the pending
// check's gates and counts, the tapped notification, and the follow-up that
// closes nothing it did not open.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "events/EventController.h"
#include "platform/socketio/Client.h"
#include "online/AlertNotification.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderIntakeService.h"
#include "online/OnlineOrderStore.h"
#include "payment/PaymentFixture.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/SharedPreferences.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/RecordingAudioPlayer.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace intake_test {
Json orderData(const QString &id, const QString &type, qint64 product = 1)
{
    Json j = Json::parse(R"({"browserId": "b", "payment_type": "card", "server_secret": "s3cret",
        "payment_status": "PAID", "total": "20.00", "discount": 0, "surcharge": "0", "delivery_type": "LATER",
        "customer_name": "Ana Customer", "customer_email": "ana@example.com", "customer_phone": "0400",
        "deliver_time": "2026-06-01T18:30:00",
        "data": [{"count": 2, "price": "10.00", "product_id": 1, "kitchen_note": ""}]})");
    j["online_order_id"] = id.toStdString();
    if (!type.isEmpty()) j["order_type"] = type.toStdString();
    j["data"][0]["product_id"] = product;
    return j;
}

Json row(const Json &order)
{
    return Json{{"id", 1}, {"order_id", order["online_order_id"]}, {"res_id", 7}, {"orderData", order},
        {"payment_status", "PAID"}, {"created_at", "2026-06-01 10:00:00"}, {"updated_at", "2026-06-01 10:00:00"},
        {"order_status", "PENDING"}, {"payment_type", "card"}};
}

class RecordingPopups : public OnlineOrderPopups {
public:
    QList<Json> newOrders;
    QList<int> reminders;
    void openNewOrder(Json payload, std::shared_ptr<OrderAlertCompletion>) override { newOrders << payload; }
    void openReminder(int count) override { reminders << count; }
};

class FakeRoutes : public WindowRoutes, public RootNavigation {
public:
    bool dialogOpen = false;
    QString route = QStringLiteral("/Home");
    int closedOnce = 0;
    bool isDialogOpen() const override { return dialogOpen; }
    void closeOnce() override { ++closedOnce; }
    void closeGetDialog() override {}
    QCoro::Task<std::optional<QVariant>> push(QString, QJsonObject, bool) override { co_return std::nullopt; }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &name) const override { return name == route; }
    QString currentRouteName() const override { return route; }
};
class RoutesSeam : public RootNavigation {
public:
    explicit RoutesSeam(FakeRoutes *r) : m_r(r) {}
    QCoro::Task<std::optional<QVariant>> push(QString n, QJsonObject a, bool o) override { return m_r->push(n, a, o); }
    void replace(QString n, QJsonObject a) override { m_r->replace(n, a); }
    bool isOpen(const QString &name) const override { return m_r->isOpen(name); }
    QString currentRouteName() const override { return m_r->currentRouteName(); }

private:
    FakeRoutes *m_r;
};
}  // namespace intake_test

using namespace intake_test;

class TestOnlineOrderIntake : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::shared_ptr<QStringList> sounds;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingPrintService *print = nullptr;
    RecordingPopups *popups = nullptr;
    FakeRoutes *routes = nullptr;
    GlobalStateController *state = nullptr;
    DatabaseController *db = nullptr;
    OnlineOrderIntakeService *intake = nullptr;
    QList<Json> pendingRows;  // what get_online_list answers for "PENDING"

    void setUpWorld(Flavor flavor)
    {
        env = std::make_unique<TestEnv>(flavor);
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(FakeBackend::api("update_online_status"), Json{{"status", true}});
        backend->serve(FakeBackend::api("getonlineMetadata"), Json{{"status", true}, {"data", Json::object()}});
        pendingRows.clear();
        backend->answerWith(FakeBackend::api("get_online_list"), [this](const FakeBackend::Request &r) {
            const Json rows = r.queryValue("status") == "PENDING" ? Json(pendingRows) : Json::array();
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
        sounds = std::make_shared<QStringList>();
        AlertNotification::registerIn(std::make_unique<RecordingAudioPlayer>(sounds));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService));
        routes = static_cast<FakeRoutes *>(Get::put<WindowRoutes>(new FakeRoutes));
        Get::put<RootNavigation>(new RoutesSeam(routes));
        state = Get::put(new GlobalStateController());
        Get::put(new SyncController());
        Get::put(new OnlineOrderController());
        db = Get::put(onlineOrderStore(*env).release());
        intake = OnlineOrderIntakeService::registerIn();
        runTask(Pref::setPref("TOKEN", "tok"));
    }
    void withPopups() { popups = static_cast<RecordingPopups *>(Get::put<OnlineOrderPopups>(new RecordingPopups)); }
    void emitted(const Json &payload) { runTask(Get::find<OnlineOrderIntake>()->orderEmitted(payload)); }
    bool stored(const QString &id) { return runTask(db->tickets().getTicketByIdSync(id)).has_value(); }
    int customers() { return int(runTask(db->people().getAllCustomer()).size()); }
    bool ringing() const { return sounds->contains("loop:on"); }

private Q_SLOTS:
    void init() { setUpWorld(Flavor::KOVRA_RETAIL); }
    void cleanup()
    {
        settleEvents(20);
        popups = nullptr;
        backend.reset();
        env.reset();
        Timing::setScale(1.0);
    }

    void pushedOrder_data()
    {
        QTest::addColumn<bool>("autoAccept");
        QTest::addColumn<bool>("autoTable");
        QTest::addColumn<bool>("popupSetting");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("listed");  // "yes", "no", "down", "missing product"
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("popup");
        QTest::newRow("auto, listed pickup") << true << false << true << "PICKUP" << "yes" << true << false;
        QTest::newRow("auto, pickup the back end does not list") << true << false << true << "PICKUP" << "no" << false << true;
        QTest::newRow("auto, back end unreachable") << true << false << true << "PICKUP" << "down" << false << true;
        QTest::newRow("auto, a product found nowhere") << true << false << true << "PICKUP" << "missing product" << false << true;
        QTest::newRow("auto, no order type reads as dine-in") << true << false << true << "" << "yes" << true << false;
        QTest::newRow("auto, table order") << true << false << true << "dining" << "yes" << false << true;
        QTest::newRow("table auto, table order") << false << true << true << "dining" << "yes" << true << false;
        QTest::newRow("table auto, pickup") << false << true << true << "PICKUP" << "yes" << false << true;
        QTest::newRow("all off, pop-up off: sound only") << false << false << false << "PICKUP" << "yes" << false << false;
    }
    void pushedOrder()
    {
        QFETCH(bool, autoAccept);
        QFETCH(bool, autoTable);
        QFETCH(bool, popupSetting);
        QFETCH(QString, type);
        QFETCH(QString, listed);
        QFETCH(bool, accepted);
        QFETCH(bool, popup);
        withPopups();
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", autoAccept));
        runTask(Pref::setPrefBool("AUTO_ACCEPT_TABLE_ORDER", autoTable));
        runTask(Pref::setPrefBool("SHOW_ELAPSED_ONLINE_ORDER_DIALOG", popupSetting));
        const Json order = orderData("OOT-1", type, listed == "missing product" ? 99 : 1);
        if (listed == "yes" || listed == "missing product") pendingRows << row(order);
        if (listed == "down") backend->fail(FakeBackend::api("get_online_list"), FakeBackend::Failure::Status500);
        LogCapture logs;
        emitted(Json{{"data", order}});

        QCOMPARE(stored("OOT-1"), accepted);
        QCOMPARE(print->kitchen.size(), accepted ? 1 : 0);
        QCOMPARE(popups->newOrders.size(), popup ? 1 : 0);
        if (popup) QCOMPARE(popups->newOrders[0], (Json{{"data", order}}));
        QVERIFY(ringing());
        if (!accepted) QCOMPARE(customers(), 0);
        if (listed == "missing product") QVERIFY(dialogs->lastOf<SnackBarAsk>());
        if (listed == "down") QVERIFY2(logs.contains("the pending orders were not fetched"), qPrintable(logs.dump()));
        for (const char *secret : {"s3cret", "Ana Customer", "ana@example.com"}) QVERIFY2(!logs.contains(secret), qPrintable(logs.dump()));
    }

    // The event server twice, or the pending check meanwhile, make one ticket.
    void pushedTwiceAcceptedOnce()
    {
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        const Json order = orderData("OOT-2", "PICKUP");
        pendingRows << row(order);
        backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 1}});
        QSignalSpy checked(intake, &OnlineOrderIntakeService::pendingChecked);
        spawn(Get::find<OnlineOrderIntake>()->orderEmitted(Json{{"data", order}}), "test");
        spawn(Get::find<OnlineOrderIntake>()->orderEmitted(Json{{"data", order}}), "test");
        intake->checkPendingOrder();
        QVERIFY(QTest::qWaitFor([&] { return stored("OOT-2") && checked.size() >= 1; }, 10'000));
        emitted(Json{{"data", order}});
        settleEvents(50);
        QCOMPARE(print->kitchen.size(), 1);
        QCOMPARE(customers(), 1);
        QCOMPARE(int(runTask(db->tickets().getPaymentRecordByTicket("OOT-2")).size()), 1);
    }

    // The real road: the event server's order queue, one order pushed twice
    // and a payload that is no order among them.
    void pushedOnTheEventServer()
    {
        SocketIoPeer peer;
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
        auto stopPeer = qScopeGuard([&] { peer.stop(); });
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        const Json order = orderData("OOT-7", "PICKUP");
        pendingRows << row(order);
        auto *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10'000);
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        LogCapture logs;
        QVERIFY(control.say("7_3ORDER_EMITTED", Json{{"data", Json{{"online_order_id", 7}}}}));
        QVERIFY(control.say("7_3ORDER_EMITTED", Json{{"data", order}}));
        QVERIFY(control.say("7_3ORDER_EMITTED", Json{{"data", order}}));
        // One by one in order: when the last bad one is logged, both orders are through.
        QVERIFY(control.say("7_3ORDER_EMITTED", Json{{"x", 1}}));
        QTRY_COMPARE_WITH_TIMEOUT(logs.count("key data.online_order_id is not a text"), 2, 20'000);
        QVERIFY(stored("OOT-7"));
        QCOMPARE(print->kitchen.size(), 1);
        QCOMPARE(customers(), 1);
        QVERIFY(!logs.contains("s3cret"));
        events->socket().close();
    }

    void badPayload_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("logged");  // empty: nothing at all
        QTest::newRow("status text") << R"("ONLINE_ORDER_UPDATED")" << "";
        QTest::newRow("other text") << R"("hello")" << "a text, not an order";
        QTest::newRow("no data") << R"({"x": 1})" << "key data.online_order_id is not a text";
        QTest::newRow("order id a number") << R"({"data": {"online_order_id": 5}})" << "key data.online_order_id is not a text";
        QTest::newRow("listed row without res_id") << "row:res_id" << "its pending row does not read at key";
    }
    void badPayload()
    {
        QFETCH(QString, payload);
        QFETCH(QString, logged);
        withPopups();
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        Json event;
        if (payload.startsWith("row:")) {
            const Json order = orderData("OOT-3", "PICKUP");
            Json r = row(order);
            r.erase(payload.mid(4).toStdString());
            pendingRows << r;
            event = Json{{"data", order}};
        } else {
            event = Json::parse(payload.toStdString());
        }
        LogCapture logs;
        emitted(event);
        QCOMPARE(logs.count("online order"), logged.isEmpty() ? 0 : 1);
        if (!logged.isEmpty()) QVERIFY2(logs.contains(logged), qPrintable(logs.dump()));
        QVERIFY(!logs.contains("s3cret"));
        QVERIFY(!stored("OOT-3"));
        QCOMPARE(customers(), 0);
    }

    void alreadyStoredIsSilent()
    {
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        const Json order = orderData("OOT-4", "PICKUP");
        pendingRows << row(order);
        emitted(Json{{"data", order}});
        QVERIFY(stored("OOT-4"));
        sounds->clear();
        withPopups();
        emitted(Json{{"data", order}});
        QVERIFY(!ringing());
        QVERIFY(popups->newOrders.isEmpty());
    }

    void pendingCheck_data()
    {
        QTest::addColumn<int>("flavor");
        QTest::addColumn<QString>("mainTerminal");  // TERMINAL_ID is 3
        QTest::addColumn<bool>("pendingAlert");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("count");  // -1: left as it was (5)
        const int retail = int(Flavor::KOVRA_RETAIL);
        QTest::newRow("main terminal, 3") << retail << "3" << false << "tok" << R"({"count": 3})" << true << 3;
        QTest::newRow("other terminal, alert on") << retail << "" << true << "tok" << R"({"count": 3})" << true << 3;
        QTest::newRow("other terminal, alert off") << retail << "" << false << "tok" << R"({"count": 3})" << false << -1;
        QTest::newRow("not logged in") << retail << "3" << true << "" << R"({"count": 3})" << false << -1;
        QTest::newRow("kiosk") << int(Flavor::KIOSK) << "3" << true << "tok" << R"({"count": 3})" << false << -1;
        QTest::newRow("kitchen display") << int(Flavor::KDS) << "3" << true << "tok" << R"({"count": 3})" << false << -1;
        QTest::newRow("count 0") << retail << "3" << true << "tok" << R"({"count": 0})" << true << 0;
        QTest::newRow("no count") << retail << "3" << true << "tok" << R"({"x": 1})" << true << 0;
        QTest::newRow("count as text") << retail << "3" << true << "tok" << R"({"count": "3"})" << true << 0;
        QTest::newRow("not an object") << retail << "3" << true << "tok" << R"([3])" << true << 0;
        QTest::newRow("back end fails") << retail << "3" << true << "tok" << "" << true << 0;
    }
    void pendingCheck()
    {
        QFETCH(int, flavor);
        QFETCH(QString, mainTerminal);
        QFETCH(bool, pendingAlert);
        QFETCH(QString, token);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(int, count);
        cleanup();
        setUpWorld(Flavor(flavor));
        withPopups();
        if (!mainTerminal.isEmpty()) runTask(Pref::setPref("MAIN_TERMINAL", mainTerminal));
        runTask(Pref::setPrefBool("ONLINE_ORDER_PEDING_ALERT", pendingAlert));
        runTask(Pref::setPref("TOKEN", token));
        if (answer.isEmpty()) backend->fail(FakeBackend::api("get_pending_order_count"), FakeBackend::Failure::Status500);
        else backend->serve(FakeBackend::api("get_pending_order_count"), Json::parse(answer.toStdString()));
        state->setPendingOrderCount(5);
        runTask(intake->pendingCheck());
        QCOMPARE(backend->requestsTo(FakeBackend::api("get_pending_order_count")).size(), asked ? 1 : 0);
        QCOMPARE(state->pendingOrderCount(), count < 0 ? 5 : count);
        QCOMPARE(popups->reminders, count > 0 ? QList<int>{count} : QList<int>{});
    }

    // With a dialog open the count stays and nothing opens; a reminder on top is closed first.
    void pendingCheckUnderDialogs()
    {
        withPopups();
        backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 3}});
        state->setPendingOrderCount(1);
        routes->dialogOpen = true;
        runTask(intake->pendingCheck());
        QCOMPARE(state->pendingOrderCount(), 1);
        QVERIFY(popups->reminders.isEmpty());
        QCOMPARE(routes->closedOnce, 0);

        routes->route = "OnlineOrderReminder";
        routes->dialogOpen = false;
        runTask(intake->pendingCheck());
        QCOMPARE(routes->closedOnce, 1);
        QCOMPARE(popups->reminders, QList<int>{3});
    }

    void pendingCheckWithoutPopups_data()
    {
        QTest::addColumn<bool>("popupSetting");
        QTest::newRow("reminder asked, none here") << true;
        QTest::newRow("reminder off") << false;
    }
    void pendingCheckWithoutPopups()
    {
        QFETCH(bool, popupSetting);
        runTask(Pref::setPrefBool("SHOW_ELAPSED_ONLINE_ORDER_DIALOG", popupSetting));
        backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 2}});
        LogCapture logs;
        runTask(intake->pendingCheck());
        runTask(intake->pendingCheck());
        QCOMPARE(sounds->count("loop:on"), 2);
        QCOMPARE(logs.count("no new-order pop-up or reminder"), popupSetting ? 1 : 0);
    }

    // Automatic acceptance takes table orders too, but never one with a product found nowhere.
    void pendingCheckAcceptsPending()
    {
        withPopups();
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 3}});
        Json bad = row(orderData("OOT-BAD", "PICKUP"));
        bad.erase("res_id");
        pendingRows << row(orderData("OOT-T", "dining")) << row(orderData("OOT-M", "PICKUP", 99)) << bad << row(orderData("OOT-P", "PICKUP"));
        runTask(intake->pendingCheck());
        QVERIFY(stored("OOT-T"));
        QVERIFY(stored("OOT-P"));
        QVERIFY(!stored("OOT-M"));
        QVERIFY(!stored("OOT-BAD"));
        QCOMPARE(print->kitchen.size(), 2);
        QVERIFY(popups->reminders.isEmpty());
        QVERIFY(dialogs->lastOf<SnackBarAsk>());
    }

    // At its real 5 s: the sound stops, and a question open on top is left alone.
    void followUpAtItsRealPeriod()
    {
        Timing::setScale(1.0);
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        const Json order = orderData("OOT-5", "PICKUP");
        pendingRows << row(order);
        routes->dialogOpen = true;  // say, a card-payment question
        QSignalSpy followed(intake, &OnlineOrderIntakeService::followedUp);
        QElapsedTimer clock;
        clock.start();  // the follow-up's timer starts later, inside the handling
        emitted(Json{{"data", order}});
        QVERIFY(stored("OOT-5"));
        sounds->clear();
        QVERIFY(followed.wait(15'000));
        QVERIFY2(clock.elapsed() >= 4'990, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(routes->closedOnce, 0);
        QCOMPARE(sounds->last(), QString("stop"));
    }

    // A tapped notification's order is shown once: the key goes with the first start.
    void tappedNotificationShownOnce()
    {
        withPopups();
        const Json order = orderData("OOT-6", "PICKUP");
        Json answerOrder = order;
        answerOrder["data"] = order["data"].dump();
        backend->answerWith(FakeBackend::node("customer/get_order_single"), [answerOrder](const FakeBackend::Request &r) {
            if (r.queryValue("order_id") != "OOT-6") return FakeBackend::Reply{Json::object()};
            return FakeBackend::Reply{Json{{"data", answerOrder}}};
        });
        SharedPreferences().setString("order_id", "OOT-6");
        runTask(Get::find<OnlineOrderNotifications>()->pushOnlineOrderNotification());
        QCOMPARE(popups->newOrders.size(), 1);
        QCOMPARE(popups->newOrders[0], (Json{{"data", order}}));
        SharedPreferences again;
        again.reload();
        QVERIFY(!again.getString("order_id"));
        runTask(Get::find<OnlineOrderNotifications>()->pushOnlineOrderNotification());
        QCOMPARE(popups->newOrders.size(), 1);
        QVERIFY(!ringing());
    }
};

QTEST_MAIN(TestOnlineOrderIntake)
#include "tst_online_order_intake.moc"
