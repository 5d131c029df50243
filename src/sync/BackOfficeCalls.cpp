// The one-off back-end calls that other subsystems make. Every value that
// goes into an address is percent-encoded (BackendUrls); answers are not
// logged (they hold customers' and orders' data).
#include "shell/TerminalFlags.h"
#include "sync/BackOfficeCalls.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/BackendUrls.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcBackOffice, "kovra.sync.calls")

using BackendUrls::api;
using BackendUrls::node;
using BackendUrls::readAnswer;
using BackendUrls::S;

namespace {
QString accountId() { return QString::number(UiUtil::getUser()); }
}  // namespace

// --- other subsystems -------------------------------------------------------------------

QCoro::Task<ApiResult<CouponRoot>> BackOfficeCalls::getCoupons()
{
    const ApiResult<QString> text = co_await NetworkUtil::getString(api(S("get_coupons_kiosk")));
    if (!text.ok()) co_return text.error();
    const Json value = Json::parse(text.value().toStdString(), nullptr, false);
    if (text.value().isEmpty() || value.is_discarded())
        co_return ApiError{ApiError::Kind::NotJson, text.status(), QStringLiteral("the coupon answer is empty or not JSON")};
    co_return readAnswer<CouponRoot>(ApiResult<Json>(value, text.status()), &CouponRoot::fromJson);
}

QCoro::Task<std::optional<KioskImages>> BackOfficeCalls::kioskImages()
{
    const ApiResult<Json> answer = co_await NetworkUtil::get(api(S("kiosk_images")));
    if (!answer.ok()) {
        qCWarning(lcBackOffice).noquote() << "kiosk images: no answer:" << answer.error().message;
        co_return std::nullopt;
    }
    const ApiResult<KioskImages> images = readAnswer<KioskImages>(answer, &KioskImages::fromJson);
    if (!images.ok()) {
        qCWarning(lcBackOffice).noquote() << "kiosk images: the answer is not a picture list, the stored copy stays:" << images.error().message;
        co_return std::nullopt;
    }
    const QString text = jsonEncode(answer.value());
    co_await Pref::setPref(S("KIOSK_IMAGES"), text);
    co_return images.value();
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::checkPayment(QString providerOrderId)
{
    // Basic credentials go only to https (or a loopback test host).
    QString host = Config::hostSetting(QLatin1String(kRazorOrdersHostKey));
    while (host.endsWith('/')) host.chop(1);
    if (host.isEmpty())
        co_return ApiError{ApiError::Kind::NotConfigured, 0,
            QStringLiteral("the payment gateway's address is not configured (setting %1 is empty or not https)").arg(QLatin1String(kRazorOrdersHostKey))};
    co_return co_await NetworkUtil::getRazor(host + S("/v1/orders/") + NetworkUtil::segment(providerOrderId));
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::razorpayInit(Json map) { return NetworkUtil::post(api(S("razorpay_pos")), std::move(map)); }

QCoro::Task<ApiResult<Json>> BackOfficeCalls::getTableBookings(QString status)
{
    return NetworkUtil::get(api(S("getTableBookings"), {{S("status"), status}}));
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::acceptOrRejectTableBooking(QString reservationId, QString status)
{
    Json body{{"reservation_id", reservationId.toStdString()}, {"status", status.toStdString()}};
    // Once: the answer given here is also stored and uploaded, which settles a lost reply.
    ApiResult<Json> answer = co_await NetworkUtil::post(api(S("acceptOrRejectTableBooking")), std::move(body), NetworkUtil::Sending::Once);
    // The stored reservation takes the status whatever the cloud said; the
    // next reservation down-sync brings the cloud's word.
    if (QPointer<DatabaseController> db = Get::find<DatabaseController>()) co_await db->people().updateBookingStatus(reservationId, status);
    co_return answer;
}

QCoro::Task<ApiResult<OpeningHours>> BackOfficeCalls::getOpeningHours()
{
    if (m_openingHours) co_return *m_openingHours;
    QPointer<BackOfficeCalls> self(this);
    ApiResult<OpeningHours> hours = readAnswer<OpeningHours>(co_await NetworkUtil::get(api(S("get_service_hours_to_pos"))), &OpeningHours::fromJson);
    if (self && hours.ok()) self->m_openingHours = hours.value();
    co_return hours;
}

QCoro::Task<ApiResult<PaginatedClass>> BackOfficeCalls::getMetaData()
{
    co_return readAnswer<PaginatedClass>(co_await NetworkUtil::get(api(S("userMetadata_get"))), &PaginatedClass::fromJson);
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::getResMetaData() { return NetworkUtil::get(api(S("userMetadata_get"))); }
QCoro::Task<ApiResult<Json>> BackOfficeCalls::syncRefresh() { return NetworkUtil::post(api(S("forcepush")), Json{{"data", "FORCEPUSH"}}); }
QCoro::Task<ApiResult<Json>> BackOfficeCalls::getLastCashups() { return NetworkUtil::get(api(S("cashup_listing"))); }

QCoro::Task<ApiResult<Json>> BackOfficeCalls::getpermissions()
{
    return NetworkUtil::get(node(S("permissionRoute/get"), {{S("res_id"), accountId()}}));
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::acknowledged()
{
    return NetworkUtil::get(node(S("permissionRoute/message_acknowledge"), {{S("res_id"), accountId()}}));
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::getConfigurationData(QString account)
{
    return NetworkUtil::get(node(S("superAdmin/get_kiosk_theme"), {{S("res_id"), account}}));
}

QCoro::Task<ApiResult<Json>> BackOfficeCalls::shareTicketsToEmail(Json map) { return NetworkUtil::post(api(S("email_invoice")), std::move(map)); }

QCoro::Task<ApiResult<Json>> BackOfficeCalls::getSingleTicket(QString ticketId)
{
    return NetworkUtil::get(api(S("ticket_one"), {{S("ticket_id"), ticketId}}));
}
