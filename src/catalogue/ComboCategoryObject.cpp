#include "catalogue/ComboCategoryObject.h"

const objectstore::EntityBinding<ComboCategoryObject> &ComboCategoryObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {94, 0x56986C89EE90073DULL},
        "ComboCategoryObject",
        {10, 0x5B6F60B7F3BAF6CAULL},
        {
            {{1, 0x595D8FA281CEF5B3ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5619E7319032DC61ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5FD187A18BB3DAF1ULL}, "comboId", PropertyType::Long, 0, {}, false},
            {{4, 0x5D03022A35309DE8ULL}, "catId", PropertyType::Long, 0, {}, false},
            {{5, 0x58544882C0F9F799ULL}, "min", PropertyType::Long, 0, {}, false},
            {{6, 0x53306AF18FB97645ULL}, "max", PropertyType::Long, 0, {}, false},
            {{7, 0x57FEAC70A341E3DAULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{8, 0x52EF5F85FD10ED0FULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{9, 0x50364EE823DEDFA1ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{10, 0x5B6F60B7F3BAF6CAULL}, "allowSame", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<ComboCategoryObject> binding{
        &entity,
        {
            &ComboCategoryObject::id,
            &ComboCategoryObject::userId,
            &ComboCategoryObject::comboId,
            &ComboCategoryObject::catId,
            &ComboCategoryObject::min,
            &ComboCategoryObject::max,
            &ComboCategoryObject::isDelete,
            &ComboCategoryObject::createdAt,
            &ComboCategoryObject::updatedAt,
            &ComboCategoryObject::allowSame,
        },
        &ComboCategoryObject::id,
    };
    return binding;
}
