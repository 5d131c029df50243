#include "catalogue/SizesObject.h"

const objectstore::EntityBinding<SizesObject> &SizesObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {79, 0x5322BF8D711140F7ULL},
        "SizesObject",
        {9, 0x5ABCE483169CBD4FULL},
        {
            {{1, 0x50F7541BCBD683E4ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x51C59EF06EBE0DC1ULL}, "productId", PropertyType::Long, FlagIndexed, {40, 0x52665890F2C70059ULL}, false},
            {{3, 0x5CB5BB72DF6FCDF0ULL}, "sizeName", PropertyType::String, 0, {}, false},
            {{4, 0x5E11408846CCCD78ULL}, "sizeAmount", PropertyType::Double, 0, {}, false},
            {{5, 0x5DFA1D8D85D6C361ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{6, 0x55BF0A6D304F0376ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{7, 0x53E6DA09D708116DULL}, "userId", PropertyType::Long, 0, {}, false},
            {{8, 0x5EE8C3536794A402ULL}, "is_delete", PropertyType::Long, 0, {}, false},
            {{9, 0x5ABCE483169CBD4FULL}, "multiplier", PropertyType::Double, 0, {}, true},
        },
    };
    static const EntityBinding<SizesObject> binding{
        &entity,
        {
            &SizesObject::id,
            &SizesObject::productId,
            &SizesObject::sizeName,
            &SizesObject::sizeAmount,
            &SizesObject::createdAt,
            &SizesObject::updatedAt,
            &SizesObject::userId,
            &SizesObject::is_delete,
            &SizesObject::multiplier,
        },
        &SizesObject::id,
    };
    return binding;
}
