// The online-order records: what each reads by default, what makes a reading
// fail (naming the key, never the value), and the key orders of the writers.
#include "online/OnlineOrderRecords.h"
#include "platform/Clock.h"
#include "sync/BackendAnswers.h"

#include <QtTest>

using namespace online;

namespace {

Json item()
{
    return Json::parse(R"({"count": 2, "discount": 10, "price": "10.00", "product_id": 7, "kitchen_note": "",
        "modifiers": [{"count": 2, "price": 0.5, "addOnId": 3, "groupId": 1, "addOnName": "Cheese"}],
        "sizeenabled": true, "size": [{"id": 4, "size_name": "Large", "size_amount": 2.5, "user_id": 9}],
        "orderId": "L1", "coupon_id": 5, "is_coupon_applied": false, "combo_id": 12, "comboBatch": "b-77", "extra_price": 1})");
}

Json order()
{
    Json o = Json::parse(R"({"notes": "ring twice", "discount": 5, "subtotal": 24, "browserId": "br-1",
        "order_type": "pickup", "terminal_id": 3, "table_id": 8, "guest_count": 4, "is_tableside": true,
        "deliver_time": "2026-03-01T18:30:00.000", "payment_type": "card", "delivery_driving_time": "12",
        "customer_name": "Ana", "server_secret": "s3cr3t-value", "customer_email": "ana@example.com",
        "customer_phone": "0400", "restaurant_key": "rk", "online_order_id": "OOT-1", "customer_address": "1 Main St",
        "customer_zipcode": "2000", "payment_status": "PAID", "delivery_type": "ASAP", "total": "27.60",
        "surcharge": "1.20", "uber_order": false, "wallet_point_used": true, "wallet_order_type": "w",
        "wallet_amount": "3.5", "customer_id": "c-1", "wallet_points": [1, 2]})");
    o["data"] = Json::array({item()});
    return o;
}

Json row()
{
    Json r = Json::parse(R"({"id": 11, "order_id": "OOT-1", "res_id": 2, "payment_status": "PAID",
        "created_at": "2026-03-01T18:00:00.000", "updated_at": "2026-03-01T18:01:00.000",
        "order_status": "PENDING", "payment_type": "card", "uber_order": true})");
    r["orderData"] = order();
    return r;
}

QStringList keys(const Json &j)
{
    QStringList out;
    for (auto it = j.begin(); it != j.end(); ++it) out << QString::fromStdString(it.key());
    return out;
}

Json written(const QString &kind)
{
    if (kind == "order") return OrderData::fromJson(order()).toJson();
    if (kind == "item") return OrderDataDatum::fromJson(item()).toJson();
    if (kind == "size") return Size::fromJson(item()["size"][0]).toJson();
    if (kind == "modifier") return Modifier::fromJson(item()["modifiers"][0]).toJson();
    if (kind == "row") return OnlineOrderObject::fromJson(row()).toJson();
    if (kind == "list") return OnlineOrderNew::fromJson(Json{{"status", true}, {"data", Json::array({row()})}}).toJson();
    const Json data = Json::parse(R"({"kiosk_buffer_time": 5, "pickup": 1, "delivery": 0, "pickup_buffer_time": 20,
        "delivery_buffer_time": 30, "online_order_active": 1})");
    if (kind == "settings") return online::Data::fromJson(data).toJson();
    return OnlineOrderMeta::fromJson(Json{{"data", data}, {"status", true}}).toJson();
}

}  // namespace

class TestOnlineOrderRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Clock::reset(); }

    void keyOrders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("order") << "order"
                               << QStringList{"data", "notes", "discount", "subtotal", "browserId", "table_id",
                                      "order_type", "terminal_id", "deliver_time", "payment_type",
                                      "delivery_driving_time", "customer_name", "server_secret", "customer_email",
                                      "customer_phone", "restaurant_key", "online_order_id", "customer_address",
                                      "customer_zipcode", "payment_status", "delivery_type", "total", "surcharge",
                                      "uber_order", "wallet_point_used", "wallet_order_type", "wallet_amount",
                                      "wallet_points"};
        QTest::newRow("item") << "item"
                              << QStringList{"count", "discount", "price", "modifiers", "product_id", "kitchen_note",
                                     "combo_id", "comboBatch", "extra_price", "orderId", "coupon_id", "is_coupon_applied"};
        QTest::newRow("size") << "size" << QStringList{"id", "size_name", "size_amount", "user_id"};
        QTest::newRow("modifier") << "modifier" << QStringList{"count", "price", "addOnId", "groupId", "addOnName"};
        QTest::newRow("list row") << "row"
                                  << QStringList{"id", "order_id", "res_id", "orderData", "payment_status", "created_at",
                                         "updated_at", "order_status", "payment_type"};
        QTest::newRow("list") << "list" << QStringList{"data", "status"};
        QTest::newRow("settings") << "settings"
                                  << QStringList{"pickup", "delivery", "pickup_buffer_time", "delivery_buffer_time",
                                         "online_order_active", "kiosk_buffer_time"};
        QTest::newRow("settings answer") << "meta" << QStringList{"status", "data"};
    }
    void keyOrders()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QCOMPARE(keys(written(kind)), expected);
    }

    // What a write and a read back keep: the values, less the keys the writer leaves out.
    void writtenAndReadBack()
    {
        const OrderData back = OrderData::fromJson(OrderData::fromJson(order()).toJson());
        QCOMPARE(back.online_order_id, QString("OOT-1"));
        QCOMPARE(back.total, QString("27.60"));
        QCOMPARE(back.subtotal, QString("24"));
        QCOMPARE(back.deliver_time, DateValue::parseIso(u"2026-03-01T18:30:00").value());
        QCOMPARE(back.wallet_amount.value(), 3.5);
        QCOMPARE(back.guest_count, qint64(1));
        QCOMPARE(back.is_tableside, false);
        QCOMPARE(back.data.size(), std::size_t(1));
        const OrderDataDatum &line = back.data[0];
        QCOMPARE(line.price, 10.0);
        QCOMPARE(line.combo_id, QString("12"));
        QCOMPARE(line.comboBatch, QString("b-77"));
        QCOMPARE(line.modifiers.size(), std::size_t(1));
        QCOMPARE(line.modifiers[0].addOnName, QString("Cheese"));
        QVERIFY(line.size.empty());
        QVERIFY(!line.sizeenabled.has_value());
        const OnlineOrderObject listed = OnlineOrderObject::fromJson(OnlineOrderObject::fromJson(row()).toJson());
        QCOMPARE(listed.created_at, DateValue::parseIso(u"2026-03-01T18:00:00").value());
        QCOMPARE(listed.uber_order, false);
    }

    // A change to the sample order or item (JSON patch "replace"/"remove" on one key) and what it reads as.
    void readsAs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no order_type: not a table order") << "-order_type" << "order_type" << "dinein";
        QTest::newRow("no guest_count") << "-guest_count" << "guest_count" << "1";
        QTest::newRow("no delivery_type") << "-delivery_type" << "delivery_type" << "ASAP";
        QTest::newRow("no deliver_time: now") << "-deliver_time" << "deliver_time" << "2026-03-01T09:15:00.000";
        QTest::newRow("no subtotal") << "-subtotal" << "subtotal" << "null";
        QTest::newRow("total as a number") << "total=27.6" << "total" << "27.6";
        QTest::newRow("no total") << "-total" << "total" << "null";
        QTest::newRow("wallet amount as a number") << "wallet_amount=2" << "wallet_amount" << "2";
        QTest::newRow("only dicount") << "item:-discount,dicount=15" << "item.discount" << "15";
        QTest::newRow("discount wins over dicount") << "item:dicount=15" << "item.discount" << "10";
        QTest::newRow("no discount at all") << "item:-discount" << "item.discount" << "0";
        QTest::newRow("product id as text") << "item:product_id=\"42\"" << "item.product_id" << "42";
        QTest::newRow("price that is no number") << "item:price=\"ten\"" << "item.price" << "0";
        QTest::newRow("price as a number") << "item:price=4.5" << "item.price" << "4.5";
        QTest::newRow("no combo id") << "item:-combo_id" << "item.combo_id" << "null";
        QTest::newRow("no modifiers") << "item:-modifiers" << "item.modifiers" << "0";
    }
    void readsAs()
    {
        QFETCH(QString, change);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Clock::setFixedMs(DateValue::parseIso(u"2026-03-01T09:15:00").value().epochMs());
        const OrderData read = OrderData::fromJson(changed(change));
        const OrderDataDatum &line = read.data.at(0);
        QString got;
        if (field == "order_type") got = read.order_type;
        else if (field == "guest_count") got = QString::number(read.guest_count);
        else if (field == "delivery_type") got = read.delivery_type;
        else if (field == "deliver_time") got = read.deliver_time.toIso();
        else if (field == "subtotal") got = read.subtotal;
        else if (field == "total") got = read.total;
        else if (field == "wallet_amount") got = QString::number(read.wallet_amount.value());
        else if (field == "item.discount") got = QString::number(line.discount);
        else if (field == "item.product_id") got = QString::number(line.product_id);
        else if (field == "item.price") got = QString::number(line.price);
        else if (field == "item.combo_id") got = line.combo_id;
        else if (field == "item.modifiers") got = QString::number(line.modifiers.size());
        QCOMPARE(got, expected);
    }

    // Each of these fails the whole reading, naming the key; the secret never reaches the message.
    void failures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("key");
        for (const char *required : {"data", "browserId", "payment_type", "server_secret", "online_order_id",
                 "payment_status", "surcharge"})
            QTest::addRow("order without %s", required) << QString("-") + required << required;
        QTest::newRow("surcharge as a number") << "surcharge=1.2" << "surcharge";
        QTest::newRow("guest count as text") << "guest_count=\"4\"" << "guest_count";
        QTest::newRow("deliver time no date") << "deliver_time=\"soon\"" << "deliver_time";
        QTest::newRow("wallet amount no number") << "wallet_amount=\"lots\"" << "wallet_amount";
        QTest::newRow("customer id not text") << "customer_id=7" << "customer_id";
        QTest::newRow("items not a list") << "data={}" << "data";
        QTest::newRow("item without count") << "item:-count" << "count";
        QTest::newRow("item without kitchen note") << "item:-kitchen_note" << "kitchen_note";
        QTest::newRow("product id 42a") << "item:product_id=\"42a\"" << "product_id";
        QTest::newRow("product id real") << "item:product_id=4.2" << "product_id";
        QTest::newRow("add-on count real") << "modifier:count=1.5" << "count";
        QTest::newRow("add-on without name") << "modifier:-addOnName" << "addOnName";
        QTest::newRow("size without id") << "size:-id" << "id";
    }
    void failures()
    {
        QFETCH(QString, change);
        QFETCH(QString, key);
        try {
            OrderData::fromJson(changed(change));
            QFAIL("read without failing");
        } catch (const JsonConversionError &e) {
            QCOMPARE(QString::fromStdString(e.key()), key);
            QVERIFY(!QString(e.what()).contains("s3cr3t"));
        }
    }

    void listRowFailures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no id") << "id" << "";
        QTest::newRow("no order") << "orderData" << "";
        QTest::newRow("order not an object") << "orderData" << "[]";
        QTest::newRow("created at no date") << "created_at" << "\"yesterday\"";
        QTest::newRow("no status") << "order_status" << "";
        QTest::newRow("res id as text") << "res_id" << "\"2\"";
    }
    void listRowFailures()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json r = row();
        if (value.isEmpty()) r.erase(key.toStdString());
        else r[key.toStdString()] = Json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, OnlineOrderObject::fromJson(r));
    }

    void settings()
    {
        const online::Data read = online::Data::fromJson(Json::parse(R"({"pickup": null, "delivery": 0, "pickup_buffer_time": 20})"));
        QVERIFY(!read.pickup.has_value());  // null stays none, not 0
        QCOMPARE(read.delivery.value(), qint64(0));
        QCOMPARE(read.pickup_buffer_time.value(), qint64(20));
        QVERIFY(!read.kiosk_buffer_time.has_value());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, online::Data::fromJson(Json::parse(R"({"pickup": "1"})")));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, OnlineOrderMeta::fromJson(Json::parse(R"({"status": true})")));
    }

private:
    // "key=json" or "-key" on the order; "item:", "modifier:" or "size:" before a comma-separated list
    // of the same works on the first item, its first add-on or its first size.
    static Json changed(const QString &change)
    {
        Json o = order();
        Json *target = &o;
        QString edits = change;
        for (const char *part : {"item", "modifier", "size"}) {
            if (!change.startsWith(QString(part) + ":")) continue;
            edits = change.mid(int(qstrlen(part)) + 1);
            target = &o["data"][0];
            if (QString(part) == "modifier") target = &(*target)["modifiers"][0];
            if (QString(part) == "size") target = &(*target)["size"][0];
        }
        for (const QString &edit : edits.split(',')) {
            if (edit.startsWith('-')) {
                target->erase(edit.mid(1).toStdString());
                continue;
            }
            const int eq = int(edit.indexOf('='));
            (*target)[edit.left(eq).toStdString()] = Json::parse(edit.mid(eq + 1).toStdString());
        }
        return o;
    }
};

QTEST_MAIN(TestOnlineOrderRecords)
#include "tst_online_order_records.moc"
