#include "sales/DrawerObject.h"

#include "platform/IdSource.h"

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

Json DrawerObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["drawer_id"] = drawerId;
    j["terminal_id"] = terminalId;
    j["time"] = time;
    j["user_id"] = userId;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["staff_id"] = staffId;
    j["is_sync"] = isSync;
    return j;
}

DrawerObject DrawerObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    DrawerObject d;
    d.id = r.reqInt("id");
    const std::optional<QString> drawerId = r.optText("drawer_id");
    d.drawerId = drawerId ? *drawerId : QString::number(IdSource::nextMs());
    d.terminalId = r.reqInt("terminal_id");
    d.time = r.reqInt("time");
    d.userId = r.reqInt("user_id");
    d.createdAt = r.optText("created_at");
    d.updatedAt = r.optText("updated_at");
    d.staffId = r.intOr("staff_id", 0);
    d.isSync = r.intOr("is_sync", 1);
    return d;
}

DrawerObject DrawerObject::makeOpening(qint64 terminalId, qint64 userId, qint64 staffId)
{
    const qint64 ms = IdSource::nextMs();
    DrawerObject d;
    d.id = 0;
    d.drawerId = QString::number(terminalId) + QString::number(ms);
    d.terminalId = terminalId;
    d.time = ms;
    d.userId = userId;
    d.staffId = staffId;
    d.isSync = 0;
    return d;
}
