#include "sales/PaymentSplitModel.h"

using namespace objectstore;

const EntityBinding<PaymentSplitModel> &PaymentSplitModel::binding()
{
    static const EntityDef entity{
        {77, 0x49C4D54C40239DF7ULL},
        "PaymentSplitModel",
        {6, 0x4069DC9202B690ACULL},
        {
            {{1, 0x47985117D19C4FE0ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x42AA0ECC16FD5027ULL}, "total_value", PropertyType::Double, 0, {}, false},
            {{3, 0x4EE98AB9E2D70149ULL}, "splitted_value", PropertyType::Double, 0, {}, false},
            {{4, 0x422DFEAD9FCFB7FFULL}, "split_count", PropertyType::Long, 0, {}, false},
            {{5, 0x406C5F39B1A0331AULL}, "paid", PropertyType::Bool, 0, {}, false},
            {{6, 0x4069DC9202B690ACULL}, "ticket_id", PropertyType::String, FlagIndexHash, {38, 0x4D8588F835E1D3A6ULL}, false},
        }};
    using T = PaymentSplitModel;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::total_value, &T::splitted_value, &T::split_count, &T::paid, &T::ticket_id,
        },
        &T::id};
    return binding;
}

Json PaymentSplitModel::toJson() const
{
    Json j;
    j["id"] = id;
    j["total_value"] = jsonReal(total_value);
    j["splitted_value"] = jsonReal(splitted_value);
    j["split_count"] = split_count;
    j["paid"] = paid;
    j["ticket_id"] = ticket_id;
    j["selected"] = selected;
    return j;
}

PaymentSplitModel PaymentSplitModel::fromJson(const Json &json)
{
    const JsonReader r(json);
    PaymentSplitModel p;
    r.reqInt("id");  // checked, not kept: see the header
    p.id = 0;
    p.ticket_id = r.reqText("ticket_id");
    p.total_value = r.reqReal("total_value");
    p.splitted_value = r.reqReal("splitted_value");
    p.split_count = r.reqInt("split_count");
    p.paid = r.boolOr("paid", false);
    p.selected = r.reqBool("selected");
    return p;
}
