#include "online/OnlineOrderProcessingController.h"

#include "platform/Get.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QDebug>

namespace {
QString textAt(const Json &object, const char *key)
{
    if (!object.is_object()) return QString();
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return QString();
    return QString::fromStdString(it->get<std::string>());
}
}  // namespace

OnlineOrderProcessingController::Row OnlineOrderProcessingController::rowOf(const Json &record)
{
    Row row;
    const Json order = record.is_object() && record.contains("orderData") ? record.at("orderData") : Json();
    row.customer = textAt(order, "customer_name");
    row.total = textAt(order, "total");
    row.gateway = textAt(record, "gateway");
    if (record.is_object() && record.contains("order_id") && record.at("order_id").is_string())
        row.orderId = QString::fromStdString(record.at("order_id").get<std::string>());
    return row;
}

QCoro::Task<void> OnlineOrderProcessingController::load()
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const auto alive = this->alive();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    const ApiResult<Json> answer = co_await sync->onlineOrders().getAllOnlineOrdersInProcessing();
    loading->close();
    if (!alive) co_return;
    if (!answer.ok()) {
        qWarning() << "orders in processing not read:" << answer.error().message;
        co_return;
    }
    const Json &body = answer.value();
    if (!body.is_object() || !body.contains("data") || !body.at("data").is_array()) {
        qWarning() << "orders in processing: the answer holds no \"data\" list";
        co_return;
    }
    QList<Row> rows;
    for (const Json &record : body.at("data")) rows << rowOf(record);
    m_rows = std::move(rows);
    notifyChanged();
}

QCoro::Task<void> OnlineOrderProcessingController::forcePush(int index)
{
    co_await askFor(index, &OnlineOrderCalls::forcePushOrder);
}

QCoro::Task<void> OnlineOrderProcessingController::recheck(int index)
{
    co_await askFor(index, &OnlineOrderCalls::retryPaymentCheck);
}

// The back-end does the work; whatever it answers, the row stays as it is.
QCoro::Task<void> OnlineOrderProcessingController::askFor(int index, Request request)
{
    auto *sync = Get::find<SyncController>();
    if (!sync || index < 0 || index >= m_rows.size() || !m_rows.at(index).orderId) co_return;
    const QString id = *m_rows.at(index).orderId;
    const auto alive = this->alive();
    (void)co_await (sync->onlineOrders().*request)(id);
    if (alive) notifyChanged();
}
