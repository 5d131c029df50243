#include "store/StaffObject.h"

using namespace objectstore;

const EntityBinding<StaffObject> &StaffObject::binding()
{
    static const EntityDef entity{
        {56, 0x41D43AA0AC9F3842ULL},
        "StaffObject",
        {8, 0x4756BA201B3BFAA9ULL},
        {
            {{1, 0x47224172E20DD0B8ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x42E6DB22C537301CULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x45768274CACFED88ULL}, "name", PropertyType::String, 0, {}, false},
            {{4, 0x4F13ED21D5D67EE8ULL}, "pin", PropertyType::Long, 0, {}, false},
            {{5, 0x49BA571565B665BEULL}, "role", PropertyType::String, 0, {}, false},
            {{6, 0x4E903C3443724E3EULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{7, 0x4F40724398B64106ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x4756BA201B3BFAA9ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = StaffObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::name, &T::pin, &T::role, &T::isDelete, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}
