#include "catalogue/ProductModifierDirectMappingObject.h"

const objectstore::EntityBinding<ProductModifierDirectMappingObject> &ProductModifierDirectMappingObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {92, 0x55E1A90D0EB154EFULL},
        "ProductModifierDirectMappingObject",
        {8, 0x5C9A8C8946DE9C28ULL},
        {
            {{1, 0x523C0A48F9347C93ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x50FD19577EDE9EFAULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x51C5742A811B553EULL}, "productId", PropertyType::Long, 0, {}, false},
            {{4, 0x5F5706B8552E230BULL}, "modfierId", PropertyType::Long, 0, {}, false},
            {{5, 0x5B08E41B0503BD51ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x5FB98DB31CEC6799ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{7, 0x5A781934FDBB66F9ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{8, 0x5C9A8C8946DE9C28ULL}, "modCatId", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<ProductModifierDirectMappingObject> binding{
        &entity,
        {
            &ProductModifierDirectMappingObject::id,
            &ProductModifierDirectMappingObject::userId,
            &ProductModifierDirectMappingObject::productId,
            &ProductModifierDirectMappingObject::modfierId,
            &ProductModifierDirectMappingObject::isDelete,
            &ProductModifierDirectMappingObject::createdAt,
            &ProductModifierDirectMappingObject::updatedAt,
            &ProductModifierDirectMappingObject::modCatId,
        },
        &ProductModifierDirectMappingObject::id,
    };
    return binding;
}
