#pragma once
// What the event channels ask of the cloud sync, on top of the process's
// SyncController and Sync. Registered as the SyncService at start-up.
#include "events/SyncService.h"

#include <QPointer>

class Sync;
class DownSyncCalls;
class SyncController;

// The full-sync progress dialog: the widget side registers it at start-up.
class SyncProgressScreen {
public:
    virtual ~SyncProgressScreen() = default;
    // Opens it on the main window's navigator over `sync`; false without a window.
    virtual bool open(Sync *sync) = 0;
    // As open, and completes once the dialog has closed (after the message
    // of downloads left out, when there was one). This default does not wait.
    virtual QCoro::Task<bool> show(Sync *sync) { co_return open(sync); }
};

class SyncServiceAdapter : public SyncService {
public:
    SyncServiceAdapter(SyncController *controller, Sync *sync);

    QCoro::Task<void> ticketDownSync() override;
    QCoro::Task<void> ticketDownSyncLater() override;
    QCoro::Task<void> orderDownSync() override;
    QCoro::Task<void> orderModifierDownSync() override;
    QCoro::Task<void> customerDownSync() override;
    QCoro::Task<void> paymentRecordDownSync() override;
    QCoro::Task<void> attendanceDownSync() override;
    QCoro::Task<void> tableBookingDownSync() override;
    QCoro::Task<bool> sync(bool force, bool dropTables, bool mayAsk) override;
    QCoro::Task<void> downSync() override;
    QCoro::Task<bool> logout(bool mayAsk) override;
    // Through the registered SyncProgressScreen; nothing without one or a window.
    void openSyncProgress() override;

private:
    template <class Result>
    QCoro::Task<void> run(QCoro::Task<Result> (DownSyncCalls::*download)());

    QPointer<SyncController> m_controller;
    QPointer<Sync> m_sync;
};
