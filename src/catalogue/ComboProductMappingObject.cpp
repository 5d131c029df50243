#include "catalogue/ComboProductMappingObject.h"

const objectstore::EntityBinding<ComboProductMappingObject> &ComboProductMappingObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {99, 0x5ED038B368B27608ULL},
        "ComboProductMappingObject",
        {11, 0x5056649FB0CE8522ULL},
        {
            {{1, 0x5C16515FB8AEB59AULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x559BE50A54FC9704ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5A946392076B5DEBULL}, "comboId", PropertyType::Long, 0, {}, false},
            {{4, 0x5D13D61DCCA7A5ECULL}, "productId", PropertyType::Long, 0, {}, false},
            {{5, 0x5DCEA70E7AA0A993ULL}, "min", PropertyType::Long, 0, {}, false},
            {{6, 0x5F61D490238FDED0ULL}, "max", PropertyType::Long, 0, {}, false},
            {{7, 0x5B9225AC17E7B452ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{8, 0x5FE521EDF07EF630ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{9, 0x5DF86285CC1F248CULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{10, 0x5ADBFD9FBBCDD696ULL}, "allowSame", PropertyType::Long, 0, {}, false},
            {{11, 0x5056649FB0CE8522ULL}, "extraPrice", PropertyType::Long, 0, {}, true},
        },
    };
    static const EntityBinding<ComboProductMappingObject> binding{
        &entity,
        {
            &ComboProductMappingObject::id,
            &ComboProductMappingObject::userId,
            &ComboProductMappingObject::comboId,
            &ComboProductMappingObject::productId,
            &ComboProductMappingObject::min,
            &ComboProductMappingObject::max,
            &ComboProductMappingObject::isDelete,
            &ComboProductMappingObject::createdAt,
            &ComboProductMappingObject::updatedAt,
            &ComboProductMappingObject::allowSame,
            &ComboProductMappingObject::extraPrice,
        },
        &ComboProductMappingObject::id,
    };
    return binding;
}
