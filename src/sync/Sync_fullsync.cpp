// The full sync: every per-entity download in a fixed order, with its progress.
#include "shell/TerminalFlags.h"
#include "sync/Sync.h"

#include "data/DatabaseController.h"
#include "events/CentralState.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "sync/ProgressEventSync.h"
#include "sync/SyncAsks.h"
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
// `name` is what the failure message calls it.
struct Step {
    QCoro::Task<bool> (SyncController::*run)();
    const char *text;
    double percent;
    const char *name;
};

constexpr Step kSteps[] = {
    {&SyncController::walletPointRatioDownSync, nullptr, 8, "Wallet points"},
    {&SyncController::tableDownSync, "Tables...", 8, "Tables"},
    {&SyncController::categoryDownSync, "Category...", 12, "Categories"},
    {&SyncController::subcategoryDownSync, "Subcategory...", 14, "Subcategories"},
    {&SyncController::staffDownSync, "Staffs...", 16, "Staff"},
    {&SyncController::syncProducts, nullptr, 18, "Products"},  // posts its own "Products...", 18
    {&SyncController::modifierDownSync, "Modifiers...", 20, "Modifiers"},
    {&SyncController::modifierCategoryDownSync, "Modifiers...", 22, "Modifier categories"},
    {&SyncController::productModifierDownSync, "Modifiers...", 24, "Product modifiers"},
    {&SyncController::voidReasonDownSync, "Void Reasons...", 26, "Void reasons"},
    {&SyncController::priceTagDownSync, "PriceTag...", 28, "Price tags"},
    {&SyncController::tableGroupDownSync, "Table Group...", 30, "Table groups"},
    {&SyncController::ticketDownSync, "Tickets...", 32, "Tickets"},
    {&SyncController::orderDownSync, "Orders...", 34, "Order lines"},
    {&SyncController::orderModifierDownSync, "Orders...", 35, "Order modifiers"},
    {&SyncController::customerDownSync, "Customers...", 36, "Customers"},
    {&SyncController::productPriceTagDownSync, "PriceTag...", 38, "Product price tags"},
    {&SyncController::modifiersToProductDirectMapping, "modifiers Direct...", 40, "Product modifier links"},
    {&SyncController::paymentTypeDownSync, "Payment Type...", 42, "Payment types"},
    {&SyncController::paymentRecordDownSync, "Payment Record...", 44, "Payment records"},
    {&SyncController::modCatNewDownSync, "Modifiers Record...", 46, "Product modifier groups"},
    {&SyncController::printerDownSync, "Printer...", 48, "Printers"},
    {&SyncController::sizeDownSync, "Product Size...", 50, "Product sizes"},
    {&SyncController::prefDownSync, "Preferences...", 52, "Settings"},
    {&SyncController::discountDownSync, "Discount...", 56, "Discounts"},
    {&SyncController::roleDownSync, nullptr, 58, "Roles"},
    {&SyncController::promosDownSync, "Promos...", 60, "Promotions"},
    {&SyncController::promosRulsDownSync, "Rules...", 62, "Promotion rules"},
    {&SyncController::comboDownSync, "Combo...", 64, "Combos"},
    {&SyncController::attendanceDownSync, nullptr, 64, "Attendance"},
    {&SyncController::comboProd, "Combo Products...", 66, "Combo products"},
    {&SyncController::comboGroupDownSync, "Combo groups...", 68, "Combo groups"},
    {&SyncController::comboGroupProducts, "Combo maping...", 70, "Combo group products"},
    {&SyncController::comboCategoryGrouping, "Combo category...", 72, "Combo categories"},
    {&SyncController::quickNoteDownSync, "quick notes...", 74, "Quick notes"},
    {&SyncController::comboProductsMappingDownSync, "Combos.", 76, "Products in combos"},
    {&SyncController::categoryAvailablityDownSync, "Combos..", 78, "Category availability"},
    {&SyncController::excludedModifiersDownSync, "Combos..", 80, "Modifiers excluded by size"},
    {&SyncController::productTags, "ProductTags..", 82, "Product tags"},
    {&SyncController::membershipDownSync, "Membership...", 84, "Memberships"},
    {&SyncController::filesDownSync, "Files...", 86, "Files"},
    {&SyncController::dataExclusionDownSync, "Data exclusions ...", 88, "Data exclusions"},
    {&SyncController::downSyncSurcharge, "Surchagres...", 92, "Surcharges"},
    {&SyncController::downSyncCustomerPromotions, "Customer Promotions...", 96, "Customer promotions"},
    {&SyncController::tableBookingDownSync, "Table Bookings...", 98, "Table bookings"},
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
    // Marked until every step has succeeded: a run cut off here, by a failed
    // step or by the end of the process, is run again at the next start.
    co_await Pref::setPrefBool(kIncompleteKey, true);
    if (dropTables) {
        DatabaseController *db = Get::find<DatabaseController>();
        if (db) co_await db->deleteDb();  // all or nothing; an error ends the sync
    }
    const QString started = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::UTC).toString(Qt::ISODateWithMs);
    co_await Pref::setPref(QStringLiteral("ALL_DOWN_SYNC_TIME"), started);

    QStringList failed;
    for (const Step &step : kSteps) {
        if (!self || !self->m_controller) co_return false;
        if (step.text) post(QString::fromLatin1(step.text), step.percent);
        SyncController *controller = self->m_controller;
        bool done = false;
        try {
            QCoro::Task<bool> download = (controller->*step.run)();
            done = co_await std::move(download);
        } catch (const std::exception &e) {
            qCWarning(lcFullSync).noquote() << "a download of the full sync failed:" << e.what();
        }
        // Each download keeps its own last-sync key on failure; the next one still runs.
        if (!done) failed << QString::fromLatin1(step.name);
    }
    if (!self) co_return false;
    m_failedSteps = failed;
    co_await Pref::setPrefBool(kIncompleteKey, !failed.isEmpty());
    if (!self) co_return false;
    post(SyncTexts::complete, 100, true);
    if (auto *state = Get::find<CentralState>()) co_await state->getTheme();
    // "Finished" would pass for a complete download: the caller names what is missing.
    if (failed.isEmpty())
        Toast::show(SyncTexts::finished);
    else
        qCWarning(lcFullSync).noquote() << "the full sync ended without:" << failed.join(QStringLiteral(", "));
    co_return true;
}

QCoro::Task<bool> Sync::offerRetry(QPointer<QObject> context)
{
    QPointer<Sync> self(this);
    while (!m_failedSteps.isEmpty()) {
        const SyncFailedAsk ask{.title = DisplayText(SyncTexts::failedTitle),
            .message = DisplayText(SyncTexts::failedMessage),
            .steps = m_failedSteps};
        const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
        if (!self) co_return false;
        if (answer != SyncFailedAsk::Choice::Retry) co_return false;
        // No reset, no drop: the failed kinds kept their keys, so this asks for
        // what is missing and for what changed meanwhile.
        const bool ran = co_await sync(false, false, true);
        if (!self || !ran) co_return false;
    }
    co_return true;
}
