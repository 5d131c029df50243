#include "sales/CustomerPromotions.h"

#include "sales/SalesJson.h"

using namespace objectstore;

const EntityBinding<CustomerPromotions> &CustomerPromotions::binding()
{
    static const EntityDef entity{
        {53, 0x40693A8F4859030BULL},
        "CustomerPromotions",
        {10, 0x44D08129E95E3D87ULL},
        {
            {{1, 0x4AEED431BB88DDD2ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x45E82BF8B233DC8EULL}, "rule_set", PropertyType::String, 0, {}, true},
            {{3, 0x449F64C4A097B10FULL}, "rule_count", PropertyType::Long, 0, {}, true},
            {{4, 0x493EDC7DF84783AAULL}, "result_set", PropertyType::String, 0, {}, true},
            {{5, 0x454FD75883AF6716ULL}, "result_count", PropertyType::Long, 0, {}, true},
            {{6, 0x444C6907DABC3F66ULL}, "enabled", PropertyType::Bool, 0, {}, true},
            {{7, 0x4E5313A25886CE18ULL}, "is_delete", PropertyType::Bool, 0, {}, true},
            {{8, 0x496B760619C8F2E7ULL}, "name", PropertyType::String, 0, {}, true},
            {{9, 0x4966F59331A97488ULL}, "description", PropertyType::String, 0, {}, true},
            {{10, 0x44D08129E95E3D87ULL}, "expirydate", PropertyType::Date, 0, {}, true},
        }};
    using T = CustomerPromotions;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::rule_set, &T::rule_count, &T::result_set, &T::result_count, &T::enabled,
            &T::is_delete, &T::name, &T::description, &T::expirydate,
        },
        &T::id};
    return binding;
}

CustomerPromotions CustomerPromotions::fromJson(const Json &json)
{
    const JsonReader r(json);
    CustomerPromotions p;
    p.id = r.reqInt("id");
    p.rule_set = r.optText("rule_set");
    p.rule_count = r.optInt("rule_count");
    p.result_count = r.optInt("result_count");
    p.result_set = r.optText("result_set");
    p.enabled = SalesJson::isNumberOne(r, "enabled");
    p.is_delete = SalesJson::isNumberOne(r, "is_delete");
    p.name = r.optText("name");
    p.description = r.optText("description");
    p.expirydate = r.optDate("expirydate");
    return p;
}

bool CustomerPromotions::countsProduct(qint64 productId) const
{
    return rule_set && rule_set->split(QLatin1Char(',')).contains(QString::number(productId));
}
