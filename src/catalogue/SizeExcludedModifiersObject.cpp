#include "catalogue/SizeExcludedModifiersObject.h"

const objectstore::EntityBinding<SizeExcludedModifiersObject> &SizeExcludedModifiersObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {86, 0x564275C75AAB02B4ULL},
        "SizeExcludedModifiersObject",
        {8, 0x5804355640D59B05ULL},
        {
            {{1, 0x54FCC27B6BDE25F1ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5F69983A84D0BB98ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x53DAA0E6BDF9490EULL}, "productId", PropertyType::Long, 0, {}, false},
            {{4, 0x5CF57EC40A8191E6ULL}, "sizeId", PropertyType::Long, 0, {}, false},
            {{5, 0x5C44CAA3DC0DC71EULL}, "modfierId", PropertyType::Long, 0, {}, false},
            {{6, 0x5A7DBD0803F27364ULL}, "isDelete", PropertyType::Long, FlagIndexed, {43, 0x531787A0EC836037ULL}, false},
            {{7, 0x588FF4A67D776663ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x5804355640D59B05ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        },
    };
    static const EntityBinding<SizeExcludedModifiersObject> binding{
        &entity,
        {
            &SizeExcludedModifiersObject::id,
            &SizeExcludedModifiersObject::userId,
            &SizeExcludedModifiersObject::productId,
            &SizeExcludedModifiersObject::sizeId,
            &SizeExcludedModifiersObject::modfierId,
            &SizeExcludedModifiersObject::isDelete,
            &SizeExcludedModifiersObject::createdAt,
            &SizeExcludedModifiersObject::updatedAt,
        },
        &SizeExcludedModifiersObject::id,
    };
    return binding;
}
