#include "catalogue/ComboCategoryObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboCategoryObject, IdUid{94, 0x56986C89EE90073DULL}, "ComboCategoryObject",
    {
        {1, 0x595D8FA281CEF5B3ULL, "id", &ComboCategoryObject::id, nullptr, Read::Skip, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5619E7319032DC61ULL, "userId", &ComboCategoryObject::userId, nullptr, Read::Skip, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5FD187A18BB3DAF1ULL, "comboId", &ComboCategoryObject::comboId, nullptr, Read::Skip, "combo_id", Write::Value, {}, 0, {}, false},
        {4, 0x5D03022A35309DE8ULL, "catId", &ComboCategoryObject::catId, nullptr, Read::Skip, "cat_id", Write::Value, {}, 0, {}, false},
        {5, 0x58544882C0F9F799ULL, "min", &ComboCategoryObject::min, nullptr, Read::Skip, "min", Write::Value, {}, 0, {}, false},
        {6, 0x53306AF18FB97645ULL, "max", &ComboCategoryObject::max, nullptr, Read::Skip, "max", Write::Value, {}, 0, {}, false},
        {7, 0x57FEAC70A341E3DAULL, "isDelete", &ComboCategoryObject::isDelete, nullptr, Read::Skip, "is_delete", Write::Value, {}, 0, {}, false},
        {8, 0x52EF5F85FD10ED0FULL, "createdAt", &ComboCategoryObject::createdAt, nullptr, Read::Skip, "created_at", Write::Value, {}, 0, {}, false},
        {9, 0x50364EE823DEDFA1ULL, "updatedAt", &ComboCategoryObject::updatedAt, nullptr, Read::Skip, "updated_at", Write::Value, {}, 0, {}, false},
        {10, 0x5B6F60B7F3BAF6CAULL, "allowSame", &ComboCategoryObject::allowSame, nullptr, Read::Skip, "allow_same", Write::Value, {}, 0, {}, false},
    },
    &ComboCategoryObject::id)

Json ComboCategoryObject::toJson() const { return fieldTable().write(this); }
