#include "store/TableGroupObject.h"

using namespace objectstore;

const EntityBinding<TableGroupObject> &TableGroupObject::binding()
{
    static const EntityDef entity{
        {68, 0x4A68DF92F4692BDDULL},
        "TableGroupObject",
        {7, 0x45258DC70323F3FDULL},
        {
            {{1, 0x475D32DC8B0FA4B3ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x43E02775CDA33666ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x48F4EEFFA95827CFULL}, "floorname", PropertyType::String, 0, {}, false},
            {{4, 0x4BC31E8419D98CBBULL}, "isDelete", PropertyType::Long, FlagIndexed, {25, 0x4CE17C9EF1DC0879ULL}, false},
            {{5, 0x4D1E35FC48978BCFULL}, "image_background", PropertyType::String, 0, {}, true},
            {{6, 0x441BACB21164C1BAULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{7, 0x45258DC70323F3FDULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = TableGroupObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::floorname, &T::isDelete, &T::image_background, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}
