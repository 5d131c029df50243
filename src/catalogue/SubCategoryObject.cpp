#include "catalogue/SubCategoryObject.h"

const objectstore::EntityBinding<SubCategoryObject> &SubCategoryObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {66, 0x5B97FE9A86DC296DULL},
        "SubCategoryObject",
        {10, 0x591CB11B14965FC0ULL},
        {
            {{1, 0x5A0CAD59EA56396CULL}, "id", PropertyType::Long, 0, {}, false},
            {{2, 0x5D6367BA1E995243ULL}, "subId", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{3, 0x53BB2352E9F1BB72ULL}, "categoryId", PropertyType::Long, 0, {}, false},
            {{4, 0x560CEC6F5A15FD2EULL}, "userId", PropertyType::Long, 0, {}, false},
            {{5, 0x5369282B38A805FBULL}, "subName", PropertyType::String, 0, {}, false},
            {{6, 0x50713258BC4422FBULL}, "subDescription", PropertyType::String, 0, {}, true},
            {{7, 0x557BF79E1F18126BULL}, "isDelete", PropertyType::Long, FlagIndexed, {23, 0x57318052CCA003AAULL}, false},
            {{8, 0x5E30C1E0C7B976C6ULL}, "position", PropertyType::Long, 0, {}, true},
            {{9, 0x5A080DB34F3E8577ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{10, 0x591CB11B14965FC0ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        },
    };
    static const EntityBinding<SubCategoryObject> binding{
        &entity,
        {
            &SubCategoryObject::id,
            &SubCategoryObject::subId,
            &SubCategoryObject::categoryId,
            &SubCategoryObject::userId,
            &SubCategoryObject::subName,
            &SubCategoryObject::subDescription,
            &SubCategoryObject::isDelete,
            &SubCategoryObject::position,
            &SubCategoryObject::createdAt,
            &SubCategoryObject::updatedAt,
        },
        &SubCategoryObject::subId,
    };
    return binding;
}
