#include "catalogue/CategoryObject.h"

#include "catalogue/RecordFields.h"
#include "shell/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CategoryObject, IdUid{50, 8509398666094170439ULL}, "CategoryObject",
    {
        {1, 0x51BA445E3DC71112ULL, "id", &CategoryObject::id, nullptr, Read::Skip, "id", Write::Zero, {}, 0, {}, true},
        {2, 0x52A92603DAA4CEA4ULL, "catId", &CategoryObject::catId, "cat_id", Read::Required, "cat_id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {3, 0x56CC54261D65E5A3ULL, "userId", &CategoryObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {4, 0x56DEEE41F7D36056ULL, "catName", &CategoryObject::catName, "cat_name", Read::Required, "cat_name", Write::Value, {}, 0, {}, true},
        {5, 0x5B6C6D996514ACF3ULL, "catDescription", &CategoryObject::catDescription, "cat_description", Read::Required, "cat_description", Write::Value, {}, 0, {}, false},
        {6, 0x539FBE49FBFE931AULL, "color", &CategoryObject::color, "color", Read::Optional, "color", Write::Value, {}, 0, {}, false},
        {7, 0x5594689FA126E9D9ULL, "isDelete", &CategoryObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {8, 0x558B42D1DC6CCBDCULL, "createdAt", &CategoryObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {9, 0x5543CBDA4BDDC7C9ULL, "updatedAt", &CategoryObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {10, 0x554A883E49EDE654ULL, "icons", &CategoryObject::icons, "icons", Read::Optional, "icons", Write::Value, {}, 0, {}, false},
        {11, 0x57DF54294C982906ULL, "position", &CategoryObject::position, "position", Read::Optional, "position", Write::Value, {}, 0, {}, false},
        {12, 0x51E172DDBD109F92ULL, "image", &CategoryObject::image, "image", Read::Optional, "image", Write::Value, {}, 0, {}, false},
        {13, 0x5B008DE97F42CBD0ULL, "associatedCategory", &CategoryObject::associatedCategory, "associatedCategory", Read::Optional, "associatedCategory", Write::Value, {}, 0, {}, false},
        {14, 0x5C9DF0E9F6A2868EULL, "hideFromMenu", &CategoryObject::hideFromMenu, "hide_from_menu", Read::Optional, "hide_from_menu", Write::Value, {}, 0, {}, true},
        {16, 0x5BFE44850520D420ULL, "is_pos", &CategoryObject::is_pos, "is_pos", Read::Optional, "is_pos", Write::Value, {}, 0, {}, false},
        {20, 0x5EC103558F2DF921ULL, "is_sync", &CategoryObject::is_sync, "is_sync", Read::Optional, "is_sync", Write::Value, {}, 0, {}, true},
        {17, 0x56D8FE6C8C252734ULL, "inactive", &CategoryObject::inactive, "inactive", Read::Default, "inactive", Write::Value, {.integer = 0}, 0, {}, false},
        {21, 0x56E7CAE1EAB532AAULL, "availabilitys", &CategoryObject::availabilitys, "availability", Read::Availability, "availability", Write::Value, {}, 0, {}, false},
        {15, 0x5ED78180C809B4F2ULL, "is_online", &CategoryObject::is_online, nullptr, Read::Skip, nullptr, Write::Skip, {}, 0, {}, false},
        {18, 0x5BF74C01875BA705ULL, "inactive_reason", &CategoryObject::inactive_reason, nullptr, Read::Skip, nullptr, Write::Skip, {}, 0, {}, false},
        {19, 0x5F2AF66551BDF141ULL, "show_only", &CategoryObject::show_only, nullptr, Read::Skip, nullptr, Write::Skip, {}, 0, {}, false},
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
