// An online order made into a ticket on a temporary store: its figures, its
// lines and customer, the items whose product is found nowhere, and the
// orders that cannot be a ticket.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/OrderModel.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

using online::OrderData;

namespace {
// 10.00 x 2 at 10 % off, and 5.00 x 1 with two of an add-on whose catalogue price is 0.50.
Json order()
{
    return Json::parse(R"({"browserId": "b", "payment_type": "card", "server_secret": "x", "online_order_id": "OOT-9",
        "payment_status": "PAID", "order_type": "PICKUP", "total": "27.60", "discount": 5, "surcharge": "1.20",
        "customer_name": "Ana", "customer_email": "ana@example.com", "customer_phone": "0400",
        "customer_address": "1 Main St", "customer_zipcode": "2000", "notes": "no onions",
        "deliver_time": "2026-03-01T18:30:00",
        "data": [{"count": 2, "discount": 10, "price": "10.00", "product_id": 1, "kitchen_note": "", "orderId": "L1"},
                 {"count": 1, "price": 5, "product_id": "2", "kitchen_note": "hot", "combo_id": 4, "comboBatch": "cb-12",
                  "modifiers": [{"count": 2, "price": 9.99, "addOnId": 30, "groupId": 3, "addOnName": "Cheese"},
                                {"count": 1, "price": 1, "addOnId": 31, "groupId": 3, "addOnName": "Gone"}]}]})");
}
}  // namespace

class TestOnlineOrderConversion : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<DatabaseController> db;

    std::optional<OnlineOrderHelper::Converted> tryConvert(const Json &json)
    {
        return runTask(OnlineOrderHelper(*db).processOnlineOrder(OrderData::fromJson(json), "PENDING"));
    }
    OnlineOrderHelper::Converted convert(const Json &json)
    {
        std::optional<OnlineOrderHelper::Converted> c = tryConvert(json);
        if (!c) qFatal("the order did not convert");
        return std::move(*c);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = onlineOrderStore(*env);
    }
    void cleanup()
    {
        settleEvents(20);
        db.reset();
        env.reset();
        Clock::reset();
    }

    void ticketFigures()
    {
        const OnlineOrderHelper::Converted c = convert(order());
        const TicketsObject &t = c.ticket;
        QVERIFY(c.missingProducts.isEmpty());
        QCOMPARE(t.subtotal, 24.00);  // 18.00 + 5.00 + 0.50 x 2, from the order's prices and the catalogue's add-on
        QCOMPARE(QString::number(t.discount, 'f', 6), QString("5.750000"));  // 27.60 / 100 x 5 / 24.00 x 100
        QCOMPARE(QString::number(t.surcharge, 'f', 6), QString("5.000000"));  // 1.20 / 24.00 x 100
        QCOMPARE(t.ticketId, QString("OOT-9"));
        QCOMPARE(t.ticketType, QString("PICKUP"));
        QCOMPARE(t.ticketStatus.value(), QString("PAID"));
        QCOMPARE(t.onlineOrderStatus.value(), QString("PENDING"));
        QCOMPARE(t.userId.value(), qint64(7));
        QCOMPARE(t.terminalId, qint64(3));
        QCOMPARE(t.guest.value(), qint64(1));
        QCOMPARE(t.co_ref_note.value(), QString("no onions"));
        QCOMPARE(t.deliveryTime.value(), DateValue::parseIso(u"2026-03-01T18:30:00")->epochMs());
        QCOMPARE(t.gratuity, 0.0);
        QCOMPARE(t.paid, 0.0);
        QCOMPARE(t.isSync.value(), qint64(0));

        QCOMPARE(t.orders.size(), 2);
        const OrderModel &first = t.orders[0];
        QCOMPARE(first.id.value(), QString("L1"));
        QCOMPARE(first.tempRate, 10.0);  // the order's price, not the catalogue's 99
        QCOMPARE(first.rateOfDiscount.value(), 10.0);
        QVERIFY(!first.kitchenNote.has_value());  // an empty note is none
        QCOMPARE(first.comboId.value(), QString("null"));
        const OrderModel &second = t.orders[1];
        QCOMPARE(second.menu.id, qint64(2));
        QCOMPARE(second.kitchenNote.value(), QString("hot"));
        QCOMPARE(second.comboId.value(), QString("4"));
        QCOMPARE(second.modifiers.size(), 1);  // the add-on the catalogue lacks is left out
        QCOMPARE(second.modifiers[0].price, 0.50);
        QCOMPARE(second.modifiers[0].quantity, qint64(2));
        QCOMPARE(second.modifiers[0].name, QString("Cheese"));

        QVERIFY(t.customer.has_value());
        QCOMPARE(t.customer->email, QString("ana@example.com"));
        QCOMPARE(t.customer->addressLine1.value(), QString("1 Main St"));
        QCOMPARE(t.customer->zipCode.value(), QString("2000"));
        QCOMPARE(t.customer->terminalId, qint64(3));
        QVERIFY(t.customer->customerId.isEmpty());
        QCOMPARE(dialogs->countOf<SnackBarAsk>(), 0);
    }

    // Nothing stored but the catalogue: converting is also how orders are shown.
    void storesNothing()
    {
        (void)convert(order());
        QCOMPARE(db->tickets().getAllTicketCount(), qint64(0));
        QCOMPARE(db->tickets().getAllOrdersCount(), qint64(0));
    }

    void aProductFoundNowhere()
    {
        Json o = order();
        o["data"][0]["product_id"] = 404;
        const OnlineOrderHelper::Converted c = convert(o);
        QCOMPARE(c.missingProducts, QList<qint64>({404}));
        QCOMPARE(c.ticket.orders.size(), 1);
        QCOMPARE(c.ticket.subtotal, 6.00);
        settleEvents(5);
        QCOMPARE(dialogs->countOf<SnackBarAsk>(), 1);
        QCOMPARE(dialogs->lastOf<SnackBarAsk>()->message.text, QString("Online product not available \n Please contact administator"));
    }

    // Every product missing: a subtotal of 0 gives no percentages (no division by zero).
    void nothingFound()
    {
        Json o = order();
        o["data"][0]["product_id"] = 404;
        o["data"][1]["product_id"] = 405;
        const OnlineOrderHelper::Converted c = convert(o);
        QCOMPARE(c.missingProducts.size(), 2);
        QCOMPARE(c.ticket.subtotal, 0.0);
        QCOMPARE(c.ticket.discount, 0.0);
        QCOMPARE(c.ticket.surcharge, 0.0);
    }

    void customerAndGuests_data()
    {
        QTest::addColumn<bool>("tableside");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<int>("guests");
        QTest::newRow("table side, no e-mail: no customer") << true << false << false << 4;
        QTest::newRow("table side with an e-mail") << true << true << true << 4;
        QTest::newRow("pickup without an e-mail: a customer") << false << false << true << 1;
    }
    void customerAndGuests()
    {
        QFETCH(bool, tableside);
        QFETCH(bool, email);
        QFETCH(bool, customer);
        QFETCH(int, guests);
        Json o = order();
        o["is_tableside"] = tableside;
        o["guest_count"] = 4;
        if (!email) o.erase("customer_email");
        const TicketsObject t = convert(o).ticket;
        QCOMPARE(t.customer.has_value(), customer);
        QCOMPARE(t.guest.value(), qint64(guests));
        if (customer && !email) QCOMPARE(t.customer->email, QString());
    }

    void sizes()
    {
        Json o = order();
        o["data"][0]["sizeenabled"] = true;
        o["data"][0]["size"] = Json::parse(R"([{"id": 8, "size_name": "Large", "size_amount": 2, "user_id": 1},
            {"id": 9, "size_name": "Small", "size_amount": 1, "user_id": 1}])");
        const TicketsObject t = convert(o).ticket;
        QCOMPARE(t.orders[0].sizeId.value(), qint64(8));
        QCOMPARE(t.orders[0].size.value(), QString("Large"));
        QVERIFY(!t.orders[1].sizeId.has_value());
    }

    // Orders that cannot be a ticket fail the conversion; the caller decides.
    void failures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("sizes on, none given") << "size";
        QTest::newRow("no total") << "total";
        QTest::newRow("total as text null") << "totalNull";
        QTest::newRow("account id not a number") << "USER_ID";
        QTest::newRow("terminal id not a number") << "TERMINAL_ID";
    }
    void failures()
    {
        QFETCH(QString, change);
        Json o = order();
        if (change == "size") o["data"][0]["sizeenabled"] = true;
        if (change == "total") o.erase("total");
        if (change == "totalNull") o["total"] = "null";
        if (change.endsWith("_ID")) runTask(Pref::setPref(change, "three"));
        LogCapture log;
        QVERIFY(!tryConvert(o).has_value());
        QCOMPARE(log.count("online order OOT-9 cannot be a ticket"), 1);
        QVERIFY(!log.contains("ana@example.com"));
    }

    void percentsAndPaymentNames()
    {
        QCOMPARE(OnlineOrderHelper::computeDiscount(27.60, 5, 0), 0.0);
        QCOMPARE(OnlineOrderHelper::computeSurcharge(0, 1.2), 0.0);
        TicketsObject t;
        t.ticketType = "ONLINE_PICKUP";
        QCOMPARE(OnlineOrderHelper::getPaymentType(t), QString("ONLINE_PAID"));
        t.ticketType = "ONLINE_UberEats";
        QCOMPARE(OnlineOrderHelper::getPaymentType(t), QString("UBER_PAID"));
        t.ticketType = "ONLINE_DELIVERY";
        t.uber_order = true;
        QCOMPARE(OnlineOrderHelper::getPaymentType(t), QString("UBER_PAID"));
    }
};

QTEST_MAIN(TestOnlineOrderConversion)
#include "tst_online_order_conversion.moc"
