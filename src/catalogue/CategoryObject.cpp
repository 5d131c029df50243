#include "catalogue/CategoryObject.h"

const objectstore::EntityBinding<CategoryObject> &CategoryObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {50, 8509398666094170439ULL},
        "CategoryObject",
        {21, 0x56E7CAE1EAB532AAULL},
        {
            {{1, 0x51BA445E3DC71112ULL}, "id", PropertyType::Long, 0, {}, false},
            {{2, 0x52A92603DAA4CEA4ULL}, "catId", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{3, 0x56CC54261D65E5A3ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{4, 0x56DEEE41F7D36056ULL}, "catName", PropertyType::String, 0, {}, false},
            {{5, 0x5B6C6D996514ACF3ULL}, "catDescription", PropertyType::String, 0, {}, false},
            {{6, 0x539FBE49FBFE931AULL}, "color", PropertyType::String, 0, {}, true},
            {{7, 0x5594689FA126E9D9ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{8, 0x558B42D1DC6CCBDCULL}, "createdAt", PropertyType::Date, 0, {}, false},
            {{9, 0x5543CBDA4BDDC7C9ULL}, "updatedAt", PropertyType::Date, 0, {}, false},
            {{10, 0x554A883E49EDE654ULL}, "icons", PropertyType::String, 0, {}, true},
            {{11, 0x57DF54294C982906ULL}, "position", PropertyType::Long, 0, {}, true},
            {{12, 0x51E172DDBD109F92ULL}, "image", PropertyType::String, 0, {}, true},
            {{13, 0x5B008DE97F42CBD0ULL}, "associatedCategory", PropertyType::String, 0, {}, true},
            {{14, 0x5C9DF0E9F6A2868EULL}, "hideFromMenu", PropertyType::Long, 0, {}, true},
            {{15, 0x5ED78180C809B4F2ULL}, "is_online", PropertyType::Long, 0, {}, true},
            {{16, 0x5BFE44850520D420ULL}, "is_pos", PropertyType::Long, 0, {}, true},
            {{17, 0x56D8FE6C8C252734ULL}, "inactive", PropertyType::Long, 0, {}, true},
            {{18, 0x5BF74C01875BA705ULL}, "inactive_reason", PropertyType::Long, 0, {}, true},
            {{19, 0x5F2AF66551BDF141ULL}, "show_only", PropertyType::Long, 0, {}, true},
            {{20, 0x5EC103558F2DF921ULL}, "is_sync", PropertyType::Long, 0, {}, true},
            {{21, 0x56E7CAE1EAB532AAULL}, "availabilitys", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<CategoryObject> binding{
        &entity,
        {
            &CategoryObject::id,
            &CategoryObject::catId,
            &CategoryObject::userId,
            &CategoryObject::catName,
            &CategoryObject::catDescription,
            &CategoryObject::color,
            &CategoryObject::isDelete,
            &CategoryObject::createdAt,
            &CategoryObject::updatedAt,
            &CategoryObject::icons,
            &CategoryObject::position,
            &CategoryObject::image,
            &CategoryObject::associatedCategory,
            &CategoryObject::hideFromMenu,
            &CategoryObject::is_online,
            &CategoryObject::is_pos,
            &CategoryObject::inactive,
            &CategoryObject::inactive_reason,
            &CategoryObject::show_only,
            &CategoryObject::is_sync,
            &CategoryObject::availabilitys,
        },
        &CategoryObject::catId,
    };
    return binding;
}
