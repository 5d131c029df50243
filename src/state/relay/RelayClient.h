#pragma once
// The member side of the LAN relay: the one connection to the cluster head,
// the outgoing queue (one frame at a time, 100 ms apart), the two frames that
// skip it, and the short-number requests waiting for the head's answer. The
// frame reader and the wake-up exchange hang off it.
#include "state/relay/RelaySocket.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class JobQueue;
class RelayFrames;
class WakeUpExchange;

class RelayClient : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;
    // The head's "batch_id"; none when the request frame never left.
    using ShortIdAnswer = std::function<void(std::optional<QString> batchId)>;

    static constexpr std::chrono::milliseconds kQueueGap{100};
    static constexpr std::chrono::milliseconds kReconnectCheck{5'000};

    explicit RelayClient(QObject *parent = nullptr);
    ~RelayClient() override;

    // An address the relay connects to: ws:// or wss://, a host and at most a
    // port from 1 to 65535.
    static bool isEndpoint(const QString &endpoint);
    // (Re)opens the connection to "local_sync_endpoint" when "LOCAL_SYNC" is on.
    QCoro::Task<void> loacSyncInit();
    void closeSocket();
    // The 5 s check that replaces a socket that is not connected.
    QCoro::Task<void> tryConnectAgain();

    bool isLocalSyncConnected() const { return m_connected; }
    // The head refused this terminal's key on the last attempt of this socket.
    bool keyRefused() const;
    RelaySocket *localSyncSocket() const { return m_socket; }
    JobQueue &relayQueue() const { return *m_queue; }
    RelayFrames &frames() const { return *m_frames; }
    WakeUpExchange &wakeUp() const { return *m_wakeUp; }

    // Queues {"event", "data"}; `sent` (optional) learns whether it left.
    void emitSocketDataForSlaves(const QString &event, Json data, std::function<void(bool sent)> sent = {});
    // Written at once, ahead of the queue; dropped while the link is down.
    void emitCustomerDisplayLocal(Json data);
    // The kitchen display's status frame "ORDER_STATUS_EMIT", also written at once.
    void emitOrderStatus(Json data);

    // Short order numbers: each entry is answered at most once and then goes.
    void addPendingShortId(qint64 requestedAt, ShortIdAnswer answer);
    void removePendingShortId(qint64 requestedAt);
    // A "GET_ME_SHORT_ID_RESPONSE" for `requestedAt`; one for no entry is someone else's.
    void answerShortId(qint64 requestedAt, const QString &batchId);
    int pendingShortIds() const { return int(m_shortIdRequests.size()); }

Q_SIGNALS:
    void isLocalSyncConnectedChanged(bool connected);
    // The owner notifies its observers (a new socket, a new table layout).
    void observersNotified();
    // The link to the head was reported lost.
    void connectionLost();
    void keyRefusedChanged(bool refused);

private:
    static QCoro::Task<void> sendQueued(QPointer<RelayClient> self, QString event, Json data, std::function<void(bool)> sent);
    bool sendNow(const QString &event, const Json &data);
    void onState(RelaySocket::State state);
    void setConnected(bool connected);
    void settleShortId(qint64 requestedAt, std::optional<QString> answer);

    QPointer<RelaySocket> m_socket;
    std::unique_ptr<JobQueue> m_queue;
    std::unique_ptr<WakeUpExchange> m_wakeUp;
    std::unique_ptr<RelayFrames> m_frames;
    std::map<qint64, ShortIdAnswer> m_shortIdRequests;
    QTimer m_reconnectCheck;
    bool m_connected = false;
};
