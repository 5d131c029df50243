#include "catalogue/ProductsComboObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductsComboObject, IdUid{90, 0x569ACE5B03BAA476ULL}, "ProductsComboObject",
    {
        {.property = 1, .uid = 0x590102F8FCBBBA47ULL, .name = "id", .member = &ProductsComboObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5F6F77179CA643DAULL, .name = "userId", .member = &ProductsComboObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 3, .uid = 0x596E75D7E825518AULL, .name = "comboId", .member = &ProductsComboObject::comboId, .key = "combo_id", .read = Read::Optional},
        {.property = 4, .uid = 0x50DBB8497BB3022EULL, .name = "productId", .member = &ProductsComboObject::productId, .key = "product_id", .read = Read::Optional, .query = true},
        {.property = 5, .uid = 0x50FEB1E0974BA29CULL, .name = "isDelete", .member = &ProductsComboObject::isDelete, .key = "is_delete", .read = Read::Optional, .flags = FlagIndexed, .index = {45, 0x5C427EC15ACDF955ULL}, .query = true},
        {.property = 6, .uid = 0x51A85A889D7D409DULL, .name = "createdAt", .member = &ProductsComboObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 7, .uid = 0x5A7444E205FAAE9FULL, .name = "updatedAt", .member = &ProductsComboObject::updatedAt, .key = "updated_at", .read = Read::Optional},
    },
    &ProductsComboObject::id)

ProductsComboObject ProductsComboObject::fromJson(const Json &json)
{
    ProductsComboObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductsComboObject::toJson() const { return fieldTable().write(this); }
