#include "catalogue/ComboObject.h"

#include "store/RecordFields.h"
#include "catalogue/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboObject, IdUid{91, 0x501B4954229A30B7ULL}, "ComboObject",
    {
        {.property = 1, .uid = 0x52F0C9F04F4EFEA9ULL, .name = "comboId", .member = &ComboObject::comboId, .key = "combo_id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x553BFBE148BFB98BULL, .name = "userId", .member = &ComboObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 4, .uid = 0x5EDB100595563652ULL, .name = "comboName", .member = &ComboObject::comboName, .key = "combo_name", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x5EF1D900019E6B1FULL, .name = "startdate", .member = &ComboObject::startdate, .key = "startdate", .read = Read::Required},
        {.property = 6, .uid = 0x5EBC50FBB3C65AE7ULL, .name = "enddate", .member = &ComboObject::enddate, .key = "enddate", .read = Read::Required},
        {.property = 7, .uid = 0x58AE1585FF8C7EE5ULL, .name = "comboPrice", .member = &ComboObject::comboPrice, .key = "combo_price", .read = Read::Required},
        {.property = 8, .uid = 0x554F59B45153A6C7ULL, .name = "isDelete", .member = &ComboObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {46, 0x5604F7640D9E61E6ULL}, .query = true},
        {.property = 9, .uid = 0x54F0B2CC1777709AULL, .name = "createdAt", .member = &ComboObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 10, .uid = 0x55EE2770E1EC1620ULL, .name = "updatedAt", .member = &ComboObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 11, .uid = 0x5343FFAFCD118E93ULL, .name = "image", .member = &ComboObject::image, .key = "image", .read = Read::Optional},
        {.property = 12, .uid = 0x5521D72CEC90136FULL, .name = "description", .member = &ComboObject::description, .key = "description", .read = Read::Required},
        {.property = 3, .uid = 0x580F0D4CCADF824DULL, .name = "combo_cat_id", .member = &ComboObject::combo_cat_id, .key = "combo_cat_id", .read = Read::Optional, .query = true},
        {.property = 13, .uid = 0x548100188A655D4BULL, .name = "isActive", .member = &ComboObject::isActive, .key = "is_active", .read = Read::Required},
        {.property = 14, .uid = 0x5578A3C60B37D2F1ULL, .name = "availabilitys", .member = &ComboObject::availabilitys, .key = "availability", .read = Read::Availability},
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
