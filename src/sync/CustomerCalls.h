#pragma once
// The back-end calls of customers, their accounts and vouchers,
// SyncController's customers(). Each gives an ApiResult and never throws.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class CustomerCalls : public QObject {
public:
    explicit CustomerCalls(QObject *parent = nullptr) : QObject(parent) {}

    QCoro::Task<ApiResult<Json>> getAllCustomersPaylater();
    QCoro::Task<ApiResult<Json>> customerCredits();
    QCoro::Task<ApiResult<Json>> paylaterRecordsAll();
    QCoro::Task<ApiResult<Json>> getCustomerJournal(QString customerId, QString fromDate, QString toDate);
    QCoro::Task<ApiResult<Json>> getCustomerData(QString customerId);
    QCoro::Task<ApiResult<Json>> addCreditToCustomer(Json map);
    QCoro::Task<ApiResult<ListVouchers>> getVouchers(QString customerId);
    QCoro::Task<ApiResult<ListVouchers>> getVoucherViaCode(QString voucherCode);
    // {"voucherCode", "value", "cusId" (null without a customer), "paymentId"}.
    // Both sent once (Sending::Once): after a lost answer the voucher's state
    // is learnt by its code, never by sending again.
    QCoro::Task<ApiResult<CreateVouchers>> createVouchers(QString voucherCode, std::optional<QString> customerId, QString paymentId, double value);
    QCoro::Task<ApiResult<Json>> claimVoucher(Json map);
};
