#include "store/TableGroupObject.h"

using namespace objectstore;

TableGroupObject TableGroupObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    TableGroupObject g;
    g.id = r.reqInt("id");
    g.userId = r.reqInt("user_id");
    g.floorname = r.reqText("floorname");
    g.image_background = r.optText("image_background");
    g.isDelete = r.reqInt("is_delete");
    g.createdAt = r.reqText("created_at");
    g.updatedAt = r.reqText("updated_at");
    return g;
}

Json TableGroupObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["user_id"] = userId;
    j["floorname"] = floorname;
    j["image_background"] = image_background;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}

std::optional<QString> TableGroupObject::backgroundUrl() const
{
    if (!image_background || image_background->isEmpty() || *image_background == QLatin1String("null"))
        return std::nullopt;
    return image_background;
}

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
