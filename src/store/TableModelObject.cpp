#include "store/TableModelObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(TableModelObject, IdUid{67, 0x418526480FDC08E9ULL}, "TableModelObject",
    {
        {.property = 1, .uid = 0x46FF2BFACC6E8D95ULL, .name = "id", .member = &TableModelObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4BF7FC131AC1B97DULL, .name = "tableId", .member = &TableModelObject::tableId, .key = "table_id", .read = Read::Required},
        {.property = 3, .uid = 0x428DA67A43349AB8ULL, .name = "userId", .member = &TableModelObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 4, .uid = 0x4E778F1A9159FF15ULL, .name = "terminalId", .member = &TableModelObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 5, .uid = 0x4016FBA386ED750DULL, .name = "name", .member = &TableModelObject::name, .key = "name", .read = Read::Required},
        {.property = 6, .uid = 0x48C1574BEDCCCA29ULL, .name = "totalSeatCount", .member = &TableModelObject::totalSeatCount, .key = "total_seat_count", .read = Read::Required},
        {.property = 7, .uid = 0x421713B08F7B75B3ULL, .name = "occupiedSeatCount", .member = &TableModelObject::occupiedSeatCount, .key = "occupied_seat_count", .read = Read::Optional},
        {.property = 8, .uid = 0x4C7CE6CFF29FAD19ULL, .name = "occupiedTotalPrice", .member = &TableModelObject::occupiedTotalPrice, .key = "occupied_total_price", .read = Read::Optional},
        {.property = 9, .uid = 0x446CC1C4FA60667AULL, .name = "alerttime", .member = &TableModelObject::alerttime, .key = "alerttime", .read = Read::Optional},
        {.property = 10, .uid = 0x44E297C1A9DE53B5ULL, .name = "tablesgroupId", .member = &TableModelObject::tablesgroupId, .key = "tablesgroup_id", .read = Read::Required},
        {.property = 11, .uid = 0x4EBF680179A41EB7ULL, .name = "status", .member = &TableModelObject::status, .key = "status", .read = Read::Optional},
        {.property = 12, .uid = 0x49C6FA4F93E43EFBULL, .name = "isDelete", .member = &TableModelObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {24, 0x4D6EDE2E27FF05AAULL}},
        {.property = 13, .uid = 0x44240F1FE122BBA8ULL, .name = "createdAt", .member = &TableModelObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 14, .uid = 0x4D8EDB1ABE9AC56CULL, .name = "updatedAt", .member = &TableModelObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 15, .uid = 0x43FBCCC105B0DD5AULL, .name = "position", .member = &TableModelObject::position, .key = "position", .read = Read::Optional},
    },
    &TableModelObject::id)

TableModelObject TableModelObject::fromJson(const Json &json)
{
    TableModelObject record;
    fieldTable().read(json, &record);
    return record;
}

Json TableModelObject::toJson() const { return fieldTable().write(this); }

TableModelObject TableModelObject::noTablePlaceholder()
{
    TableModelObject t;
    t.name = QStringLiteral("UN");
    t.terminalId = QStringLiteral("0");
    t.createdAt = QStringLiteral("0");
    t.updatedAt = QStringLiteral("0");
    return t;
}
