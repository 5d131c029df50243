#pragma once
// What the event channels ask of the cloud sync, on top of the process's
// SyncController and Sync. Registered as the SyncService at start-up.
#include "events/EventSeams.h"

#include <QPointer>

class Navigator;
class Sync;
class SyncController;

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
    // On the main window's navigator (the top-level one); nothing without one.
    void openSyncProgress() override;

private:
    QCoro::Task<void> run(QCoro::Task<void> (SyncController::*download)());

    QPointer<SyncController> m_controller;
    QPointer<Sync> m_sync;
};
