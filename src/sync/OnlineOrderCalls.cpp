// The back-end calls of online and delivery-platform orders. Every value that
// goes into an address is percent-encoded (BackendUrls); answers are not
// logged (they hold customers' and orders' data).
#include "shell/TerminalFlags.h"
#include "sync/OnlineOrderCalls.h"

#include "data/DatabaseController.h"
#include "events/EventSeams.h"
#include "events/OnlineOrderIntake.h"
#include "platform/Spawn.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "sync/BackendUrls.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcCalls, "kovra.sync.calls")

using BackendUrls::api;
using BackendUrls::node;
using BackendUrls::readAnswer;
using BackendUrls::S;

namespace {
// The caller could not even build the request (no address, bad URL, a body that is not JSON).
bool notBuilt(const ApiResult<Json> &r)
{
    return !r.ok() && (r.error().kind == ApiError::Kind::InvalidRequest || r.error().kind == ApiError::Kind::NotConfigured);
}

Json onlineStatusBody(const QString &orderId, const QString &status, const QString &responseText, const QString &shortId, const QString &datetime)
{
    return Json{{"order_id", orderId.toStdString()},
        {"status", status.toStdString()},
        {"response_text", responseText.toStdString()},
        {"short_id", shortId.toStdString()},
        {"datetime", datetime.toStdString()}};
}
}  // namespace

// --- online and delivery-platform orders ----------------------------------------

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::acceptRejectOnlineOrder(QString status, QString orderId, QString responseText, QString shortId,
    QDateTime moment)
{
    QPointer<OnlineOrderCalls> self(this);
    const QString datetime = moment.toUTC().toString(Qt::ISODateWithMs);
    qCDebug(lcCalls).noquote() << "online order" << orderId << status << "at" << datetime;
    // Once: a lost answer is settled by the retry offered below and the pending check.
    ApiResult<Json> answer = co_await NetworkUtil::post(api(S("update_online_status")),
        onlineStatusBody(orderId, status, responseText, shortId, datetime), NetworkUtil::Sending::Once);
    if (notBuilt(answer)) {
        // Staff may send it again; this call goes on without waiting for them.
        spawn([](QPointer<OnlineOrderCalls> controller, QString status, QString orderId, QString responseText, QString shortId,
                  QDateTime moment) -> QCoro::Task<void> {
            const ConfirmAlertAsk ask{.message = DisplayText(QStringLiteral("Order Accepting failed for ") + orderId)};
            const std::optional<bool> confirmed = co_await DialogHost::current().ask(ask);
            if (controller && confirmed == true)
                (void)co_await controller->acceptRejectOnlineOrder(status, orderId, responseText, shortId, moment);
        }(self, status, orderId, responseText, shortId, moment),
            QStringLiteral("SyncController.acceptRejectOnlineOrder"));
    }
    if (auto *intake = EventSeams::find<OnlineOrderIntake>("Online orders")) {
        intake->checkPendingOrder();
        intake->reloadLists();
    }
    co_return answer;
}

QCoro::Task<ApiResult<std::vector<Json>>> OnlineOrderCalls::onlineOrder(QString status, QString fromDate, QString toDate)
{
    // (Addresses are built before the co_await: g++ 12 cannot keep an initializer list across one.)
    const QString url = api(S("get_online_list"), {{S("status"), status}, {S("from_date"), fromDate}, {S("to_date"), toDate}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return ApiResult<std::vector<Json>>(std::vector<Json>{}, answer.status());
    co_return readAnswer<std::vector<Json>>(answer, [](const Json &j) { return OnlineOrderNew::fromJson(j).data; });
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::getPendingOrderCount()
{
    return NetworkUtil::get(api(S("get_pending_order_count"), {{S("type"), S("type")}}));
}

QCoro::Task<ApiResult<OnlineOrderMeta>> OnlineOrderCalls::onlineOrderMeta()
{
    co_return readAnswer<OnlineOrderMeta>(co_await NetworkUtil::get(api(S("getonlineMetadata"))), &OnlineOrderMeta::fromJson);
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::updateOnlineOrderMeta(Json map) { return NetworkUtil::post(api(S("updateonlineMetadata")), std::move(map)); }

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::getSingleOrder(QString orderId)
{
    return NetworkUtil::get(node(S("customer/get_order_single"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::getAllOnlineOrdersInProcessing()
{
    return NetworkUtil::get(api(S("get_all_processing_online_orders_for_pos")));
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::markOrderAsTakeOut(QString orderId)
{
    return NetworkUtil::post(api(S("outfor")), Json{{"order_id", orderId.toStdString()}}, NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::sendOrderReadyPush(QString orderId)
{
    // Sent again it would notify the customer twice.
    return NetworkUtil::post(api(S("mark_as_ready")), Json{{"order_id", orderId.toStdString()}}, NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::retryPaymentCheck(QString orderId)
{
    return NetworkUtil::get(api(S("retry_online_order_payment_status_check"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::forcePushOrder(QString orderId)
{
    return NetworkUtil::get(api(S("force_push_order"), {{S("id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::recheckStripePaymentStatus(QString orderId)
{
    return NetworkUtil::get(api(S("stripe_order_status_check"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::rejectUber(QString orderId, QString details)
{
    // Closed through its own link: a pop-up that came on top meanwhile stays.
    const std::shared_ptr<DialogLink> overlay = utils::showLoadingDialog(DisplayText(S("Rejecting uber order")));
    const QString url = node(S("uber/rejectOrder"), {{S("orderId"), orderId}});
    const Json body{{"reason", "Reject"}, {"details", details.toStdString()}};
    ApiResult<Json> answer = co_await NetworkUtil::post(url, body, NetworkUtil::Sending::Once);
    overlay->close();
    co_return answer;
}

QCoro::Task<ApiResult<Json>> OnlineOrderCalls::updatePickupTime(QString orderId, QString readyTime)
{
    return NetworkUtil::post(api(S("uber_order_ready_time")), Json{{"order_id", orderId.toStdString()}, {"ready_time", readyTime.toStdString()}},
        NetworkUtil::Sending::Once);
}
