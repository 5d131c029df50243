#include "catalogue/ComboGroupProductObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboGroupProductObject, IdUid{95, 0x5002E6B83D0FF113ULL}, "ComboGroupProductObject",
    {
        {1, 0x554A03DDC449A1D9ULL, "id", &ComboGroupProductObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5BDBDC2283885ADAULL, "productId", &ComboGroupProductObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {3, 0x564ED32931386B09ULL, "groupId", &ComboGroupProductObject::groupId, "group_id", Read::Required, "group_id", Write::Value, {}, 0, {}, true},
        {4, 0x5A62ABF4EA259007ULL, "isDelete", &ComboGroupProductObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, FlagIndexed, {47, 0x50A02375186851F3ULL}, true},
        {5, 0x5389A0B8812E5718ULL, "isDefault", &ComboGroupProductObject::isDefault, "is_default", Read::Required, "is_default", Write::Value, {}, 0, {}, false},
        {6, 0x5599D288E5B5C2F7ULL, "createdAt", &ComboGroupProductObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x56F1785D86799D84ULL, "updatedAt", &ComboGroupProductObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {8, 0x589CE5957A179FBAULL, "userId", &ComboGroupProductObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {9, 0x5D2EDDE575288DB6ULL, "extraPricee", &ComboGroupProductObject::extraPricee, "extra_price", Read::Required, "extra_price", Write::Value, {}, 0, {}, false},
    },
    &ComboGroupProductObject::id)

ComboGroupProductObject ComboGroupProductObject::fromJson(const Json &json)
{
    ComboGroupProductObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboGroupProductObject::toJson() const { return fieldTable().write(this); }
