#include "store/RolesObject.h"

#include <QDebug>

using namespace objectstore;

RolesObject RolesObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    RolesObject role;
    role.id = r.reqInt("id");
    role.name = r.reqText("name");
    const Json *permissions = r.get("permissions");
    if (permissions && permissions->is_array()) {
        role.permissions = jsonEncode(*permissions);
    } else {
        if (permissions) qWarning() << "role" << role.id << "sent \"permissions\" that is not a list; it grants nothing";
        role.permissions = QStringLiteral("[]");
    }
    role.userId = r.reqInt("user_id");
    role.isDelete = r.reqInt("is_delete");
    role.createdAt = r.reqText("created_at");
    role.updatedAt = r.reqText("updated_at");
    return role;
}

Json RolesObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["name"] = name;
    j["permissions"] = permissions;
    j["user_id"] = userId;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}

const EntityBinding<RolesObject> &RolesObject::binding()
{
    static const EntityDef entity{
        {57, 0x4B345021554C6BEFULL},
        "RolesObject",
        {7, 0x4B5AF2107AE078C1ULL},
        {
            {{1, 0x48982582AD342700ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x403055A97CEAE341ULL}, "name", PropertyType::String, 0, {}, false},
            {{3, 0x4161F713FF9AA79CULL}, "permissions", PropertyType::String, 0, {}, false},
            {{4, 0x4A78E27D60450C6EULL}, "userId", PropertyType::Long, 0, {}, false},
            {{5, 0x4194E666A98DB9FAULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x4213E2CBD5558301ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{7, 0x4B5AF2107AE078C1ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = RolesObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::name, &T::permissions, &T::userId, &T::isDelete, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}
