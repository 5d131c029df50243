#include "catalogue/DiscountObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(DiscountObject, IdUid{58, 0x5BE841AC7B960F1AULL}, "DiscountObject",
    {
        {1, 0x5AD7B6DE31D33EC3ULL, "id", &DiscountObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x51D3C76DCEA17B70ULL, "userId", &DiscountObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5AED317329B0B68AULL, "discountName", &DiscountObject::discountName, "discount_name", Read::Required, "discount_name", Write::Value, {}, 0, {}, false},
        {4, 0x5A4BB0FF7DFF8E3CULL, "isDelete", &DiscountObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {5, 0x52B8DC6F8B6FF1C0ULL, "percentage", &DiscountObject::percentage, "percentage", Read::Required, "percentage", Write::Value, {}, 0, {}, false},
        {6, 0x5A433025090C4C69ULL, "value", &DiscountObject::value, "value", Read::Required, "value", Write::Value, {}, 0, {}, false},
        {7, 0x5A32ECFF9604958EULL, "createdAt", &DiscountObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x53E80B4761D0D9EFULL, "updatedAt", &DiscountObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {9, 0x586975E35B09E828ULL, "meta_data", &DiscountObject::meta_data, "meta_data", Read::JsonText, "meta_data", Write::JsonValue, {}, 0, {}, false},
    },
    &DiscountObject::id)

DiscountObject DiscountObject::fromJson(const Json &json)
{
    DiscountObject record;
    fieldTable().read(json, &record);
    return record;
}

Json DiscountObject::toJson() const { return fieldTable().write(this); }
