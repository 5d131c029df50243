#include "catalogue/ProductPriceTagObject.h"

const objectstore::EntityBinding<ProductPriceTagObject> &ProductPriceTagObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {85, 0x5B8CCA5EFD5D60F2ULL},
        "ProductPriceTagObject",
        {5, 0x53EBF6DEFFC37F79ULL},
        {
            {{1, 0x57755048318E68F0ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5838C8EC35E2433EULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5431C2BA609D5194ULL}, "productId", PropertyType::Long, 0, {}, false},
            {{4, 0x5C375A2DC5DA41AFULL}, "pricetagsId", PropertyType::Long, 0, {}, false},
            {{5, 0x53EBF6DEFFC37F79ULL}, "price", PropertyType::Double, 0, {}, false},
        },
    };
    static const EntityBinding<ProductPriceTagObject> binding{
        &entity,
        {
            &ProductPriceTagObject::id,
            &ProductPriceTagObject::userId,
            &ProductPriceTagObject::productId,
            &ProductPriceTagObject::pricetagsId,
            &ProductPriceTagObject::price,
        },
        &ProductPriceTagObject::id,
    };
    return binding;
}
