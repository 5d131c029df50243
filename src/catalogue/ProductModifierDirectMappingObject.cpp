#include "catalogue/ProductModifierDirectMappingObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductModifierDirectMappingObject, IdUid{92, 0x55E1A90D0EB154EFULL}, "ProductModifierDirectMappingObject",
    {
        {1, 0x523C0A48F9347C93ULL, "id", &ProductModifierDirectMappingObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x50FD19577EDE9EFAULL, "userId", &ProductModifierDirectMappingObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x51C5742A811B553EULL, "productId", &ProductModifierDirectMappingObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {4, 0x5F5706B8552E230BULL, "modfierId", &ProductModifierDirectMappingObject::modfierId, "modfier_id", Read::Required, "modfier_id", Write::Value, {}, 0, {}, false},
        {5, 0x5B08E41B0503BD51ULL, "isDelete", &ProductModifierDirectMappingObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {6, 0x5FB98DB31CEC6799ULL, "createdAt", &ProductModifierDirectMappingObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x5A781934FDBB66F9ULL, "updatedAt", &ProductModifierDirectMappingObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {8, 0x5C9A8C8946DE9C28ULL, "modCatId", &ProductModifierDirectMappingObject::modCatId, "mod_cat_id", Read::Required, "mod_cat_id", Write::Value, {}, 0, {}, false},
    },
    &ProductModifierDirectMappingObject::id)

ProductModifierDirectMappingObject ProductModifierDirectMappingObject::fromJson(const Json &json)
{
    ProductModifierDirectMappingObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductModifierDirectMappingObject::toJson() const { return fieldTable().write(this); }
