#include "catalogue/CategoryAvailability.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CategoryAvailability, IdUid{84, 0x5A5F956F0ECB5FD0ULL}, "CategoryAvailability",
    {
        {.property = 1, .uid = 0x539656EF8DFA35F8ULL, .name = "id", .member = &CategoryAvailability::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5C58790D525709AFULL, .name = "userId", .member = &CategoryAvailability::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x513DF9EBAFFDF1FEULL, .name = "catId", .member = &CategoryAvailability::catId, .key = "cat_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x5E264189286E595CULL, .name = "day", .member = &CategoryAvailability::day, .key = "day", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x5E316AB6B9749FD6ULL, .name = "isActive", .member = &CategoryAvailability::isActive, .key = "is_active", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5CFCB900F7925BA1ULL, .name = "start", .member = &CategoryAvailability::start, .key = "start", .read = Read::Required},
        {.property = 7, .uid = 0x58325777A4C066A1ULL, .name = "end", .member = &CategoryAvailability::end, .key = "end", .read = Read::Required},
        {.property = 8, .uid = 0x5DD0D4108B66E974ULL, .name = "isDelete", .member = &CategoryAvailability::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 9, .uid = 0x512EE94F5182A1B2ULL, .name = "createdAt", .member = &CategoryAvailability::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 10, .uid = 0x530183EF1026FB09ULL, .name = "updatedAt", .member = &CategoryAvailability::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 11, .uid = 0x5D526E31E75307D9ULL, .name = "groupId", .member = &CategoryAvailability::groupId, .key = "group_id", .read = Read::Optional},
    },
    &CategoryAvailability::id)

CategoryAvailability CategoryAvailability::fromJson(const Json &json)
{
    CategoryAvailability record;
    fieldTable().read(json, &record);
    return record;
}

Json CategoryAvailability::toJson() const { return fieldTable().write(this); }
