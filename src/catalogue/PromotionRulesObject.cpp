#include "catalogue/PromotionRulesObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PromotionRulesObject, IdUid{96, 0x57A1BAA9C6AC7A30ULL}, "PromotionRulesObject",
    {
        {2, 0x5501B0006E468946ULL, "id", &PromotionRulesObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {3, 0x5A82BA60F6AD6B8BULL, "productId", &PromotionRulesObject::productId, "product_id", Read::Optional, "product_id", Write::Value, {}, 0, {}, false},
        {4, 0x556DC57654BC241CULL, "productIds", &PromotionRulesObject::productIds, "product_ids", Read::Optional, "product_ids", Write::Value, {}, 0, {}, false},
        {5, 0x535614ABAFEE6D0BULL, "promoId", &PromotionRulesObject::promoId, "promo_id", Read::Required, "promo_id", Write::Value, {}, 0, {}, true},
        {6, 0x544FE6970DB37B51ULL, "quantity", &PromotionRulesObject::quantity, "quantity", Read::Required, "quantity", Write::Value, {}, 0, {}, false},
        {7, 0x5A3E23FD4CE23A8FULL, "createdAt", &PromotionRulesObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x5868A02C234EE78AULL, "updatedAt", &PromotionRulesObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {9, 0x5F8C6D8B8DF1F7FAULL, "userId", &PromotionRulesObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {10, 0x5AD8324B06223B86ULL, "startdate", &PromotionRulesObject::startdate, "startdate", Read::DateMs, "startdate", Write::Value, {}, 0, {}, false},
        {11, 0x5A2D5C8E8428ED7EULL, "enddate", &PromotionRulesObject::enddate, "enddate", Read::DateMs, "enddate", Write::Value, {}, 0, {}, false},
        {12, 0x54CAEF526A3F0824ULL, "isInactive", &PromotionRulesObject::isInactive, "is_inactive", Read::Required, "is_inactive", Write::Value, {}, 0, {}, false},
        {13, 0x56A700313EA30B98ULL, "isDelete", &PromotionRulesObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {1, 0x56E63949E95FC25CULL, "singleItemValidated", &PromotionRulesObject::singleItemValidated, nullptr, Read::Skip, nullptr, Write::Skip, {}, 0, {}, false},
    },
    &PromotionRulesObject::id)

PromotionRulesObject PromotionRulesObject::fromJson(const Json &json)
{
    PromotionRulesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PromotionRulesObject::toJson() const { return fieldTable().write(this); }
