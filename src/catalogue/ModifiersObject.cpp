#include "catalogue/ModifiersObject.h"

const objectstore::EntityBinding<ModifiersObject> &ModifiersObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {83, 0x5FC7495513F8391FULL},
        "ModifiersObject",
        {16, 0x53D3FF4CB2B27934ULL},
        {
            {{1, 0x55781465EF99C109ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x529197F6D508F421ULL}, "userId", PropertyType::Long, 0, {}, true},
            {{3, 0x50486A8BDD84F905ULL}, "modifiersCategoryId", PropertyType::Long, 0, {}, true},
            {{4, 0x59726D3C2FBF0E43ULL}, "imageId", PropertyType::Long, 0, {}, true},
            {{5, 0x53A3128D390B8179ULL}, "modifiersName", PropertyType::String, 0, {}, false},
            {{6, 0x50A2ACACBA76815BULL}, "price", PropertyType::Double, 0, {}, true},
            {{7, 0x59858D76B5D9A1D2ULL}, "cost", PropertyType::Double, 0, {}, true},
            {{8, 0x5B35E49AB2B28553ULL}, "plus", PropertyType::Long, 0, {}, true},
            {{9, 0x52E98104CBBC900CULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{10, 0x51E9E64E746AE0F2ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{11, 0x5D9D7BC921FC8640ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{12, 0x562C462349CE4A7CULL}, "position", PropertyType::String, 0, {}, false},
            {{13, 0x595C3456B5A09512ULL}, "hideOnline", PropertyType::Long, 0, {}, false},
            {{14, 0x5CCA3DFE47999B4EULL}, "preselect", PropertyType::Long, 0, {}, false},
            {{15, 0x5FB650F6E94B45C2ULL}, "is_sync", PropertyType::Long, 0, {}, false},
            {{16, 0x53D3FF4CB2B27934ULL}, "color", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<ModifiersObject> binding{
        &entity,
        {
            &ModifiersObject::id,
            &ModifiersObject::userId,
            &ModifiersObject::modifiersCategoryId,
            &ModifiersObject::imageId,
            &ModifiersObject::modifiersName,
            &ModifiersObject::price,
            &ModifiersObject::cost,
            &ModifiersObject::plus,
            &ModifiersObject::isDelete,
            &ModifiersObject::createdAt,
            &ModifiersObject::updatedAt,
            &ModifiersObject::position,
            &ModifiersObject::hideOnline,
            &ModifiersObject::preselect,
            &ModifiersObject::is_sync,
            &ModifiersObject::color,
        },
        &ModifiersObject::id,
    };
    return binding;
}
