#include "catalogue/PromotionsObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PromotionsObject, IdUid{93, 0x5638205B25B2FB90ULL}, "PromotionsObject",
    {
        {.property = 1, .uid = 0x52BB0EBF188B57A0ULL, .name = "id", .member = &PromotionsObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5CB31BFEF5253FE8ULL, .name = "userId", .member = &PromotionsObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x59FE09E68517C35CULL, .name = "promoName", .member = &PromotionsObject::promoName, .key = "promo_name", .read = Read::Required},
        {.property = 4, .uid = 0x59B7051E0BD51D6FULL, .name = "description", .member = &PromotionsObject::description, .key = "description", .read = Read::Optional},
        {.property = 5, .uid = 0x54B2EFF87D78A8E6ULL, .name = "startdate", .member = &PromotionsObject::startdate, .key = "startdate", .read = Read::DateMs},
        {.property = 6, .uid = 0x5AF86E0AA8709D52ULL, .name = "enddate", .member = &PromotionsObject::enddate, .key = "enddate", .read = Read::DateMs},
        {.property = 7, .uid = 0x556272EB50041E4CULL, .name = "isInactive", .member = &PromotionsObject::isInactive, .key = "is_inactive", .read = Read::Required, .query = true},
        {.property = 8, .uid = 0x525A2D484D53B496ULL, .name = "isDelete", .member = &PromotionsObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 9, .uid = 0x5AEFE778A8055BA5ULL, .name = "createdAt", .member = &PromotionsObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 10, .uid = 0x5A019F2AD7A5951AULL, .name = "updatedAt", .member = &PromotionsObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 11, .uid = 0x5867DF6A4A688712ULL, .name = "promoType", .member = &PromotionsObject::promoType, .key = "promo_type", .read = Read::Required},
        {.property = 12, .uid = 0x52FBC1F2AD533EA1ULL, .name = "ruleClause", .member = &PromotionsObject::ruleClause, .key = "rule_clause", .read = Read::Required},
    },
    &PromotionsObject::id)

PromotionsObject PromotionsObject::fromJson(const Json &json)
{
    PromotionsObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PromotionsObject::toJson() const { return fieldTable().write(this); }
