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

TransactionId TransactionId::fromJson(const Json &json)
{
    const JsonReader r(json);
    TransactionId t;
    t.voucher_id = r.reqInt("voucher_id");
    t.payment_id = r.reqText("payment_id");
    t.cus_id = r.reqText("cus_id");
    t.type = r.reqText("type");
    t.flow = r.reqText("flow");
    t.updated_at = r.reqText("updated_at");
    t.created_at = r.reqText("created_at");
    t.id = r.reqInt("id");
    return t;
}

Json TransactionId::toJson() const
{
    return Json{{"voucher_id", voucher_id}, {"payment_id", payment_id.toStdString()}, {"cus_id", cus_id.toStdString()},
        {"type", type.toStdString()}, {"flow", flow.toStdString()}, {"updated_at", updated_at.toStdString()},
        {"created_at", created_at.toStdString()}, {"id", id}};
}

CreateVouchers CreateVouchers::fromJson(const Json &json)
{
    const JsonReader r(json);
    CreateVouchers c;
    c.status = r.reqBool("status");
    const Json *voucher = r.get("voucherId");
    if (!voucher) throw JsonConversionError("voucherId", "is required");
    c.voucherId = Voucher::fromJson(*voucher);
    const Json *transaction = r.get("transactionId");
    if (!transaction) throw JsonConversionError("transactionId", "is required");
    c.transactionId = TransactionId::fromJson(*transaction);
    return c;
}

Json CreateVouchers::toJson() const
{
    Json j = Json::object();
    j["status"] = status;
    j["voucherId"] = voucherId.toJson();
    j["transactionId"] = transactionId.toJson();
    return j;
}
