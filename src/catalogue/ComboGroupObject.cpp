#include "catalogue/ComboGroupObject.h"

const objectstore::EntityBinding<ComboGroupObject> &ComboGroupObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {98, 0x541ED96047648BB8ULL},
        "ComboGroupObject",
        {11, 0x5B62F4F2168BDE34ULL},
        {
            {{1, 0x53C4BD42678667C1ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5474C58E2FC04315ULL}, "comboId", PropertyType::Long, 0, {}, false},
            {{3, 0x55E70C23A579FA5DULL}, "min", PropertyType::Long, 0, {}, false},
            {{4, 0x56DC827B7EA50560ULL}, "max", PropertyType::Long, 0, {}, false},
            {{5, 0x50C58C173E42D2F4ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x5E28E065290DA5DCULL}, "allowSame", PropertyType::Long, 0, {}, false},
            {{7, 0x54BEA7EA1C1541D2ULL}, "createdAt", PropertyType::Date, 0, {}, true},
            {{8, 0x56439178892A8184ULL}, "updatedAt", PropertyType::Date, 0, {}, true},
            {{9, 0x53227578B1AE37D8ULL}, "groupName", PropertyType::String, 0, {}, false},
            {{10, 0x58E74222798349F8ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{11, 0x5B62F4F2168BDE34ULL}, "availabilitys", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<ComboGroupObject> binding{
        &entity,
        {
            &ComboGroupObject::id,
            &ComboGroupObject::comboId,
            &ComboGroupObject::min,
            &ComboGroupObject::max,
            &ComboGroupObject::isDelete,
            &ComboGroupObject::allowSame,
            &ComboGroupObject::createdAt,
            &ComboGroupObject::updatedAt,
            &ComboGroupObject::groupName,
            &ComboGroupObject::userId,
            &ComboGroupObject::availabilitys,
        },
        &ComboGroupObject::id,
    };
    return binding;
}
