#include "catalogue/DiscountObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(DiscountObject, IdUid{58, 0x5BE841AC7B960F1AULL}, "DiscountObject",
    {
        {.property = 1, .uid = 0x5AD7B6DE31D33EC3ULL, .name = "id", .member = &DiscountObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x51D3C76DCEA17B70ULL, .name = "userId", .member = &DiscountObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x5AED317329B0B68AULL, .name = "discountName", .member = &DiscountObject::discountName, .key = "discount_name", .read = Read::Required},
        {.property = 4, .uid = 0x5A4BB0FF7DFF8E3CULL, .name = "isDelete", .member = &DiscountObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x52B8DC6F8B6FF1C0ULL, .name = "percentage", .member = &DiscountObject::percentage, .key = "percentage", .read = Read::Required},
        {.property = 6, .uid = 0x5A433025090C4C69ULL, .name = "value", .member = &DiscountObject::value, .key = "value", .read = Read::Required},
        {.property = 7, .uid = 0x5A32ECFF9604958EULL, .name = "createdAt", .member = &DiscountObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x53E80B4761D0D9EFULL, .name = "updatedAt", .member = &DiscountObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 9, .uid = 0x586975E35B09E828ULL, .name = "meta_data", .member = &DiscountObject::meta_data, .key = "meta_data", .read = Read::JsonText, .write = Write::JsonValue},
    },
    &DiscountObject::id)

DiscountObject DiscountObject::fromJson(const Json &json)
{
    DiscountObject record;
    fieldTable().read(json, &record);
    return record;
}

Json DiscountObject::toJson() const { return fieldTable().write(this); }
