#include "catalogue/ProductTagObject.h"

const objectstore::EntityBinding<ProductTagObject> &ProductTagObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {81, 0x524810656384E5FFULL},
        "ProductTagObject",
        {5, 0x5ABA68B167901C52ULL},
        {
            {{1, 0x5CE7565E056B071AULL}, "productId", PropertyType::String, 0, {}, false},
            {{2, 0x5EF54FC1698F8407ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{3, 0x50D0787454B7652FULL}, "tag", PropertyType::String, 0, {}, false},
            {{4, 0x55FCB394B1EF8F2DULL}, "userId", PropertyType::Long, 0, {}, false},
            {{5, 0x5ABA68B167901C52ULL}, "isDelete", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<ProductTagObject> binding{
        &entity,
        {
            &ProductTagObject::productId,
            &ProductTagObject::id,
            &ProductTagObject::tag,
            &ProductTagObject::userId,
            &ProductTagObject::isDelete,
        },
        &ProductTagObject::id,
    };
    return binding;
}
