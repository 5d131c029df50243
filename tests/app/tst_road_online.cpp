// Online orders on the assembled terminal: the routine main runs in this
// process against the fake back-end, the npm socket.io server speaks as the
// online shop, and a kitchen printer listens on loopback. Staff answer the
// new-order pop-ups and the pending reminder with taps, as at the counter.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"
#include "support/LogCapture.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>

namespace road_online {
// The shop's side of online orders: what it lists as pending, and every
// status it was sent.
struct Shop {
    QList<Json> pending;  // orders in their web form
    QList<Json> statuses; // the bodies of "update_online_status"

    QList<Json> statusesOf(const QString &orderId) const
    {
        QList<Json> out;
        for (const Json &s : statuses)
            if (s.value("order_id", std::string()) == orderId.toStdString()) out << s;
        return out;
    }
};

// A prepaid pickup for now: two flat whites with oat milk and a water, for a named customer.
Json order(const QString &id, const QString &deliveryType = QStringLiteral("ASAP"))
{
    Json j = Json::parse(R"({"browserId": "web-1", "payment_type": "card", "server_secret": "s3cret",
        "payment_status": "PAID", "order_type": "pickup", "total": "12.30", "discount": 0, "surcharge": "0",
        "notes": "Ring the bell", "customer_name": "Ana Customer", "customer_email": "ana@example.com",
        "customer_phone": "0400 111 222", "customer_address": "1 Main St", "customer_zipcode": "2000",
        "data": [{"count": 2, "price": "4.50", "product_id": 101, "kitchen_note": "extra hot",
                  "modifiers": [{"count": 1, "price": 0.8, "addOnId": 51, "groupId": 41, "addOnName": "Oat milk"}]},
                 {"count": 1, "price": "2.50", "product_id": 102, "kitchen_note": ""}]})");
    j["online_order_id"] = id.toStdString();
    j["delivery_type"] = deliveryType.toStdString();
    j["deliver_time"] = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    return j;
}

// A text member of a request body; empty when it has none.
QString text(const Json &body, const char *key) { return QString::fromStdString(body.value(key, std::string())); }

Json listRow(const Json &order, qint64 n)
{
    return Json{{"id", n}, {"order_id", order["online_order_id"]}, {"res_id", RoadVenue::kUser}, {"orderData", order},
        {"payment_status", order["payment_status"]}, {"created_at", "2026-06-01 10:00:00"},
        {"updated_at", "2026-06-01 10:00:00"}, {"order_status", "PENDING"}, {"payment_type", order["payment_type"]}};
}
}  // namespace road_online

using namespace road_online;

class TestRoadOnline : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    std::unique_ptr<FakePrinter> kitchen;
    std::unique_ptr<SocketIoControl> web;
    Shop shop;

    static QString current() { return TerminalRoad::current(); }
    static QString channel()
    {
        return QStringLiteral("%1_%2ORDER_EMITTED").arg(RoadVenue::kUser).arg(RoadVenue::kTerminal);
    }
    [[nodiscard]] bool announce(const Json &order) { return web->say(channel(), Json{{"data", order}}); }
    static int storedTickets(const QString &id)
    {
        return runTask(Get::find<DatabaseController>()->tickets().getTicketByIdSync(id)) ? 1 : 0;
    }

    // The shop's answers: the pending count and list, the status updates and
    // the online settings (pickups ready in 20 minutes).
    void serveTheShop()
    {
        FakeBackend *backend = &venue->backend();
        backend->answerWith(FakeBackend::api("get_pending_order_count"), [this](const FakeBackend::Request &) {
            return FakeBackend::Reply{Json{{"count", shop.pending.size()}}};
        });
        backend->answerWith(FakeBackend::api("get_online_list"), [this](const FakeBackend::Request &r) {
            Json rows = Json::array();
            if (r.queryValue("status") == "PENDING")
                for (qsizetype i = 0; i < shop.pending.size(); ++i) rows.push_back(listRow(shop.pending[i], i + 1));
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
        backend->answerWith(FakeBackend::api("update_online_status"), [this](const FakeBackend::Request &r) {
            const Json body = r.json();
            shop.statuses << body;
            const std::string id = body.value("order_id", std::string());
            shop.pending.removeIf([&](const Json &o) { return o["online_order_id"] == id; });
            return FakeBackend::Reply{Json{{"status", true}}};
        });
        backend->serve(FakeBackend::api("getonlineMetadata"),
            Json{{"status", true}, {"data", {{"pickup", 1}, {"delivery", 1}, {"pickup_buffer_time", 20},
                                              {"delivery_buffer_time", 30}, {"online_order_active", 1}, {"kiosk_buffer_time", 10}}}});
        // Online orders print, priced, on the kitchen's order printer.
        venue->servePrinter("Orders", "PRINTER_ORDER", kitchen->port());
    }

    // The terminal at its table plan, the shop connected to the event server.
    void openTheTill()
    {
        QVERIFY(venue->startAtTablePlan());
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->isConnected(), 20'000);
        web = std::make_unique<SocketIoControl>(venue->peer().url());
        QVERIFY(web->waitConnected());
    }

    // The kitchen slip of the n-th print job, as lines of text.
    QString kitchenSlip(int n)
    {
        if (!kitchen->waitForClosed(n)) return QStringLiteral("%1 kitchen jobs").arg(kitchen->connections().size());
        const DecodedSlip slip = decodeEscPos(kitchen->connections().at(n - 1).bytes, 558);
        return slip.error.isEmpty() ? slip.grids().join(u'\n') : QStringLiteral("undecodable: ") + slip.error;
    }

private Q_SLOTS:
    void init()
    {
        shop = Shop();
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        kitchen = std::make_unique<FakePrinter>();
        serveTheShop();
        runTask(Pref::setPrefBool("ENABLE_ONLINE_ORDER", true));
        // "Accept" asks when an order for as soon as possible will be ready.
        runTask(Pref::setPrefBool("ONLINE_ORDER_ACCEPT_PROMPT", true));
    }
    void cleanup()
    {
        web.reset();
        venue.reset();
        kitchen.reset();
    }

    // An order rings and pops up; "Accept" with 15 minutes stores it, prints
    // its lines in the kitchen and tells the shop; it then stands under
    // "ACCEPTED". Announced again, it is not taken twice. A second order is
    // rejected with a reason; a third, tapped away, comes back as the
    // pending reminder, which leads to the online-order screen.
    void staffAnswerEveryOrder()
    {
        LogCapture log;
        openTheTill();
        if (QTest::currentTestFailed()) return;

        const Json first = order("OOT1001");
        QVERIFY(announce(first));
        QTRY_VERIFY2_WITH_TIMEOUT(TerminalRoad::shown("orderAlert"), qPrintable(log.dump().right(3000)), 10'000);
        shop.pending << first;
        QVERIFY(log.contains("alert sound: assets/audio/notification.mp3 looping"));
        QCOMPARE(TerminalRoad::find<QLabel>("orderAlert.from")->text(), QString("Ana Customer"));
        QCOMPARE(TerminalRoad::find<QLabel>("orderAlert.items")->text(), QString("2"));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::find<QLabel>("orderAlert.price")->text(), QString("12.30"), 10'000);
        shoot(TerminalRoad::window(), "road-online-popup");
        QVERIFY(TerminalRoad::tap("orderAlert.accept"));

        QVERIFY(TerminalRoad::tap("dlg.acceptTime.preset.15"));
        QVERIFY(TerminalRoad::tap("dlg.acceptTime.accept"));
        QTRY_COMPARE_WITH_TIMEOUT(shop.statusesOf("OOT1001").size(), 1, 10'000);
        const Json accepted = shop.statusesOf("OOT1001").at(0);
        QCOMPARE(text(accepted, "status"), QString("ACCEPTED"));
        QVERIFY2(text(accepted, "response_text").startsWith("Your order will be ready in "),
            accepted.dump().c_str());
        QVERIFY(!text(accepted, "short_id").isEmpty());
        // The time reported is the ready time: 15 minutes from the tap.
        const QDateTime ready = QDateTime::fromString(text(accepted, "datetime"), Qt::ISODateWithMs);
        QVERIFY2(ready.isValid(), accepted.dump().c_str());
        const qint64 ahead = QDateTime::currentDateTimeUtc().secsTo(ready);
        QVERIFY2(ahead > 14 * 60 && ahead <= 15 * 60, qPrintable(QString::number(ahead)));

        // Stored with its customer and its prepayment: 2 x 4.50 + 0.80 + 2.50.
        auto *db = Get::find<DatabaseController>();
        const std::optional<TicketsObject> ticket = runTask(db->tickets().getTicketByIdSync("OOT1001"));
        QVERIFY(ticket);
        QCOMPARE(ticket->ticketType, QString("ONLINE_pickup"));
        QCOMPARE(ticket->subtotal, 12.30);
        QVERIFY(ticket->customerId && !ticket->customerId->isEmpty());
        const std::vector<PaymentRecordObject> paid = runTask(db->tickets().getPaymentRecordByTicket("OOT1001"));
        QCOMPARE(paid.size(), size_t(1));
        QCOMPARE(paid[0].amount, 12.30);
        QCOMPARE(paid[0].name, QString("ONLINE_PAID"));

        const QString slip = kitchenSlip(1);
        for (const char *line : {"2X      Flat White", "-> extra hot", "-> Oat milk", "1X      Water", "Total : $12.30"})
            QVERIFY2(slip.contains(QLatin1String(line)), qPrintable(slip));
        kitchen->saveJobs("road-online-kitchen");

        // The same order again: already here, nothing rings or pops up.
        log.clear();
        QVERIFY(announce(first));
        QTest::qWait(1'500);
        QVERIFY(!TerminalRoad::shown("orderAlert"));
        QVERIFY(!log.contains("alert sound: assets/audio/notification.mp3 looping"));
        QCOMPARE(shop.statusesOf("OOT1001").size(), 1);
        QCOMPARE(kitchen->connections().size(), 1);

        // The second is rejected with a reason; nothing is stored.
        const Json second = order("OOT1002");
        QVERIFY(announce(second));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("orderAlert"), 10'000);
        shop.pending << second;
        QVERIFY(TerminalRoad::tap("orderAlert.reject"));
        QVERIFY(TerminalRoad::tap("dlg.rejectReason.preset.0"));
        QVERIFY(TerminalRoad::tap("dlg.rejectReason.reject"));
        QTRY_COMPARE_WITH_TIMEOUT(shop.statusesOf("OOT1002").size(), 1, 10'000);
        const Json rejected = shop.statusesOf("OOT1002").at(0);
        QCOMPARE(text(rejected, "status"), QString("REJECTED"));
        QCOMPARE(text(rejected, "response_text"), QString("you are outside our delivery area"));
        QTRY_VERIFY2_WITH_TIMEOUT(!TerminalRoad::shown("orderAlert"), qPrintable(TerminalRoad::state()), 10'000);
        QCOMPARE(storedTickets("OOT1002"), 0);

        // The third is tapped away: the pending check brings it back.
        const Json third = order("OOT1003");
        QVERIFY(announce(third));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("orderAlert"), 10'000);
        shop.pending << third;
        TerminalRoad::tapOutside();
        QTRY_VERIFY_WITH_TIMEOUT(!TerminalRoad::shown("orderAlert"), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::labelWithText("You have 1 Orders"), 10'000);
        shoot(TerminalRoad::window(), "road-online-reminder");
        QVERIFY(TerminalRoad::tap("reminder.view"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/OnlineOrder"), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("orderGrid.tile.OOT1003"), 10'000);
        QCOMPARE(storedTickets("OOT1003"), 0);

        // The accepted one stands under "ACCEPTED"; the rejected one nowhere there.
        QVERIFY(TerminalRoad::tap("onlineOrder.tab.accepted"));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("orderGrid.tile.OOT1001"), 10'000);
        QVERIFY(!TerminalRoad::shown("orderGrid.tile.OOT1002"));
        shoot(TerminalRoad::window(), "road-online-accepted");
    }

    // With automatic acceptance on, an announced order is accepted without a
    // tap; announced twice at once, it is still one ticket, one slip and one
    // answer to the shop.
    void automaticAcceptanceTakesEachOrderOnce()
    {
        runTask(Pref::setPrefBool("AUTO_ACCEPT_ORDER", true));
        openTheTill();
        if (QTest::currentTestFailed()) return;

        const Json fourth = order("OOT1004", QStringLiteral("SCHEDULED"));
        shop.pending << fourth;
        QVERIFY(announce(fourth));
        QVERIFY(announce(fourth));
        QTRY_COMPARE_WITH_TIMEOUT(shop.statusesOf("OOT1004").size(), 1, 10'000);
        QCOMPARE(text(shop.statusesOf("OOT1004").at(0), "status"), QString("ACCEPTED"));
        QVERIFY(!TerminalRoad::shown("orderAlert"));
        QCOMPARE(storedTickets("OOT1004"), 1);
        const QString slip = kitchenSlip(1);
        QVERIFY2(slip.contains("Flat White"), qPrintable(slip));
        // Both announcements handled, and a pending check or two on top.
        QTest::qWait(3'000);
        QCOMPARE(shop.statusesOf("OOT1004").size(), 1);
        QCOMPARE(kitchen->connections().size(), 1);
        QVERIFY(!TerminalRoad::shown("orderAlert"));
    }
};

QTEST_MAIN(TestRoadOnline)
#include "tst_road_online.moc"
