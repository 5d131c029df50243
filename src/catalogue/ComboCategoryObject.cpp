#include "catalogue/ComboCategoryObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboCategoryObject, IdUid{94, 0x56986C89EE90073DULL}, "ComboCategoryObject",
    {
        {.property = 1, .uid = 0x595D8FA281CEF5B3ULL, .name = "id", .member = &ComboCategoryObject::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5619E7319032DC61ULL, .name = "userId", .member = &ComboCategoryObject::userId, .key = "user_id"},
        {.property = 3, .uid = 0x5FD187A18BB3DAF1ULL, .name = "comboId", .member = &ComboCategoryObject::comboId, .key = "combo_id"},
        {.property = 4, .uid = 0x5D03022A35309DE8ULL, .name = "catId", .member = &ComboCategoryObject::catId, .key = "cat_id"},
        {.property = 5, .uid = 0x58544882C0F9F799ULL, .name = "min", .member = &ComboCategoryObject::min, .key = "min"},
        {.property = 6, .uid = 0x53306AF18FB97645ULL, .name = "max", .member = &ComboCategoryObject::max, .key = "max"},
        {.property = 7, .uid = 0x57FEAC70A341E3DAULL, .name = "isDelete", .member = &ComboCategoryObject::isDelete, .key = "is_delete"},
        {.property = 8, .uid = 0x52EF5F85FD10ED0FULL, .name = "createdAt", .member = &ComboCategoryObject::createdAt, .key = "created_at"},
        {.property = 9, .uid = 0x50364EE823DEDFA1ULL, .name = "updatedAt", .member = &ComboCategoryObject::updatedAt, .key = "updated_at"},
        {.property = 10, .uid = 0x5B6F60B7F3BAF6CAULL, .name = "allowSame", .member = &ComboCategoryObject::allowSame, .key = "allow_same"},
    },
    &ComboCategoryObject::id)

Json ComboCategoryObject::toJson() const { return fieldTable().write(this); }
