#include "catalogue/PromotionsObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PromotionsObject, IdUid{93, 0x5638205B25B2FB90ULL}, "PromotionsObject",
    {
        {1, 0x52BB0EBF188B57A0ULL, "id", &PromotionsObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5CB31BFEF5253FE8ULL, "userId", &PromotionsObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x59FE09E68517C35CULL, "promoName", &PromotionsObject::promoName, "promo_name", Read::Required, "promo_name", Write::Value, {}, 0, {}, false},
        {4, 0x59B7051E0BD51D6FULL, "description", &PromotionsObject::description, "description", Read::Optional, "description", Write::Value, {}, 0, {}, false},
        {5, 0x54B2EFF87D78A8E6ULL, "startdate", &PromotionsObject::startdate, "startdate", Read::DateMs, "startdate", Write::Value, {}, 0, {}, false},
        {6, 0x5AF86E0AA8709D52ULL, "enddate", &PromotionsObject::enddate, "enddate", Read::DateMs, "enddate", Write::Value, {}, 0, {}, false},
        {7, 0x556272EB50041E4CULL, "isInactive", &PromotionsObject::isInactive, "is_inactive", Read::Required, "is_inactive", Write::Value, {}, 0, {}, true},
        {8, 0x525A2D484D53B496ULL, "isDelete", &PromotionsObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {9, 0x5AEFE778A8055BA5ULL, "createdAt", &PromotionsObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {10, 0x5A019F2AD7A5951AULL, "updatedAt", &PromotionsObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {11, 0x5867DF6A4A688712ULL, "promoType", &PromotionsObject::promoType, "promo_type", Read::Required, "promo_type", Write::Value, {}, 0, {}, false},
        {12, 0x52FBC1F2AD533EA1ULL, "ruleClause", &PromotionsObject::ruleClause, "rule_clause", Read::Required, "rule_clause", Write::Value, {}, 0, {}, false},
    },
    &PromotionsObject::id)

PromotionsObject PromotionsObject::fromJson(const Json &json)
{
    PromotionsObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PromotionsObject::toJson() const { return fieldTable().write(this); }
