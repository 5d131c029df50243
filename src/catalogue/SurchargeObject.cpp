#include "catalogue/SurchargeObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SurchargeObject, IdUid{52, 0x55AD40B0125B832DULL}, "SurchargeObject",
    {
        {.property = 1, .uid = 0x5F575A4293752E2CULL, .name = "id", .member = &SurchargeObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5D5F1E4F4EC5C8E3ULL, .name = "label", .member = &SurchargeObject::label, .key = "label", .read = Read::Optional},
        {.property = 3, .uid = 0x5A17FDAE1889B363ULL, .name = "value", .member = &SurchargeObject::value, .key = "value", .read = Read::Optional},
        {.property = 4, .uid = 0x570A07119C840521ULL, .name = "userId", .member = &SurchargeObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 5, .uid = 0x56631AE58EA6C16CULL, .name = "isDelete", .member = &SurchargeObject::isDelete, .key = "is_delete", .read = Read::Optional, .query = true},
        {.property = 6, .uid = 0x5C779F9FA421B4B7ULL, .name = "createdAt", .member = &SurchargeObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 7, .uid = 0x516DDF95BAD5C591ULL, .name = "updatedAt", .member = &SurchargeObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 8, .uid = 0x5B6551A9CD2DF3DFULL, .name = "isAutomatic", .member = &SurchargeObject::isAutomatic, .key = "is_automatic", .read = Read::Optional, .query = true},
        {.property = 9, .uid = 0x58BE53E3C5703459ULL, .name = "activeDays", .member = &SurchargeObject::activeDays, .key = "active_days", .read = Read::Optional},
    },
    &SurchargeObject::id)

SurchargeObject SurchargeObject::fromJson(const Json &json)
{
    SurchargeObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SurchargeObject::toJson() const { return fieldTable().write(this); }
