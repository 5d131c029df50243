#include "catalogue/CategoryObject.h"

#include "store/RecordFields.h"
#include "catalogue/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CategoryObject, IdUid{50, 8509398666094170439ULL}, "CategoryObject",
    {
        {.property = 1, .uid = 0x51BA445E3DC71112ULL, .name = "id", .member = &CategoryObject::id, .key = "id", .write = Write::Zero, .query = true},
        {.property = 2, .uid = 0x52A92603DAA4CEA4ULL, .name = "catId", .member = &CategoryObject::catId, .key = "cat_id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 3, .uid = 0x56CC54261D65E5A3ULL, .name = "userId", .member = &CategoryObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 4, .uid = 0x56DEEE41F7D36056ULL, .name = "catName", .member = &CategoryObject::catName, .key = "cat_name", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x5B6C6D996514ACF3ULL, .name = "catDescription", .member = &CategoryObject::catDescription, .key = "cat_description", .read = Read::Required},
        {.property = 6, .uid = 0x539FBE49FBFE931AULL, .name = "color", .member = &CategoryObject::color, .key = "color", .read = Read::Optional},
        {.property = 7, .uid = 0x5594689FA126E9D9ULL, .name = "isDelete", .member = &CategoryObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 8, .uid = 0x558B42D1DC6CCBDCULL, .name = "createdAt", .member = &CategoryObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 9, .uid = 0x5543CBDA4BDDC7C9ULL, .name = "updatedAt", .member = &CategoryObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 10, .uid = 0x554A883E49EDE654ULL, .name = "icons", .member = &CategoryObject::icons, .key = "icons", .read = Read::Optional},
        {.property = 11, .uid = 0x57DF54294C982906ULL, .name = "position", .member = &CategoryObject::position, .key = "position", .read = Read::Optional},
        {.property = 12, .uid = 0x51E172DDBD109F92ULL, .name = "image", .member = &CategoryObject::image, .key = "image", .read = Read::Optional},
        {.property = 13, .uid = 0x5B008DE97F42CBD0ULL, .name = "associatedCategory", .member = &CategoryObject::associatedCategory, .key = "associatedCategory", .read = Read::Optional},
        {.property = 14, .uid = 0x5C9DF0E9F6A2868EULL, .name = "hideFromMenu", .member = &CategoryObject::hideFromMenu, .key = "hide_from_menu", .read = Read::Optional, .query = true},
        {.property = 16, .uid = 0x5BFE44850520D420ULL, .name = "is_pos", .member = &CategoryObject::is_pos, .key = "is_pos", .read = Read::Optional},
        {.property = 20, .uid = 0x5EC103558F2DF921ULL, .name = "is_sync", .member = &CategoryObject::is_sync, .key = "is_sync", .read = Read::Optional, .query = true},
        {.property = 17, .uid = 0x56D8FE6C8C252734ULL, .name = "inactive", .member = &CategoryObject::inactive, .key = "inactive", .read = Read::Default, .def = {.integer = 0}},
        {.property = 21, .uid = 0x56E7CAE1EAB532AAULL, .name = "availabilitys", .member = &CategoryObject::availabilitys, .key = "availability", .read = Read::Availability},
        {.property = 15, .uid = 0x5ED78180C809B4F2ULL, .name = "is_online", .member = &CategoryObject::is_online},
        {.property = 18, .uid = 0x5BF74C01875BA705ULL, .name = "inactive_reason", .member = &CategoryObject::inactive_reason},
        {.property = 19, .uid = 0x5F2AF66551BDF141ULL, .name = "show_only", .member = &CategoryObject::show_only},
    },
    &CategoryObject::catId)

CategoryObject CategoryObject::fromJson(const Json &json)
{
    CategoryObject record;
    fieldTable().read(json, &record);
    return record;
}

Json CategoryObject::toJson() const { return fieldTable().write(this); }

bool CategoryObject::isAVailable() const { return utils::isAvailable(availabilitys); }
