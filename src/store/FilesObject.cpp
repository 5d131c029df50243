#include "store/FilesObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(FilesObject, IdUid{59, 0x40B409A8322FD249ULL}, "FilesObject",
    {
        {.property = 1, .uid = 0x4ED0BB1D7B1DCFF4ULL, .name = "id", .member = &FilesObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x45CBA6042633864FULL, .name = "userId", .member = &FilesObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 3, .uid = 0x4FF24FBF53D004C3ULL, .name = "type", .member = &FilesObject::type, .key = "type", .read = Read::Optional},
        {.property = 4, .uid = 0x4EF42FD73FB772F0ULL, .name = "url", .member = &FilesObject::url, .key = "url", .read = Read::Optional},
        {.property = 5, .uid = 0x444890B2593945B5ULL, .name = "label", .member = &FilesObject::label, .key = "label", .read = Read::Optional},
        {.property = 6, .uid = 0x4AEDBCCEE5D0589EULL, .name = "extension", .member = &FilesObject::extension, .key = "extension", .read = Read::Optional},
        {.property = 7, .uid = 0x470AFEBA9FCB32B9ULL, .name = "isDelete", .member = &FilesObject::isDelete, .key = "is_delete", .read = Read::Optional},
        {.property = 8, .uid = 0x4695B30570E52EDBULL, .name = "createdAt", .member = &FilesObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 9, .uid = 0x4AEE153908B992A0ULL, .name = "updatedAt", .member = &FilesObject::updatedAt, .key = "updated_at", .read = Read::Optional},
    },
    &FilesObject::id)

FilesObject FilesObject::fromJson(const Json &json)
{
    FilesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json FilesObject::toJson() const { return fieldTable().write(this); }
