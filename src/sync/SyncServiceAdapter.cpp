#include "sync/SyncServiceAdapter.h"

#include "platform/Get.h"
#include "sync/DownSyncCalls.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSyncAdapter, "kovra.sync.service")

SyncServiceAdapter::SyncServiceAdapter(SyncController *controller, Sync *sync) : m_controller(controller), m_sync(sync) {}

// The event channels only start a download; whether it failed is not theirs to tell.
template <class Result>
QCoro::Task<void> SyncServiceAdapter::run(QCoro::Task<Result> (DownSyncCalls::*download)())
{
    if (!m_controller) co_return;
    QCoro::Task<Result> task = (m_controller->downSyncs().*download)();
    co_await std::move(task);
}

QCoro::Task<void> SyncServiceAdapter::ticketDownSync() { return run(&DownSyncCalls::ticketDownSync); }
QCoro::Task<void> SyncServiceAdapter::ticketDownSyncLater() { return run(&DownSyncCalls::ticketDownSyncLater); }
QCoro::Task<void> SyncServiceAdapter::orderDownSync() { return run(&DownSyncCalls::orderDownSync); }
QCoro::Task<void> SyncServiceAdapter::orderModifierDownSync() { return run(&DownSyncCalls::orderModifierDownSync); }
QCoro::Task<void> SyncServiceAdapter::customerDownSync() { return run(&DownSyncCalls::customerDownSync); }
QCoro::Task<void> SyncServiceAdapter::paymentRecordDownSync() { return run(&DownSyncCalls::paymentRecordDownSync); }
QCoro::Task<void> SyncServiceAdapter::attendanceDownSync() { return run(&DownSyncCalls::attendanceDownSync); }
QCoro::Task<void> SyncServiceAdapter::tableBookingDownSync() { return run(&DownSyncCalls::tableBookingDownSync); }

QCoro::Task<bool> SyncServiceAdapter::sync(bool force, bool dropTables, bool mayAsk)
{
    if (!m_sync) co_return false;
    const bool ran = co_await m_sync->sync(force, dropTables, mayAsk);
    co_return ran;
}

QCoro::Task<void> SyncServiceAdapter::downSync()
{
    if (!m_sync) co_return;
    (void)co_await m_sync->downSync();
}

QCoro::Task<bool> SyncServiceAdapter::logout(bool mayAsk)
{
    if (!m_sync) co_return false;
    const bool done = co_await m_sync->logout(mayAsk);
    co_return done;
}

void SyncServiceAdapter::openSyncProgress()
{
    auto *screen = Get::find<SyncProgressScreen>();
    if (!screen || !m_sync || !screen->open(m_sync)) qCWarning(lcSyncAdapter) << "sync progress not shown: no window";
}
