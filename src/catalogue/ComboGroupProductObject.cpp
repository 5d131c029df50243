#include "catalogue/ComboGroupProductObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboGroupProductObject, IdUid{95, 0x5002E6B83D0FF113ULL}, "ComboGroupProductObject",
    {
        {.property = 1, .uid = 0x554A03DDC449A1D9ULL, .name = "id", .member = &ComboGroupProductObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5BDBDC2283885ADAULL, .name = "productId", .member = &ComboGroupProductObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 3, .uid = 0x564ED32931386B09ULL, .name = "groupId", .member = &ComboGroupProductObject::groupId, .key = "group_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x5A62ABF4EA259007ULL, .name = "isDelete", .member = &ComboGroupProductObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {47, 0x50A02375186851F3ULL}, .query = true},
        {.property = 5, .uid = 0x5389A0B8812E5718ULL, .name = "isDefault", .member = &ComboGroupProductObject::isDefault, .key = "is_default", .read = Read::Required},
        {.property = 6, .uid = 0x5599D288E5B5C2F7ULL, .name = "createdAt", .member = &ComboGroupProductObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 7, .uid = 0x56F1785D86799D84ULL, .name = "updatedAt", .member = &ComboGroupProductObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 8, .uid = 0x589CE5957A179FBAULL, .name = "userId", .member = &ComboGroupProductObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 9, .uid = 0x5D2EDDE575288DB6ULL, .name = "extraPricee", .member = &ComboGroupProductObject::extraPricee, .key = "extra_price", .read = Read::Required},
    },
    &ComboGroupProductObject::id)

ComboGroupProductObject ComboGroupProductObject::fromJson(const Json &json)
{
    ComboGroupProductObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboGroupProductObject::toJson() const { return fieldTable().write(this); }
