#include "catalogue/DiscountObject.h"

const objectstore::EntityBinding<DiscountObject> &DiscountObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {58, 0x5BE841AC7B960F1AULL},
        "DiscountObject",
        {9, 0x586975E35B09E828ULL},
        {
            {{1, 0x5AD7B6DE31D33EC3ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x51D3C76DCEA17B70ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5AED317329B0B68AULL}, "discountName", PropertyType::String, 0, {}, false},
            {{4, 0x5A4BB0FF7DFF8E3CULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{5, 0x52B8DC6F8B6FF1C0ULL}, "percentage", PropertyType::Double, 0, {}, false},
            {{6, 0x5A433025090C4C69ULL}, "value", PropertyType::Double, 0, {}, false},
            {{7, 0x5A32ECFF9604958EULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x53E80B4761D0D9EFULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{9, 0x586975E35B09E828ULL}, "meta_data", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<DiscountObject> binding{
        &entity,
        {
            &DiscountObject::id,
            &DiscountObject::userId,
            &DiscountObject::discountName,
            &DiscountObject::isDelete,
            &DiscountObject::percentage,
            &DiscountObject::value,
            &DiscountObject::createdAt,
            &DiscountObject::updatedAt,
            &DiscountObject::meta_data,
        },
        &DiscountObject::id,
    };
    return binding;
}
