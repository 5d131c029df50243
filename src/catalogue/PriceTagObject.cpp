#include "catalogue/PriceTagObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PriceTagObject, IdUid{80, 0x5EA5DE2EF1E9C99AULL}, "PriceTagObject",
    {
        {1, 0x5910CA6EAAAE88E2ULL, "id", &PriceTagObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5CD2C1BF3B6D7E06ULL, "userId", &PriceTagObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5DBF8493E17B9CF9ULL, "tagName", &PriceTagObject::tagName, "tag_name", Read::Required, "tag_name", Write::Value, {}, 0, {}, false},
        {4, 0x525336D4010D5D7FULL, "tagPrice", &PriceTagObject::tagPrice, "tag_price", Read::Required, "tag_price", Write::Value, {}, 0, {}, false},
        {5, 0x59A621499C133BB1ULL, "productId", &PriceTagObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, FlagIndexed, {41, 0x5EC18125B40B6ACBULL}, false},
        {6, 0x562EF6BFDE51364AULL, "isDelete", &PriceTagObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {7, 0x5228051FEBB3D453ULL, "createdAt", &PriceTagObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x563D0A08A06C2C44ULL, "updatedAt", &PriceTagObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &PriceTagObject::id)

PriceTagObject PriceTagObject::fromJson(const Json &json)
{
    PriceTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PriceTagObject::toJson() const { return fieldTable().write(this); }
