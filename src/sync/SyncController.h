#pragma once
// The cloud sync controller. Every operation is a task that returns an
// ApiResult (the answer, or why there is none) and never throws; none shows
// anything unless its comment says so.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

struct TicketsObject;
struct OrderObject;
struct OrderModifierObject;
struct PaymentRecordObject;
struct CustomerObject;
struct PrinterObject;
struct ProductObject;
struct CategoryObject;
struct ModifiersObject;
struct LoggerModel;
struct ProductModelN;
struct ModifiersRootOne;

class SyncController : public QObject {
    Q_OBJECT
public:
    explicit SyncController(QObject *parent = nullptr);
    ~SyncController() override;

    // --- Token renewal and push-token release -----------------------------
    // Asks for a fresh token for USER_ID, stores its "data" text as TOKEN, and
    // gives the first answer; an answer without a text "data" leaves TOKEN as
    // it was and gives a BadAnswer error. The token check is sent in any case.
    QCoro::Task<ApiResult<Json>> reInintToken();
    // Tells the back-end to forget this terminal's push token.
    QCoro::Task<ApiResult<Json>> tokenUpdate();

    // --- Last-sync times and the settings down-sync ---------------------------
    // The setting's text; absent or empty reads as "0".
    static QString getLastSyncTime(const QString &key);
    // Stores the value under the key; a value that is not text as its text form.
    static QCoro::Task<void> setLastSyncedTime(const QString &key, Json value);
    // The back-end's settings for this terminal, written as sent (texts and
    // booleans only) except MAIN_TERMINAL and this machine's deployment keys
    // and secrets. PREF_TIME and PREFDOWN move only after a complete walk;
    // any failure ends the run silently. False when there was no answer or
    // it could not be read.
    QCoro::Task<bool> prefDownSync();

    // --- Per-entity down-sync ---------------------------------------------
    // Each asks for the rows of its kind changed since its last-sync time,
    // stores them, and only when the store took them moves the time on to
    // the back-end's; any failure keeps the time and shows nothing. False
    // when it failed (no answer, an unreadable one, or the store refused),
    // so the full sync can tell which kinds it still lacks.
    // Listed in the full sync's order (prefDownSync runs after sizeDownSync).
    QCoro::Task<bool> walletPointRatioDownSync();
    QCoro::Task<bool> tableDownSync();
    QCoro::Task<bool> categoryDownSync();
    QCoro::Task<bool> subcategoryDownSync();
    QCoro::Task<bool> staffDownSync();
    QCoro::Task<bool> syncProducts();
    QCoro::Task<bool> modifierDownSync();
    QCoro::Task<bool> modifierCategoryDownSync();
    QCoro::Task<bool> productModifierDownSync();
    QCoro::Task<bool> voidReasonDownSync();
    QCoro::Task<bool> priceTagDownSync();
    QCoro::Task<bool> tableGroupDownSync();
    QCoro::Task<bool> ticketDownSync();
    QCoro::Task<bool> orderDownSync();
    QCoro::Task<bool> orderModifierDownSync();
    QCoro::Task<bool> customerDownSync();
    QCoro::Task<bool> productPriceTagDownSync();
    QCoro::Task<bool> modifiersToProductDirectMapping();
    QCoro::Task<bool> paymentTypeDownSync();
    QCoro::Task<bool> paymentRecordDownSync();
    QCoro::Task<bool> modCatNewDownSync();
    QCoro::Task<bool> printerDownSync();
    QCoro::Task<bool> sizeDownSync();
    QCoro::Task<bool> discountDownSync();
    QCoro::Task<bool> roleDownSync();
    QCoro::Task<bool> promosDownSync();
    QCoro::Task<bool> promosRulsDownSync();
    QCoro::Task<bool> comboDownSync();
    QCoro::Task<bool> attendanceDownSync();
    QCoro::Task<bool> comboProd();
    QCoro::Task<bool> comboGroupDownSync();
    QCoro::Task<bool> comboGroupProducts();
    QCoro::Task<bool> comboCategoryGrouping();
    QCoro::Task<bool> quickNoteDownSync();
    QCoro::Task<bool> comboProductsMappingDownSync();
    QCoro::Task<bool> categoryAvailablityDownSync();
    QCoro::Task<bool> excludedModifiersDownSync();
    QCoro::Task<bool> productTags();
    QCoro::Task<bool> membershipDownSync();
    QCoro::Task<bool> filesDownSync();
    QCoro::Task<bool> dataExclusionDownSync();
    QCoro::Task<bool> downSyncSurcharge();
    QCoro::Task<bool> downSyncCustomerPromotions();
    QCoro::Task<bool> tableBookingDownSync();
    // The pay-later tickets, once until laterSynced is cleared.
    QCoro::Task<void> ticketDownSyncLater();
    // One customer by its key; CUSTOMER_TIME is not touched.
    QCoro::Task<void> customerDownSyncOne(QString customerKey);
    // One row by its cloud id, stored by the caller; nothing on any failure.
    QCoro::Task<std::optional<ProductModelN>> singleProduct(QString id);
    QCoro::Task<std::optional<ModifiersRootOne>> singleModifier(QString id);

    // --- Grouped down-sync ------------------------------------------------
    // The sales records every terminal changed since ALL_DOWN_SYNC_TIME, in
    // one request; the time moves only after every kind was stored.
    QCoro::Task<void> totalDownSync();

    // --- Paged history download -------------------------------------------
    // POSTs {"date": date in UTC, "yyyy-MM-dd HH:mm:ss.zzzZ"} to the address
    // and reads the answer as one page; an error when it fails or is unreadable.
    QCoro::Task<ApiResult<PaginatedClass>> paginatedCall(QString address, QDateTime date);

    // --- Up-sync (the gateway is the locator's DatabaseController) ----------
    // One request with every unsent record; true when the cloud accepted it.
    // Only what was sent is marked, tickets and order lines by the trans ids
    // the cloud echoes; attendance only after an accepted batch.
    QCoro::Task<bool> allUpsync();
    // Per-kind and catalogue uploads: errors leave the rows unsent.
    QCoro::Task<void> ticketUpSync(std::vector<TicketsObject> rows);
    QCoro::Task<void> ticketUpSyncOne(TicketsObject row);
    QCoro::Task<void> orderUpSync(std::vector<OrderObject> rows);
    QCoro::Task<void> orderModifierUpSync(std::vector<OrderModifierObject> rows);
    QCoro::Task<void> paymentRecordUpSync(std::vector<PaymentRecordObject> rows);
    QCoro::Task<void> customerUpSync(std::vector<CustomerObject> rows);
    QCoro::Task<void> printerUpSync(std::vector<PrinterObject> rows);
    QCoro::Task<void> productUpSync(std::vector<ProductObject> rows);
    QCoro::Task<void> CategoryUpSync(std::vector<CategoryObject> rows);
    QCoro::Task<void> ModifiersUpsync(std::vector<ModifiersObject> rows);
    // The audit rows (at most LoggerModel::kUploadBatch); the answer, which the
    // caller hands to markAsSynced. Rows whose stored data is not JSON are
    // left out of the request.
    QCoro::Task<ApiResult<Json>> upsyncLogger(std::vector<LoggerModel> rows);
    // The settings, once downloaded, when they changed since the last accepted
    // upload; the checksum is kept only after the cloud took them. One at a time.
    QCoro::Task<void> prefUpSync();
    // Settings never uploaded, whatever their name: secrets and this
    // machine's own deployment keys.
    static bool isPrivateSetting(const QString &key);
    static inline const char *kPrefCheckSumKey = "prefCheckSum_TIME";

    // --- One-off back-end calls of other subsystems -----------------------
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

    // Customers, accounts and vouchers.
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

    // Other subsystems.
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
    bool m_prefUploading = false;
};
