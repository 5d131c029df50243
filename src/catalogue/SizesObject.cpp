#include "catalogue/SizesObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SizesObject, IdUid{79, 0x5322BF8D711140F7ULL}, "SizesObject",
    {
        {.property = 1, .uid = 0x50F7541BCBD683E4ULL, .name = "id", .member = &SizesObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x51C59EF06EBE0DC1ULL, .name = "productId", .member = &SizesObject::productId, .key = "product_id", .read = Read::Required, .flags = FlagIndexed, .index = {40, 0x52665890F2C70059ULL}, .query = true},
        {.property = 3, .uid = 0x5CB5BB72DF6FCDF0ULL, .name = "sizeName", .member = &SizesObject::sizeName, .key = "size_name", .read = Read::Required},
        {.property = 4, .uid = 0x5E11408846CCCD78ULL, .name = "sizeAmount", .member = &SizesObject::sizeAmount, .key = "size_amount", .read = Read::Required},
        {.property = 5, .uid = 0x5DFA1D8D85D6C361ULL, .name = "createdAt", .member = &SizesObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 6, .uid = 0x55BF0A6D304F0376ULL, .name = "updatedAt", .member = &SizesObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 7, .uid = 0x53E6DA09D708116DULL, .name = "userId", .member = &SizesObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 9, .uid = 0x5ABCE483169CBD4FULL, .name = "multiplier", .member = &SizesObject::multiplier, .key = "multiplier", .read = Read::Required},
        {.property = 8, .uid = 0x5EE8C3536794A402ULL, .name = "is_delete", .member = &SizesObject::is_delete, .key = "is_delete", .read = Read::Required, .query = true},
    },
    &SizesObject::id)

SizesObject SizesObject::fromJson(const Json &json)
{
    SizesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SizesObject::toJson() const { return fieldTable().write(this); }
