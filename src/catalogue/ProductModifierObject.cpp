#include "catalogue/ProductModifierObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductModifierObject, IdUid{89, 0x56EDA8775AE3E5AAULL}, "ProductModifierObject",
    {
        {1, 0x50C2A6F3D4259291ULL, "id", &ProductModifierObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x51EE7A28A249C249ULL, "userId", &ProductModifierObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x51FBCDE10E1C78D4ULL, "productId", &ProductModifierObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {4, 0x54F5A2BD9D96C190ULL, "modifierscategoriesId", &ProductModifierObject::modifierscategoriesId, "modifierscategories_id", Read::Required, "modifierscategories_id", Write::Value, {}, 0, {}, false},
        {5, 0x5AF2068945B5FF86ULL, "forcedCount", &ProductModifierObject::forcedCount, "forced_count", Read::Required, "forced_count", Write::Value, {}, 0, {}, false},
        {6, 0x537F45344FE29BA2ULL, "createdAt", &ProductModifierObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x559FAA27B3077816ULL, "updatedAt", &ProductModifierObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {8, 0x5AFD1EC4BBAFAB95ULL, "isDelete", &ProductModifierObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
    },
    &ProductModifierObject::id)

ProductModifierObject ProductModifierObject::fromJson(const Json &json)
{
    ProductModifierObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductModifierObject::toJson() const { return fieldTable().write(this); }
