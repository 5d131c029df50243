#include "sales/PaymentTypeObject.h"

using namespace objectstore;

const EntityBinding<PaymentTypeObject> &PaymentTypeObject::binding()
{
    static const EntityDef entity{
        {64, 0x43961DB5D8BC5882ULL},
        "PaymentTypeObject",
        {8, 0x4ED8532135EA9CC1ULL},
        {
            {{1, 0x48F779AE5418BCE0ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x42DCB6499FB8D801ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x4CE1B1CB38B2ABC0ULL}, "name", PropertyType::String, 0, {}, false},
            {{4, 0x46BF7DC63072B872ULL}, "color", PropertyType::String, 0, {}, false},
            {{5, 0x4C6DB86C15D9D0ABULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x42C00BC16A1D8154ULL}, "isPos", PropertyType::Long, 0, {}, false},
            {{7, 0x49FF38DF193DAC05ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x4ED8532135EA9CC1ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = PaymentTypeObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::name, &T::color, &T::isDelete, &T::isPos, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}

PaymentTypeObject PaymentTypeObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    PaymentTypeObject p;
    p.id = r.reqInt("id");
    p.userId = r.reqInt("user_id");
    p.name = r.reqText("name");
    p.color = r.reqText("color");
    p.isDelete = r.reqInt("is_delete");
    p.isPos = r.intOr("is_pos", 1);
    p.createdAt = r.reqText("created_at");
    p.updatedAt = r.reqText("updated_at");
    return p;
}

Json PaymentTypeObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["user_id"] = userId;
    j["name"] = name;
    j["color"] = color;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["is_pos"] = isPos;
    return j;
}
