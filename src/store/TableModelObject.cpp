#include "store/TableModelObject.h"

using namespace objectstore;

const EntityBinding<TableModelObject> &TableModelObject::binding()
{
    static const EntityDef entity{
        {67, 0x418526480FDC08E9ULL},
        "TableModelObject",
        {15, 0x43FBCCC105B0DD5AULL},
        {
            {{1, 0x46FF2BFACC6E8D95ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4BF7FC131AC1B97DULL}, "tableId", PropertyType::Long, 0, {}, false},
            {{3, 0x428DA67A43349AB8ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{4, 0x4E778F1A9159FF15ULL}, "terminalId", PropertyType::String, 0, {}, false},
            {{5, 0x4016FBA386ED750DULL}, "name", PropertyType::String, 0, {}, false},
            {{6, 0x48C1574BEDCCCA29ULL}, "totalSeatCount", PropertyType::Long, 0, {}, false},
            {{7, 0x421713B08F7B75B3ULL}, "occupiedSeatCount", PropertyType::Long, 0, {}, true},
            {{8, 0x4C7CE6CFF29FAD19ULL}, "occupiedTotalPrice", PropertyType::Long, 0, {}, true},
            {{9, 0x446CC1C4FA60667AULL}, "alerttime", PropertyType::Long, 0, {}, true},
            {{10, 0x44E297C1A9DE53B5ULL}, "tablesgroupId", PropertyType::Long, 0, {}, false},
            {{11, 0x4EBF680179A41EB7ULL}, "status", PropertyType::String, 0, {}, true},
            {{12, 0x49C6FA4F93E43EFBULL}, "isDelete", PropertyType::Long, FlagIndexed, {24, 0x4D6EDE2E27FF05AAULL}, false},
            {{13, 0x44240F1FE122BBA8ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{14, 0x4D8EDB1ABE9AC56CULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{15, 0x43FBCCC105B0DD5AULL}, "position", PropertyType::Long, 0, {}, true},
        }};
    using T = TableModelObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::tableId, &T::userId, &T::terminalId, &T::name, &T::totalSeatCount,
            &T::occupiedSeatCount, &T::occupiedTotalPrice, &T::alerttime, &T::tablesgroupId,
            &T::status, &T::isDelete, &T::createdAt, &T::updatedAt, &T::position,
        },
        &T::id};
    return binding;
}
