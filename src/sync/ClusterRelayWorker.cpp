#include "sync/ClusterRelayWorker.h"

#include "platform/JsonDepth.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>
#include <array>

// Only event names, member ids and sizes are logged: frames carry customer
// details and can be megabytes long.
Q_LOGGING_CATEGORY(lcRelay, "kovra.sync.relay")

namespace {
using Json = ClusterRelayWorker::Json;

QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Frames leave compact, whatever spacing the sender used.
QString frameText(const std::string &event, Json data)
{
    Json out;
    out["event"] = event;
    out["data"] = std::move(data);
    return QString::fromStdString(out.dump());
}
}  // namespace

ClusterRelayWorker::ClusterRelayWorker(QHostAddress address, quint16 port, QObject *parent)
    : QObject(parent), m_address(std::move(address)), m_port(port)
{
}

ClusterRelayWorker::~ClusterRelayWorker() = default;

bool ClusterRelayWorker::isRelayed(const std::string &event)
{
    static const std::array<std::string_view, 15> relayed{"TICKET", "ORDER", "ORDER_MODIFIER", "PAYMENT_RECORD",
        "CUSTOMER", "ATTENDANCE", "PAYMENT_SPLIT", "WAKE_UP_DATA", "I_AM_AWAKE", "I_AM_AWAKE_RESPONSE", "PRINT_DATA",
        "CUSTOMER_DISPLAY_REFRESH", "ORDER_STATUS_EMIT", "TABLE_MAPPING", "TABLE"};
    return std::find(relayed.begin(), relayed.end(), event) != relayed.end();
}

void ClusterRelayWorker::backgroundTask()
{
    m_tcp = new QTcpServer(this);
    m_ws = new QWebSocketServer(QStringLiteral("Kovra cluster head"), QWebSocketServer::NonSecureMode, this);
    connect(m_ws, &QWebSocketServer::newConnection, this, &ClusterRelayWorker::onMember);
    connect(m_tcp, &QTcpServer::newConnection, this, &ClusterRelayWorker::onTcpConnection);
    if (!m_tcp->listen(m_address, m_port)) {
        qCWarning(lcRelay, "relay: cannot listen on %s:%u: %s", qPrintable(m_address.toString()), unsigned(m_port),
            qPrintable(m_tcp->errorString()));
        emit listening(0);
        return;
    }
    emit listening(m_tcp->serverPort());
}

void ClusterRelayWorker::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequestBytes(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// The key is checked on the upgrade request as it sits in the buffer, so a
// refused client never gets a handshake, let alone a frame.
void ClusterRelayWorker::onRequestBytes(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(kMaxRequestHead + 1);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxRequestHead) refuse(socket);
        return;
    }
    socket->disconnect(this);
    const quint64 ticket = m_nextTicket++;
    m_waiting.insert(ticket, socket);
    emit admissionRequested(ticket, headerValue(head.left(end), "authorization"));
}

void ClusterRelayWorker::admit(quint64 ticket, bool admitted)
{
    const QPointer<QTcpSocket> socket = m_waiting.take(ticket);
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
    if (!admitted) {
        qCInfo(lcRelay, "relay: upgrade refused (no or wrong key)");
        refuse(socket);
        return;
    }
    // From here the WebSocket owns the connection and deletes it.
    socket->disconnect(this);
    QObject::disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    m_ws->handleConnection(socket);
    // The request is already buffered: let the server read it.
    QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
}

void ClusterRelayWorker::refuse(QTcpSocket *socket)
{
    socket->disconnect(this);
    socket->readAll();
    socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

void ClusterRelayWorker::onMember()
{
    while (QWebSocket *socket = m_ws->nextPendingConnection()) {
        socket->setParent(this);
        // Its connection dropped while the upgrade was answered: no disconnect
        // will follow, so listed it would stay a member for good.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
        socket->setMaxAllowedIncomingFrameSize(kMaxIncomingMessage);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_members.insert(id, socket);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString &text) { onText(id, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { onBinary(id); });
        connect(socket, &QWebSocket::disconnected, this, [this, id] { onClosed(id); });
        qCInfo(lcRelay, "Client(%s) Connected!", qPrintable(id));
        emit memberJoined(id);
    }
}

void ClusterRelayWorker::onText(const QString &memberId, const QString &text)
{
    const QPointer<QWebSocket> sender = m_members.value(memberId);
    if (!sender) return;
    // Passing such a frame on would print it recursively and take the head
    // down; the member is kept, since its next frame may be sound.
    if (nestsTooDeep(text)) {
        qCWarning(lcRelay, "relay: frame from %s refused: nested deeper than %d levels, %lld characters", qPrintable(memberId),
            kMaxJsonDepth, qlonglong(text.size()));
        return;
    }
    Json frame;
    try {
        frame = Json::parse(text.toStdString());
    } catch (const Json::exception &) {
        closeMember(memberId, "not JSON");
        return;
    }
    if (!frame.is_object()) return closeMember(memberId, "not a JSON object");
    const auto eventIt = frame.find("event");
    if (eventIt == frame.end() || !eventIt->is_string()) return closeMember(memberId, "\"event\" is not a string");
    const std::string event = eventIt->get<std::string>();
    const auto dataIt = frame.find("data");
    Json data = dataIt == frame.end() ? Json() : std::move(*dataIt);
    if (event == "GET_ME_SHORT_ID") {
        qCInfo(lcRelay, "relay: GET_ME_SHORT_ID from %s", qPrintable(memberId));
        if (!data.is_object()) return;
        const auto at = data.find("RequestedAt");
        Json request{{"RequestedAt", at == data.end() ? Json() : *at}};
        emit shortIdRequested(memberId, request);
        return;
    }
    if (!isRelayed(event)) return;
    const QString encoded = frameText(event, std::move(data));
    int reached = 0;
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
        if (it.key() == memberId || !it.value()) continue;
        it.value()->sendTextMessage(encoded);
        ++reached;
    }
    qCInfo(lcRelay, "relay: %s from %s, %lld bytes, to %d members", event.c_str(), qPrintable(memberId),
        qlonglong(text.size()), reached);
}

void ClusterRelayWorker::onBinary(const QString &memberId) { closeMember(memberId, "binary frame"); }

void ClusterRelayWorker::closeMember(const QString &memberId, const char *reason)
{
    qCWarning(lcRelay, "Error: %s from %s", reason, qPrintable(memberId));
    if (const QPointer<QWebSocket> socket = m_members.value(memberId))
        socket->close(QWebSocketProtocol::CloseCodeProtocolError, QString::fromLatin1(reason));
}

void ClusterRelayWorker::onClosed(const QString &memberId)
{
    if (!m_members.contains(memberId)) return;
    const QPointer<QWebSocket> socket = m_members.take(memberId);
    if (socket) socket->deleteLater();
    qCInfo(lcRelay, "Client(%s) Disconnected!", qPrintable(memberId));
    emit memberLeft(memberId);
}

void ClusterRelayWorker::respond(const QString &memberId, const Json &data)
{
    const QPointer<QWebSocket> socket = m_members.value(memberId);
    // The asker left: its request already fell back to its own numbering.
    if (!socket) return;
    socket->sendTextMessage(frameText("GET_ME_SHORT_ID_RESPONSE", data));
}
