// The sales records' JSON forms, copies and the rules they compute
// themselves.
#include "FakeSalesReadModel.h"
#include "SalesRecordSamples.h"

#include "data/StoreModel.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/objectstore/Store.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/SalesJson.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "sales/windcaveDataStore.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QtTest>

using namespace objectstore;
using namespace sales_samples;

namespace {

Json promotionView(const CustomerPromotions &p)
{
    Json j;
    j["id"] = p.id;
    j["rule_set"] = p.rule_set;
    j["rule_count"] = p.rule_count;
    j["result_count"] = p.result_count;
    j["result_set"] = p.result_set;
    j["enabled"] = p.enabled;
    j["is_delete"] = p.is_delete;
    j["name"] = p.name;
    j["expirydate_ms"] = p.expirydate ? Json(p.expirydate->epochMs()) : Json(nullptr);
    return j;
}

Json customerView(const CustomerObject &c)
{
    Json j = c.toJson();
    j["customer_wallet_points"] = c.customerWalletPoints;
    return j;
}

// Reads the map as its kind and gives back what the record holds, in the
// record's written form (plus the few fields that form leaves out).
Json readAs(const QString &kind, const Json &in)
{
    if (kind == "ticket") return TicketsObject::fromJson(in).toJson();
    if (kind == "order") return OrderObject::fromJson(in).toJson();
    if (kind == "modifier") return OrderModifierObject::fromJson(in).toJson();
    if (kind == "payment") return PaymentRecordObject::fromJson(in).toJson();
    if (kind == "split") return PaymentSplitModel::fromJson(in).toJson();
    if (kind == "paymentType") return PaymentTypeObject::fromJson(in).toJson();
    if (kind == "voidReason") return VoidReasonObject::fromJson(in).toJson();
    if (kind == "customer") return customerView(CustomerObject::fromJson(in));
    if (kind == "promotion") return promotionView(CustomerPromotions::fromJson(in));
    if (kind == "membership") return MembershipModel::fromJson(in).toJson();
    if (kind == "wallet") return WalletPoint::fromJson(in).toJson();
    if (kind == "booking") {
        const TableBookingObject b = TableBookingObject::fromJson(in);
        Json j = b.toJson();
        j["is_sync"] = b.isSync;
        return j;
    }
    if (kind == "drawer") return DrawerObject::fromJson(in).toJson();
    qFatal("unknown kind");
}

qint64 localMs(const char *iso) { return QDateTime::fromString(iso, Qt::ISODate).toMSecsSinceEpoch(); }

}  // namespace

class TestSalesRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        IdSource::reset();
    }
    void cleanup()
    {
        Clock::reset();
        env.reset();
    }

    void fromJsonCases_data();
    void fromJsonCases();
    void roundTrips_data();
    void roundTrips();
    void fallbacksFromTheTerminal();
    void writtenKeyOrder_data();
    void writtenKeyOrder();
    void copies();
    void isNotPrintedSync_data();
    void isNotPrintedSync();
    void cashInOutNeedsPrefixAndName_data();
    void cashInOutNeedsPrefixAndName();
    void keysMadeHereNeverCollide();
    void membershipListSkipsTiersWithoutId();
    void windcaveForms();
    void customerPromotionRules();
};

void TestSalesRecords::fromJsonCases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("patch");   // keys set on the base map; "<absent>" removes one
    QTest::addColumn<QString>("expect");  // "fail", or keys the read record must hold

    const auto row = [](const char *name, const char *kind, const char *patch, const char *expect) {
        QTest::newRow(name) << QString(kind) << QString(patch) << QString(expect);
    };
    // Tickets.
    row("ticket id 57 becomes 0", "ticket", R"({"id":57})", R"({"id":0})");
    row("ticket edited_terminal null is 1", "ticket", R"({"edited_terminal":null})", R"({"edited_terminal":1})");
    row("ticket short_id missing is empty", "ticket", R"({"short_id":"<absent>"})", R"({"short_id":""})");
    row("ticket delivery_time missing is 0", "ticket", R"({"delivery_time":"<absent>"})", R"({"delivery_time":0})");
    row("ticket uber and training missing false", "ticket", R"({"uber_order":"<absent>","trainingMode":"<absent>"})", R"({"uber_order":false,"trainingMode":false})");
    row("ticket co_ref-note fallback", "ticket", R"({"co_ref_note":"<absent>","co_ref-note":"no onions"})", R"({"co_ref_note":"no onions"})");
    row("ticket no note at all", "ticket", R"({"co_ref_note":"<absent>"})", R"({"co_ref_note":null})");
    row("ticket kds mark 1", "ticket", R"({"marked_as_complete_by_kds":1})", R"({"marked_as_complete_by_kds":true})");
    row("ticket kds mark 2", "ticket", R"({"marked_as_complete_by_kds":2})", R"({"marked_as_complete_by_kds":false})");
    row("ticket kds mark true", "ticket", R"({"marked_as_complete_by_kds":true})", R"({"marked_as_complete_by_kds":true})");
    row("ticket kds mark text", "ticket", R"({"marked_as_complete_by_kds":"1"})", R"({"marked_as_complete_by_kds":false})");
    row("ticket kds list of two", "ticket", R"({"readKds":"4,5"})", R"({"readKds":"4,5"})");
    row("ticket kds list empty text", "ticket", R"({"writeKds":""})", R"({"writeKds":""})");
    row("ticket kds list missing", "ticket", R"({"markOrder":"<absent>"})", R"({"markOrder":""})");
    row("ticket kds list number", "ticket", R"({"readKds":12})", R"({"readKds":"12"})");
    row("ticket kds empty pieces dropped", "ticket", R"({"readKds":",4,,5,"})", R"({"readKds":"4,5"})");
    row("ticket tag_id number", "ticket", R"({"tag_id":3})", R"({"tag_id":"3"})");
    row("ticket surcharge integer", "ticket", R"({"surcharge":5})", R"({"surcharge":5.0})");
    row("ticket surcharge missing", "ticket", R"({"surcharge":"<absent>"})", "fail");
    row("ticket surcharge text", "ticket", R"({"surcharge":"5"})", "fail");
    row("ticket terminal_id real", "ticket", R"({"terminal_id":3.0})", "fail");
    row("ticket ticket_type null", "ticket", R"({"ticket_type":null})", "fail");
    row("ticket guest text", "ticket", R"({"guest":"2"})", "fail");
    row("ticket uber text", "ticket", R"({"uber_order":"yes"})", "fail");
    // Order lines.
    row("order id 57 becomes 0", "order", R"({"id":57})", R"({"id":0})");
    row("order note_price missing is 0", "order", R"({"note_price":"<absent>"})", R"({"note_price":0.0})");
    row("order is_sync missing is 1", "order", R"({"is_sync":"<absent>"})", R"({"is_sync":1})");
    row("order is_sync 0", "order", R"({"is_sync":0})", R"({"is_sync":0})");
    row("order comboBatch first", "order", R"({"comboBatch":"A","comboBatchId":"B"})", R"({"comboBatchId":"A"})");
    row("order comboBatch null", "order", R"({"comboBatch":null,"comboBatchId":"B"})", R"({"comboBatchId":"B"})");
    row("order wallet type 2", "order", R"({"type_of_wallet_discount":2})", R"({"type_of_wallet_discount":2})");
    row("order wallet type text", "order", R"({"type_of_wallet_discount":"2"})", R"({"type_of_wallet_discount":2})");
    row("order wallet type not integer text", "order", R"({"type_of_wallet_discount":"x2"})", R"({"type_of_wallet_discount":null})");
    row("order wallet type text with a final newline", "order", R"({"type_of_wallet_discount":"2\n"})", R"({"type_of_wallet_discount":null})");
    row("order wallet type real", "order", R"({"type_of_wallet_discount":2.5})", "fail");
    row("order wallet points missing", "order", R"({"wallet_point_consumed":"<absent>"})", R"({"wallet_point_consumed":0})");
    row("order user_id text", "order", R"({"user_id":"5"})", "fail");
    row("order user_id real", "order", R"({"user_id":5.0})", "fail");
    row("order product_count integer", "order", R"({"product_count":2})", R"({"product_count":2.0})");
    row("order kds mark 1", "order", R"({"marked_as_complete_by_kds":1})", "fail");
    row("order kds mark null", "order", R"({"marked_as_complete_by_kds":null})", R"({"marked_as_complete_by_kds":null})");
    row("order rate missing", "order", R"({"rate_of_discount":"<absent>"})", R"({"rate_of_discount":0.0})");
    row("order trans_id missing", "order", R"({"trans_id":"<absent>"})", "fail");
    // Order modifiers.
    row("modifier is_sync missing", "modifier", R"({"is_sync":"<absent>"})", R"({"is_sync":1})");
    row("modifier trainingMode null", "modifier", R"({"trainingMode":null})", R"({"trainingMode":false})");
    row("modifier price integer", "modifier", R"({"price":3})", R"({"price":3.0})");
    row("modifier price missing", "modifier", R"({"price":"<absent>"})", "fail");
    row("modifier modifier_id null", "modifier", R"({"modifier_id":null})", "fail");
    row("modifier id missing", "modifier", R"({"id":"<absent>"})", "fail");
    // Payment records.
    row("payment cash_out missing", "payment", R"({"cash_out":"<absent>"})", R"({"cash_out":0.0})");
    row("payment cash_out 5", "payment", R"({"cash_out":5})", R"({"cash_out":5.0})");
    row("payment amount 12", "payment", R"({"amount":12})", R"({"amount":12.0})");
    row("payment reason missing", "payment", R"({"reason":"<absent>"})", R"({"reason":""})");
    row("payment staff missing", "payment", R"({"staff_id":"<absent>","is_sync":"<absent>"})", R"({"staff_id":null,"is_sync":1})");
    row("payment credit missing", "payment", R"({"credit":"<absent>"})", "fail");
    row("payment refund missing", "payment", R"({"refund":"<absent>"})", "fail");
    row("payment name null", "payment", R"({"name":null})", "fail");
    // Split parts.
    row("split paid missing", "split", R"({"paid":"<absent>"})", R"({"paid":false})");
    row("split paid null", "split", R"({"paid":null})", R"({"paid":false})");
    row("split selected missing", "split", R"({"selected":"<absent>"})", "fail");
    row("split total integer", "split", R"({"total_value":10,"selected":true})", R"({"total_value":10.0,"selected":true})");
    // Tender types and void reasons.
    row("tender is_pos missing", "paymentType", R"({"is_pos":"<absent>"})", R"({"is_pos":1})");
    row("tender is_pos null", "paymentType", R"({"is_pos":null})", R"({"is_pos":1})");
    row("tender is_pos 0", "paymentType", R"({"is_pos":0})", R"({"is_pos":0})");
    row("tender keeps its id", "paymentType", R"({"id":44})", R"({"id":44})");
    row("tender color missing", "paymentType", R"({"color":"<absent>"})", "fail");
    row("void reason keeps its id", "voidReason", R"({"id":9})", R"({"id":9})");
    row("void reason created_at null", "voidReason", R"({"created_at":null})", "fail");
    // Customers.
    row("customer is_sync missing", "customer", R"({"is_sync":"<absent>"})", R"({"is_sync":1})");
    row("customer credit integer", "customer", R"({"credit":5})", R"({"credit":5.0})");
    row("customer credit null", "customer", R"({"credit":null})", "fail");
    row("customer loyality null", "customer", R"({"loyality":null})", R"({"loyality":null})");
    row("customer loyality missing", "customer", R"({"loyality":"<absent>"})", R"({"loyality":null})");
    row("customer creatAt", "customer", R"({"creatAt":1700000000000})", R"({"creatAt":1700000000000})");
    row("customer wallet points", "customer", R"({"customer_wallet_points":40})", R"({"customer_wallet_points":40})");
    row("customer tel number", "customer", R"({"tel":5551234})", "fail");
    // Customer promotions.
    row("promotion enabled 1", "promotion", R"({"enabled":1,"is_delete":1.0})", R"({"enabled":true,"is_delete":true})");
    row("promotion enabled true", "promotion", R"({"enabled":true})", R"({"enabled":false})");
    row("promotion enabled text", "promotion", R"({"enabled":"1","is_delete":0})", R"({"enabled":false,"is_delete":false})");
    row("promotion missing flags", "promotion", "{}", R"({"enabled":false,"is_delete":false,"expirydate_ms":null})");
    row("promotion expiry date", "promotion", R"({"expirydate":"2024-03-01"})", "");
    row("promotion expiry unparsable", "promotion", R"({"expirydate":"soon"})", "fail");
    row("promotion id missing", "promotion", R"({"id":"<absent>"})", "fail");
    row("promotion rule_count text", "promotion", R"({"rule_count":"3"})", "fail");
    // Membership tiers and wallet points.
    row("tier id missing is 0", "membership", R"({"id":"<absent>"})", R"({"id":0})");
    row("tier discount_meta null", "membership", R"({"discount_meta":null})", R"({"is_delete":null})");
    row("tier discount_meta text", "membership", R"({"discount_meta":"x"})", "fail");
    row("tier restaurant_id text", "membership", R"({"restaurant_id":"1"})", "fail");
    row("wallet id missing", "wallet", R"({"id":"<absent>"})", "fail");
    row("wallet ratio real", "wallet", R"({"ratio_points":1.0})", "fail");
    // Table bookings.
    row("booking given window kept", "booking", R"({"reservation_from":100,"reservation_upto":200})", R"({"reservation_from":100,"reservation_upto":200})");
    row("booking is_sync ignored", "booking", R"({"is_sync":1})", R"({"is_sync":0})");
    row("booking person_count text", "booking", R"({"person_count":"2"})", "fail");
    row("booking id text", "booking", R"({"id":"11"})", "fail");
    row("booking time without seconds", "booking", R"({"reservation_from":null,"reservation_time":"18:30"})", "fail");
    row("booking no date to fill in", "booking", R"({"reservation_upto":null,"reservation_date":null})", "fail");
    // Drawer log.
    row("drawer staff null", "drawer", R"({"staff_id":null})", R"({"staff_id":0})");
    row("drawer is_sync missing", "drawer", R"({"is_sync":"<absent>"})", R"({"is_sync":1})");
    row("drawer is_sync 0", "drawer", R"({"is_sync":0})", R"({"is_sync":0})");
    row("drawer time missing", "drawer", R"({"time":"<absent>"})", "fail");
    row("drawer terminal text", "drawer", R"({"terminal_id":"3"})", "fail");
}

void TestSalesRecords::fromJsonCases()
{
    QFETCH(QString, kind);
    QFETCH(QString, patch);
    QFETCH(QString, expect);

    Json in = baseJson(kind);
    const Json patchJson = Json::parse(patch.toStdString());
    for (const auto &[key, value] : patchJson.items()) {
        if (value == "<absent>") in.erase(key);
        else in[key] = value;
    }
    if (expect == "fail") {
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, readAs(kind, in));
        return;
    }
    const Json out = readAs(kind, in);
    if (expect.isEmpty()) {
        // The expiry: a date without a time is local midnight of that day.
        QCOMPARE(out["expirydate_ms"].get<qint64>(), localMs("2024-03-01T00:00:00"));
        return;
    }
    const Json expectJson = Json::parse(expect.toStdString());
    for (const auto &[key, value] : expectJson.items()) {
        QVERIFY2(out.contains(key), key.c_str());
        QVERIFY2(out[key] == value && out[key].is_number_float() == value.is_number_float(),
                 qPrintable(QString("%1: %2, expected %3").arg(key.c_str(), out[key].dump().c_str(), value.dump().c_str())));
    }
}

void TestSalesRecords::roundTrips_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"ticket", "order", "modifier", "payment", "split", "paymentType", "voidReason",
                             "customer", "membership", "wallet", "booking", "drawer"})
        QTest::newRow(kind) << QString(kind);
}

void TestSalesRecords::roundTrips()
{
    QFETCH(QString, kind);
    // A record with every field set, written and read back: what a terminal
    // sends is what the next one reads, apart from the local object id.
    Json full;
    if (kind == "ticket") {
        TicketsObject t;
        fillAll(t);
        t.readKds = {"4", "5"};
        t.writeKds = {};
        full = t.toJson();
        const TicketsObject back = TicketsObject::fromJson(full);
        QCOMPARE(back.writeKds, QStringList());  // empty stays empty
        QCOMPARE(back.readKds, (QStringList{"4", "5"}));
    } else if (kind == "order") {
        OrderObject o;
        fillAll(o);
        full = o.toJson();
    } else if (kind == "modifier") {
        OrderModifierObject m;
        fillAll(m);
        full = m.toJson();
    } else if (kind == "payment") {
        PaymentRecordObject p;
        fillAll(p);
        full = p.toJson();
    } else if (kind == "split") {
        PaymentSplitModel p;
        fillAll(p);
        p.selected = true;
        full = p.toJson();
    } else if (kind == "paymentType") {
        PaymentTypeObject p;
        fillAll(p);
        p.id = 8;
        full = p.toJson();
    } else if (kind == "voidReason") {
        VoidReasonObject v;
        fillAll(v);
        v.id = 3;
        full = v.toJson();
    } else if (kind == "customer") {
        CustomerObject c;
        fillAll(c);
        c.selected = false;
        c.customerWalletPoints.reset();  // read but never written
        full = c.toJson();
    } else if (kind == "membership") {
        MembershipModel m;
        fillAll(m);
        m.id = 6;
        DiscountMeta meta;
        meta.products = "1,2";
        meta.max_discount_value_cart = "10";
        m.setDiscountMeta(meta);
        full = m.toJson();
        QVERIFY(full["discount_meta"].is_object());
        QCOMPARE(MembershipModel::fromJson(full).discountMeta(), std::optional<DiscountMeta>(meta));
    } else if (kind == "wallet") {
        WalletPoint w;
        fillAll(w);
        w.id = 7;
        full = w.toJson();
        QCOMPARE(full.size(), std::size_t(9));
    } else if (kind == "booking") {
        TableBookingObject b;
        fillAll(b);
        b.id = 11;
        full = b.toJson();
        QCOMPARE(full.size(), std::size_t(19));
    } else {
        DrawerObject d;
        fillAll(d);
        d.date = 99;
        full = d.toJson();
        QCOMPARE(full.size(), std::size_t(9));
    }
    Json again = readAs(kind, full);
    if (kind == "booking")
        again.erase("is_sync");
    if (kind == "customer")
        again.erase("customer_wallet_points");
    // Received records are stored as new rows or by their business key.
    if (QSet<QString>{"ticket", "order", "modifier", "payment", "split", "customer"}.contains(kind))
        full["id"] = 0;
    QCOMPARE(QString::fromStdString(again.dump()), QString::fromStdString(full.dump()));
}

void TestSalesRecords::fallbacksFromTheTerminal()
{
    Json line = baseJson("order");
    line.erase("edited_terminal");
    line.erase("batch");
    runTask(Pref::setPref("TERMINAL_ID", "12"));
    QCOMPARE(OrderObject::fromJson(line).editedTerminal, qint64(12));
    runTask(Pref::setPref("TERMINAL_ID", "till"));
    QCOMPARE(OrderObject::fromJson(line).editedTerminal, qint64(1));
    runTask(Pref::removePref("TERMINAL_ID"));
    QCOMPARE(OrderObject::fromJson(line).editedTerminal, qint64(0));

    // The submission mark of a line that came without one: local date-time text.
    const QDateTime at(QDate(2024, 5, 1), QTime(13, 45, 7, 123), Qt::LocalTime);
    Clock::setSource([&] { return at.toMSecsSinceEpoch() * 1000 + 456; });
    QCOMPARE(OrderObject::fromJson(line).batch, QString("2024-05-01 13:45:07.123456"));
    Clock::setSource([&] { return at.toMSecsSinceEpoch() * 1000; });
    QCOMPARE(OrderObject::fromJson(line).batch, QString("2024-05-01 13:45:07.123"));
    // Read back as the moment it names, beside the microseconds a submission writes.
    QCOMPARE(SalesJson::submissionMarkUs("2024-05-01 13:45:07.123456"), std::optional<qint64>(at.toMSecsSinceEpoch() * 1000 + 456));
    QCOMPARE(SalesJson::submissionMarkUs("2024-05-01 13:45:07.123"), std::optional<qint64>(at.toMSecsSinceEpoch() * 1000));
    QCOMPARE(SalesJson::submissionMarkUs(" 1700000000000000"), std::optional<qint64>(1'700'000'000'000'000));
    for (const char *other : {"", "2024-05-01", "2024-05-01 13:45:07.1234", "soon"}) QVERIFY2(!SalesJson::submissionMarkUs(other), other);

    Clock::setFixedMs(1'700'000'000'000);
    Json modifier = baseJson("modifier");
    modifier.erase("createAt");
    QCOMPARE(OrderModifierObject::fromJson(modifier).createAt, qint64(1'700'000'000'000));
    Json drawer = baseJson("drawer");
    drawer.erase("drawer_id");
    QCOMPARE(DrawerObject::fromJson(drawer).drawerId, QString("1700000000000"));

    // A booking without its window: the date and time texts, local time.
    Json booking = baseJson("booking");
    booking.erase("reservation_from");
    booking.erase("reservation_upto");
    TableBookingObject b = TableBookingObject::fromJson(booking);
    QCOMPARE(b.reservationFrom, std::optional<qint64>(localMs("2024-05-01T18:30:00")));
    QCOMPARE(b.reservationUpto, std::optional<qint64>(localMs("2024-05-01T18:45:00")));
    // A given start does not move the filled-in end.
    booking["reservation_from"] = 5;
    booking["reservation_time"] = "18:30:00.000";
    b = TableBookingObject::fromJson(booking);
    QCOMPARE(b.reservationFrom, std::optional<qint64>(5));
    QCOMPARE(b.reservationUpto, std::optional<qint64>(localMs("2024-05-01T18:45:00")));
}

void TestSalesRecords::writtenKeyOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::newRow("ticket") << "ticket"
                            << "id ticket_id table_id guest user_id terminal_id customer_id tag_id ticket_type "
                               "ticket_status surcharge discount gratuity subtotal paid short_id create_by is_sync "
                               "created_at updated_at create_at pay_at pay_by update_at trans_id edited_terminal "
                               "discount_reason void_reason co_ref_note delivery_time deliver_type order_state "
                               "payment_type agreed_delivery_time kiosk_buffer_time pager_no uber_order "
                               "marked_as_complete_by_kds readKds writeKds markOrder trainingMode locked_by "
                               "paid_from_customer_account";
    QTest::newRow("order") << "order"
                           << "id order_id ticket_id user_id product_id tag_id product_count terminal_id "
                              "rate_of_discount temp_rate modifier void_item void_reason kitchen_note note_price "
                              "create_by created_at updated_at kot_print refund refund_reason size_id size paidcount "
                              "stock_update stock_reflection update_at status batch_id trans_id customerPromoId "
                              "customerid edited_terminal batch order_prepared is_sync promo_id combo_id comboBatchId "
                              "marked_as_complete_by_kds trainingMode discount_reason type_of_wallet_discount "
                              "wallet_point_consumed";
    QTest::newRow("modifier") << "modifier"
                              << "id ordermodifier_id order_id product_id modifier_id modifier_count user_id price "
                                 "modifier created_at updated_at is_sync trainingMode createAt";
    QTest::newRow("payment") << "payment"
                             << "id record_id name amount ticket_id terminal_id user_id date created_at updated_at "
                                "customer_id credit refund is_sync staff_id reason trainingMode cash_out";
    QTest::newRow("split") << "split" << "id total_value splitted_value split_count paid ticket_id selected";
    QTest::newRow("tender") << "paymentType" << "id user_id name color is_delete created_at updated_at is_pos";
    QTest::newRow("void reason") << "voidReason" << "id user_id name is_delete created_at updated_at";
    QTest::newRow("customer") << "customer"
                              << "id customer_id customer_code user_id terminal_id tel name addressLine1 addressLine2 "
                                 "zipCode email is_delete created_at updated_at credit loyality is_sync "
                                 "customerPromotion cussstomerMapp creatAt membership_type";
    QTest::newRow("tier") << "membership" << "id name desc restaurant_id is_delete created_at updated_at";
    QTest::newRow("drawer") << "drawer" << "id drawer_id terminal_id time user_id created_at updated_at staff_id is_sync";
}

void TestSalesRecords::writtenKeyOrder()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QStringList written;
    const Json base = baseJson(kind);
    for (const auto &[key, value] : base.items()) written << QString::fromStdString(key);
    QCOMPARE(written, keys.split(' '));

    if (kind == "ticket") {
        TicketsObject t = TicketsObject::fromJson(baseJson("ticket"));
        t.orders.append(OrderModel{});
        t.customerName = "Ann";
        const Json n = t.toJsonN();
        QStringList nKeys;
        for (const auto &[key, value] : n.items()) nKeys << QString::fromStdString(key);
        QStringList expected = keys.split(' ').mid(0, 38);
        expected << "orders" << "readKds" << "writeKds" << "markOrder" << "customer_name" << "locked_by"
                 << "paid_from_customer_account";
        QCOMPARE(nKeys, expected);
        QCOMPARE(n["orders"].size(), std::size_t(1));
        QCOMPARE(n["readKds"], Json::array({"4", "5"}));
        QCOMPARE(n["customer_name"], Json("Ann"));
    }
}

void TestSalesRecords::copies()
{
    TicketsObject t = TicketsObject::fromJson(baseJson("ticket"));
    t.id = 42;
    t.voidReason = "late";
    t.orders.append(OrderModel{});
    t.customerName = "Ann";
    const TicketsObject paid = t.copyWith({.ticketStatus = "PAID", .voidReason = std::nullopt});
    QCOMPARE(paid.ticketStatus, std::optional<QString>("PAID"));
    QCOMPARE(paid.voidReason, std::optional<QString>("late"));  // no argument clears a field
    QVERIFY(paid.orders.isEmpty());
    QCOMPARE(paid.customerName, std::optional<QString>());
    TicketsObject same = paid;
    same.ticketStatus = t.ticketStatus;
    QCOMPARE(QString::fromStdString(same.toJson().dump()), QString::fromStdString(t.toJson().dump()));

    OrderObject o = OrderObject::fromJson(baseJson("order"));
    o.id = 5;
    o.voidReason = "x";
    OrderObject c = o.copyWith(0, {.voidReason = std::nullopt});
    QCOMPARE(c.voidReason, std::optional<QString>("x"));
    c = o.copyWith(0, {.ticketId = "T2", .voidReason = ""});
    QCOMPARE(c.voidReason, std::optional<QString>(""));
    QCOMPARE(c.ticketId, QString("T2"));
    QCOMPARE(c.id, qint64(5));
    QCOMPARE(c.orderId, o.orderId);
    QCOMPARE(c.isSync, qint64(0));

    OrderModifierObject m = OrderModifierObject::fromJson(baseJson("modifier"));
    m.id = 3;
    const OrderModifierObject priced = m.copyWith({.price = 1.25});
    QCOMPARE(priced.price, 1.25);
    QCOMPARE(priced.id, qint64(3));
    QCOMPARE(priced.createAt, m.createAt);

    CustomerObject cu = CustomerObject::fromJson(baseJson("customer"));
    cu.id = 9;
    cu.selected = true;
    const CustomerObject fresh = cu.copyWith({.id = 0, .name = std::nullopt});
    QCOMPARE(fresh.id, qint64(0));
    QCOMPARE(fresh.name, cu.name);
    QVERIFY(!fresh.selected);
}

void TestSalesRecords::isNotPrintedSync_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<QList<int>>("kotPrints");  // the ticket's stored lines
    QTest::addColumn<bool>("voided");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("reads");
    QTest::newRow("exactly 120000 ms") << qint64(120000) << QList<int>{0} << false << false << 0;
    QTest::newRow("120001 ms, unprinted") << qint64(120001) << QList<int>{0} << false << true << 1;
    QTest::newRow("all printed") << qint64(500000) << QList<int>{1, 1} << false << false << 1;
    QTest::newRow("only a voided unprinted") << qint64(500000) << QList<int>{0} << true << true << 1;
    QTest::newRow("no lines") << qint64(500000) << QList<int>{} << false << false << 1;
}

void TestSalesRecords::isNotPrintedSync()
{
    QFETCH(qint64, age);
    QFETCH(QList<int>, kotPrints);
    QFETCH(bool, voided);
    QFETCH(bool, expected);
    QFETCH(int, reads);
    FakeSalesReadModel store;
    for (int kot : kotPrints) {
        OrderObject line;
        line.ticketId = "T1";
        line.kotPrint = kot;
        line.voidItem = voided ? 1 : 0;
        store.orders << line;
    }
    OrderObject other;
    other.ticketId = "T2";
    store.orders << other;  // another ticket's unprinted line counts for nothing
    TicketsObject t;
    t.ticketId = "T1";
    t.createAt = 1'000'000;
    Clock::setFixedMs(t.createAt + age);
    QCOMPARE(t.isNotPrintedSync(&store), expected);
    QCOMPARE(store.reads, reads);
}

void TestSalesRecords::cashInOutNeedsPrefixAndName_data()
{
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cashInOut");
    QTest::newRow("cash in") << "32341217000000001234" << "CashInRecord" << true;
    QTest::newRow("tender of terminal 3234") << "32341700000000000" << "Cash" << false;
    QTest::newRow("other prefix") << "1217000000001234" << "CashInRecord" << false;
}

void TestSalesRecords::cashInOutNeedsPrefixAndName()
{
    QFETCH(QString, recordId);
    QFETCH(QString, name);
    QFETCH(bool, cashInOut);
    PaymentRecordObject p;
    p.recordId = recordId;
    p.name = name;
    QCOMPARE(p.isCashInOut(), cashInOut);
}

void TestSalesRecords::keysMadeHereNeverCollide()
{
    Clock::setFixedMs(1'700'000'000'000);  // the clock stands still
    QSet<QString> drawerKeys;
    for (int i = 0; i < 50; ++i) {
        const DrawerObject d = DrawerObject::makeOpening(3, 1, 2);
        QCOMPARE(d.drawerId, "3" + QString::number(d.time));
        drawerKeys.insert(d.drawerId);
    }
    QCOMPARE(drawerKeys.size(), 50);
    QSet<QString> millis;
    for (int i = 0; i < 50; ++i) {
        const QString key = PaymentRecordObject::makeRecordId(12);
        QVERIFY(key.startsWith("12"));
        millis.insert(key.mid(2, 13));  // the millisecond part: never the same twice
        QVERIFY(PaymentRecordObject::makeCashInOutRecordId(12).startsWith("323412"));
    }
    QCOMPARE(millis.size(), 50);
}

void TestSalesRecords::membershipListSkipsTiersWithoutId()
{
    Json gold = baseJson("membership");
    Json noId = gold;
    noId.erase("id");
    QTest::ignoreMessage(QtWarningMsg, "membership tier 1 has no id: skipped");
    const QList<MembershipModel> tiers = MembershipModel::listFromJson(Json::array({gold, noId}));
    QCOMPARE(tiers.size(), 1);
    QCOMPARE(tiers[0].id, qint64(6));
    Json bad = gold;
    bad["name"] = 5;
    QVERIFY_THROWS_EXCEPTION(JsonConversionError, MembershipModel::listFromJson(Json::array({gold, bad})));
}

void TestSalesRecords::windcaveForms()
{
    windcaveDataStore a;
    a.id = 1;
    a.type = "SALE";
    QCOMPARE(a.toMap().size(), std::size_t(7));
    QVERIFY(!a.toMap().contains("responseCode"));
    QVERIFY(!a.toJson().contains("responseCode"));
    QCOMPARE(a.toString(), QString("windcaveDataStore(id: 1, type: SALE, data: , value: , time: , responseCode: null, "
                                   "ticketId: , transactionId: )"));
    windcaveDataStore b = a;
    QVERIFY(a == b);
    QCOMPARE(qHash(a), qHash(b));
    b.responseCode = "";
    QVERIFY(a != b);
    b = a;
    b.id = 2;
    QVERIFY(a != b);
    b.responseCode = "00";
    b.id = 1;
    QCOMPARE(b.toMap().size(), std::size_t(8));
}

void TestSalesRecords::customerPromotionRules()
{
    CustomerPromotions p = CustomerPromotions::fromJson(Json{{"id", 1}, {"rule_set", "12,40"}, {"enabled", 1},
                                                             {"is_delete", 0}, {"expirydate", "2000-01-01"}});
    QVERIFY(p.isLive());  // an expiry in the past plays no part
    QVERIFY(p.countsProduct(12) && p.countsProduct(40) && !p.countsProduct(4));
    p.rule_set = "12, 40";
    QVERIFY(p.countsProduct(12) && !p.countsProduct(40));
    p.enabled.reset();
    QVERIFY(!p.isLive());
    QCOMPARE(p.toJson(), Json::object());
}

QTEST_GUILESS_MAIN(TestSalesRecords)
#include "tst_sales_records.moc"
