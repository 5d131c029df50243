#include "catalogue/ComboCategoryGroupingObject.h"

const objectstore::EntityBinding<ComboCategoryGroupingObject> &ComboCategoryGroupingObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {97, 0x5D4EAA90F46BD0B7ULL},
        "ComboCategoryGroupingObject",
        {10, 0x5E93150EC94D852CULL},
        {
            {{1, 0x57E231797536AAF4ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x55FDA2A73C698411ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x505D097B4930AD75ULL}, "catName", PropertyType::String, 0, {}, false},
            {{4, 0x5A8B0584A47B6C24ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{5, 0x53705C54CF8C735EULL}, "image", PropertyType::String, 0, {}, false},
            {{6, 0x55DBFC61BB5D7E0FULL}, "is_active", PropertyType::Long, FlagIndexed, {48, 0x527EEA15061BEC01ULL}, false},
            {{7, 0x54E4036E4C30423CULL}, "position", PropertyType::Long, 0, {}, false},
            {{8, 0x5104292D761F5A8EULL}, "createdAt", PropertyType::Date, 0, {}, true},
            {{9, 0x578AB9A292C80313ULL}, "updatedAt", PropertyType::Date, 0, {}, true},
            {{10, 0x5E93150EC94D852CULL}, "availabilitys", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<ComboCategoryGroupingObject> binding{
        &entity,
        {
            &ComboCategoryGroupingObject::id,
            &ComboCategoryGroupingObject::userId,
            &ComboCategoryGroupingObject::catName,
            &ComboCategoryGroupingObject::isDelete,
            &ComboCategoryGroupingObject::image,
            &ComboCategoryGroupingObject::is_active,
            &ComboCategoryGroupingObject::position,
            &ComboCategoryGroupingObject::createdAt,
            &ComboCategoryGroupingObject::updatedAt,
            &ComboCategoryGroupingObject::availabilitys,
        },
        &ComboCategoryGroupingObject::id,
    };
    return binding;
}
