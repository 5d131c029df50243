#include "catalogue/ComboObject.h"

#include "catalogue/RecordFields.h"
#include "shell/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboObject, IdUid{91, 0x501B4954229A30B7ULL}, "ComboObject",
    {
        {1, 0x52F0C9F04F4EFEA9ULL, "comboId", &ComboObject::comboId, "combo_id", Read::Required, "combo_id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x553BFBE148BFB98BULL, "userId", &ComboObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {4, 0x5EDB100595563652ULL, "comboName", &ComboObject::comboName, "combo_name", Read::Required, "combo_name", Write::Value, {}, 0, {}, true},
        {5, 0x5EF1D900019E6B1FULL, "startdate", &ComboObject::startdate, "startdate", Read::Required, "startdate", Write::Value, {}, 0, {}, false},
        {6, 0x5EBC50FBB3C65AE7ULL, "enddate", &ComboObject::enddate, "enddate", Read::Required, "enddate", Write::Value, {}, 0, {}, false},
        {7, 0x58AE1585FF8C7EE5ULL, "comboPrice", &ComboObject::comboPrice, "combo_price", Read::Required, "combo_price", Write::Value, {}, 0, {}, false},
        {8, 0x554F59B45153A6C7ULL, "isDelete", &ComboObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, FlagIndexed, {46, 0x5604F7640D9E61E6ULL}, true},
        {9, 0x54F0B2CC1777709AULL, "createdAt", &ComboObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {10, 0x55EE2770E1EC1620ULL, "updatedAt", &ComboObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {11, 0x5343FFAFCD118E93ULL, "image", &ComboObject::image, "image", Read::Optional, "image", Write::Value, {}, 0, {}, false},
        {12, 0x5521D72CEC90136FULL, "description", &ComboObject::description, "description", Read::Required, "description", Write::Value, {}, 0, {}, false},
        {3, 0x580F0D4CCADF824DULL, "combo_cat_id", &ComboObject::combo_cat_id, "combo_cat_id", Read::Optional, "combo_cat_id", Write::Value, {}, 0, {}, true},
        {13, 0x548100188A655D4BULL, "isActive", &ComboObject::isActive, "is_active", Read::Required, "is_active", Write::Value, {}, 0, {}, false},
        {14, 0x5578A3C60B37D2F1ULL, "availabilitys", &ComboObject::availabilitys, "availability", Read::Availability, "availability", Write::Value, {}, 0, {}, false},
    },
    &ComboObject::comboId)

ComboObject ComboObject::fromJson(const Json &json)
{
    ComboObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboObject::toJson() const { return fieldTable().write(this); }

bool ComboObject::isAVailable() const { return utils::isAvailable(availabilitys); }
