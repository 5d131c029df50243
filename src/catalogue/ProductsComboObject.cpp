#include "catalogue/ProductsComboObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductsComboObject, IdUid{90, 0x569ACE5B03BAA476ULL}, "ProductsComboObject",
    {
        {1, 0x590102F8FCBBBA47ULL, "id", &ProductsComboObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5F6F77179CA643DAULL, "userId", &ProductsComboObject::userId, "user_id", Read::Optional, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x596E75D7E825518AULL, "comboId", &ProductsComboObject::comboId, "combo_id", Read::Optional, "combo_id", Write::Value, {}, 0, {}, false},
        {4, 0x50DBB8497BB3022EULL, "productId", &ProductsComboObject::productId, "product_id", Read::Optional, "product_id", Write::Value, {}, 0, {}, true},
        {5, 0x50FEB1E0974BA29CULL, "isDelete", &ProductsComboObject::isDelete, "is_delete", Read::Optional, "is_delete", Write::Value, {}, FlagIndexed, {45, 0x5C427EC15ACDF955ULL}, true},
        {6, 0x51A85A889D7D409DULL, "createdAt", &ProductsComboObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x5A7444E205FAAE9FULL, "updatedAt", &ProductsComboObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &ProductsComboObject::id)

ProductsComboObject ProductsComboObject::fromJson(const Json &json)
{
    ProductsComboObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductsComboObject::toJson() const { return fieldTable().write(this); }
