#include "catalogue/SizeExcludedModifiersObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SizeExcludedModifiersObject, IdUid{86, 0x564275C75AAB02B4ULL}, "SizeExcludedModifiersObject",
    {
        {.property = 1, .uid = 0x54FCC27B6BDE25F1ULL, .name = "id", .member = &SizeExcludedModifiersObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5F69983A84D0BB98ULL, .name = "userId", .member = &SizeExcludedModifiersObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x53DAA0E6BDF9490EULL, .name = "productId", .member = &SizeExcludedModifiersObject::productId, .key = "product_id", .read = Read::Required},
        {.property = 4, .uid = 0x5CF57EC40A8191E6ULL, .name = "sizeId", .member = &SizeExcludedModifiersObject::sizeId, .key = "size_id", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x5C44CAA3DC0DC71EULL, .name = "modfierId", .member = &SizeExcludedModifiersObject::modfierId, .key = "modfier_id", .read = Read::Required},
        {.property = 6, .uid = 0x5A7DBD0803F27364ULL, .name = "isDelete", .member = &SizeExcludedModifiersObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {43, 0x531787A0EC836037ULL}, .query = true},
        {.property = 7, .uid = 0x588FF4A67D776663ULL, .name = "createdAt", .member = &SizeExcludedModifiersObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x5804355640D59B05ULL, .name = "updatedAt", .member = &SizeExcludedModifiersObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &SizeExcludedModifiersObject::id)

SizeExcludedModifiersObject SizeExcludedModifiersObject::fromJson(const Json &json)
{
    SizeExcludedModifiersObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SizeExcludedModifiersObject::toJson() const { return fieldTable().write(this); }
