#include "catalogue/ProductModifierObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductModifierObject, IdUid{89, 0x56EDA8775AE3E5AAULL}, "ProductModifierObject",
    {
        {.property = 1, .uid = 0x50C2A6F3D4259291ULL, .name = "id", .member = &ProductModifierObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x51EE7A28A249C249ULL, .name = "userId", .member = &ProductModifierObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x51FBCDE10E1C78D4ULL, .name = "productId", .member = &ProductModifierObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x54F5A2BD9D96C190ULL, .name = "modifierscategoriesId", .member = &ProductModifierObject::modifierscategoriesId, .key = "modifierscategories_id", .read = Read::Required},
        {.property = 5, .uid = 0x5AF2068945B5FF86ULL, .name = "forcedCount", .member = &ProductModifierObject::forcedCount, .key = "forced_count", .read = Read::Required},
        {.property = 6, .uid = 0x537F45344FE29BA2ULL, .name = "createdAt", .member = &ProductModifierObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x559FAA27B3077816ULL, .name = "updatedAt", .member = &ProductModifierObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 8, .uid = 0x5AFD1EC4BBAFAB95ULL, .name = "isDelete", .member = &ProductModifierObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
    },
    &ProductModifierObject::id)

ProductModifierObject ProductModifierObject::fromJson(const Json &json)
{
    ProductModifierObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductModifierObject::toJson() const { return fieldTable().write(this); }
