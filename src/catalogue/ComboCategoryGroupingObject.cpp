#include "catalogue/ComboCategoryGroupingObject.h"

#include "store/RecordFields.h"
#include "catalogue/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboCategoryGroupingObject, IdUid{97, 0x5D4EAA90F46BD0B7ULL}, "ComboCategoryGroupingObject",
    {
        {.property = 1, .uid = 0x57E231797536AAF4ULL, .name = "id", .member = &ComboCategoryGroupingObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x55FDA2A73C698411ULL, .name = "userId", .member = &ComboCategoryGroupingObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x505D097B4930AD75ULL, .name = "catName", .member = &ComboCategoryGroupingObject::catName, .key = "cat_name", .read = Read::Required},
        {.property = 6, .uid = 0x55DBFC61BB5D7E0FULL, .name = "is_active", .member = &ComboCategoryGroupingObject::is_active, .key = "is_active", .read = Read::Default, .def = {.integer = 1}, .flags = FlagIndexed, .index = {48, 0x527EEA15061BEC01ULL}, .query = true},
        {.property = 5, .uid = 0x53705C54CF8C735EULL, .name = "image", .member = &ComboCategoryGroupingObject::image, .key = "image", .read = Read::Default, .def = {.text = ""}},
        {.property = 4, .uid = 0x5A8B0584A47B6C24ULL, .name = "isDelete", .member = &ComboCategoryGroupingObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 7, .uid = 0x54E4036E4C30423CULL, .name = "position", .member = &ComboCategoryGroupingObject::position, .key = "position", .read = Read::Default, .def = {.integer = 1}},
        {.property = 8, .uid = 0x5104292D761F5A8EULL, .name = "createdAt", .member = &ComboCategoryGroupingObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 9, .uid = 0x578AB9A292C80313ULL, .name = "updatedAt", .member = &ComboCategoryGroupingObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 10, .uid = 0x5E93150EC94D852CULL, .name = "availabilitys", .member = &ComboCategoryGroupingObject::availabilitys, .key = "availability", .read = Read::Availability},
    },
    &ComboCategoryGroupingObject::id)

ComboCategoryGroupingObject ComboCategoryGroupingObject::fromJson(const Json &json)
{
    ComboCategoryGroupingObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboCategoryGroupingObject::toJson() const { return fieldTable().write(this); }

bool ComboCategoryGroupingObject::isAVailable() const { return utils::isAvailable(availabilitys); }
