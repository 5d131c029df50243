#include "catalogue/ComboGroupObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboGroupObject, IdUid{98, 0x541ED96047648BB8ULL}, "ComboGroupObject",
    {
        {1, 0x53C4BD42678667C1ULL, "id", &ComboGroupObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5474C58E2FC04315ULL, "comboId", &ComboGroupObject::comboId, "combo_id", Read::Required, "combo_id", Write::Value, {}, 0, {}, true},
        {3, 0x55E70C23A579FA5DULL, "min", &ComboGroupObject::min, "min", Read::Required, "min", Write::Value, {}, 0, {}, false},
        {4, 0x56DC827B7EA50560ULL, "max", &ComboGroupObject::max, "max", Read::Required, "max", Write::Value, {}, 0, {}, false},
        {5, 0x50C58C173E42D2F4ULL, "isDelete", &ComboGroupObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {6, 0x5E28E065290DA5DCULL, "allowSame", &ComboGroupObject::allowSame, "allow_same", Read::Required, "allow_same", Write::Value, {}, 0, {}, false},
        {7, 0x54BEA7EA1C1541D2ULL, "createdAt", &ComboGroupObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x56439178892A8184ULL, "updatedAt", &ComboGroupObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {9, 0x53227578B1AE37D8ULL, "groupName", &ComboGroupObject::groupName, "group_name", Read::Required, "group_name", Write::Value, {}, 0, {}, false},
        {10, 0x58E74222798349F8ULL, "userId", &ComboGroupObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {11, 0x5B62F4F2168BDE34ULL, "availabilitys", &ComboGroupObject::availabilitys, "availability", Read::Availability, "availability", Write::Value, {}, 0, {}, false},
    },
    &ComboGroupObject::id)

ComboGroupObject ComboGroupObject::fromJson(const Json &json)
{
    ComboGroupObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboGroupObject::toJson() const { return fieldTable().write(this); }
