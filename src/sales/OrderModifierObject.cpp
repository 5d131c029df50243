#include "sales/OrderModifierObject.h"

#include "platform/Clock.h"

using namespace objectstore;

const EntityBinding<OrderModifierObject> &OrderModifierObject::binding()
{
    static const EntityDef entity{
        {74, 0x43A743AABC326EE3ULL},
        "OrderModifierObject",
        {14, 0x4ACA274CE7317597ULL},
        {
            {{1, 0x4F7DC53215CA6525ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4B25F3301C9781A6ULL}, "ordermodifierId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {34, 0x4046DD15F648090BULL}, false},
            {{3, 0x4C091188CE72D01DULL}, "orderId", PropertyType::String, FlagIndexHash, {35, 0x45C13FBD60A089ACULL}, false},
            {{4, 0x4ED3D96A39A6C805ULL}, "productId", PropertyType::Long, 0, {}, false},
            {{5, 0x4B09B910FA2AEA29ULL}, "modifierId", PropertyType::Long, 0, {}, false},
            {{6, 0x48A8D4E281A3FF47ULL}, "modifierCount", PropertyType::Long, 0, {}, false},
            {{7, 0x4AB4D2694A8ABA6BULL}, "userId", PropertyType::Long, 0, {}, false},
            {{8, 0x4A2DB5FE03847EAEULL}, "createAt", PropertyType::Long, 0, {}, false},
            {{9, 0x41752CC07ECCF451ULL}, "price", PropertyType::Double, 0, {}, false},
            {{10, 0x46CFC3161AFB62DFULL}, "isSync", PropertyType::Long, FlagIndexed, {36, 0x4BBDB6DEE7ED6F94ULL}, false},
            {{11, 0x400C26473B8340DEULL}, "modifier", PropertyType::String, 0, {}, false},
            {{12, 0x4A399ADF1CEB2C44ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{13, 0x40D499A408191D6BULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{14, 0x4ACA274CE7317597ULL}, "trainingMode", PropertyType::Bool, 0, {}, false},
        }};
    using T = OrderModifierObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::ordermodifierId, &T::orderId, &T::productId, &T::modifierId,
            &T::modifierCount, &T::userId, &T::createAt, &T::price, &T::isSync, &T::modifier,
            &T::createdAt, &T::updatedAt, &T::trainingMode,
        },
        &T::id};
    return binding;
}

Json OrderModifierObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["ordermodifier_id"] = ordermodifierId;
    j["order_id"] = orderId;
    j["product_id"] = productId;
    j["modifier_id"] = modifierId;
    j["modifier_count"] = modifierCount;
    j["user_id"] = userId;
    j["price"] = jsonReal(price);
    j["modifier"] = modifier;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["is_sync"] = isSync;
    j["trainingMode"] = trainingMode;
    j["createAt"] = createAt;
    return j;
}

OrderModifierObject OrderModifierObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    OrderModifierObject m;
    r.reqInt("id");  // checked, not kept: see the header
    m.id = 0;
    m.ordermodifierId = r.reqText("ordermodifier_id");
    m.orderId = r.reqText("order_id");
    m.productId = r.reqInt("product_id");
    m.modifierId = r.reqInt("modifier_id");
    m.modifierCount = r.reqInt("modifier_count");
    m.userId = r.reqInt("user_id");
    m.price = r.reqReal("price");
    m.modifier = r.reqText("modifier");
    m.createdAt = r.optText("created_at");
    m.updatedAt = r.optText("updated_at");
    m.isSync = r.intOr("is_sync", 1);
    m.trainingMode = r.boolOr("trainingMode", false);
    const std::optional<qint64> createAt = r.optInt("createAt");
    m.createAt = createAt ? *createAt : Clock::nowMs();
    return m;
}

OrderModifierObject OrderModifierObject::copyWith(const Changes &c) const
{
    OrderModifierObject m = *this;
    if (c.ordermodifierId) m.ordermodifierId = *c.ordermodifierId;
    if (c.modifierId) m.modifierId = *c.modifierId;
    if (c.modifierCount) m.modifierCount = *c.modifierCount;
    if (c.price) m.price = *c.price;
    if (c.modifier) m.modifier = *c.modifier;
    if (c.isSync) m.isSync = *c.isSync;
    return m;
}
