#include "store/FilesObject.h"

using namespace objectstore;

FilesObject FilesObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    FilesObject f;
    f.id = r.reqInt("id");
    f.userId = r.optInt("user_id");
    f.type = r.optText("type");
    f.url = r.optText("url");
    f.label = r.optText("label");
    f.extension = r.optText("extension");
    f.isDelete = r.optInt("is_delete");
    f.createdAt = r.optText("created_at");
    f.updatedAt = r.optText("updated_at");
    return f;
}

Json FilesObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["user_id"] = userId;
    j["type"] = type;
    j["url"] = url;
    j["label"] = label;
    j["extension"] = extension;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}

const EntityBinding<FilesObject> &FilesObject::binding()
{
    static const EntityDef entity{
        {59, 0x40B409A8322FD249ULL},
        "FilesObject",
        {9, 0x4AEE153908B992A0ULL},
        {
            {{1, 0x4ED0BB1D7B1DCFF4ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x45CBA6042633864FULL}, "userId", PropertyType::Long, 0, {}, true},
            {{3, 0x4FF24FBF53D004C3ULL}, "type", PropertyType::String, 0, {}, true},
            {{4, 0x4EF42FD73FB772F0ULL}, "url", PropertyType::String, 0, {}, true},
            {{5, 0x444890B2593945B5ULL}, "label", PropertyType::String, 0, {}, true},
            {{6, 0x4AEDBCCEE5D0589EULL}, "extension", PropertyType::String, 0, {}, true},
            {{7, 0x470AFEBA9FCB32B9ULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{8, 0x4695B30570E52EDBULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{9, 0x4AEE153908B992A0ULL}, "updatedAt", PropertyType::String, 0, {}, true},
        }};
    using T = FilesObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::type, &T::url, &T::label, &T::extension, &T::isDelete,
            &T::createdAt, &T::updatedAt,
        },
        &T::id};
    return binding;
}
