#include "catalogue/PromotionRulesObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PromotionRulesObject, IdUid{96, 0x57A1BAA9C6AC7A30ULL}, "PromotionRulesObject",
    {
        {.property = 2, .uid = 0x5501B0006E468946ULL, .name = "id", .member = &PromotionRulesObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 3, .uid = 0x5A82BA60F6AD6B8BULL, .name = "productId", .member = &PromotionRulesObject::productId, .key = "product_id", .read = Read::Optional},
        {.property = 4, .uid = 0x556DC57654BC241CULL, .name = "productIds", .member = &PromotionRulesObject::productIds, .key = "product_ids", .read = Read::Optional},
        {.property = 5, .uid = 0x535614ABAFEE6D0BULL, .name = "promoId", .member = &PromotionRulesObject::promoId, .key = "promo_id", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x544FE6970DB37B51ULL, .name = "quantity", .member = &PromotionRulesObject::quantity, .key = "quantity", .read = Read::Required},
        {.property = 7, .uid = 0x5A3E23FD4CE23A8FULL, .name = "createdAt", .member = &PromotionRulesObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 8, .uid = 0x5868A02C234EE78AULL, .name = "updatedAt", .member = &PromotionRulesObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 9, .uid = 0x5F8C6D8B8DF1F7FAULL, .name = "userId", .member = &PromotionRulesObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 10, .uid = 0x5AD8324B06223B86ULL, .name = "startdate", .member = &PromotionRulesObject::startdate, .key = "startdate", .read = Read::DateMs},
        {.property = 11, .uid = 0x5A2D5C8E8428ED7EULL, .name = "enddate", .member = &PromotionRulesObject::enddate, .key = "enddate", .read = Read::DateMs},
        {.property = 12, .uid = 0x54CAEF526A3F0824ULL, .name = "isInactive", .member = &PromotionRulesObject::isInactive, .key = "is_inactive", .read = Read::Required},
        {.property = 13, .uid = 0x56A700313EA30B98ULL, .name = "isDelete", .member = &PromotionRulesObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 1, .uid = 0x56E63949E95FC25CULL, .name = "singleItemValidated", .member = &PromotionRulesObject::singleItemValidated},
    },
    &PromotionRulesObject::id)

PromotionRulesObject PromotionRulesObject::fromJson(const Json &json)
{
    PromotionRulesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PromotionRulesObject::toJson() const { return fieldTable().write(this); }
