#include "store/TableModelObject.h"

using namespace objectstore;

TableModelObject TableModelObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    TableModelObject t;
    t.id = r.reqInt("id");
    t.tableId = r.reqInt("table_id");
    t.userId = r.reqInt("user_id");
    t.terminalId = r.reqText("terminal_id");
    t.name = r.reqText("name");
    t.totalSeatCount = r.reqInt("total_seat_count");
    t.occupiedSeatCount = r.optInt("occupied_seat_count");
    t.occupiedTotalPrice = r.optInt("occupied_total_price");
    t.alerttime = r.optInt("alerttime");
    t.tablesgroupId = r.reqInt("tablesgroup_id");
    t.status = r.optText("status");
    t.isDelete = r.reqInt("is_delete");
    t.createdAt = r.reqText("created_at");
    t.updatedAt = r.reqText("updated_at");
    t.position = r.optInt("position");
    return t;
}

Json TableModelObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["table_id"] = tableId;
    j["user_id"] = userId;
    j["terminal_id"] = terminalId;
    j["name"] = name;
    j["total_seat_count"] = totalSeatCount;
    j["occupied_seat_count"] = occupiedSeatCount;
    j["occupied_total_price"] = occupiedTotalPrice;
    j["alerttime"] = alerttime;
    j["tablesgroup_id"] = tablesgroupId;
    j["status"] = status;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["position"] = position;
    return j;
}

TableModelObject TableModelObject::noTablePlaceholder()
{
    TableModelObject t;
    t.name = QStringLiteral("UN");
    t.terminalId = QStringLiteral("0");
    t.createdAt = QStringLiteral("0");
    t.updatedAt = QStringLiteral("0");
    return t;
}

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
