#include "catalogue/ProductModifierObject.h"

const objectstore::EntityBinding<ProductModifierObject> &ProductModifierObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {89, 0x56EDA8775AE3E5AAULL},
        "ProductModifierObject",
        {8, 0x5AFD1EC4BBAFAB95ULL},
        {
            {{1, 0x50C2A6F3D4259291ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x51EE7A28A249C249ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x51FBCDE10E1C78D4ULL}, "productId", PropertyType::Long, 0, {}, false},
            {{4, 0x54F5A2BD9D96C190ULL}, "modifierscategoriesId", PropertyType::Long, 0, {}, false},
            {{5, 0x5AF2068945B5FF86ULL}, "forcedCount", PropertyType::Long, 0, {}, false},
            {{6, 0x537F45344FE29BA2ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{7, 0x559FAA27B3077816ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{8, 0x5AFD1EC4BBAFAB95ULL}, "isDelete", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<ProductModifierObject> binding{
        &entity,
        {
            &ProductModifierObject::id,
            &ProductModifierObject::userId,
            &ProductModifierObject::productId,
            &ProductModifierObject::modifierscategoriesId,
            &ProductModifierObject::forcedCount,
            &ProductModifierObject::createdAt,
            &ProductModifierObject::updatedAt,
            &ProductModifierObject::isDelete,
        },
        &ProductModifierObject::id,
    };
    return binding;
}
