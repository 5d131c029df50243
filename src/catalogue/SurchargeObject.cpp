#include "catalogue/SurchargeObject.h"

const objectstore::EntityBinding<SurchargeObject> &SurchargeObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {52, 0x55AD40B0125B832DULL},
        "SurchargeObject",
        {9, 0x58BE53E3C5703459ULL},
        {
            {{1, 0x5F575A4293752E2CULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5D5F1E4F4EC5C8E3ULL}, "label", PropertyType::String, 0, {}, true},
            {{3, 0x5A17FDAE1889B363ULL}, "value", PropertyType::Long, 0, {}, true},
            {{4, 0x570A07119C840521ULL}, "userId", PropertyType::Long, 0, {}, true},
            {{5, 0x56631AE58EA6C16CULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{6, 0x5C779F9FA421B4B7ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x516DDF95BAD5C591ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{8, 0x5B6551A9CD2DF3DFULL}, "isAutomatic", PropertyType::Long, 0, {}, true},
            {{9, 0x58BE53E3C5703459ULL}, "activeDays", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<SurchargeObject> binding{
        &entity,
        {
            &SurchargeObject::id,
            &SurchargeObject::label,
            &SurchargeObject::value,
            &SurchargeObject::userId,
            &SurchargeObject::isDelete,
            &SurchargeObject::createdAt,
            &SurchargeObject::updatedAt,
            &SurchargeObject::isAutomatic,
            &SurchargeObject::activeDays,
        },
        &SurchargeObject::id,
    };
    return binding;
}
