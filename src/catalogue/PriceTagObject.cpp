#include "catalogue/PriceTagObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PriceTagObject, IdUid{80, 0x5EA5DE2EF1E9C99AULL}, "PriceTagObject",
    {
        {.property = 1, .uid = 0x5910CA6EAAAE88E2ULL, .name = "id", .member = &PriceTagObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5CD2C1BF3B6D7E06ULL, .name = "userId", .member = &PriceTagObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x5DBF8493E17B9CF9ULL, .name = "tagName", .member = &PriceTagObject::tagName, .key = "tag_name", .read = Read::Required},
        {.property = 4, .uid = 0x525336D4010D5D7FULL, .name = "tagPrice", .member = &PriceTagObject::tagPrice, .key = "tag_price", .read = Read::Required},
        {.property = 5, .uid = 0x59A621499C133BB1ULL, .name = "productId", .member = &PriceTagObject::productId, .key = "product_id", .read = Read::Required, .flags = FlagIndexed, .index = {41, 0x5EC18125B40B6ACBULL}},
        {.property = 6, .uid = 0x562EF6BFDE51364AULL, .name = "isDelete", .member = &PriceTagObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 7, .uid = 0x5228051FEBB3D453ULL, .name = "createdAt", .member = &PriceTagObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x563D0A08A06C2C44ULL, .name = "updatedAt", .member = &PriceTagObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &PriceTagObject::id)

PriceTagObject PriceTagObject::fromJson(const Json &json)
{
    PriceTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PriceTagObject::toJson() const { return fieldTable().write(this); }
