#include "catalogue/PromotionsObject.h"

const objectstore::EntityBinding<PromotionsObject> &PromotionsObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {93, 0x5638205B25B2FB90ULL},
        "PromotionsObject",
        {12, 0x52FBC1F2AD533EA1ULL},
        {
            {{1, 0x52BB0EBF188B57A0ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5CB31BFEF5253FE8ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x59FE09E68517C35CULL}, "promoName", PropertyType::String, 0, {}, false},
            {{4, 0x59B7051E0BD51D6FULL}, "description", PropertyType::String, 0, {}, true},
            {{5, 0x54B2EFF87D78A8E6ULL}, "startdate", PropertyType::Long, 0, {}, true},
            {{6, 0x5AF86E0AA8709D52ULL}, "enddate", PropertyType::Long, 0, {}, true},
            {{7, 0x556272EB50041E4CULL}, "isInactive", PropertyType::Long, 0, {}, false},
            {{8, 0x525A2D484D53B496ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{9, 0x5AEFE778A8055BA5ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{10, 0x5A019F2AD7A5951AULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{11, 0x5867DF6A4A688712ULL}, "promoType", PropertyType::String, 0, {}, false},
            {{12, 0x52FBC1F2AD533EA1ULL}, "ruleClause", PropertyType::String, 0, {}, false},
        },
    };
    static const EntityBinding<PromotionsObject> binding{
        &entity,
        {
            &PromotionsObject::id,
            &PromotionsObject::userId,
            &PromotionsObject::promoName,
            &PromotionsObject::description,
            &PromotionsObject::startdate,
            &PromotionsObject::enddate,
            &PromotionsObject::isInactive,
            &PromotionsObject::isDelete,
            &PromotionsObject::createdAt,
            &PromotionsObject::updatedAt,
            &PromotionsObject::promoType,
            &PromotionsObject::ruleClause,
        },
        &PromotionsObject::id,
    };
    return binding;
}
