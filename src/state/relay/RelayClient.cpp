#include "state/relay/RelayClient.h"

#include "platform/JobQueue.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "state/relay/RelayFrames.h"
#include "state/relay/WakeUpExchange.h"

#include <QUrl>
#include <QtDebug>

RelayClient::RelayClient(QObject *parent)
    : QObject(parent),
      m_queue(std::make_unique<JobQueue>(kQueueGap, QStringLiteral("relay queue"))),
      m_wakeUp(std::make_unique<WakeUpExchange>(*this)),
      m_frames(std::make_unique<RelayFrames>(*this, *m_wakeUp))
{
    m_reconnectCheck.setTimerType(Qt::PreciseTimer);
    connect(&m_reconnectCheck, &QTimer::timeout, this, [this] {
        if (!m_connected && UiUtil::isLocalSyncEnabled()) spawn(loacSyncInit(), QStringLiteral("relay reconnect check"));
    });
}

RelayClient::~RelayClient()
{
    if (m_socket) {
        m_socket->disconnect(this);
        delete m_socket;
    }
}

bool RelayClient::isEndpoint(const QString &endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"ws" && url.scheme() != u"wss") || url.host().isEmpty()) return false;
    // A port, when written, that a socket can reach; nothing after the address.
    if (url.port() == 0 || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
    return url.path().isEmpty();
}

QCoro::Task<void> RelayClient::loacSyncInit()
{
    emit observersNotified();
    if (!UiUtil::isLocalSyncEnabled()) co_return;
    if (m_socket) {
        m_socket->close();
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    const QString endpoint = Pref::getPref(QStringLiteral("local_sync_endpoint"), QString());
    if (endpoint.isEmpty()) co_return;
    if (!isEndpoint(endpoint)) {
        qWarning("relay: local_sync_endpoint is not a WebSocket address");
        co_return;
    }
    const QUrl url(endpoint, QUrl::StrictMode);
    // The key is read at each connection: staff may have typed a new one.
    auto *socket = new RelaySocket(url, Pref::getPref(QStringLiteral("local_sync_key"), QString()), this);
    m_socket = socket;
    connect(socket, &RelaySocket::stateChanged, this, &RelayClient::onState);
    connect(socket, &RelaySocket::textMessageReceived, m_frames.get(), &RelayFrames::read);
    connect(socket, &RelaySocket::keyRefusedChanged, this, &RelayClient::keyRefusedChanged);
    co_return;
}

void RelayClient::closeSocket()
{
    if (m_socket) m_socket->close();
}

QCoro::Task<void> RelayClient::tryConnectAgain()
{
    m_reconnectCheck.start(Timing::scaled(kReconnectCheck));
    co_return;
}

bool RelayClient::keyRefused() const { return m_socket && m_socket->keyRefused(); }

void RelayClient::onState(RelaySocket::State state)
{
    if (sender() != m_socket) return;
    if (state == RelaySocket::State::Connected) {
        setConnected(true);
        spawn(m_wakeUp->onConnected(), QStringLiteral("wake-up exchange"));
    } else if (state == RelaySocket::State::Disconnected) {
        setConnected(false);
        qDebug("ServerDisconnected");
        emit connectionLost();
    }
}

void RelayClient::setConnected(bool connected)
{
    if (m_connected == connected) return;
    m_connected = connected;
    emit isLocalSyncConnectedChanged(connected);
}

void RelayClient::emitSocketDataForSlaves(const QString &event, Json data, std::function<void(bool)> sent)
{
    m_queue->add([self = QPointer<RelayClient>(this), event, data = std::move(data), sent = std::move(sent)]() {
        return sendQueued(self, event, data, sent);
    });
}

QCoro::Task<void> RelayClient::sendQueued(QPointer<RelayClient> self, QString event, Json data, std::function<void(bool)> sent)
{
    const bool ok = self && self->sendNow(event, data);
    if (self && !ok && event == u"GET_ME_SHORT_ID" && data.is_object()) {
        // Nobody will answer a request that never left: the asker takes its own number now.
        const auto at = data.find("RequestedAt");
        if (at != data.end() && at->is_number_integer()) self->settleShortId(at->get<qint64>(), std::nullopt);
    }
    if (sent) sent(ok);
    co_return;
}

bool RelayClient::sendNow(const QString &event, const Json &data)
{
    if (!UiUtil::isLocalSyncEnabled() || !m_socket) return false;
    try {
        const Json frame{{"event", event.toStdString()}, {"data", data}};
        const std::string text = frame.dump();
        if (m_socket->sendText(QString::fromStdString(text))) return true;
        // No open connection: dropped, not kept for later.
        return false;
    } catch (const std::exception &) {
        qDebug("Socket not connected");
        return false;
    }
}

void RelayClient::emitCustomerDisplayLocal(Json data) { sendNow(QStringLiteral("CUSTOMER_DISPLAY_REFRESH"), data); }

void RelayClient::emitOrderStatus(Json data) { sendNow(QStringLiteral("ORDER_STATUS_EMIT"), data); }

void RelayClient::addPendingShortId(qint64 requestedAt, ShortIdAnswer answer) { m_shortIdRequests[requestedAt] = std::move(answer); }

void RelayClient::removePendingShortId(qint64 requestedAt) { m_shortIdRequests.erase(requestedAt); }

void RelayClient::answerShortId(qint64 requestedAt, const QString &batchId) { settleShortId(requestedAt, batchId); }

void RelayClient::settleShortId(qint64 requestedAt, std::optional<QString> answer)
{
    const auto entry = m_shortIdRequests.find(requestedAt);
    if (entry == m_shortIdRequests.end()) return;
    ShortIdAnswer settle = std::move(entry->second);
    m_shortIdRequests.erase(entry);
    if (settle) settle(std::move(answer));
}
