#include "sales/DrawerObject.h"

using namespace objectstore;

const EntityBinding<DrawerObject> &DrawerObject::binding()
{
    static const EntityDef entity{
        {55, 0x487F6F74E358E456ULL},
        "DrawerObject",
        {10, 0x4C20DB7F85210FD8ULL},
        {
            {{1, 0x48B69F09DA492789ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x43E1004A86ABE001ULL}, "drawerId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {15, 0x4A037E19FB28786AULL}, false},
            {{3, 0x4BA0DF03EC1C35BCULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{4, 0x46CB50C3F7C0A28DULL}, "time", PropertyType::Long, 0, {}, false},
            {{5, 0x44E61E203CF53C1CULL}, "userId", PropertyType::Long, 0, {}, false},
            {{6, 0x4962029B8AE945B4ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x4C149843006612DCULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{8, 0x4FD5F3629A89041EULL}, "staffId", PropertyType::Long, 0, {}, false},
            {{9, 0x47823E9CCA85D819ULL}, "isSync", PropertyType::Long, 0, {}, false},
            {{10, 0x4C20DB7F85210FD8ULL}, "date", PropertyType::Long, 0, {}, true},
        }};
    using T = DrawerObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::drawerId, &T::terminalId, &T::time, &T::userId, &T::createdAt,
            &T::updatedAt, &T::staffId, &T::isSync, &T::date,
        },
        &T::id};
    return binding;
}
