#include "sales/VoidReasonObject.h"

using namespace objectstore;

const EntityBinding<VoidReasonObject> &VoidReasonObject::binding()
{
    static const EntityDef entity{
        {69, 0x4DF60A9F312A83B0ULL},
        "VoidReasonObject",
        {6, 0x4455736C6B15E28EULL},
        {
            {{1, 0x418B087315E5551EULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4607AEBE6B70B44AULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x45BC6AD517079081ULL}, "name", PropertyType::String, 0, {}, false},
            {{4, 0x443CCDC777DF680BULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{5, 0x41E8CAAE333413F7ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{6, 0x4455736C6B15E28EULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = VoidReasonObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::name, &T::isDelete, &T::createdAt, &T::updatedAt,
        },
        &T::id};
    return binding;
}

VoidReasonObject VoidReasonObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    VoidReasonObject v;
    v.id = r.reqInt("id");
    v.userId = r.reqInt("user_id");
    v.name = r.reqText("name");
    v.isDelete = r.reqInt("is_delete");
    v.createdAt = r.reqText("created_at");
    v.updatedAt = r.reqText("updated_at");
    return v;
}

Json VoidReasonObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["user_id"] = userId;
    j["name"] = name;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}
