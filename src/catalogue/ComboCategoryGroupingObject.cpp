#include "catalogue/ComboCategoryGroupingObject.h"

#include "catalogue/RecordFields.h"
#include "shell/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboCategoryGroupingObject, IdUid{97, 0x5D4EAA90F46BD0B7ULL}, "ComboCategoryGroupingObject",
    {
        {1, 0x57E231797536AAF4ULL, "id", &ComboCategoryGroupingObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x55FDA2A73C698411ULL, "userId", &ComboCategoryGroupingObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x505D097B4930AD75ULL, "catName", &ComboCategoryGroupingObject::catName, "cat_name", Read::Required, "cat_name", Write::Value, {}, 0, {}, false},
        {6, 0x55DBFC61BB5D7E0FULL, "is_active", &ComboCategoryGroupingObject::is_active, "is_active", Read::Default, "is_active", Write::Value, {.integer = 1}, FlagIndexed, {48, 0x527EEA15061BEC01ULL}, true},
        {5, 0x53705C54CF8C735EULL, "image", &ComboCategoryGroupingObject::image, "image", Read::Default, "image", Write::Value, {.text = ""}, 0, {}, false},
        {4, 0x5A8B0584A47B6C24ULL, "isDelete", &ComboCategoryGroupingObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {7, 0x54E4036E4C30423CULL, "position", &ComboCategoryGroupingObject::position, "position", Read::Default, "position", Write::Value, {.integer = 1}, 0, {}, false},
        {8, 0x5104292D761F5A8EULL, "createdAt", &ComboCategoryGroupingObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {9, 0x578AB9A292C80313ULL, "updatedAt", &ComboCategoryGroupingObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {10, 0x5E93150EC94D852CULL, "availabilitys", &ComboCategoryGroupingObject::availabilitys, "availability", Read::Availability, "availability", Write::Value, {}, 0, {}, false},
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
