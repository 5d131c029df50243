#include "catalogue/CategoryAvailability.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CategoryAvailability, IdUid{84, 0x5A5F956F0ECB5FD0ULL}, "CategoryAvailability",
    {
        {1, 0x539656EF8DFA35F8ULL, "id", &CategoryAvailability::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5C58790D525709AFULL, "userId", &CategoryAvailability::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x513DF9EBAFFDF1FEULL, "catId", &CategoryAvailability::catId, "cat_id", Read::Required, "cat_id", Write::Value, {}, 0, {}, true},
        {4, 0x5E264189286E595CULL, "day", &CategoryAvailability::day, "day", Read::Required, "day", Write::Value, {}, 0, {}, true},
        {5, 0x5E316AB6B9749FD6ULL, "isActive", &CategoryAvailability::isActive, "is_active", Read::Required, "is_active", Write::Value, {}, 0, {}, true},
        {6, 0x5CFCB900F7925BA1ULL, "start", &CategoryAvailability::start, "start", Read::Required, "start", Write::Value, {}, 0, {}, false},
        {7, 0x58325777A4C066A1ULL, "end", &CategoryAvailability::end, "end", Read::Required, "end", Write::Value, {}, 0, {}, false},
        {8, 0x5DD0D4108B66E974ULL, "isDelete", &CategoryAvailability::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {9, 0x512EE94F5182A1B2ULL, "createdAt", &CategoryAvailability::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {10, 0x530183EF1026FB09ULL, "updatedAt", &CategoryAvailability::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {11, 0x5D526E31E75307D9ULL, "groupId", &CategoryAvailability::groupId, "group_id", Read::Optional, "group_id", Write::Value, {}, 0, {}, false},
    },
    &CategoryAvailability::id)

CategoryAvailability CategoryAvailability::fromJson(const Json &json)
{
    CategoryAvailability record;
    fieldTable().read(json, &record);
    return record;
}

Json CategoryAvailability::toJson() const { return fieldTable().write(this); }
