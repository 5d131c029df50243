#pragma once
// The back-end calls of the online and delivery-platform orders,
// SyncController's onlineOrders(). Each gives an ApiResult and never throws.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <vector>

class OnlineOrderCalls : public QObject {
public:
    explicit OnlineOrderCalls(QObject *parent = nullptr) : QObject(parent) {}

    // Online and delivery-platform orders. A request that cannot be built
    // opens "Order Accepting failed for <id>", whose confirm sends it again.
    QCoro::Task<ApiResult<Json>> acceptRejectOnlineOrder(QString status, QString orderId, QString responseText, QString shortId, QDateTime moment);
    // The "data" list; an empty list when the request fails; a BadAnswer error when unreadable.
    QCoro::Task<ApiResult<std::vector<Json>>> onlineOrder(QString status, QString fromDate, QString toDate);
    QCoro::Task<ApiResult<Json>> getPendingOrderCount();
    QCoro::Task<ApiResult<OnlineOrderMeta>> onlineOrderMeta();
    QCoro::Task<ApiResult<Json>> updateOnlineOrderMeta(Json map);
    QCoro::Task<ApiResult<Json>> getSingleOrder(QString orderId);
    QCoro::Task<ApiResult<Json>> getAllOnlineOrdersInProcessing();
    QCoro::Task<ApiResult<Json>> markOrderAsTakeOut(QString orderId);
    QCoro::Task<ApiResult<Json>> sendOrderReadyPush(QString orderId);
    QCoro::Task<ApiResult<Json>> retryPaymentCheck(QString orderId);
    QCoro::Task<ApiResult<Json>> forcePushOrder(QString orderId);
    QCoro::Task<ApiResult<Json>> recheckStripePaymentStatus(QString orderId);
    QCoro::Task<ApiResult<Json>> rejectUber(QString orderId, QString details);
    QCoro::Task<ApiResult<Json>> updatePickupTime(QString orderId, QString readyTime);
};
