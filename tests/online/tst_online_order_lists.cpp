// The five online-order lists: the back end's pending and rejected orders
// (one bad row left out, the order setting), and today's stored tickets by
// kitchen state.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderStore.h"
#include "platform/Clock.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr qint64 kDay = 24 * 3'600'000;

Json orderData(const QString &id, const QString &type)
{
    Json j = Json::parse(R"({"browserId": "b", "payment_type": "card", "server_secret": "x",
        "payment_status": "UNPAID", "total": "20.00", "discount": 0, "surcharge": "0", "delivery_type": "LATER",
        "customer_name": "Ana", "customer_email": "ana@example.com", "customer_phone": "0400",
        "deliver_time": "2026-06-01T18:30:00",
        "data": [{"count": 2, "price": "10.00", "product_id": 1, "kitchen_note": ""}]})");
    j["online_order_id"] = id.toStdString();
    j["order_type"] = type.toStdString();
    return j;
}

Json row(const QString &id, const QString &status)
{
    return Json{{"id", 1}, {"order_id", id.toStdString()}, {"res_id", 7}, {"orderData", orderData(id, "PICKUP")},
        {"payment_status", "UNPAID"}, {"created_at", "2026-06-01 10:00:00"}, {"updated_at", "2026-06-01 10:00:00"},
        {"order_status", status.toStdString()}, {"payment_type", "card"}};
}

QStringList ids(const QList<TicketsObject> &tickets)
{
    QStringList out;
    for (const TicketsObject &t : tickets) out << t.ticketId;
    return out;
}
}  // namespace

class TestOnlineOrderLists : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    DatabaseController *db = nullptr;  // the locator's
    OnlineOrderController *lists = nullptr;

    void accept(const QString &id, const QString &type)
    {
        auto c = runTask(OnlineOrderHelper(*db).processOnlineOrder(online::OrderData::fromJson(orderData(id, type)), "PENDING"));
        QVERIFY(c);
        QCOMPARE(runTask(OnlineOrderHelper(*db).acceptOrder(c->ticket, c->ticket.orders)), OnlineOrderHelper::Acceptance::Accepted);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(FakeBackend::api("update_online_status"), Json{{"status", true}});
        Get::put<DialogHost>(new ScriptedDialogHost);
        Get::put(new SyncController());
        lists = Get::put(new OnlineOrderController());
        db = Get::put(onlineOrderStore(*env).release());
    }
    void cleanup()
    {
        // The reports and reloads an acceptance starts unawaited end before the back-end goes.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(20);
        backend.reset();
        env.reset();
        Clock::reset();
    }

    void backendLists_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("back end's order") << false;
        QTest::newRow("reversed") << true;
    }
    void backendLists()
    {
        QFETCH(bool, reversed);
        runTask(Pref::setPrefBool("REVERSE_ORDER_SORTING", reversed));
        backend->answerWith(FakeBackend::api("get_online_list"), [](const FakeBackend::Request &r) {
            const QString status = r.queryValue("status");
            Json noTotal = row("OOT-NT", status);
            noTotal["orderData"]["total"] = "null";
            Json bad = row("OOT-BAD", status);
            bad.erase("res_id");
            const Json rows = Json::array({row(status + "-A", status), bad, noTotal, row(status + "-B", status)});
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
        LogCapture log;
        QSignalSpy updated(lists, &OnlineOrderController::updated);
        runTask(lists->loadData());
        QCOMPARE(ids(lists->pendingOrders()), (reversed ? QStringList{"PENDING-B", "PENDING-A"} : QStringList{"PENDING-A", "PENDING-B"}));
        QCOMPARE(ids(lists->rejectedOrders()), (QStringList{"REJECTED-A", "REJECTED-B"}));
        QVERIFY(!lists->pendingOrders()[0].isSync.has_value());
        QCOMPARE(lists->rejectedOrders()[0].onlineOrderStatus.value_or(""), QString("REJECTED"));
        QCOMPARE(lists->pendingOrders()[0].orders.size(), 1);
        // The tiles show when the order was placed, not when the list was read.
        QCOMPARE(lists->pendingOrders()[0].createAt, DateValue::parseIso(u"2026-06-01 10:00:00")->epochMs());
        QVERIFY(!updated.isEmpty());

        // One line per bad row, naming the order and the key, never the payload.
        const QStringList skipped = log.texts().filter("OOT-BAD");
        QCOMPARE(skipped.size(), 2);
        QVERIFY(skipped[0].contains("res_id"));
        QVERIFY(!log.contains("ana@example.com"));

        const auto asked = backend->requestsTo(FakeBackend::api("get_online_list"));
        QCOMPARE(asked.size(), 2);
        const QDate today = QDate::currentDate();
        QCOMPARE(asked[0].queryValue("from_date"), today.toString("yyyy-MM-dd") + " 00:00:00.000");
        QCOMPARE(asked[0].queryValue("to_date"), today.addDays(1).toString("yyyy-MM-dd") + " 00:00:00.000");
    }

    void failedFetchEmptiesTheLists()
    {
        backend->fail(FakeBackend::api("get_online_list"), FakeBackend::Failure::Status500);
        runTask(lists->loadData());
        QVERIFY(lists->pendingOrders().isEmpty());
        QVERIFY(lists->rejectedOrders().isEmpty());
    }

    // A pickup order stored as "ONLINE_pickup" stays listed once ready and
    // completed; yesterday's order is in no list.
    void storedListsByKitchenState()
    {
        Clock::setFixedMs(Clock::nowMs() - kDay);
        accept("OOT-OLD", "PICKUP");
        Clock::reset();
        accept("OOT-1", "PICKUP");
        accept("OOT-2", "pickup");
        accept("OOT-3", "DELIVERY");
        runTask(lists->loadFromTable());
        QCOMPARE(ids(lists->acceptedOrders()), (QStringList{"OOT-1", "OOT-2", "OOT-3"}));
        QCOMPARE(lists->acceptedOrders()[0].orders.size(), 1);
        QVERIFY(lists->acceptedOrders()[0].customer);
        QCOMPARE(lists->acceptedOrders()[0].customer->email, QString("ana@example.com"));
        QVERIFY(lists->acceptedOrders()[0].isSync.has_value());

        db->tickets().changeTicketStatus("OOT-1", "ready");
        db->tickets().changeTicketStatus("OOT-2", "ready");
        db->tickets().changeTicketStatus("OOT-3", "completed");
        runTask(lists->loadFromTable());
        QCOMPARE(ids(lists->acceptedOrders()), QStringList{});
        QCOMPARE(ids(lists->readyOrders()), (QStringList{"OOT-1", "OOT-2"}));
        QCOMPARE(ids(lists->completedOrders()), QStringList{"OOT-3"});
        db->tickets().changeTicketStatus("OOT-2", "completed");
        runTask(lists->loadFromTable());
        QCOMPARE(ids(lists->completedOrders()), (QStringList{"OOT-2", "OOT-3"}));
    }
};

QTEST_MAIN(TestOnlineOrderLists)
#include "tst_online_order_lists.moc"
