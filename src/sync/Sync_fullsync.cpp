// The full sync: every per-entity download in a fixed order, with its progress.
#include "shell/TerminalFlags.h"
#include "sync/Sync.h"

#include "data/DatabaseController.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/GlobalStateController.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "sync/ProgressEventSync.h"
#include "sync/SyncController.h"
#include "sync/SyncTexts.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFullSync, "kovra.sync.full")

namespace {
// One step of the full sync. Its event goes out just before it runs and names
// it, with the share of the whole done so far; a step without a text runs
// under the text before it. The list ends with "Complete..", 100 %, done.
struct Step {
    QCoro::Task<void> (SyncController::*run)();
    const char *text;
    double percent;
};

constexpr Step kSteps[] = {
    {&SyncController::walletPointRatioDownSync, nullptr, 8},
    {&SyncController::tableDownSync, "Tables...", 8},
    {&SyncController::categoryDownSync, "Category...", 12},
    {&SyncController::subcategoryDownSync, "Subcategory...", 14},
    {&SyncController::staffDownSync, "Staffs...", 16},
    {&SyncController::syncProducts, nullptr, 18},  // posts its own "Products...", 18
    {&SyncController::modifierDownSync, "Modifiers...", 20},
    {&SyncController::modifierCategoryDownSync, "Modifiers...", 22},
    {&SyncController::productModifierDownSync, "Modifiers...", 24},
    {&SyncController::voidReasonDownSync, "Void Reasons...", 26},
    {&SyncController::priceTagDownSync, "PriceTag...", 28},
    {&SyncController::tableGroupDownSync, "Table Group...", 30},
    {&SyncController::ticketDownSync, "Tickets...", 32},
    {&SyncController::orderDownSync, "Orders...", 34},
    {&SyncController::orderModifierDownSync, "Orders...", 35},
    {&SyncController::customerDownSync, "Customers...", 36},
    {&SyncController::productPriceTagDownSync, "PriceTag...", 38},
    {&SyncController::modifiersToProductDirectMapping, "modifiers Direct...", 40},
    {&SyncController::paymentTypeDownSync, "Payment Type...", 42},
    {&SyncController::paymentRecordDownSync, "Payment Record...", 44},
    {&SyncController::modCatNewDownSync, "Modifiers Record...", 46},
    {&SyncController::printerDownSync, "Printer...", 48},
    {&SyncController::sizeDownSync, "Product Size...", 50},
    {&SyncController::prefDownSync, "Preferences...", 52},
    {&SyncController::discountDownSync, "Discount...", 56},
    {&SyncController::roleDownSync, nullptr, 58},
    {&SyncController::promosDownSync, "Promos...", 60},
    {&SyncController::promosRulsDownSync, "Rules...", 62},
    {&SyncController::comboDownSync, "Combo...", 64},
    {&SyncController::attendanceDownSync, nullptr, 64},
    {&SyncController::comboProd, "Combo Products...", 66},
    {&SyncController::comboGroupDownSync, "Combo groups...", 68},
    {&SyncController::comboGroupProducts, "Combo maping...", 70},
    {&SyncController::comboCategoryGrouping, "Combo category...", 72},
    {&SyncController::quickNoteDownSync, "quick notes...", 74},
    {&SyncController::comboProductsMappingDownSync, "Combos.", 76},
    {&SyncController::categoryAvailablityDownSync, "Combos..", 78},
    {&SyncController::excludedModifiersDownSync, "Combos..", 80},
    {&SyncController::productTags, "ProductTags..", 82},
    {&SyncController::membershipDownSync, "Membership...", 84},
    {&SyncController::filesDownSync, "Files...", 86},
    {&SyncController::dataExclusionDownSync, "Data exclusions ...", 88},
    {&SyncController::downSyncSurcharge, "Surchagres...", 92},
    {&SyncController::downSyncCustomerPromotions, "Customer Promotions...", 96},
    {&SyncController::tableBookingDownSync, "Table Bookings...", 98},
};

void post(const QString &text, double percent, bool done = false)
{
    Sync::syncEventBus().post(ProgressEventSync{text, percent, done});
}

}  // namespace

QCoro::Task<bool> Sync::sync(bool force, bool dropTables, bool mayAsk)
{
    if (m_fullSyncRunning) {
        const bool shared = co_await qCoro(this, &Sync::fullSyncFinished);
        co_return shared;
    }
    if (!checkUser()) co_return false;
    QPointer<Sync> self(this);
    m_fullSyncRunning = true;
    bool ran = false;
    try {
        ran = co_await runFullSync(force, dropTables, mayAsk);
    } catch (const std::exception &e) {
        qCWarning(lcFullSync).noquote() << "full sync stopped:" << e.what();
    }
    if (!self) co_return ran;
    m_fullSyncRunning = false;
    emit fullSyncFinished(ran);
    co_return ran;
}

QCoro::Task<bool> Sync::runFullSync(bool force, bool dropTables, bool mayAsk)
{
    QPointer<Sync> self(this);
    if (UiUtil::isLocalSyncEnabled()) qCInfo(lcFullSync).noquote() << SyncTexts::localSyncTriggered;
    if (dropTables) {
        // Up-syncs first on a terminal that uploads, and asks before unsent records go.
        const bool mayDrop = co_await mayDropUnsent(mayAsk, QStringLiteral("full sync with table drop"), SyncTexts::unsentDrop);
        if (!mayDrop) co_return false;
    } else if (uploadsItsOwnSales()) {
        (void)co_await upSync();
    }
    if (!self) co_return false;
    post(SyncTexts::loading, 8);
    if (force) {
        co_await Timing::sleep(kForceWait);
        if (!self) co_return false;
        co_await resetTime();
    }
    if (dropTables) {
        DatabaseController *db = Get::find<DatabaseController>();
        if (db) co_await db->deleteDb();  // all or nothing; an error ends the sync
    }
    const QString started = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::UTC).toString(Qt::ISODateWithMs);
    co_await Pref::setPref(QStringLiteral("ALL_DOWN_SYNC_TIME"), started);

    for (const Step &step : kSteps) {
        if (!self || !self->m_controller) co_return false;
        if (step.text) post(QString::fromLatin1(step.text), step.percent);
        SyncController *controller = self->m_controller;
        try {
            QCoro::Task<void> download = (controller->*step.run)();
            co_await std::move(download);
        } catch (const std::exception &e) {
            // Each download keeps its own last-sync key on failure; the next one still runs.
            qCWarning(lcFullSync).noquote() << "a download of the full sync failed:" << e.what();
        }
    }
    post(SyncTexts::complete, 100, true);
    if (auto *state = Get::find<GlobalStateController>()) co_await state->getTheme();
    Toast::show(SyncTexts::finished);
    co_return true;
}
