#include "sales/CouponData.h"

namespace {
const Json &required(const JsonReader &r, const char *key)
{
    const Json *v = r.get(key);
    if (!v) throw JsonConversionError(key, "is required");
    return *v;
}
}  // namespace

coupon::Rules coupon::Rules::fromJson(const Json &json)
{
    const JsonReader r(json);
    Rules out;
    out.type = r.reqText("type");
    out.APPLICABLEFOR = r.reqText("APPLICABLE_FOR");
    out.MAXORDERVALUE = r.reqInt("MAX_ORDER_VALUE");
    out.MINORDERVALUE = r.reqInt("MIN_ORDER_VALUE");
    return out;
}

Json coupon::Rules::toJson() const
{
    return Json{{"type", type.toStdString()}, {"APPLICABLE_FOR", APPLICABLEFOR.toStdString()},
        {"MAX_ORDER_VALUE", MAXORDERVALUE}, {"MIN_ORDER_VALUE", MINORDERVALUE}};
}

coupon::Result coupon::Result::fromJson(const Json &json)
{
    const JsonReader r(json);
    Result out;
    out.type = r.reqText("type");
    out.DISCOUNT = r.reqReal("DISCOUNT");
    out.MAXDISCOUNTVALUE = r.reqReal("MAX_DISCOUNT_VALUE");
    return out;
}

Json coupon::Result::toJson() const
{
    return Json{{"type", type.toStdString()}, {"DISCOUNT", jsonReal(DISCOUNT)}, {"MAX_DISCOUNT_VALUE", jsonReal(MAXDISCOUNTVALUE)}};
}

CouponData CouponData::fromJson(const Json &json)
{
    const JsonReader r(json);
    CouponData out;
    out.id = r.reqInt("id");
    out.name = r.reqText("name");
    out.description = r.reqText("description");
    out.code = r.reqText("code");
    out.rules = coupon::Rules::fromJson(required(r, "rules"));
    out.result = coupon::Result::fromJson(required(r, "result"));
    out.isExposed = r.reqInt("is_exposed");
    out.isDelete = r.reqInt("is_delete");
    out.userId = r.reqInt("user_id");
    out.createdAt = r.reqText("created_at");
    out.updatedAt = r.reqText("updated_at");
    out.isKiosk = r.reqInt("is_kiosk");
    return out;
}

Json CouponData::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["name"] = name.toStdString();
    j["description"] = description.toStdString();
    j["code"] = code.toStdString();
    j["rules"] = rules.toJson();
    j["result"] = result.toJson();
    j["is_exposed"] = isExposed;
    j["is_delete"] = isDelete;
    j["user_id"] = userId;
    j["created_at"] = createdAt.toStdString();
    j["updated_at"] = updatedAt.toStdString();
    j["items"] = nullptr;
    j["is_kiosk"] = isKiosk;
    return j;
}
