#include "catalogue/ComboGroupObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboGroupObject, IdUid{98, 0x541ED96047648BB8ULL}, "ComboGroupObject",
    {
        {.property = 1, .uid = 0x53C4BD42678667C1ULL, .name = "id", .member = &ComboGroupObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5474C58E2FC04315ULL, .name = "comboId", .member = &ComboGroupObject::comboId, .key = "combo_id", .read = Read::Required, .query = true},
        {.property = 3, .uid = 0x55E70C23A579FA5DULL, .name = "min", .member = &ComboGroupObject::min, .key = "min", .read = Read::Required},
        {.property = 4, .uid = 0x56DC827B7EA50560ULL, .name = "max", .member = &ComboGroupObject::max, .key = "max", .read = Read::Required},
        {.property = 5, .uid = 0x50C58C173E42D2F4ULL, .name = "isDelete", .member = &ComboGroupObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5E28E065290DA5DCULL, .name = "allowSame", .member = &ComboGroupObject::allowSame, .key = "allow_same", .read = Read::Required},
        {.property = 7, .uid = 0x54BEA7EA1C1541D2ULL, .name = "createdAt", .member = &ComboGroupObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 8, .uid = 0x56439178892A8184ULL, .name = "updatedAt", .member = &ComboGroupObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 9, .uid = 0x53227578B1AE37D8ULL, .name = "groupName", .member = &ComboGroupObject::groupName, .key = "group_name", .read = Read::Required},
        {.property = 10, .uid = 0x58E74222798349F8ULL, .name = "userId", .member = &ComboGroupObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 11, .uid = 0x5B62F4F2168BDE34ULL, .name = "availabilitys", .member = &ComboGroupObject::availabilitys, .key = "availability", .read = Read::Availability},
    },
    &ComboGroupObject::id)

ComboGroupObject ComboGroupObject::fromJson(const Json &json)
{
    ComboGroupObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboGroupObject::toJson() const { return fieldTable().write(this); }
