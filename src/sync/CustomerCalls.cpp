// The back-end calls of customers, accounts and vouchers. Every value that
// goes into an address is percent-encoded (BackendUrls); answers are not
// logged (they hold customers' and orders' data).
#include "sync/CustomerCalls.h"

#include "sync/BackendUrls.h"

using BackendUrls::api;
using BackendUrls::node;
using BackendUrls::readAnswer;
using BackendUrls::S;

// --- customers, accounts and vouchers ----------------------------------------------

QCoro::Task<ApiResult<Json>> CustomerCalls::getAllCustomersPaylater() { return NetworkUtil::get(api(S("get_customer_balance"))); }
QCoro::Task<ApiResult<Json>> CustomerCalls::customerCredits() { return NetworkUtil::get(api(S("customers_credits"))); }
QCoro::Task<ApiResult<Json>> CustomerCalls::paylaterRecordsAll() { return NetworkUtil::get(api(S("paylatertickets"))); }

QCoro::Task<ApiResult<Json>> CustomerCalls::getCustomerJournal(QString customerId, QString fromDate, QString toDate)
{
    return NetworkUtil::get(
        api(S("get_customer_journals"), {{S("from_date"), fromDate}, {S("to_date"), toDate}, {S("customer_id"), customerId}}));
}

QCoro::Task<ApiResult<Json>> CustomerCalls::getCustomerData(QString customerId)
{
    return NetworkUtil::post(api(S("get_customer_aggargate")), Json{{"cus_id", customerId.toStdString()}});
}

// A journal entry books money on an account: sent again after a dropped
// connection it would be booked twice.
QCoro::Task<ApiResult<Json>> CustomerCalls::addCreditToCustomer(Json map)
{
    return NetworkUtil::post(api(S("create_customer_journal")), std::move(map), NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<ListVouchers>> CustomerCalls::getVouchers(QString customerId)
{
    const QString url = api(S("vouchers/get"), {{S("cus_id"), customerId}});
    co_return readAnswer<ListVouchers>(co_await NetworkUtil::get(url), &ListVouchers::fromJson);
}

QCoro::Task<ApiResult<ListVouchers>> CustomerCalls::getVoucherViaCode(QString voucherCode)
{
    const QString url = api(S("vouchers/get/code"), {{S("voucher_code"), voucherCode}});
    co_return readAnswer<ListVouchers>(co_await NetworkUtil::get(url), &ListVouchers::fromJson);
}

QCoro::Task<ApiResult<CreateVouchers>> CustomerCalls::createVouchers(QString voucherCode, std::optional<QString> customerId, QString paymentId, double value)
{
    Json body = Json::object();
    body["voucherCode"] = voucherCode.toStdString();
    body["value"] = value;
    body["cusId"] = customerId ? Json(customerId->toStdString()) : Json(nullptr);
    body["paymentId"] = paymentId.toStdString();
    // Sent again after a dropped connection, one payment would make two vouchers.
    co_return readAnswer<CreateVouchers>(
        co_await NetworkUtil::post(api(S("vouchers/create")), std::move(body), NetworkUtil::Sending::Once), &CreateVouchers::fromJson);
}

// A claim sent twice spends the voucher twice over (and makes two rest vouchers).
QCoro::Task<ApiResult<Json>> CustomerCalls::claimVoucher(Json map)
{
    return NetworkUtil::post(api(S("vouchers/claim")), std::move(map), NetworkUtil::Sending::Once);
}
