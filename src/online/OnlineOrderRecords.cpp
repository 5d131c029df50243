#include "online/OnlineOrderRecords.h"

#include "platform/Clock.h"

#include <QRegularExpression>
#include <string>

namespace online {
namespace {

template <class R>
std::vector<R> recordList(const JsonReader &r, const char *key, bool required)
{
    const Json *list = r.get(key);
    if (!list) {
        if (required) throw JsonConversionError(key, "required but missing or null");
        return {};
    }
    if (!list->is_array()) throw JsonConversionError(key, "a list expected");
    std::vector<R> out;
    out.reserve(list->size());
    for (const Json &element : *list) out.push_back(R::fromJson(element));
    return out;
}

template <class R>
Json listJson(const std::vector<R> &rows)
{
    Json out = Json::array();
    for (const R &row : rows) out.push_back(row.toJson());
    return out;
}

// Texts kept from "any" values: the four letters "null" stand for no value.
Json heldText(const QString &text) { return text == QLatin1String("null") ? Json(nullptr) : Json(text.toStdString()); }
QString anyText(const JsonReader &r, const char *key) { return r.optAnyText(key).value_or(QStringLiteral("null")); }

Json orNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }
Json orNull(const std::optional<qint64> &v) { return v ? Json(*v) : Json(nullptr); }
Json orNull(const std::optional<bool> &v) { return v ? Json(*v) : Json(nullptr); }

qint64 productId(const JsonReader &r)
{
    const Json *v = r.get("product_id");
    if (!v) throw JsonConversionError("product_id", "required but missing or null");
    if (!v->is_string()) return jsonToInt(*v, "product_id");
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const QString text = QString::fromStdString(v->get<std::string>());
    if (!digits.match(text).hasMatch()) throw JsonConversionError("product_id", "not a decimal integer");
    return text.toLongLong();
}

std::optional<double> walletAmount(const JsonReader &r)
{
    const Json *v = r.get("wallet_amount");
    if (!v) return std::nullopt;
    if (!v->is_string()) return jsonToReal(*v, "wallet_amount");
    bool ok = false;
    const double amount = QString::fromStdString(v->get<std::string>()).trimmed().toDouble(&ok);
    if (!ok) throw JsonConversionError("wallet_amount", "not a number");
    return amount;
}

}  // namespace

Size Size::fromJson(const Json &json)
{
    const JsonReader r(json);
    Size out;
    out.id = r.reqInt("id");
    out.size_name = r.reqText("size_name");
    out.size_amount = r.reqReal("size_amount");
    out.user_id = r.reqInt("user_id");
    return out;
}

Json Size::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["size_name"] = size_name.toStdString();
    j["size_amount"] = jsonReal(size_amount);
    j["user_id"] = user_id;
    return j;
}

Modifier Modifier::fromJson(const Json &json)
{
    const JsonReader r(json);
    Modifier out;
    out.count = r.reqInt("count");
    out.price = r.reqReal("price");
    out.addOnId = r.reqInt("addOnId");
    out.groupId = r.reqInt("groupId");
    out.addOnName = r.reqText("addOnName");
    return out;
}

Json Modifier::toJson() const
{
    Json j = Json::object();
    j["count"] = count;
    j["price"] = jsonReal(price);
    j["addOnId"] = addOnId;
    j["groupId"] = groupId;
    j["addOnName"] = addOnName.toStdString();
    return j;
}

OrderDataDatum OrderDataDatum::fromJson(const Json &json)
{
    const JsonReader r(json);
    OrderDataDatum out;
    out.count = r.reqReal("count");
    out.discount = r.has("discount") ? r.reqReal("discount") : r.realOr("dicount", 0.0);
    if (const std::optional<QString> price = r.optAnyText("price")) {
        bool ok = false;
        const double value = price->trimmed().toDouble(&ok);
        out.price = ok ? value : 0.0;
    }
    out.modifiers = recordList<Modifier>(r, "modifiers", false);
    out.product_id = productId(r);
    out.kitchen_note = r.reqText("kitchen_note");
    out.sizeenabled = r.optBool("sizeenabled");
    out.coupon_id = r.optInt("coupon_id");
    out.is_coupon_applied = r.optBool("is_coupon_applied");
    out.orderId = r.optText("orderId");
    out.combo_id = anyText(r, "combo_id");
    out.comboBatch = anyText(r, "comboBatch");
    out.extra_price = r.realOr("extra_price", 0.0);
    out.size = recordList<Size>(r, "size", false);
    return out;
}

Json OrderDataDatum::toJson() const
{
    Json j = Json::object();
    j["count"] = jsonReal(count);
    j["discount"] = jsonReal(discount);
    j["price"] = jsonReal(price);
    j["modifiers"] = listJson(modifiers);
    j["product_id"] = product_id;
    j["kitchen_note"] = kitchen_note.toStdString();
    j["combo_id"] = heldText(combo_id);
    j["comboBatch"] = heldText(comboBatch);
    j["extra_price"] = jsonReal(extra_price);
    j["orderId"] = orNull(orderId);
    j["coupon_id"] = orNull(coupon_id);
    j["is_coupon_applied"] = orNull(is_coupon_applied);
    return j;
}

OrderData OrderData::fromJson(const Json &json)
{
    const JsonReader r(json);
    OrderData out;
    out.data = recordList<OrderDataDatum>(r, "data", true);
    out.notes = r.textOr("notes", QString());
    out.discount = r.realOr("discount", 0.0);
    out.subtotal = anyText(r, "subtotal");
    out.browserId = r.reqText("browserId");
    out.order_type = r.textOr("order_type", QStringLiteral("dinein"));
    out.terminal_id = r.optInt("terminal_id");
    out.table_id = r.optInt("table_id");
    out.guest_count = r.intOr("guest_count", 1);
    out.is_tableside = r.boolOr("is_tableside", false);
    out.deliver_time = r.optDate("deliver_time").value_or(DateValue::fromEpochMs(Clock::nowMs()));
    out.payment_type = r.reqText("payment_type");
    out.delivery_driving_time = r.optText("delivery_driving_time");
    out.customer_name = r.optText("customer_name");
    out.server_secret = r.reqText("server_secret");
    out.customer_email = r.optText("customer_email");
    out.customer_phone = r.optText("customer_phone");
    out.restaurant_key = r.optText("restaurant_key");
    out.online_order_id = r.reqText("online_order_id");
    out.customer_address = r.optText("customer_address");
    out.customer_zipcode = r.optText("customer_zipcode");
    out.payment_status = r.reqText("payment_status");
    out.delivery_type = r.textOr("delivery_type", QStringLiteral("ASAP"));
    out.total = anyText(r, "total");
    out.surcharge = r.reqText("surcharge");
    out.uber_order = r.boolOr("uber_order", false);
    out.wallet_point_used = r.boolOr("wallet_point_used", false);
    out.wallet_order_type = r.optText("wallet_order_type");
    out.wallet_amount = walletAmount(r);
    (void)r.optText("customer_id");  // checked for its kind only
    if (const Json *points = r.get("wallet_points")) out.wallet_points = *points;
    return out;
}

Json OrderData::toJson() const
{
    Json j = Json::object();
    j["data"] = listJson(data);
    j["notes"] = notes.toStdString();
    j["discount"] = jsonReal(discount);
    j["subtotal"] = heldText(subtotal);
    j["browserId"] = browserId.toStdString();
    j["table_id"] = orNull(table_id);
    j["order_type"] = order_type.toStdString();
    j["terminal_id"] = orNull(terminal_id);
    j["deliver_time"] = jsonDate(deliver_time);
    j["payment_type"] = payment_type.toStdString();
    j["delivery_driving_time"] = orNull(delivery_driving_time);
    j["customer_name"] = orNull(customer_name);
    j["server_secret"] = server_secret.toStdString();
    j["customer_email"] = orNull(customer_email);
    j["customer_phone"] = orNull(customer_phone);
    j["restaurant_key"] = orNull(restaurant_key);
    j["online_order_id"] = online_order_id.toStdString();
    j["customer_address"] = orNull(customer_address);
    j["customer_zipcode"] = orNull(customer_zipcode);
    j["payment_status"] = payment_status.toStdString();
    j["delivery_type"] = delivery_type.toStdString();
    j["total"] = heldText(total);
    j["surcharge"] = surcharge.toStdString();
    j["uber_order"] = uber_order;
    j["wallet_point_used"] = wallet_point_used;
    j["wallet_order_type"] = orNull(wallet_order_type);
    j["wallet_amount"] = jsonReal(wallet_amount);
    j["wallet_points"] = wallet_points.value_or(Json(nullptr));
    return j;
}

OnlineOrderObject OnlineOrderObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    OnlineOrderObject out;
    out.id = r.reqInt("id");
    out.order_id = r.reqText("order_id");
    out.res_id = r.reqInt("res_id");
    const Json *order = r.get("orderData");
    if (!order) throw JsonConversionError("orderData", "required but missing or null");
    out.orderData = OrderData::fromJson(*order);
    out.payment_status = r.reqText("payment_status");
    out.created_at = r.reqDate("created_at");
    out.updated_at = r.reqDate("updated_at");
    out.order_status = r.reqText("order_status");
    out.payment_type = r.reqText("payment_type");
    out.uber_order = r.boolOr("uber_order", false);
    return out;
}

Json OnlineOrderObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["order_id"] = order_id.toStdString();
    j["res_id"] = res_id;
    j["orderData"] = orderData.toJson();
    j["payment_status"] = payment_status.toStdString();
    j["created_at"] = jsonDate(created_at);
    j["updated_at"] = jsonDate(updated_at);
    j["order_status"] = order_status.toStdString();
    j["payment_type"] = payment_type.toStdString();
    return j;
}

}  // namespace online
