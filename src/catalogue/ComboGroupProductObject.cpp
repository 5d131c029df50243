#include "catalogue/ComboGroupProductObject.h"

const objectstore::EntityBinding<ComboGroupProductObject> &ComboGroupProductObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {95, 0x5002E6B83D0FF113ULL},
        "ComboGroupProductObject",
        {9, 0x5D2EDDE575288DB6ULL},
        {
            {{1, 0x554A03DDC449A1D9ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5BDBDC2283885ADAULL}, "productId", PropertyType::Long, 0, {}, false},
            {{3, 0x564ED32931386B09ULL}, "groupId", PropertyType::Long, 0, {}, false},
            {{4, 0x5A62ABF4EA259007ULL}, "isDelete", PropertyType::Long, FlagIndexed, {47, 0x50A02375186851F3ULL}, false},
            {{5, 0x5389A0B8812E5718ULL}, "isDefault", PropertyType::Long, 0, {}, false},
            {{6, 0x5599D288E5B5C2F7ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x56F1785D86799D84ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{8, 0x589CE5957A179FBAULL}, "userId", PropertyType::Long, 0, {}, false},
            {{9, 0x5D2EDDE575288DB6ULL}, "extraPricee", PropertyType::Double, 0, {}, true},
        },
    };
    static const EntityBinding<ComboGroupProductObject> binding{
        &entity,
        {
            &ComboGroupProductObject::id,
            &ComboGroupProductObject::productId,
            &ComboGroupProductObject::groupId,
            &ComboGroupProductObject::isDelete,
            &ComboGroupProductObject::isDefault,
            &ComboGroupProductObject::createdAt,
            &ComboGroupProductObject::updatedAt,
            &ComboGroupProductObject::userId,
            &ComboGroupProductObject::extraPricee,
        },
        &ComboGroupProductObject::id,
    };
    return binding;
}
