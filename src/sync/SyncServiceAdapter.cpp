#include "sync/SyncServiceAdapter.h"

#include "platform/Get.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSyncAdapter, "kovra.sync.service")

SyncServiceAdapter::SyncServiceAdapter(SyncController *controller, Sync *sync) : m_controller(controller), m_sync(sync) {}

// The event channels only start a download; whether it failed is not theirs to tell.
template <class Result>
QCoro::Task<void> SyncServiceAdapter::run(QCoro::Task<Result> (SyncController::*download)())
{
    if (!m_controller) co_return;
    QCoro::Task<Result> task = (m_controller.data()->*download)();
    co_await std::move(task);
}

QCoro::Task<void> SyncServiceAdapter::ticketDownSync() { return run(&SyncController::ticketDownSync); }
QCoro::Task<void> SyncServiceAdapter::ticketDownSyncLater() { return run(&SyncController::ticketDownSyncLater); }
QCoro::Task<void> SyncServiceAdapter::orderDownSync() { return run(&SyncController::orderDownSync); }
QCoro::Task<void> SyncServiceAdapter::orderModifierDownSync() { return run(&SyncController::orderModifierDownSync); }
QCoro::Task<void> SyncServiceAdapter::customerDownSync() { return run(&SyncController::customerDownSync); }
QCoro::Task<void> SyncServiceAdapter::paymentRecordDownSync() { return run(&SyncController::paymentRecordDownSync); }
QCoro::Task<void> SyncServiceAdapter::attendanceDownSync() { return run(&SyncController::attendanceDownSync); }
QCoro::Task<void> SyncServiceAdapter::tableBookingDownSync() { return run(&SyncController::tableBookingDownSync); }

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
