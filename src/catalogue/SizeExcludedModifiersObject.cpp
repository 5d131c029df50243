#include "catalogue/SizeExcludedModifiersObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SizeExcludedModifiersObject, IdUid{86, 0x564275C75AAB02B4ULL}, "SizeExcludedModifiersObject",
    {
        {1, 0x54FCC27B6BDE25F1ULL, "id", &SizeExcludedModifiersObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5F69983A84D0BB98ULL, "userId", &SizeExcludedModifiersObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x53DAA0E6BDF9490EULL, "productId", &SizeExcludedModifiersObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, false},
        {4, 0x5CF57EC40A8191E6ULL, "sizeId", &SizeExcludedModifiersObject::sizeId, "size_id", Read::Required, "size_id", Write::Value, {}, 0, {}, true},
        {5, 0x5C44CAA3DC0DC71EULL, "modfierId", &SizeExcludedModifiersObject::modfierId, "modfier_id", Read::Required, "modfier_id", Write::Value, {}, 0, {}, false},
        {6, 0x5A7DBD0803F27364ULL, "isDelete", &SizeExcludedModifiersObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, FlagIndexed, {43, 0x531787A0EC836037ULL}, true},
        {7, 0x588FF4A67D776663ULL, "createdAt", &SizeExcludedModifiersObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x5804355640D59B05ULL, "updatedAt", &SizeExcludedModifiersObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &SizeExcludedModifiersObject::id)

SizeExcludedModifiersObject SizeExcludedModifiersObject::fromJson(const Json &json)
{
    SizeExcludedModifiersObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SizeExcludedModifiersObject::toJson() const { return fieldTable().write(this); }
