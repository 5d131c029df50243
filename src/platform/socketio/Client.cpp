#include "platform/socketio/Client.h"

#include "platform/JsonDepth.h"
#include "platform/Timing.h"
#include "platform/socketio/Wire.h"

#include <QAbstractEventDispatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QWebSocket>
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

Q_LOGGING_CATEGORY(lcSocketIo, "kovra.socketio")

namespace socketio {

using json = nlohmann::ordered_json;

namespace {
// How long a closing connection may take to say goodbye before it is cut.
constexpr std::chrono::milliseconds kCloseGrace{1000};
// Engine.IO's defaults, for a handshake that leaves them out.
constexpr qint64 kDefaultPingInterval = 25000;
constexpr qint64 kDefaultPingTimeout = 20000;
constexpr qint64 kLongestPingWait = 24LL * 3600 * 1000;

qint64 integerOr(const json &object, const char *key, qint64 fallback)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    return it->is_number_unsigned() ? static_cast<qint64>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT64_MAX))
                                    : it->get<qint64>();
}

json errorArgs(const QString &message) { return json::array({{{"message", message.toStdString()}}}); }
}  // namespace

const json &firstArg(const json &args)
{
    static const json kNull;
    return args.is_array() && !args.empty() ? args.front() : kNull;
}

Client::Client(const QUrl &server, Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    m_nsp = server.path().isEmpty() ? QStringLiteral("/") : server.path();
    m_url = server;
    const QString scheme = server.scheme().toLower();
    if (scheme == u"http" || scheme == u"ws") {
        m_url.setScheme(QStringLiteral("ws"));
    } else if (scheme == u"https" || scheme == u"wss") {
        m_url.setScheme(QStringLiteral("wss"));
    } else {
        qCWarning(lcSocketIo) << "not a socket.io server address:" << server.toString(QUrl::RemoveUserInfo);
        m_url = QUrl();
    }
    if (m_url.isValid()) {
        QString path = m_options.path;
        if (!path.endsWith(u'/')) path += u'/';
        m_url.setPath(path);
        m_url.setQuery(QStringLiteral("EIO=4&transport=websocket"));
        m_url.setFragment(QString());
    }

    m_eventPrefix = "42";
    m_connectFrame = QStringLiteral("40");
    if (m_nsp != u"/") {
        m_eventPrefix += m_nsp.toStdString() + ',';
        m_connectFrame += m_nsp + u',';
    }

    for (QTimer *t : {&m_pingTimer, &m_connectTimer, &m_retryTimer}) t->setSingleShot(true);
    QObject::connect(&m_pingTimer, &QTimer::timeout, this, &Client::checkPing);
    QObject::connect(&m_connectTimer, &QTimer::timeout, this,
        [this] { attemptFailed(errorArgs(QStringLiteral("timeout")), true); });
    QObject::connect(&m_retryTimer, &QTimer::timeout, this, &Client::onReconnectTimer);

    // Sends wait in the socket's buffer until the event loop comes round;
    // writing them out just before the thread goes to sleep saves a whole
    // loop turn per round trip, and still sends a burst in one write.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_socket && m_socket->bytesToWrite() > 0) m_socket->flush();
        });
    }

    if (m_options.autoConnect) connect();
}

Client::~Client()
{
    if (m_socket) {
        QObject::disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
}

// --- the owner's side ---------------------------------------------------------

void Client::connect()
{
    if (m_state != State::Idle) return;
    m_attempts = 0;
    openTransport();
}

void Client::close()
{
    const bool wasConnected = m_state == State::Connected;
    m_retryTimer.stop();
    if (wasConnected && m_socket) m_socket->sendTextMessage(QStringLiteral("41") + m_connectFrame.mid(2));
    dropSocket(true);
    m_state = State::Idle;
    m_attempts = 0;
    if (!wasConnected) return;
    QPointer<Client> self(this);
    emit connectedChanged(false);
    if (self) fireOwn("disconnect", json::array({"io client disconnect"}));
}

bool Client::on(const QString &name, Handler handler)
{
    auto [it, added] = m_handlers.try_emplace(name.toStdString());
    if (added) it->second = std::make_shared<Handler>(std::move(handler));
    return added;
}

bool Client::off(const QString &name) { return m_handlers.erase(name.toStdString()) > 0; }

bool Client::hasHandler(const QString &name) const { return m_handlers.contains(name.toStdString()); }

bool Client::send(const QString &name) { return sendEvent(name, nullptr); }

bool Client::send(const QString &name, const json &data) { return sendEvent(name, &data); }

bool Client::sendEvent(QStringView name, const json *data)
{
    if (wire::isReserved(name)) {
        qCWarning(lcSocketIo).noquote() << "refused to send the reserved event name" << name;
        return false;
    }
    std::string &frame = m_scratch;
    frame.assign(m_eventPrefix);
    frame += '[';
    wire::appendJsonString(frame, name);
    if (data) {
        frame += ',';
        frame += data->dump(-1, ' ', false, json::error_handler_t::replace);
    }
    frame += ']';
    if (m_state == State::Connected)
        writeFrame(frame);
    else
        m_held.push_back(frame);
    return true;
}

void Client::writeFrame(const std::string &frame)
{
    const auto size = static_cast<qint64>(frame.size());
    if (m_maxPayload > 0 && size > m_maxPayload) {
        // The server would end the connection over it, and lose what follows.
        qCWarning(lcSocketIo, "dropped an event of %lld bytes: the server takes at most %lld", size, m_maxPayload);
        return;
    }
    m_socket->sendTextMessage(QString::fromUtf8(frame.data(), static_cast<qsizetype>(frame.size())));
}

// --- the transport ------------------------------------------------------------

void Client::openTransport()
{
    dropSocket(false);
    m_handshaken = false;
    m_socketError.clear();
    if (!m_url.isValid()) {
        m_state = State::Opening;
        attemptFailed(errorArgs(QStringLiteral("invalid server address")), false);
        return;
    }
    m_state = State::Opening;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(m_options.maxMessageSize) * 4);
    m_socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(m_options.maxMessageSize) * 4);
    QObject::connect(m_socket, &QWebSocket::textMessageReceived, this, &Client::onTextMessage);
    QObject::connect(m_socket, &QWebSocket::binaryMessageReceived, this, &Client::onBinaryMessage);
    QObject::connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        &Client::onSocketError);
    QObject::connect(m_socket, &QWebSocket::disconnected, this, &Client::onSocketDisconnected);
    m_connectTimer.start(Timing::scaled(m_options.timeout));
    m_socket->open(m_url);
}

void Client::dropSocket(bool graceful)
{
    m_pingTimer.stop();
    m_connectTimer.stop();
    m_handshaken = false;
    if (!m_socket) return;
    QWebSocket *socket = std::exchange(m_socket, nullptr);
    QObject::disconnect(socket, nullptr, this, nullptr);
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(Timing::scaled(kCloseGrace), socket, &QObject::deleteLater);
        socket->close();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void Client::onSocketError()
{
    if (!m_socket) return;
    m_socketError = m_socket->errorString();
    const bool closedByPeer = m_socket->error() == QAbstractSocket::RemoteHostClosedError;
    if (m_state == State::Connected)
        lost(closedByPeer ? QStringLiteral("transport close") : QStringLiteral("transport error"), true);
    else if (m_state == State::Opening)
        attemptFailed(errorArgs(m_socketError), true);
}

void Client::onSocketDisconnected()
{
    if (m_socketError.isEmpty() && m_socket && m_socket->error() != QAbstractSocket::UnknownSocketError)
        m_socketError = m_socket->errorString();
    if (m_state == State::Connected)
        lost(QStringLiteral("transport close"), true);
    else if (m_state == State::Opening)
        attemptFailed(errorArgs(m_socketError.isEmpty() ? QStringLiteral("transport close") : m_socketError), true);
}

void Client::onBinaryMessage()
{
    m_lastReceived.start();
    qCDebug(lcSocketIo) << "ignored a binary frame";
}

void Client::onTextMessage(const QString &message)
{
    m_lastReceived.start();
    if (message.size() > m_options.maxMessageSize) {
        qCWarning(lcSocketIo, "ignored a frame of %lld characters (at most %lld)", static_cast<qint64>(message.size()),
            m_options.maxMessageSize);
        return;
    }
    if (message.isEmpty()) {
        qCWarning(lcSocketIo) << "ignored an empty frame";
        return;
    }
    // Handlers copy and print what they get, and both recurse per level.
    if (nestsTooDeep(message)) {
        qCWarning(lcSocketIo, "ignored a frame nested deeper than %d levels (%lld characters)", kMaxJsonDepth,
            static_cast<qint64>(message.size()));
        return;
    }
    const QStringView body = QStringView(message).sliced(1);
    switch (message.front().unicode()) {
    case wire::Open: onHandshake(body); break;
    case wire::Close:
        if (m_state == State::Connected) lost(QStringLiteral("transport close"), true);
        else if (m_state == State::Opening) attemptFailed(errorArgs(QStringLiteral("transport close")), true);
        break;
    case wire::Ping: {
        static const QString kPong = QString(QChar(wire::Pong));
        if (m_socket) m_socket->sendTextMessage(kPong);
        if (m_state == State::Connected) fireOwn("ping", json::array());
        break;
    }
    case wire::Pong:
    case wire::Upgrade:
    case wire::Noop: break;
    case wire::Message: onMessage(body); break;
    default:
        qCWarning(lcSocketIo, "ignored a frame of unknown type '%c' (%lld characters)",
            message.front().toLatin1() ? message.front().toLatin1() : '?', static_cast<qint64>(message.size()));
    }
}

void Client::onHandshake(QStringView text)
{
    if (m_state != State::Opening || m_handshaken) {
        qCWarning(lcSocketIo) << "ignored an unexpected open packet";
        return;
    }
    const json open = wire::parseJson(text);
    if (!open.is_object()) {
        qCWarning(lcSocketIo, "ignored an open packet that is not a JSON object (%lld characters)",
            static_cast<qint64>(text.size()));
        return;
    }
    const qint64 interval = std::clamp<qint64>(integerOr(open, "pingInterval", kDefaultPingInterval), 0, kLongestPingWait);
    const qint64 timeout = std::clamp<qint64>(integerOr(open, "pingTimeout", kDefaultPingTimeout), 0, kLongestPingWait);
    // The server's own clock: not scaled, since the server pings in real time.
    m_pingDeadline = std::max<qint64>(interval + timeout, 1);
    m_maxPayload = std::max<qint64>(integerOr(open, "maxPayload", 0), 0);
    m_handshaken = true;
    m_lastReceived.start();
    m_pingTimer.start(static_cast<int>(m_pingDeadline));
    m_socket->sendTextMessage(m_connectFrame);
}

void Client::checkPing()
{
    if (!m_handshaken || !m_socket) return;
    const qint64 silent = m_lastReceived.elapsed();
    if (silent < m_pingDeadline) {
        m_pingTimer.start(static_cast<int>(m_pingDeadline - silent));
        return;
    }
    if (m_state == State::Connected)
        lost(QStringLiteral("ping timeout"), true);
    else
        attemptFailed(errorArgs(QStringLiteral("ping timeout")), true);
}

// --- socket.io packets --------------------------------------------------------

void Client::onMessage(QStringView body)
{
    wire::Packet packet;
    if (!wire::splitPacket(body, packet)) {
        qCWarning(lcSocketIo, "ignored a message without a packet type (%lld characters)", static_cast<qint64>(body.size()));
        return;
    }
    if (packet.nsp != m_nsp) return;  // another namespace on the same connection
    switch (packet.type) {
    case wire::Connect:
        if (m_state == State::Opening && m_handshaken)
            onNamespaceConnected();
        else
            qCWarning(lcSocketIo) << "ignored an unexpected namespace connect";
        break;
    case wire::Disconnect:
        // The server sent us away: no automatic reconnection, as in socket.io.
        if (m_state == State::Connected)
            lost(QStringLiteral("io server disconnect"), false);
        else if (m_state == State::Opening)
            attemptFailed(errorArgs(QStringLiteral("io server disconnect")), false);
        break;
    case wire::Event: onEvent(packet.payload); break;
    case wire::Ack: break;  // never asked for
    case wire::ConnectError:
        if (m_state == State::Opening) refused(packet.payload);
        break;
    case wire::BinaryEvent:
    case wire::BinaryAck: qCDebug(lcSocketIo) << "ignored a binary event"; break;
    default: qCWarning(lcSocketIo, "ignored a packet of unknown type %d", packet.type);
    }
}

void Client::onEvent(QStringView payload)
{
    if (m_state != State::Connected) return;
    json args = wire::parseJson(payload);
    if (args.is_discarded()) {
        qCWarning(lcSocketIo, "ignored an event that is not JSON (%lld characters)", static_cast<qint64>(payload.size()));
        return;
    }
    if (!args.is_array() || args.empty() || !args.front().is_string()) {
        qCWarning(lcSocketIo, "ignored an event that is not an array starting with its name (%lld characters)",
            static_cast<qint64>(payload.size()));
        return;
    }
    std::string &name = args.front().get_ref<std::string &>();
    if (wire::isReserved(name)) {
        qCWarning(lcSocketIo, "ignored an event from the server under the reserved name \"%s\"", name.c_str());
        return;
    }
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end()) return;
    const std::shared_ptr<Handler> handler = it->second;  // survives an off() inside it
    const std::string eventName = std::move(name);
    args.erase(0);
    invoke(handler, args, eventName.c_str());
}

void Client::onNamespaceConnected()
{
    m_connectTimer.stop();
    const int tries = std::exchange(m_attempts, 0);
    m_state = State::Connected;
    // Held sends go first, so that nothing sent from a "connect" handler overtakes them.
    while (!m_held.empty() && m_socket) {
        writeFrame(m_held.front());
        m_held.pop_front();
    }
    QPointer<Client> self(this);
    emit connectedChanged(true);
    if (!self || m_state != State::Connected) return;
    if (tries > 0) {
        fireOwn("reconnect", json::array({tries}));
        if (!self || m_state != State::Connected) return;
    }
    fireOwn("connect", json::array());
}

void Client::refused(QStringView payload)
{
    json error = wire::parseJson(payload);
    if (!error.is_object() && !error.is_string()) error = json::object({{"message", "connect error"}});
    attemptFailed(json::array({std::move(error)}), false);
}

// --- losses and retries -------------------------------------------------------

void Client::lost(const QString &reason, bool retry)
{
    qCInfo(lcSocketIo).noquote() << "disconnected from" << m_url.host() << ":" << reason;
    dropSocket(false);
    m_state = State::Idle;
    m_attempts = 0;
    // The retry is planned before anyone hears of the loss, so a connect()
    // from a "disconnect" handler finds it under way.
    if (retry && m_options.reconnection) scheduleRetry();
    QPointer<Client> self(this);
    emit connectedChanged(false);
    if (self) fireOwn("disconnect", json::array({reason.toStdString()}));
}

void Client::attemptFailed(const json &error, bool retry)
{
    dropSocket(false);
    m_state = State::Idle;
    const bool wasRetry = m_attempts > 0;
    bool gaveUp = false;
    if (retry && m_options.reconnection)
        gaveUp = !scheduleRetry();
    else
        m_attempts = 0;
    qCInfo(lcSocketIo).noquote() << "could not connect to" << m_url.host() << ":"
                                 << QString::fromStdString(firstArg(error).dump());
    QPointer<Client> self(this);
    fireOwn("connect_error", error);
    if (!self) return;
    if (wasRetry) fireOwn("reconnect_error", error);
    if (!self) return;
    if (gaveUp) {
        qCInfo(lcSocketIo, "gave up after %d tries; waiting for connect()", m_options.reconnectionAttempts);
        fireOwn("reconnect_failed", json::array());
    }
}

bool Client::scheduleRetry()
{
    if (m_attempts >= m_options.reconnectionAttempts) {
        m_attempts = 0;
        m_state = State::Idle;
        return false;
    }
    ++m_attempts;
    m_state = State::Waiting;
    m_retryTimer.start(Timing::scaled(m_options.reconnectionDelay));
    return true;
}

void Client::onReconnectTimer()
{
    if (m_state != State::Waiting) return;
    QPointer<Client> self(this);
    fireOwn("reconnect_attempt", json::array({m_attempts}));
    if (!self || m_state != State::Waiting) return;
    openTransport();
}

// --- handlers -----------------------------------------------------------------

void Client::fireOwn(const char *name, const json &args)
{
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end()) return;
    const std::shared_ptr<Handler> handler = it->second;
    invoke(handler, args, name);
}

void Client::invoke(const std::shared_ptr<Handler> &handler, const json &args, const char *label)
{
    // A handler's failure ends that event only; it must never reach the event loop.
    try {
        (*handler)(args);
    } catch (const std::exception &e) {
        qCWarning(lcSocketIo, "the handler for \"%s\" failed: %s", label, e.what());
    } catch (...) {
        qCWarning(lcSocketIo, "the handler for \"%s\" failed", label);
    }
}

}  // namespace socketio
