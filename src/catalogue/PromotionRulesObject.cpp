#include "catalogue/PromotionRulesObject.h"

const objectstore::EntityBinding<PromotionRulesObject> &PromotionRulesObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {96, 0x57A1BAA9C6AC7A30ULL},
        "PromotionRulesObject",
        {13, 0x56A700313EA30B98ULL},
        {
            {{1, 0x56E63949E95FC25CULL}, "singleItemValidated", PropertyType::Bool, 0, {}, false},
            {{2, 0x5501B0006E468946ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{3, 0x5A82BA60F6AD6B8BULL}, "productId", PropertyType::Long, 0, {}, true},
            {{4, 0x556DC57654BC241CULL}, "productIds", PropertyType::String, 0, {}, true},
            {{5, 0x535614ABAFEE6D0BULL}, "promoId", PropertyType::Long, 0, {}, false},
            {{6, 0x544FE6970DB37B51ULL}, "quantity", PropertyType::Long, 0, {}, false},
            {{7, 0x5A3E23FD4CE23A8FULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{8, 0x5868A02C234EE78AULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{9, 0x5F8C6D8B8DF1F7FAULL}, "userId", PropertyType::Long, 0, {}, false},
            {{10, 0x5AD8324B06223B86ULL}, "startdate", PropertyType::Long, 0, {}, true},
            {{11, 0x5A2D5C8E8428ED7EULL}, "enddate", PropertyType::Long, 0, {}, true},
            {{12, 0x54CAEF526A3F0824ULL}, "isInactive", PropertyType::Long, 0, {}, false},
            {{13, 0x56A700313EA30B98ULL}, "isDelete", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<PromotionRulesObject> binding{
        &entity,
        {
            &PromotionRulesObject::singleItemValidated,
            &PromotionRulesObject::id,
            &PromotionRulesObject::productId,
            &PromotionRulesObject::productIds,
            &PromotionRulesObject::promoId,
            &PromotionRulesObject::quantity,
            &PromotionRulesObject::createdAt,
            &PromotionRulesObject::updatedAt,
            &PromotionRulesObject::userId,
            &PromotionRulesObject::startdate,
            &PromotionRulesObject::enddate,
            &PromotionRulesObject::isInactive,
            &PromotionRulesObject::isDelete,
        },
        &PromotionRulesObject::id,
    };
    return binding;
}
