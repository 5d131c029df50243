#include "catalogue/SizesObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SizesObject, IdUid{79, 0x5322BF8D711140F7ULL}, "SizesObject",
    {
        {1, 0x50F7541BCBD683E4ULL, "id", &SizesObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x51C59EF06EBE0DC1ULL, "productId", &SizesObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, FlagIndexed, {40, 0x52665890F2C70059ULL}, true},
        {3, 0x5CB5BB72DF6FCDF0ULL, "sizeName", &SizesObject::sizeName, "size_name", Read::Required, "size_name", Write::Value, {}, 0, {}, false},
        {4, 0x5E11408846CCCD78ULL, "sizeAmount", &SizesObject::sizeAmount, "size_amount", Read::Required, "size_amount", Write::Value, {}, 0, {}, false},
        {5, 0x5DFA1D8D85D6C361ULL, "createdAt", &SizesObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {6, 0x55BF0A6D304F0376ULL, "updatedAt", &SizesObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {7, 0x53E6DA09D708116DULL, "userId", &SizesObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {9, 0x5ABCE483169CBD4FULL, "multiplier", &SizesObject::multiplier, "multiplier", Read::Required, "multiplier", Write::Value, {}, 0, {}, false},
        {8, 0x5EE8C3536794A402ULL, "is_delete", &SizesObject::is_delete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
    },
    &SizesObject::id)

SizesObject SizesObject::fromJson(const Json &json)
{
    SizesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SizesObject::toJson() const { return fieldTable().write(this); }
