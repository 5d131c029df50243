#pragma once
// The downloads of the cloud sync, SyncController's downSyncs(): the settings,
// the per-entity and the grouped down-syncs, single rows and the paged history.
// None throws, and none shows anything.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

struct ProductModelN;
struct ModifiersRootOne;

class DownSyncCalls : public QObject {
public:
    explicit DownSyncCalls(QObject *parent = nullptr) : QObject(parent) {}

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
};
