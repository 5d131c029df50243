#include "catalogue/SubCategoryObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SubCategoryObject, IdUid{66, 0x5B97FE9A86DC296DULL}, "SubCategoryObject",
    {
        {.property = 1, .uid = 0x5A0CAD59EA56396CULL, .name = "id", .member = &SubCategoryObject::id, .key = "id", .read = Read::Required, .keyIn = "sub_id"},
        {.property = 2, .uid = 0x5D6367BA1E995243ULL, .name = "subId", .member = &SubCategoryObject::subId, .key = "sub_id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 3, .uid = 0x53BB2352E9F1BB72ULL, .name = "categoryId", .member = &SubCategoryObject::categoryId, .key = "category_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x560CEC6F5A15FD2EULL, .name = "userId", .member = &SubCategoryObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 5, .uid = 0x5369282B38A805FBULL, .name = "subName", .member = &SubCategoryObject::subName, .key = "sub_name", .read = Read::Required},
        {.property = 6, .uid = 0x50713258BC4422FBULL, .name = "subDescription", .member = &SubCategoryObject::subDescription, .key = "sub_description", .read = Read::Optional},
        {.property = 8, .uid = 0x5E30C1E0C7B976C6ULL, .name = "position", .member = &SubCategoryObject::position, .key = "position", .read = Read::Default, .def = {.integer = 0}},
        {.property = 7, .uid = 0x557BF79E1F18126BULL, .name = "isDelete", .member = &SubCategoryObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {23, 0x57318052CCA003AAULL}, .query = true},
        {.property = 9, .uid = 0x5A080DB34F3E8577ULL, .name = "createdAt", .member = &SubCategoryObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 10, .uid = 0x591CB11B14965FC0ULL, .name = "updatedAt", .member = &SubCategoryObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &SubCategoryObject::subId)

SubCategoryObject SubCategoryObject::fromJson(const Json &json)
{
    SubCategoryObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SubCategoryObject::toJson() const { return fieldTable().write(this); }
