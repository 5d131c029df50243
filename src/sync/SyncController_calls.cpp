// The one-off back-end calls that other subsystems make. Every value that
// goes into an address is percent-encoded (BackendUrls); answers are not
// logged (they hold customers' and orders' data).
#include "shell/TerminalFlags.h"
#include "sync/SyncController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "events/EventSeams.h"
#include "platform/Spawn.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "shell/Pref.h"
#include "shell/ShellAsks.h"
#include "sync/BackendUrls.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcCalls, "kovra.sync.calls")

using BackendUrls::api;
using BackendUrls::node;
using BackendUrls::readAnswer;

namespace {
QString S(const char *text) { return QString::fromLatin1(text); }

// The caller could not even build the request (no address, bad URL, a body that is not JSON).
bool notBuilt(const ApiResult<Json> &r)
{
    return !r.ok() && (r.error().kind == ApiError::Kind::InvalidRequest || r.error().kind == ApiError::Kind::NotConfigured);
}

QString accountId() { return QString::number(UiUtil::getUser()); }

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

QCoro::Task<ApiResult<Json>> SyncController::acceptRejectOnlineOrder(QString status, QString orderId, QString responseText, QString shortId,
    QDateTime moment)
{
    QPointer<SyncController> self(this);
    const QString datetime = moment.toUTC().toString(Qt::ISODateWithMs);
    qCDebug(lcCalls).noquote() << "online order" << orderId << status << "at" << datetime;
    // Once: a lost answer is settled by the retry offered below and the pending check.
    ApiResult<Json> answer = co_await NetworkUtil::post(api(S("update_online_status")),
        onlineStatusBody(orderId, status, responseText, shortId, datetime), NetworkUtil::Sending::Once);
    if (notBuilt(answer)) {
        // Staff may send it again; this call goes on without waiting for them.
        spawn([](QPointer<SyncController> controller, QString status, QString orderId, QString responseText, QString shortId,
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

QCoro::Task<ApiResult<std::vector<Json>>> SyncController::onlineOrder(QString status, QString fromDate, QString toDate)
{
    // (Addresses are built before the co_await: g++ 12 cannot keep an initializer list across one.)
    const QString url = api(S("get_online_list"), {{S("status"), status}, {S("from_date"), fromDate}, {S("to_date"), toDate}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return ApiResult<std::vector<Json>>(std::vector<Json>{}, answer.status());
    co_return readAnswer<std::vector<Json>>(answer, [](const Json &j) { return OnlineOrderNew::fromJson(j).data; });
}

QCoro::Task<ApiResult<Json>> SyncController::getPendingOrderCount()
{
    return NetworkUtil::get(api(S("get_pending_order_count"), {{S("type"), S("type")}}));
}

QCoro::Task<ApiResult<OnlineOrderMeta>> SyncController::onlineOrderMeta()
{
    co_return readAnswer<OnlineOrderMeta>(co_await NetworkUtil::get(api(S("getonlineMetadata"))), &OnlineOrderMeta::fromJson);
}

QCoro::Task<ApiResult<Json>> SyncController::updateOnlineOrderMeta(Json map) { return NetworkUtil::post(api(S("updateonlineMetadata")), std::move(map)); }

QCoro::Task<ApiResult<Json>> SyncController::getSingleOrder(QString orderId)
{
    return NetworkUtil::get(node(S("customer/get_order_single"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> SyncController::getAllOnlineOrdersInProcessing()
{
    return NetworkUtil::get(api(S("get_all_processing_online_orders_for_pos")));
}

QCoro::Task<ApiResult<Json>> SyncController::markOrderAsTakeOut(QString orderId)
{
    return NetworkUtil::post(api(S("outfor")), Json{{"order_id", orderId.toStdString()}}, NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<Json>> SyncController::sendOrderReadyPush(QString orderId)
{
    // Sent again it would notify the customer twice.
    return NetworkUtil::post(api(S("mark_as_ready")), Json{{"order_id", orderId.toStdString()}}, NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<Json>> SyncController::retryPaymentCheck(QString orderId)
{
    return NetworkUtil::get(api(S("retry_online_order_payment_status_check"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> SyncController::forcePushOrder(QString orderId)
{
    return NetworkUtil::get(api(S("force_push_order"), {{S("id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> SyncController::recheckStripePaymentStatus(QString orderId)
{
    return NetworkUtil::get(api(S("stripe_order_status_check"), {{S("order_id"), orderId}}));
}

QCoro::Task<ApiResult<Json>> SyncController::rejectUber(QString orderId, QString details)
{
    // Closed through its own link: a pop-up that came on top meanwhile stays.
    const std::shared_ptr<DialogLink> overlay = utils::showLoadingDialog(DisplayText(S("Rejecting uber order")));
    const QString url = node(S("uber/rejectOrder"), {{S("orderId"), orderId}});
    const Json body{{"reason", "Reject"}, {"details", details.toStdString()}};
    ApiResult<Json> answer = co_await NetworkUtil::post(url, body, NetworkUtil::Sending::Once);
    overlay->close();
    co_return answer;
}

QCoro::Task<ApiResult<Json>> SyncController::updatePickupTime(QString orderId, QString readyTime)
{
    return NetworkUtil::post(api(S("uber_order_ready_time")), Json{{"order_id", orderId.toStdString()}, {"ready_time", readyTime.toStdString()}},
        NetworkUtil::Sending::Once);
}

// --- customers, accounts and vouchers ----------------------------------------------

QCoro::Task<ApiResult<Json>> SyncController::getAllCustomersPaylater() { return NetworkUtil::get(api(S("get_customer_balance"))); }
QCoro::Task<ApiResult<Json>> SyncController::customerCredits() { return NetworkUtil::get(api(S("customers_credits"))); }
QCoro::Task<ApiResult<Json>> SyncController::paylaterRecordsAll() { return NetworkUtil::get(api(S("paylatertickets"))); }

QCoro::Task<ApiResult<Json>> SyncController::getCustomerJournal(QString customerId, QString fromDate, QString toDate)
{
    return NetworkUtil::get(
        api(S("get_customer_journals"), {{S("from_date"), fromDate}, {S("to_date"), toDate}, {S("customer_id"), customerId}}));
}

QCoro::Task<ApiResult<Json>> SyncController::getCustomerData(QString customerId)
{
    return NetworkUtil::post(api(S("get_customer_aggargate")), Json{{"cus_id", customerId.toStdString()}});
}

// A journal entry books money on an account: sent again after a dropped
// connection it would be booked twice.
QCoro::Task<ApiResult<Json>> SyncController::addCreditToCustomer(Json map)
{
    return NetworkUtil::post(api(S("create_customer_journal")), std::move(map), NetworkUtil::Sending::Once);
}

QCoro::Task<ApiResult<ListVouchers>> SyncController::getVouchers(QString customerId)
{
    const QString url = api(S("vouchers/get"), {{S("cus_id"), customerId}});
    co_return readAnswer<ListVouchers>(co_await NetworkUtil::get(url), &ListVouchers::fromJson);
}

QCoro::Task<ApiResult<ListVouchers>> SyncController::getVoucherViaCode(QString voucherCode)
{
    const QString url = api(S("vouchers/get/code"), {{S("voucher_code"), voucherCode}});
    co_return readAnswer<ListVouchers>(co_await NetworkUtil::get(url), &ListVouchers::fromJson);
}

QCoro::Task<ApiResult<CreateVouchers>> SyncController::createVouchers(QString voucherCode, std::optional<QString> customerId, QString paymentId, double value)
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
QCoro::Task<ApiResult<Json>> SyncController::claimVoucher(Json map)
{
    return NetworkUtil::post(api(S("vouchers/claim")), std::move(map), NetworkUtil::Sending::Once);
}

// --- other subsystems -------------------------------------------------------------------

QCoro::Task<ApiResult<CouponRoot>> SyncController::getCoupons()
{
    const ApiResult<QString> text = co_await NetworkUtil::getString(api(S("get_coupons_kiosk")));
    if (!text.ok()) co_return text.error();
    const Json value = Json::parse(text.value().toStdString(), nullptr, false);
    if (text.value().isEmpty() || value.is_discarded())
        co_return ApiError{ApiError::Kind::NotJson, text.status(), QStringLiteral("the coupon answer is empty or not JSON")};
    co_return readAnswer<CouponRoot>(ApiResult<Json>(value, text.status()), &CouponRoot::fromJson);
}

QCoro::Task<std::optional<KioskImages>> SyncController::kioskImages()
{
    const ApiResult<Json> answer = co_await NetworkUtil::get(api(S("kiosk_images")));
    if (!answer.ok()) {
        qCWarning(lcCalls).noquote() << "kiosk images: no answer:" << answer.error().message;
        co_return std::nullopt;
    }
    const ApiResult<KioskImages> images = readAnswer<KioskImages>(answer, &KioskImages::fromJson);
    if (!images.ok()) {
        qCWarning(lcCalls).noquote() << "kiosk images: the answer is not a picture list, the stored copy stays:" << images.error().message;
        co_return std::nullopt;
    }
    const QString text = jsonEncode(answer.value());
    co_await Pref::setPref(S("KIOSK_IMAGES"), text);
    co_return images.value();
}

QCoro::Task<ApiResult<Json>> SyncController::checkPayment(QString providerOrderId)
{
    // Basic credentials go only to https (or a loopback test host).
    QString host = Config::hostSetting(QLatin1String(kRazorOrdersHostKey));
    while (host.endsWith('/')) host.chop(1);
    if (host.isEmpty())
        co_return ApiError{ApiError::Kind::NotConfigured, 0,
            QStringLiteral("the payment gateway's address is not configured (setting %1 is empty or not https)").arg(QLatin1String(kRazorOrdersHostKey))};
    co_return co_await NetworkUtil::getRazor(host + S("/v1/orders/") + NetworkUtil::segment(providerOrderId));
}

QCoro::Task<ApiResult<Json>> SyncController::razorpayInit(Json map) { return NetworkUtil::post(api(S("razorpay_pos")), std::move(map)); }

QCoro::Task<ApiResult<Json>> SyncController::getTableBookings(QString status)
{
    return NetworkUtil::get(api(S("getTableBookings"), {{S("status"), status}}));
}

QCoro::Task<ApiResult<Json>> SyncController::acceptOrRejectTableBooking(QString reservationId, QString status)
{
    Json body{{"reservation_id", reservationId.toStdString()}, {"status", status.toStdString()}};
    // Once: the answer given here is also stored and uploaded, which settles a lost reply.
    ApiResult<Json> answer = co_await NetworkUtil::post(api(S("acceptOrRejectTableBooking")), std::move(body), NetworkUtil::Sending::Once);
    // The stored reservation takes the status whatever the cloud said; the
    // next reservation down-sync brings the cloud's word.
    if (QPointer<DatabaseController> db = Get::find<DatabaseController>()) co_await db->people().updateBookingStatus(reservationId, status);
    co_return answer;
}

QCoro::Task<ApiResult<OpeningHours>> SyncController::getOpeningHours()
{
    if (m_openingHours) co_return *m_openingHours;
    QPointer<SyncController> self(this);
    ApiResult<OpeningHours> hours = readAnswer<OpeningHours>(co_await NetworkUtil::get(api(S("get_service_hours_to_pos"))), &OpeningHours::fromJson);
    if (self && hours.ok()) self->m_openingHours = hours.value();
    co_return hours;
}

QCoro::Task<ApiResult<PaginatedClass>> SyncController::getMetaData()
{
    co_return readAnswer<PaginatedClass>(co_await NetworkUtil::get(api(S("userMetadata_get"))), &PaginatedClass::fromJson);
}

QCoro::Task<ApiResult<Json>> SyncController::getResMetaData() { return NetworkUtil::get(api(S("userMetadata_get"))); }
QCoro::Task<ApiResult<Json>> SyncController::syncRefresh() { return NetworkUtil::post(api(S("forcepush")), Json{{"data", "FORCEPUSH"}}); }
QCoro::Task<ApiResult<Json>> SyncController::getLastCashups() { return NetworkUtil::get(api(S("cashup_listing"))); }

QCoro::Task<ApiResult<Json>> SyncController::getpermissions()
{
    return NetworkUtil::get(node(S("permissionRoute/get"), {{S("res_id"), accountId()}}));
}

QCoro::Task<ApiResult<Json>> SyncController::acknowledged()
{
    return NetworkUtil::get(node(S("permissionRoute/message_acknowledge"), {{S("res_id"), accountId()}}));
}

QCoro::Task<ApiResult<Json>> SyncController::getConfigurationData(QString account)
{
    return NetworkUtil::get(node(S("superAdmin/get_kiosk_theme"), {{S("res_id"), account}}));
}

QCoro::Task<ApiResult<Json>> SyncController::shareTicketsToEmail(Json map) { return NetworkUtil::post(api(S("email_invoice")), std::move(map)); }

QCoro::Task<ApiResult<Json>> SyncController::getSingleTicket(QString ticketId)
{
    return NetworkUtil::get(api(S("ticket_one"), {{S("ticket_id"), ticketId}}));
}
