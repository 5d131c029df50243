#include "catalogue/SurchargeObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SurchargeObject, IdUid{52, 0x55AD40B0125B832DULL}, "SurchargeObject",
    {
        {1, 0x5F575A4293752E2CULL, "id", &SurchargeObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5D5F1E4F4EC5C8E3ULL, "label", &SurchargeObject::label, "label", Read::Optional, "label", Write::Value, {}, 0, {}, false},
        {3, 0x5A17FDAE1889B363ULL, "value", &SurchargeObject::value, "value", Read::Optional, "value", Write::Value, {}, 0, {}, false},
        {4, 0x570A07119C840521ULL, "userId", &SurchargeObject::userId, "user_id", Read::Optional, "user_id", Write::Value, {}, 0, {}, false},
        {5, 0x56631AE58EA6C16CULL, "isDelete", &SurchargeObject::isDelete, "is_delete", Read::Optional, "is_delete", Write::Value, {}, 0, {}, true},
        {6, 0x5C779F9FA421B4B7ULL, "createdAt", &SurchargeObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x516DDF95BAD5C591ULL, "updatedAt", &SurchargeObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {8, 0x5B6551A9CD2DF3DFULL, "isAutomatic", &SurchargeObject::isAutomatic, "is_automatic", Read::Optional, "is_automatic", Write::Value, {}, 0, {}, true},
        {9, 0x58BE53E3C5703459ULL, "activeDays", &SurchargeObject::activeDays, "active_days", Read::Optional, "active_days", Write::Value, {}, 0, {}, false},
    },
    &SurchargeObject::id)

SurchargeObject SurchargeObject::fromJson(const Json &json)
{
    SurchargeObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SurchargeObject::toJson() const { return fieldTable().write(this); }
