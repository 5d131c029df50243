#pragma once
// The back-end calls that the other subsystems make once in a while (kiosk
// coupons and pictures, payment-provider checks, table reservations and
// opening hours, receipt header data, cash-ups, permissions, e-mailed
// tickets), SyncController's backOffice(). Each gives an ApiResult, or none,
// and never throws; none shows anything.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class BackOfficeCalls : public QObject {
public:
    explicit BackOfficeCalls(QObject *parent = nullptr) : QObject(parent) {}

    QCoro::Task<ApiResult<CouponRoot>> getCoupons();
    // The kiosk's landing pictures; none on any failure. Only an answer that
    // converts replaces the stored copy (KIOSK_IMAGES), so a bad answer
    // never costs the landing its last good pictures.
    QCoro::Task<std::optional<KioskImages>> kioskImages();
    QCoro::Task<ApiResult<Json>> checkPayment(QString providerOrderId);
    QCoro::Task<ApiResult<Json>> razorpayInit(Json map);
    QCoro::Task<ApiResult<Json>> getTableBookings(QString status);
    QCoro::Task<ApiResult<Json>> acceptOrRejectTableBooking(QString reservationId, QString status);
    // Kept after the first success for the rest of the process's life.
    QCoro::Task<ApiResult<OpeningHours>> getOpeningHours();
    QCoro::Task<ApiResult<PaginatedClass>> getMetaData();
    QCoro::Task<ApiResult<Json>> getResMetaData();
    QCoro::Task<ApiResult<Json>> syncRefresh();
    QCoro::Task<ApiResult<Json>> getLastCashups();
    QCoro::Task<ApiResult<Json>> getpermissions();
    QCoro::Task<ApiResult<Json>> acknowledged();
    QCoro::Task<ApiResult<Json>> getConfigurationData(QString accountId);
    QCoro::Task<ApiResult<Json>> shareTicketsToEmail(Json map);
    QCoro::Task<ApiResult<Json>> getSingleTicket(QString ticketId);

    // The address of the payment gateway's orders service (setting
    // kRazorOrdersHostKey, scheme and host).
    static inline const char *kRazorOrdersHostKey = "HOST_RAZORPAY_API";

private:
    std::optional<OpeningHours> m_openingHours;
};
