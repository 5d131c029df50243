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
#include "sync/DownSyncCalls.h"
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
    QCoro::Task<bool> (DownSyncCalls::*run)();
    const char *text;
    double percent;
    const char *name;
};

constexpr Step kSteps[] = {
    {&DownSyncCalls::walletPointRatioDownSync, nullptr, 8, "Wallet points"},
    {&DownSyncCalls::tableDownSync, "Tables...", 8, "Tables"},
    {&DownSyncCalls::categoryDownSync, "Category...", 12, "Categories"},
    {&DownSyncCalls::subcategoryDownSync, "Subcategory...", 14, "Subcategories"},
    {&DownSyncCalls::staffDownSync, "Staffs...", 16, "Staff"},
    {&DownSyncCalls::syncProducts, nullptr, 18, "Products"},  // posts its own "Products...", 18
    {&DownSyncCalls::modifierDownSync, "Modifiers...", 20, "Modifiers"},
    {&DownSyncCalls::modifierCategoryDownSync, "Modifiers...", 22, "Modifier categories"},
    {&DownSyncCalls::productModifierDownSync, "Modifiers...", 24, "Product modifiers"},
    {&DownSyncCalls::voidReasonDownSync, "Void Reasons...", 26, "Void reasons"},
    {&DownSyncCalls::priceTagDownSync, "PriceTag...", 28, "Price tags"},
    {&DownSyncCalls::tableGroupDownSync, "Table Group...", 30, "Table groups"},
    {&DownSyncCalls::ticketDownSync, "Tickets...", 32, "Tickets"},
    {&DownSyncCalls::orderDownSync, "Orders...", 34, "Order lines"},
    {&DownSyncCalls::orderModifierDownSync, "Orders...", 35, "Order modifiers"},
    {&DownSyncCalls::customerDownSync, "Customers...", 36, "Customers"},
    {&DownSyncCalls::productPriceTagDownSync, "PriceTag...", 38, "Product price tags"},
    {&DownSyncCalls::modifiersToProductDirectMapping, "modifiers Direct...", 40, "Product modifier links"},
    {&DownSyncCalls::paymentTypeDownSync, "Payment Type...", 42, "Payment types"},
    {&DownSyncCalls::paymentRecordDownSync, "Payment Record...", 44, "Payment records"},
    {&DownSyncCalls::modCatNewDownSync, "Modifiers Record...", 46, "Product modifier groups"},
    {&DownSyncCalls::printerDownSync, "Printer...", 48, "Printers"},
    {&DownSyncCalls::sizeDownSync, "Product Size...", 50, "Product sizes"},
    {&DownSyncCalls::prefDownSync, "Preferences...", 52, "Settings"},
    {&DownSyncCalls::discountDownSync, "Discount...", 56, "Discounts"},
    {&DownSyncCalls::roleDownSync, nullptr, 58, "Roles"},
    {&DownSyncCalls::promosDownSync, "Promos...", 60, "Promotions"},
    {&DownSyncCalls::promosRulsDownSync, "Rules...", 62, "Promotion rules"},
    {&DownSyncCalls::comboDownSync, "Combo...", 64, "Combos"},
    {&DownSyncCalls::attendanceDownSync, nullptr, 64, "Attendance"},
    {&DownSyncCalls::comboProd, "Combo Products...", 66, "Combo products"},
    {&DownSyncCalls::comboGroupDownSync, "Combo groups...", 68, "Combo groups"},
    {&DownSyncCalls::comboGroupProducts, "Combo maping...", 70, "Combo group products"},
    {&DownSyncCalls::comboCategoryGrouping, "Combo category...", 72, "Combo categories"},
    {&DownSyncCalls::quickNoteDownSync, "quick notes...", 74, "Quick notes"},
    {&DownSyncCalls::comboProductsMappingDownSync, "Combos.", 76, "Products in combos"},
    {&DownSyncCalls::categoryAvailablityDownSync, "Combos..", 78, "Category availability"},
    {&DownSyncCalls::excludedModifiersDownSync, "Combos..", 80, "Modifiers excluded by size"},
    {&DownSyncCalls::productTags, "ProductTags..", 82, "Product tags"},
    {&DownSyncCalls::membershipDownSync, "Membership...", 84, "Memberships"},
    {&DownSyncCalls::filesDownSync, "Files...", 86, "Files"},
    {&DownSyncCalls::dataExclusionDownSync, "Data exclusions ...", 88, "Data exclusions"},
    {&DownSyncCalls::downSyncSurcharge, "Surchagres...", 92, "Surcharges"},
    {&DownSyncCalls::downSyncCustomerPromotions, "Customer Promotions...", 96, "Customer promotions"},
    {&DownSyncCalls::tableBookingDownSync, "Table Bookings...", 98, "Table bookings"},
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
            QCoro::Task<bool> download = (controller->downSyncs().*step.run)();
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
