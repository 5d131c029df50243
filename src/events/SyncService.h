#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QCoro/QCoroTask>

// Down-syncs, full syncs and logout of the cloud sync (SyncController and Sync).
class SyncService {
public:
    virtual ~SyncService() = default;
    virtual QCoro::Task<void> ticketDownSync() = 0;
    virtual QCoro::Task<void> ticketDownSyncLater() = 0;
    virtual QCoro::Task<void> orderDownSync() = 0;
    virtual QCoro::Task<void> orderModifierDownSync() = 0;
    virtual QCoro::Task<void> customerDownSync() = 0;
    virtual QCoro::Task<void> paymentRecordDownSync() = 0;
    virtual QCoro::Task<void> attendanceDownSync() = 0;
    virtual QCoro::Task<void> tableBookingDownSync() = 0;
    // Sync.sync; force and dropTables both true delete the local store first.
    // Before records the cloud has not taken are dropped, someone at the
    // terminal confirms; with mayAsk false (a remote command without a
    // prompt) the sync is refused then. True when it ran.
    virtual QCoro::Task<bool> sync(bool force, bool dropTables, bool mayAsk) = 0;
    // Sync.downSync with its defaults.
    virtual QCoro::Task<void> downSync() = 0;
    // Sync.logout: clears the settings and the store, resets the sync times;
    // unsent records as for sync. True when it logged out.
    virtual QCoro::Task<bool> logout(bool mayAsk) = 0;
    // The sync progress dialog (SyncUI) with both flags off, not dismissible.
    virtual void openSyncProgress() = 0;
};
