#include "store/TableGroupObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(TableGroupObject, IdUid{68, 0x4A68DF92F4692BDDULL}, "TableGroupObject",
    {
        {.property = 1, .uid = 0x475D32DC8B0FA4B3ULL, .name = "id", .member = &TableGroupObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x43E02775CDA33666ULL, .name = "userId", .member = &TableGroupObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x48F4EEFFA95827CFULL, .name = "floorname", .member = &TableGroupObject::floorname, .key = "floorname", .read = Read::Required},
        {.property = 5, .uid = 0x4D1E35FC48978BCFULL, .name = "image_background", .member = &TableGroupObject::image_background, .key = "image_background", .read = Read::Optional},
        {.property = 4, .uid = 0x4BC31E8419D98CBBULL, .name = "isDelete", .member = &TableGroupObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {25, 0x4CE17C9EF1DC0879ULL}},
        {.property = 6, .uid = 0x441BACB21164C1BAULL, .name = "createdAt", .member = &TableGroupObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x45258DC70323F3FDULL, .name = "updatedAt", .member = &TableGroupObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &TableGroupObject::id)

TableGroupObject TableGroupObject::fromJson(const Json &json)
{
    TableGroupObject record;
    fieldTable().read(json, &record);
    return record;
}

Json TableGroupObject::toJson() const { return fieldTable().write(this); }

std::optional<QString> TableGroupObject::backgroundUrl() const
{
    if (!image_background || image_background->isEmpty() || *image_background == QLatin1String("null"))
        return std::nullopt;
    return image_background;
}
