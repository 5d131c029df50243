#pragma once
// The terminal's one connection to the cloud event server: sync
// announcements, remote commands, alerts, print relays, cash-up requests and
// customer-display messages, each a socket.io event on a channel named from
// the account and terminal ids (EventChannels).
//
// Start-up registers it with registerInLocator(); the client starts
// connecting at once, and startListing() (after a login) subscribes the
// channels and starts the two periodic checks. Other subsystems send and
// subscribe on socket() directly.
#include "events/EventChannels.h"
#include "platform/JobQueue.h"
#include "shell/UiSeams.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace socketio {
class Client;
}
class RemoteCommands;

class EventController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(double weight READ weight WRITE setWeight NOTIFY weightChanged)
public:
    using json = nlohmann::ordered_json;

    static constexpr std::chrono::milliseconds kStatusCheckPeriod{5000};
    static constexpr std::chrono::milliseconds kPendingOrderPeriod{60000};
    // Pause after each online-order event before the next one starts.
    static constexpr std::chrono::milliseconds kOrderGap{1000};
    // From a table reservation to fetching it.
    static constexpr std::chrono::milliseconds kTableBookingDelay{1000};

    // server: the event server; empty takes Config::eventServer().
    explicit EventController(QUrl server = {}, std::chrono::milliseconds orderGap = kOrderGap);
    ~EventController() override;

    // Registers the controller permanently, and its connection flag as the
    // shared screens' ConnectionStatus.
    static EventController *registerInLocator();

    socketio::Client &socket() { return *m_socket; }
    bool isConnected() const { return m_isConnected; }
    double weight() const { return m_weight; }
    void setWeight(double kilograms);
    JobQueue &orderQueue() { return m_orderQueue; }
    // The online-order intake's way into the queue.
    void onlineOrderQueue(JobQueue::Job job) { m_orderQueue.add(std::move(job)); }
    RemoteCommands &remoteCommands() { return *m_remote; }

    // Subscribes every channel not yet subscribed, starts the periodic checks
    // once, and asks the client to connect. When the account or terminal id
    // changed since the last call, the channels of the old ids are dropped first.
    void startListing();
    // Listens on "print_terminal_" + TERMINAL_ID for the jobs relay slaves send,
    // unless a listener is there already; it stays for the life of the process.
    void startListingforPrintQueue();
    // The channel names startListing subscribed and still holds, in order.
    QStringList listenedChannels() const { return m_listened; }
    bool timersRunning() const { return m_statusTimer && m_pendingOrderTimer; }

    // The 5-second step: publishes the connection flag and reconnects when down.
    void checkSocketStatusCheck();
    // The wake-up request on the LAN relay.
    void requestForLastTickets();

    // --- senders -------------------------------------------------------------
    // The upload announcement on channel A.
    void fireEvent(const QString &text);
    void emitLocalSyncChange(const json &data);
    void emitCashup(const QString &targetTerminal, const json &request);
    void emitCashupResponse(const std::optional<json> &result);
    void emitShiftChange();
    void firePrintEvent(const json &data, const QString &channel);
    void relatToMainPos(const QString &channel, const json &data, const QString &type);
    void newKioskOrderNotificationPush();

    // --- customer display (to the display named by "CUS_DIS_ID") -----------
    // The cart lines, in the OrderModel JSON form; over the LAN relay when local sync is on.
    void fireCustomerDisplay(const json &orders);
    // Finds the controller and sends an empty cart.
    static void clearCustomerDisplay();
    void sendPaymentDetailsToCustomerDisplay(const QString &message, const QString &title, const QString &type);
    void sendAlertToCustomerDisplay(const QString &text);
    void refreshCustomerDisplay();
    void fireCustomerDisplayRaw(const json &message);

Q_SIGNALS:
    // Emitted at every status check, also when the value is unchanged.
    void isConnectedChanged(bool connected);
    void weightChanged(double kilograms);

private:
    using Handler = std::function<void(const json &args)>;
    Handler handlerFor(Channel channel, const QString &name);
    void send(const QString &name, const std::optional<json> &data);
    void dropChannelsOfOldIds(const QList<ChannelName> &current);

    socketio::Client *m_socket = nullptr;
    bool m_isConnected = false;
    double m_weight = 0.0;
    JobQueue m_orderQueue;
    std::unique_ptr<RemoteCommands> m_remote;
    std::unique_ptr<QTimer> m_statusTimer;
    std::unique_ptr<QTimer> m_pendingOrderTimer;
    std::optional<ChannelIds> m_listenedIds;
    QStringList m_listened;
};

// The shared screens' connection flag, backed by the controller.
class EventConnectionStatus : public ConnectionStatus {
    Q_OBJECT
public:
    explicit EventConnectionStatus(EventController *controller);
    bool isConnected() const override { return m_controller && m_controller->isConnected(); }

private:
    QPointer<EventController> m_controller;
};
