#include "catalogue/PriceTagObject.h"

const objectstore::EntityBinding<PriceTagObject> &PriceTagObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {80, 0x5EA5DE2EF1E9C99AULL},
        "PriceTagObject",
        {8, 0x563D0A08A06C2C44ULL},
        {
            {{1, 0x5910CA6EAAAE88E2ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5CD2C1BF3B6D7E06ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5DBF8493E17B9CF9ULL}, "tagName", PropertyType::String, 0, {}, false},
            {{4, 0x525336D4010D5D7FULL}, "tagPrice", PropertyType::Long, 0, {}, false},
            {{5, 0x59A621499C133BB1ULL}, "productId", PropertyType::Long, FlagIndexed, {41, 0x5EC18125B40B6ACBULL}, false},
            {{6, 0x562EF6BFDE51364AULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{7, 0x5228051FEBB3D453ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x563D0A08A06C2C44ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        },
    };
    static const EntityBinding<PriceTagObject> binding{
        &entity,
        {
            &PriceTagObject::id,
            &PriceTagObject::userId,
            &PriceTagObject::tagName,
            &PriceTagObject::tagPrice,
            &PriceTagObject::productId,
            &PriceTagObject::isDelete,
            &PriceTagObject::createdAt,
            &PriceTagObject::updatedAt,
        },
        &PriceTagObject::id,
    };
    return binding;
}
