#include "sync/Sync.h"

#include "store/LoggerModel.h"
#include "store/PrinterObject.h"

#include "catalogue/CategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProductObject.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "events/EventController.h"
#include "events/EventSeams.h"
#include "platform/EventBus.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "sales/TicketsObject.h"
#include "shell/CheckUser.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpsyncRun, "Upsync")
Q_LOGGING_CATEGORY(lcScheduler, "kovra.sync.scheduler")

namespace {
DatabaseController *gateway() { return Get::find<DatabaseController>(); }

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }
}  // namespace

Sync::Sync(SyncController *controller, QObject *parent) : QObject(parent), m_controller(controller) {}
Sync::~Sync() = default;

bool Sync::checkUser() { return CheckUser::checkUser(); }

EventBus &Sync::syncEventBus()
{
    static EventBus *bus = new EventBus;  // lives as long as the process
    return *bus;
}

void Sync::startTimer(QTimer &timer, std::chrono::milliseconds period, std::function<void()> job)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(Timing::scaled(period));
    connect(&timer, &QTimer::timeout, this, std::move(job));
    timer.start();
}

void Sync::initSync()
{
    if (m_started) return;
    m_started = true;
    if (!UiUtil::isLocalSyncEnabled())
        startTimer(m_upSyncTimer, kUpSyncPeriod, [this] {
            // A run still waiting on a slow answer is not joined by another:
            // the next tick after it ends reads the unsent records afresh.
            if (!m_tickRunning) spawn(upSyncTick(), QStringLiteral("Sync.upSync"));
        });
    startTimer(m_otherDataTimer, kOtherDataPeriod, [this] {
        spawn(upSyncOtherDataChanges(), QStringLiteral("Sync.upSyncOtherDataChanges"));
        spawn(printTableSideTickets(), QStringLiteral("Sync.printTableSideTickets"));
    });
    qint64 minutes = Pref::getPref(QStringLiteral("SYNC_DURATION"), QStringLiteral("5")).toLongLong();
    if (minutes < 1) minutes = 5;
    startTimer(m_downSyncTimer, kMinute * minutes, [this, minutes] {
        qCInfo(lcScheduler).noquote() << "Sync Timer Triggered with duration " + QString::number(minutes);
        if (UiUtil::isClusterHead()) spawn(downSync(true), QStringLiteral("Sync.downSync"));
    });
    startTimer(m_settingsTimer, kSettingsPeriod, [this] {
        spawn([](QPointer<Sync> self) -> QCoro::Task<void> {
            if (!self || !self->m_controller) co_return;
            co_await self->m_controller->upSyncs().prefUpSync();
            if (self) co_await self->printerUpSync();
        }(this),
            QStringLiteral("Sync.settings"));
    });
}

QCoro::Task<void> Sync::upSyncTick()
{
    QPointer<Sync> self(this);
    m_tickRunning = true;
    (void)co_await upSync();
    if (self) self->m_tickRunning = false;
}

QCoro::Task<bool> Sync::upSync()
{
    if (UiUtil::trainingMode()) co_return true;
    if (!checkUser()) co_return false;
    if (paused || !m_controller) co_return true;
    spawn(m_controller->upSyncs().prefUpSync(), QStringLiteral("SyncController.prefUpSync"));

    QPointer<Sync> self(this);
    bool accepted = false;
    {
        AsyncLock::Guard guard = co_await upSyncLock.lock();
        if (!self || !self->m_controller) co_return true;
        qCInfo(lcUpsyncRun) << "Upsync Api Called";
        accepted = co_await self->m_controller->upSyncs().allUpsync();
        if (accepted) qCInfo(lcUpsyncRun) << "Upsync Api data change";
    }
    if (accepted && self) {
        qCInfo(lcUpsyncRun) << "Upsync Api code pushed";
        self->forcePush(nowText());
    }
    co_return true;
}

QCoro::Task<bool> Sync::downSync(bool override)
{
    if (!override && UiUtil::isLocalSyncEnabled()) co_return true;
    if (!checkUser()) co_return false;
    QPointer<Sync> self(this);
    (void)co_await upSync();
    // The cloud has this terminal's changes before it sends the others'.
    if (self && self->m_controller) co_await self->m_controller->downSyncs().totalDownSync();
    co_return true;
}

void Sync::forcePush(const QString &text)
{
    auto *events = Get::find<EventController>();
    if (!events) {
        qCWarning(lcScheduler) << "upload announcement not sent: no event connection";
        return;
    }
    events->fireEvent(Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")) + QStringLiteral("PREFIX") + text);
}

QCoro::Task<void> Sync::upSyncOtherDataChanges()
{
    QPointer<Sync> self(this);
    QPointer<DatabaseController> db(gateway());
    if (!m_controller || !db) co_return;
    bool attempted = false;
    try {
        {
            AsyncLock::Guard guard = co_await productLock.lock();
            std::vector<ProductObject> rows;
            if (db) rows = co_await db->downloads().unSyncProducts();
            if (!rows.empty() && self && self->m_controller) {
                attempted = true;
                co_await self->m_controller->upSyncs().productUpSync(std::move(rows));
            }
        }
        if (!self) co_return;
        {
            AsyncLock::Guard guard = co_await self->categoryLock.lock();
            std::vector<CategoryObject> rows;
            if (db) rows = co_await db->downloads().unSyncCategory();
            if (!rows.empty() && self && self->m_controller) {
                attempted = true;
                co_await self->m_controller->upSyncs().CategoryUpSync(std::move(rows));
            }
        }
        if (!self) co_return;
        {
            AsyncLock::Guard guard = co_await self->modifierLock.lock();
            std::vector<ModifiersObject> rows;
            if (db) rows = co_await db->downloads().unSyncModifiers();
            if (!rows.empty() && self && self->m_controller) {
                attempted = true;
                co_await self->m_controller->upSyncs().ModifiersUpsync(std::move(rows));
            }
        }
    } catch (const std::exception &e) {
        qCWarning(lcScheduler).noquote() << "catalogue upload failed:" << e.what();
    }
    if (!self) co_return;
    spawn(self->auditUpload(), QStringLiteral("Sync.auditUpload"));
    if (attempted) self->forcePush(nowText());
}

QCoro::Task<void> Sync::auditUpload()
{
    // One audit upload at a time: a slow answer must not send the same rows twice.
    if (m_auditRunning || !m_controller) co_return;
    QPointer<Sync> self(this);
    QPointer<DatabaseController> db(gateway());
    if (!db) co_return;
    m_auditRunning = true;
    try {
        std::vector<LoggerModel> rows = co_await db->downloads().unsyncLogger();
        if (!rows.empty() && self && self->m_controller) {
            const ApiResult<Json> answer = co_await self->m_controller->upSyncs().upsyncLogger(rows);
            // No answer, or one that does not take them: they stay for the next run.
            if (answer.ok() && db) db->downloads().markAsSynced(std::move(rows), answer.status(), QByteArray::fromStdString(answer.value().dump()));
        }
    } catch (const std::exception &e) {
        qCWarning(lcScheduler).noquote() << "audit upload failed:" << e.what();
    }
    if (self) self->m_auditRunning = false;
}

QCoro::Task<void> Sync::printerUpSync()
{
    QPointer<Sync> self(this);
    DatabaseController *db = gateway();
    if (!db || !m_controller) co_return;
    try {
        auto printers = co_await db->downloads().getUnSyncPrinters();
        if (!printers.empty() && self && self->m_controller) co_await self->m_controller->upSyncs().printerUpSync(std::move(printers));
    } catch (const std::exception &e) {
        qCWarning(lcScheduler).noquote() << "printer upload failed:" << e.what();
    }
}

QCoro::Task<void> Sync::printTableSideTickets()
{
    DatabaseController *db = gateway();
    if (!db) co_return;
    auto *printer = EventSeams::find<KitchenPrint>("Kitchen printing");
    if (!printer) co_return;
    std::vector<TicketsObject> tickets;
    try {
        tickets = co_await db->tickets().getTableSideTickets();
    } catch (const std::exception &e) {
        qCWarning(lcScheduler).noquote() << "table-side tickets not read:" << e.what();
        co_return;
    }
    // Each print starts without waiting for the one before.
    for (const TicketsObject &ticket : tickets) spawn(printer->printToKitchen(ticket.ticketId, false, false), QStringLiteral("Sync.printToKitchen"));
}
