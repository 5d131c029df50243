#include "sync/BackendAnswers.h"

#include <string>

namespace {
bool requiredBool(const JsonReader &r, const char *key) { return r.reqBool(key); }

std::vector<Json> objectList(const Json &list, const std::string &key)
{
    if (!list.is_array()) throw JsonConversionError(key, "must be a list");
    std::vector<Json> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) throw JsonConversionError(key + "[" + std::to_string(i) + "]", "must be an object");
        rows.push_back(list[i]);
    }
    return rows;
}

std::vector<Json> requiredList(const JsonReader &r, const char *key)
{
    const Json *v = r.get(key);
    if (!v) throw JsonConversionError(key, "is required");
    return objectList(*v, key);
}

std::optional<std::vector<Json>> optionalList(const JsonReader &r, const char *key)
{
    const Json *v = r.get(key);
    if (!v) return std::nullopt;
    return objectList(*v, key);
}

Json optText(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }
Json optInt(const std::optional<qint64> &v) { return v ? Json(*v) : Json(nullptr); }
}  // namespace

CouponRoot CouponRoot::fromJson(const Json &json)
{
    const JsonReader r(json);
    CouponRoot out;
    for (const Json &row : requiredList(r, "data")) out.data.push_back(CouponData::fromJson(row));
    out.status = requiredBool(r, "status");
    return out;
}

Json CouponRoot::toJson() const
{
    Json rows = Json::array();
    for (const CouponData &c : data) rows.push_back(c.toJson());
    Json j = Json::object();
    j["data"] = std::move(rows);
    j["status"] = status;
    return j;
}

KioskImage KioskImage::fromJson(const Json &json)
{
    const JsonReader r(json);
    KioskImage out;
    out.id = r.optInt("id");
    out.user_id = r.optInt("user_id");
    out.path = r.optText("path");
    out.type = r.optText("type");
    out.metadata = r.optText("metadata");
    out.is_delete = r.optInt("is_delete");
    out.created_at = r.optText("created_at");
    out.updated_at = r.optText("updated_at");
    return out;
}

Json KioskImage::toJson() const
{
    Json j = Json::object();
    j["id"] = optInt(id);
    j["user_id"] = optInt(user_id);
    j["path"] = optText(path);
    j["type"] = optText(type);
    j["metadata"] = optText(metadata);
    j["is_delete"] = optInt(is_delete);
    j["created_at"] = optText(created_at);
    j["updated_at"] = optText(updated_at);
    return j;
}

KioskImages KioskImages::fromJson(const Json &json)
{
    const JsonReader r(json);
    KioskImages out;
    if (const std::optional<std::vector<Json>> rows = optionalList(r, "data")) {
        out.data.emplace();
        out.data->reserve(rows->size());
        for (const Json &row : *rows) out.data->push_back(KioskImage::fromJson(row));
    }
    return out;
}

Json KioskImages::toJson() const
{
    Json j = Json::object();
    if (!data) return j;
    Json rows = Json::array();
    for (const KioskImage &image : *data) rows.push_back(image.toJson());
    j["data"] = std::move(rows);
    return j;
}

ListVouchers ListVouchers::fromJson(const Json &json)
{
    const JsonReader r(json);
    ListVouchers out;
    out.status = requiredBool(r, "status");
    for (const Json &row : requiredList(r, "data"))
        out.data.push_back(row.empty() ? std::nullopt : std::optional<Voucher>(Voucher::fromJson(row)));
    return out;
}

OnlineOrderMeta OnlineOrderMeta::fromJson(const Json &json)
{
    const JsonReader r(json);
    OnlineOrderMeta out;
    out.status = requiredBool(r, "status");
    const Json *data = r.get("data");
    if (!data) throw JsonConversionError("data", "is required");
    out.data = online::Data::fromJson(*data);
    return out;
}

Json OnlineOrderMeta::toJson() const
{
    Json j = Json::object();
    j["status"] = status;
    j["data"] = data.toJson();
    return j;
}

online::Data online::Data::fromJson(const Json &json)
{
    const JsonReader r(json);
    Data out;
    // The switches come back as the screen writes them (booleans) or as
    // integers; a strict integer read would refuse every answer of the first kind.
    out.pickup = r.optIntOrBool("pickup");
    out.delivery = r.optIntOrBool("delivery");
    out.pickup_buffer_time = r.optInt("pickup_buffer_time");
    out.delivery_buffer_time = r.optInt("delivery_buffer_time");
    out.online_order_active = r.optIntOrBool("online_order_active");
    out.kiosk_buffer_time = r.optInt("kiosk_buffer_time");
    return out;
}

Json online::Data::toJson() const
{
    Json j = Json::object();
    j["pickup"] = optInt(pickup);
    j["delivery"] = optInt(delivery);
    j["pickup_buffer_time"] = optInt(pickup_buffer_time);
    j["delivery_buffer_time"] = optInt(delivery_buffer_time);
    j["online_order_active"] = optInt(online_order_active);
    j["kiosk_buffer_time"] = optInt(kiosk_buffer_time);
    return j;
}

OnlineOrderNew OnlineOrderNew::fromJson(const Json &json)
{
    const JsonReader r(json);
    OnlineOrderNew out;
    out.data = requiredList(r, "data");
    out.status = requiredBool(r, "status");
    return out;
}

Json OnlineOrderNew::toJson() const
{
    Json j = Json::object();
    j["data"] = Json(data);
    j["status"] = status;
    return j;
}

Opening Opening::fromJson(const Json &json)
{
    const JsonReader r(json);
    Opening out;
    out.id = r.optInt("Id");
    out.userId = r.optInt("user Id");
    out.day = r.optInt("day");
    out.type = r.optText("type");
    out.openTime = r.optText("open_time");
    out.closingTime = r.optText("closing_time");
    out.isClosed = r.optInt("is_closed");
    if (const Json *order = r.get("order")) out.order = *order;
    out.groupId = r.optInt("group_id");
    return out;
}

Json Opening::toJson() const
{
    Json j = Json::object();
    j["Id"] = optInt(id);
    j["user Id"] = optInt(userId);
    j["day"] = optInt(day);
    j["type"] = optText(type);
    j["open_time"] = optText(openTime);
    j["closing_time"] = optText(closingTime);
    j["is_closed"] = optInt(isClosed);
    j["order"] = order;
    j["group_id"] = optInt(groupId);
    return j;
}

OpeningHours OpeningHours::fromJson(const Json &json)
{
    const JsonReader r(json);
    OpeningHours out;
    if (const auto rows = optionalList(r, "Opening")) {
        std::vector<Opening> opening;
        opening.reserve(rows->size());
        for (const Json &row : *rows) opening.push_back(Opening::fromJson(row));
        out.opening = std::move(opening);
    }
    out.status = r.optBool("status");
    return out;
}

Json OpeningHours::toJson() const
{
    Json j = Json::object();
    if (opening) {
        Json rows = Json::array();
        for (const Opening &row : *opening) rows.push_back(row.toJson());
        j["Opening"] = std::move(rows);
    }
    j["status"] = status ? Json(*status) : Json(nullptr);
    return j;
}

PaginatedClass PaginatedClass::fromJson(const Json &json)
{
    const JsonReader r(json);
    PaginatedClass out;
    out.current_page = r.optInt("current_page");
    out.data = optionalList(r, "data");
    out.first_page_url = r.optText("first_page_url");
    out.from = r.optInt("from");
    out.last_page = r.optInt("last_page");
    out.last_page_url = r.optText("last_page_url");
    out.next_page_url = r.optText("next_page_url");
    out.path = r.optText("path");
    out.per_page = r.optInt("per_page");
    out.prev_page_url = r.optText("prev_page_url");
    out.to = r.optInt("to");
    out.total = r.optInt("total");
    return out;
}

Json PaginatedClass::toJson() const
{
    Json out = Json::object();
    out["current_page"] = optInt(current_page);
    if (data) out["data"] = Json(*data);
    out["first_page_url"] = optText(first_page_url);
    out["from"] = optInt(from);
    out["last_page"] = optInt(last_page);
    out["last_page_url"] = optText(last_page_url);
    out["next_page_url"] = optText(next_page_url);
    out["path"] = optText(path);
    out["per_page"] = optInt(per_page);
    out["prev_page_url"] = optText(prev_page_url);
    out["to"] = optInt(to);
    out["total"] = optInt(total);
    return out;
}
