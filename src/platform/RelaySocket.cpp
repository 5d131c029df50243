#include "platform/RelaySocket.h"

#include "platform/Timing.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QWebSocket>
#include <QtDebug>
#include <algorithm>

namespace {
// Qt reports an upgrade answered with another status only in its error text.
bool isKeyRefusal(const QString &errorText)
{
    static const QRegularExpression refused(QStringLiteral("status code: (401|403)\\b"));
    return refused.match(errorText).hasMatch();
}
}  // namespace

RelaySocket::RelaySocket(QUrl url, QString key, QObject *parent) : QObject(parent), m_url(std::move(url)), m_key(std::move(key))
{
    m_attemptLimit.setSingleShot(true);
    m_attemptLimit.setTimerType(Qt::PreciseTimer);
    connect(&m_attemptLimit, &QTimer::timeout, this, [this] {
        // Aborting reports the loss, which counts the failure.
        if (m_socket) m_socket->abort();
    });
    m_retry.setSingleShot(true);
    m_retry.setTimerType(Qt::PreciseTimer);
    connect(&m_retry, &QTimer::timeout, this, &RelaySocket::attempt);
    setState(State::Connecting);
    attempt();
}

RelaySocket::~RelaySocket()
{
    m_closed = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

std::chrono::milliseconds RelaySocket::backOff(int failures)
{
    if (failures <= 1) return std::chrono::milliseconds{0};
    return std::min(kBackOffStep * (failures - 2), kBackOffMax);
}

bool RelaySocket::isOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_attemptOver; }

bool RelaySocket::sendText(const QString &text)
{
    if (!isOpen()) return false;
    return m_socket->sendTextMessage(text) >= 0;
}

void RelaySocket::close()
{
    if (m_closed) return;
    m_closed = true;
    m_retry.stop();
    m_attemptLimit.stop();
    setState(State::Disconnecting);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    setState(State::Disconnected);
}

void RelaySocket::attempt()
{
    if (m_closed) return;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    if (m_failures > 0) setState(State::Reconnecting);
    ++m_attempts;
    m_attemptOver = false;
    m_lostHandled = false;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
    connect(m_socket, &QWebSocket::connected, this, &RelaySocket::onOpened);
    // A refused port never reports "disconnected"; every ending passes through Unconnected.
    connect(m_socket, &QWebSocket::stateChanged, this, [this, socket = m_socket](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::UnconnectedState && socket == m_socket) onLost();
    });
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &RelaySocket::onError);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &RelaySocket::textMessageReceived);
    QNetworkRequest request(m_url);
    if (!m_key.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_key.toUtf8());
    m_attemptLimit.start(Timing::scaled(kAttemptLimit));
    m_socket->open(request);
}

void RelaySocket::onOpened()
{
    m_attemptLimit.stop();
    m_attemptOver = true;
    m_failures = 0;
    if (m_keyRefused) {
        m_keyRefused = false;
        emit keyRefusedChanged(false);
    }
    const bool first = !m_everConnected;
    m_everConnected = true;
    setState(first ? State::Connected : State::Reconnected);
}

void RelaySocket::onError()
{
    if (!m_socket || !isKeyRefusal(m_socket->errorString())) return;
    if (!m_refusalLogged) {
        m_refusalLogged = true;
        qWarning("relay: the cluster head refused this terminal's key");
    }
    if (!m_keyRefused) {
        m_keyRefused = true;
        emit keyRefusedChanged(true);
    }
}

void RelaySocket::onLost()
{
    if (m_closed || m_lostHandled) return;
    m_lostHandled = true;
    m_attemptLimit.stop();
    const bool wasOpen = m_attemptOver;
    m_attemptOver = true;
    // A lost connection and a failed first attempt are reported; later failures
    // only show as the next retry.
    if (wasOpen || m_failures == 0) setState(State::Disconnected);
    ++m_failures;
    scheduleRetry();
}

void RelaySocket::scheduleRetry()
{
    m_retry.start(Timing::scaled(backOff(m_failures)));
}

void RelaySocket::setState(State state)
{
    m_state = state;
    emit stateChanged(state);
}
