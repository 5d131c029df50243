#include "sales/Voucher.h"

Voucher Voucher::fromJson(const Json &json)
{
    const JsonReader r(json);
    Voucher v;
    v.voucher_code = r.reqText("voucher_code");
    v.value = r.reqReal("value");
    v.claimed = r.reqInt("claimed");
    v.cus_id = r.reqText("cus_id");
    v.updated_at = r.reqText("updated_at");
    v.created_at = r.reqText("created_at");
    v.id = r.reqInt("id");
    return v;
}

Json Voucher::toJson() const
{
    return Json{{"voucher_code", voucher_code.toStdString()}, {"value", jsonReal(value)}, {"claimed", claimed},
        {"cus_id", cus_id.toStdString()}, {"updated_at", updated_at.toStdString()},
        {"created_at", created_at.toStdString()}, {"id", id}};
}
