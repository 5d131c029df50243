#include "sales/CustomerPromotions.h"

#include "sales/SalesJson.h"
#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

namespace {
void readEnabled(const JsonReader &r, CustomerPromotions &p) { p.enabled = SalesJson::isNumberOne(r, "enabled"); }
void readIsDelete(const JsonReader &r, CustomerPromotions &p) { p.is_delete = SalesJson::isNumberOne(r, "is_delete"); }
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CustomerPromotions, IdUid{53, 0x40693A8F4859030BULL}, "CustomerPromotions",
    {
        {.property = 1, .uid = 0x4AEED431BB88DDD2ULL, .name = "id", .member = &CustomerPromotions::id, .key = "id", .read = Read::Required, .write = Write::Skip, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x45E82BF8B233DC8EULL, .name = "rule_set", .member = &CustomerPromotions::rule_set, .key = "rule_set", .read = Read::Optional, .write = Write::Skip},
        {.property = 3, .uid = 0x449F64C4A097B10FULL, .name = "rule_count", .member = &CustomerPromotions::rule_count, .key = "rule_count", .read = Read::Optional, .write = Write::Skip},
        {.property = 5, .uid = 0x454FD75883AF6716ULL, .name = "result_count", .member = &CustomerPromotions::result_count, .key = "result_count", .read = Read::Optional, .write = Write::Skip},
        {.property = 4, .uid = 0x493EDC7DF84783AAULL, .name = "result_set", .member = &CustomerPromotions::result_set, .key = "result_set", .read = Read::Optional, .write = Write::Skip},
        {.property = 6, .uid = 0x444C6907DABC3F66ULL, .name = "enabled", .member = &CustomerPromotions::enabled, .key = "enabled", .read = Read::Hook, .write = Write::Skip, .readWith = &readEnabled},
        {.property = 7, .uid = 0x4E5313A25886CE18ULL, .name = "is_delete", .member = &CustomerPromotions::is_delete, .key = "is_delete", .read = Read::Hook, .write = Write::Skip, .readWith = &readIsDelete},
        {.property = 8, .uid = 0x496B760619C8F2E7ULL, .name = "name", .member = &CustomerPromotions::name, .key = "name", .read = Read::Optional, .write = Write::Skip},
        {.property = 9, .uid = 0x4966F59331A97488ULL, .name = "description", .member = &CustomerPromotions::description, .key = "description", .read = Read::Optional, .write = Write::Skip},
        {.property = 10, .uid = 0x44D08129E95E3D87ULL, .name = "expirydate", .member = &CustomerPromotions::expirydate, .key = "expirydate", .read = Read::Optional, .write = Write::Skip},
    },
    &CustomerPromotions::id)

CustomerPromotions CustomerPromotions::fromJson(const Json &json)
{
    CustomerPromotions record;
    fieldTable().read(json, &record);
    return record;
}

bool CustomerPromotions::countsProduct(qint64 productId) const
{
    return rule_set && rule_set->split(QLatin1Char(',')).contains(QString::number(productId));
}
