#include "catalogue/ComboObject.h"

const objectstore::EntityBinding<ComboObject> &ComboObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {91, 0x501B4954229A30B7ULL},
        "ComboObject",
        {14, 0x5578A3C60B37D2F1ULL},
        {
            {{1, 0x52F0C9F04F4EFEA9ULL}, "comboId", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x553BFBE148BFB98BULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x580F0D4CCADF824DULL}, "combo_cat_id", PropertyType::Long, 0, {}, true},
            {{4, 0x5EDB100595563652ULL}, "comboName", PropertyType::String, 0, {}, false},
            {{5, 0x5EF1D900019E6B1FULL}, "startdate", PropertyType::String, 0, {}, false},
            {{6, 0x5EBC50FBB3C65AE7ULL}, "enddate", PropertyType::String, 0, {}, false},
            {{7, 0x58AE1585FF8C7EE5ULL}, "comboPrice", PropertyType::Double, 0, {}, false},
            {{8, 0x554F59B45153A6C7ULL}, "isDelete", PropertyType::Long, FlagIndexed, {46, 0x5604F7640D9E61E6ULL}, false},
            {{9, 0x54F0B2CC1777709AULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{10, 0x55EE2770E1EC1620ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{11, 0x5343FFAFCD118E93ULL}, "image", PropertyType::String, 0, {}, true},
            {{12, 0x5521D72CEC90136FULL}, "description", PropertyType::String, 0, {}, false},
            {{13, 0x548100188A655D4BULL}, "isActive", PropertyType::Long, 0, {}, false},
            {{14, 0x5578A3C60B37D2F1ULL}, "availabilitys", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<ComboObject> binding{
        &entity,
        {
            &ComboObject::comboId,
            &ComboObject::userId,
            &ComboObject::combo_cat_id,
            &ComboObject::comboName,
            &ComboObject::startdate,
            &ComboObject::enddate,
            &ComboObject::comboPrice,
            &ComboObject::isDelete,
            &ComboObject::createdAt,
            &ComboObject::updatedAt,
            &ComboObject::image,
            &ComboObject::description,
            &ComboObject::isActive,
            &ComboObject::availabilitys,
        },
        &ComboObject::comboId,
    };
    return binding;
}
