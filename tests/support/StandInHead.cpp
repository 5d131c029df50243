#include "StandInHead.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {
using Json = nlohmann::ordered_json;

bool isRelayed(const QString &event)
{
    static const QStringList relayed{"TABLE", "WAKE_UP_DATA", "TICKET", "CUSTOMER_DISPLAY_REFRESH", "PAYMENT_RECORD",
        "CUSTOMER", "ATTENDANCE", "ORDER", "ORDER_MODIFIER", "I_AM_AWAKE", "I_AM_AWAKE_RESPONSE", "PRINT_DATA",
        "PAYMENT_SPLIT", "ORDER_STATUS_EMIT", "TABLE_MAPPING"};
    return relayed.contains(event);
}

QString frameText(const QString &event, const Json &data)
{
    return QString::fromStdString(Json{{"event", event.toStdString()}, {"data", data}}.dump());
}

// The value of one request header, or an empty array.
QByteArray header(const QByteArray &request, const QByteArray &name)
{
    for (const QByteArray &line : request.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower()) return line.mid(colon + 1).trimmed();
    }
    return {};
}
}  // namespace

StandInHead::StandInHead(QString key, QObject *parent)
    : QObject(parent), m_key(std::move(key)), m_ws(new QWebSocketServer(QStringLiteral("stand-in head"), QWebSocketServer::NonSecureMode, this))
{
    m_clock.start();
    connect(&m_tcpServer, &QTcpServer::newConnection, this, &StandInHead::onTcp);
    connect(m_ws, &QWebSocketServer::newConnection, this, &StandInHead::onMember);
    m_tcpServer.listen(QHostAddress::LocalHost, 0);
}

StandInHead::~StandInHead()
{
    for (const auto &m : m_members)
        if (m) m->abort();
}

quint16 StandInHead::port() const { return m_tcpServer.serverPort(); }

QString StandInHead::endpoint() const { return QStringLiteral("ws://127.0.0.1:%1").arg(port()); }

int StandInHead::memberCount() const
{
    int n = 0;
    for (const auto &m : m_members)
        if (m && m->state() == QAbstractSocket::ConnectedState) ++n;
    return n;
}

QList<StandInHead::Frame> StandInHead::receivedOf(const QString &event) const
{
    QList<Frame> out;
    for (const Frame &f : m_received)
        if (f.event == event) out.append(f);
    return out;
}

void StandInHead::onTcp()
{
    while (QTcpSocket *socket = m_tcpServer.nextPendingConnection()) {
        ++m_tcp;
        socket->setParent(this);
        m_held.append(socket);
        // The key is checked on the upgrade request itself, before the handshake.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray seen = socket->peek(socket->bytesAvailable());
            if (!seen.contains("\r\n\r\n") || m_silent) return;
            socket->disconnect(this);
            if (!m_key.isEmpty() && header(seen, "Authorization") != "Bearer " + m_key.toUtf8()) {
                ++m_refused;
                socket->readAll();
                socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            ++m_accepted;
            m_ws->handleConnection(socket);
            // The request is already buffered: let the server see it.
            QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
        });
    }
}

void StandInHead::onMember()
{
    while (QWebSocket *member = m_ws->nextPendingConnection()) {
        member->setParent(this);
        m_members.append(member);
        connect(member, &QWebSocket::textMessageReceived, this, [this, member](const QString &text) { onText(member, text); });
        emit memberJoined();
    }
}

void StandInHead::onText(QWebSocket *from, const QString &text)
{
    Json frame;
    try {
        frame = Json::parse(text.toStdString());
    } catch (const Json::exception &) {
        from->close();
        return;
    }
    if (!frame.is_object() || !frame.contains("event") || !frame["event"].is_string()) return;
    const QString event = QString::fromStdString(frame["event"].get<std::string>());
    const Json data = frame.value("data", Json());
    m_received.append({event, data, m_clock.elapsed()});
    emit frameReceived(event);
    if (event == u"GET_ME_SHORT_ID") {
        if (!data.is_object()) return;
        const Json answer{{"batch_id", "#" + std::to_string(++m_dayCount)}, {"RequestedAt", data.value("RequestedAt", Json())}};
        for (const auto &m : m_members)
            if (m) m->sendTextMessage(frameText(QStringLiteral("GET_ME_SHORT_ID_RESPONSE"), answer));
        return;
    }
    if (!isRelayed(event)) return;
    for (const auto &m : m_members)
        if (m && m != from) m->sendTextMessage(text);
}

void StandInHead::sendToAll(const QString &event, const Json &data)
{
    const QString text = frameText(event, data);
    for (const auto &m : m_members)
        if (m) m->sendTextMessage(text);
}

void StandInHead::dropMembers()
{
    for (const auto &m : m_members)
        if (m) m->abort();
    m_members.clear();
}
