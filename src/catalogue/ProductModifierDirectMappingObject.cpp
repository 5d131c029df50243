#include "catalogue/ProductModifierDirectMappingObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductModifierDirectMappingObject, IdUid{92, 0x55E1A90D0EB154EFULL}, "ProductModifierDirectMappingObject",
    {
        {.property = 1, .uid = 0x523C0A48F9347C93ULL, .name = "id", .member = &ProductModifierDirectMappingObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x50FD19577EDE9EFAULL, .name = "userId", .member = &ProductModifierDirectMappingObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x51C5742A811B553EULL, .name = "productId", .member = &ProductModifierDirectMappingObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x5F5706B8552E230BULL, .name = "modfierId", .member = &ProductModifierDirectMappingObject::modfierId, .key = "modfier_id", .read = Read::Required},
        {.property = 5, .uid = 0x5B08E41B0503BD51ULL, .name = "isDelete", .member = &ProductModifierDirectMappingObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5FB98DB31CEC6799ULL, .name = "createdAt", .member = &ProductModifierDirectMappingObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x5A781934FDBB66F9ULL, .name = "updatedAt", .member = &ProductModifierDirectMappingObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 8, .uid = 0x5C9A8C8946DE9C28ULL, .name = "modCatId", .member = &ProductModifierDirectMappingObject::modCatId, .key = "mod_cat_id", .read = Read::Required},
    },
    &ProductModifierDirectMappingObject::id)

ProductModifierDirectMappingObject ProductModifierDirectMappingObject::fromJson(const Json &json)
{
    ProductModifierDirectMappingObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductModifierDirectMappingObject::toJson() const { return fieldTable().write(this); }
