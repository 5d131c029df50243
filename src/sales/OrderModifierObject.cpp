#include "sales/OrderModifierObject.h"

#include "platform/Clock.h"
#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

namespace {
// A line from a sender that stamps no creation time is stamped on arrival.
void readCreateAt(const JsonReader &r, OrderModifierObject &m)
{
    const std::optional<qint64> createAt = r.optInt("createAt");
    m.createAt = createAt ? *createAt : Clock::nowMs();
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(OrderModifierObject, IdUid{74, 0x43A743AABC326EE3ULL}, "OrderModifierObject",
    {
        {.property = 1, .uid = 0x4F7DC53215CA6525ULL, .name = "id", .member = &OrderModifierObject::id, .key = "id", .read = Read::Check, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4B25F3301C9781A6ULL, .name = "ordermodifierId", .member = &OrderModifierObject::ordermodifierId, .key = "ordermodifier_id", .read = Read::Required, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {34, 0x4046DD15F648090BULL}},
        {.property = 3, .uid = 0x4C091188CE72D01DULL, .name = "orderId", .member = &OrderModifierObject::orderId, .key = "order_id", .read = Read::Required, .flags = FlagIndexHash, .index = {35, 0x45C13FBD60A089ACULL}},
        {.property = 4, .uid = 0x4ED3D96A39A6C805ULL, .name = "productId", .member = &OrderModifierObject::productId, .key = "product_id", .read = Read::Required},
        {.property = 5, .uid = 0x4B09B910FA2AEA29ULL, .name = "modifierId", .member = &OrderModifierObject::modifierId, .key = "modifier_id", .read = Read::Required},
        {.property = 6, .uid = 0x48A8D4E281A3FF47ULL, .name = "modifierCount", .member = &OrderModifierObject::modifierCount, .key = "modifier_count", .read = Read::Required},
        {.property = 7, .uid = 0x4AB4D2694A8ABA6BULL, .name = "userId", .member = &OrderModifierObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 9, .uid = 0x41752CC07ECCF451ULL, .name = "price", .member = &OrderModifierObject::price, .key = "price", .read = Read::Required},
        {.property = 11, .uid = 0x400C26473B8340DEULL, .name = "modifier", .member = &OrderModifierObject::modifier, .key = "modifier", .read = Read::Required},
        {.property = 12, .uid = 0x4A399ADF1CEB2C44ULL, .name = "createdAt", .member = &OrderModifierObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 13, .uid = 0x40D499A408191D6BULL, .name = "updatedAt", .member = &OrderModifierObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 10, .uid = 0x46CFC3161AFB62DFULL, .name = "isSync", .member = &OrderModifierObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}, .flags = FlagIndexed, .index = {36, 0x4BBDB6DEE7ED6F94ULL}},
        {.property = 14, .uid = 0x4ACA274CE7317597ULL, .name = "trainingMode", .member = &OrderModifierObject::trainingMode, .key = "trainingMode", .read = Read::Default, .def = {.boolean = false}},
        {.property = 8, .uid = 0x4A2DB5FE03847EAEULL, .name = "createAt", .member = &OrderModifierObject::createAt, .key = "createAt", .read = Read::Hook, .readWith = &readCreateAt},
    },
    &OrderModifierObject::id)

OrderModifierObject OrderModifierObject::fromJson(const Json &json)
{
    OrderModifierObject record;
    fieldTable().read(json, &record);
    return record;
}

Json OrderModifierObject::toJson() const { return fieldTable().write(this); }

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
