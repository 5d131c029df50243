#include "catalogue/CategoryAvailability.h"

const objectstore::EntityBinding<CategoryAvailability> &CategoryAvailability::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {84, 0x5A5F956F0ECB5FD0ULL},
        "CategoryAvailability",
        {11, 0x5D526E31E75307D9ULL},
        {
            {{1, 0x539656EF8DFA35F8ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5C58790D525709AFULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x513DF9EBAFFDF1FEULL}, "catId", PropertyType::Long, 0, {}, false},
            {{4, 0x5E264189286E595CULL}, "day", PropertyType::Long, 0, {}, false},
            {{5, 0x5E316AB6B9749FD6ULL}, "isActive", PropertyType::Long, 0, {}, false},
            {{6, 0x5CFCB900F7925BA1ULL}, "start", PropertyType::String, 0, {}, false},
            {{7, 0x58325777A4C066A1ULL}, "end", PropertyType::String, 0, {}, false},
            {{8, 0x5DD0D4108B66E974ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{9, 0x512EE94F5182A1B2ULL}, "createdAt", PropertyType::Date, 0, {}, false},
            {{10, 0x530183EF1026FB09ULL}, "updatedAt", PropertyType::Date, 0, {}, false},
            {{11, 0x5D526E31E75307D9ULL}, "groupId", PropertyType::Long, 0, {}, true},
        },
    };
    static const EntityBinding<CategoryAvailability> binding{
        &entity,
        {
            &CategoryAvailability::id,
            &CategoryAvailability::userId,
            &CategoryAvailability::catId,
            &CategoryAvailability::day,
            &CategoryAvailability::isActive,
            &CategoryAvailability::start,
            &CategoryAvailability::end,
            &CategoryAvailability::isDelete,
            &CategoryAvailability::createdAt,
            &CategoryAvailability::updatedAt,
            &CategoryAvailability::groupId,
        },
        &CategoryAvailability::id,
    };
    return binding;
}
