#pragma once
// What the event channels need of subsystems that live elsewhere, each behind
// a small interface its owner registers in the locator:
//     Get::put<SyncService>(syncAdapter);
// A channel whose owner is not registered logs, once per feature, that the
// feature is not on this terminal, and drops the event.
#include "shell/DialogLink.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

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

// The local data gateway (DatabaseController).
class DataGateway {
public:
    virtual ~DataGateway() = default;
    // Stores the reloaded lines of one ticket: the back end's answer, an
    // object with a boolean "status" and a list "orders" (cloud JSON form).
    virtual QCoro::Task<void> refreshTicket(nlohmann::ordered_json refreshTicket) = 0;
    // Uploads the local store file to the back end.
    virtual QCoro::Task<void> exportStore() = 0;
};

// The online-order intake.
class OnlineOrderIntake {
public:
    virtual ~OnlineOrderIntake() = default;
    // One order event; runs in the controller's order queue, one at a time.
    virtual QCoro::Task<void> orderEmitted(nlohmann::ordered_json data) = 0;
    // The 60-second pending-order check.
    virtual void checkPendingOrder() = 0;
    // Reloads the five online-order lists.
    virtual void reloadLists() = 0;
};

// The central state's jobs that the event channels start, and its LAN relay client.
class CentralState {
public:
    virtual ~CentralState() = default;
    virtual QCoro::Task<void> checkUpdate() = 0;
    // Fetches the permission map again.
    virtual QCoro::Task<void> responsiveListner() = 0;
    // A relay frame {"event", "data"} to the other terminals of the venue.
    virtual void emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data) = 0;
    // The customer-display frame, written at once; dropped when the relay is down.
    virtual void emitCustomerDisplayLocal(nlohmann::ordered_json message) = 0;
    // Reads the theme setting again and redraws.
    virtual QCoro::Task<void> getTheme() = 0;
};

// Device tools.
class DeviceTools {
public:
    virtual ~DeviceTools() = default;
    virtual void openRestartDialog() = 0;
};

// Print relays between terminals (print engine).
class PrintRelayService {
public:
    virtual ~PrintRelayService() = default;
    // Printer bytes from a relay slave: {"PRINTER_ID", "PRINTER_PORT", "BYTES"}.
    virtual void sentPrintFromEvent(nlohmann::ordered_json data) = 0;
    // A ticket to print here: {"data": ticket, "type": "PRINTER_RECEIPT" | "PRINTER_KITCHEN"}.
    virtual void relayedOrder(nlohmann::ordered_json data) = 0;
};

// Cash-up, shift and diagnosis exchanges (shifts and cash-up).
class ShiftExchanges {
public:
    virtual ~ShiftExchanges() = default;
    virtual void cashupRequest(nlohmann::ordered_json request) = 0;
    virtual void shiftChanged(const QString &text) = 0;
    virtual void diagnosis(nlohmann::ordered_json request) = 0;
};

// Alerts raised by the back office and other terminals (their screens).
class EventAlerts {
public:
    virtual ~EventAlerts() = default;
    virtual void waiterAction(nlohmann::ordered_json data) = 0;  // any data: sound, dialog for an object
    virtual void kioskOrder(const QString &text) = 0;
    virtual void tableReserved(nlohmann::ordered_json data) = 0;  // unchecked, its alert reads it
};

// The kitchen's order-ready message: the table plan's ticket-completed alert,
// one per message.
class OrderReadyAlert {
public:
    virtual ~OrderReadyAlert() = default;
    virtual void orderReady(nlohmann::ordered_json data) = 0;  // an object
};

// The screens the event channels and the connectivity watch open; the widget
// side registers the real ones at start-up. Without them nothing opens.
class EventScreens {
public:
    virtual ~EventScreens() = default;
    // The top-level navigator exists.
    virtual bool isMounted() = 0;
    // "Alert", the message and one button, "Cancel"; completes when the dialog
    // has closed: true when "Cancel" was pressed. link->close() closes it.
    virtual QCoro::Task<bool> commandPrompt(QString message, std::shared_ptr<DialogLink> link) = 0;
    // The no-network dialog, dismissible; completes when it has closed.
    virtual QCoro::Task<void> noNetworkDialog(std::shared_ptr<DialogLink> link) = 0;
    // Replaces the whole navigation stack with "/login".
    virtual void openLogin() = 0;

    static EventScreens &current();
};

namespace EventSeams {
// Logs once per feature that it is not on this terminal.
void notHere(const char *feature);

// The registered seam, or nullptr after logging that the feature is absent.
template <class I>
I *find(const char *feature);
}  // namespace EventSeams

#include "platform/Get.h"
template <class I>
I *EventSeams::find(const char *feature)
{
    I *seam = Get::find<I>();
    if (!seam) notHere(feature);
    return seam;
}
