#pragma once
// A socket.io client (protocol 5 over Engine.IO 4, WebSocket transport only).
//
// One client is one namespace on one server. It connects as soon as it is
// built, answers the server's pings, and counts a silence longer than the
// server's ping interval + ping timeout as a lost connection. After a loss it
// retries `reconnectionAttempts` times, `reconnectionDelay` apart, then stops
// until connect() is called. Events sent while it is not connected are held
// and sent, in order, as soon as the namespace is connected again.
//
// Handlers: one per event name. The names socket.io reserves carry the
// client's own events; the server can never fire them and send() refuses them:
//   "connect"            none
//   "disconnect"         the reason: "transport close", "transport error",
//                        "ping timeout", "io server disconnect" (no automatic
//                        retry follows this one) or "io client disconnect"
//   "connect_error"      {"message": ...}, or the server's refusal data (no
//                        automatic retry follows a refusal)
//   "reconnect_attempt"  the try's number, 1 and up
//   "reconnect_error"    as "connect_error", for a failed try
//   "reconnect"          the number of tries it took
//   "reconnect_failed"   none: the tries are used up
//   "ping"               none: the server pinged
// ("error", "disconnecting", "newListener" and "removeListener" are reserved
// and never fired.) Everything runs on the thread that owns the client; a
// handler that is done with the client uses deleteLater(), never delete.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

class QWebSocket;

namespace socketio {

struct Options {
    // Request path of the Engine.IO endpoint.
    QString path = QStringLiteral("/socket.io");
    bool autoConnect = true;
    bool reconnection = true;
    // Tries after a loss or a failed connect before the client gives up.
    int reconnectionAttempts = 10;
    // Real delays; both are taken through Timing::scaled().
    std::chrono::milliseconds reconnectionDelay{100};
    // From opening the WebSocket to the namespace being connected.
    std::chrono::milliseconds timeout{20000};
    // A received text longer than this (in characters) is ignored. Far larger
    // ones (over 4x, in bytes) end the connection before they fill memory.
    qint64 maxMessageSize = 16 * 1024 * 1024;
};

// The arguments of an event after its name: always a JSON array, maybe empty.
using Handler = std::function<void(const nlohmann::ordered_json &args)>;

// args[0], or null when there is none.
const nlohmann::ordered_json &firstArg(const nlohmann::ordered_json &args);

class Client : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
public:
    // server: http://host:port[/namespace] or https://... (ws:// and wss:// too).
    explicit Client(const QUrl &server, Options options = {}, QObject *parent = nullptr);
    ~Client() override;

    // The namespace is connected.
    bool isConnected() const { return m_state == State::Connected; }
    // Connecting, connected, or waiting for the next reconnection try.
    bool isActive() const { return m_state != State::Idle; }
    QString nsp() const { return m_nsp; }

    // Starts connecting; nothing happens while connected, connecting or
    // waiting to retry.
    void connect();
    // Leaves the namespace and closes the connection; no reconnection follows.
    // Held sends stay held for the next connect().
    void close();

    // Adds the handler for `name` when it has none; false (and nothing
    // changed) when it already has one.
    bool on(const QString &name, Handler handler);
    // Drops the handler for `name`; false when it had none.
    bool off(const QString &name);
    bool hasHandler(const QString &name) const;

    // Sends the event `name` with no argument, or with `data` as its one
    // argument. Held while not connected. False, with a log line, for a
    // reserved name, which is never sent.
    bool send(const QString &name);
    bool send(const QString &name, const nlohmann::ordered_json &data);

    // Events sent but not yet written (held while not connected).
    int heldCount() const { return static_cast<int>(m_held.size()); }

signals:
    void connectedChanged(bool connected);

private:
    enum class State {
        Idle,
        Opening,
        Waiting,
        Connected
    };

    bool sendEvent(QStringView name, const nlohmann::ordered_json *data);
    void writeFrame(const std::string &frame);
    void openTransport();
    void dropSocket(bool graceful);
    void onTextMessage(const QString &message);
    void onBinaryMessage();
    void onSocketError();
    void onSocketDisconnected();
    void onHandshake(QStringView json);
    void onMessage(QStringView body);
    void onEvent(QStringView payload);
    void onNamespaceConnected();
    void checkPing();
    void onReconnectTimer();
    // A try that did not reach the connected namespace.
    // error: the arguments of "connect_error"; retry: whether a new try may follow.
    void attemptFailed(const nlohmann::ordered_json &error, bool retry);
    void refused(QStringView payload);
    // A connected namespace went away.
    void lost(const QString &reason, bool retry);
    // Plans the next try; false when the tries are used up.
    bool scheduleRetry();
    // Runs the handler for a client event, if there is one.
    void fireOwn(const char *name, const nlohmann::ordered_json &args);
    void invoke(const std::shared_ptr<Handler> &handler, const nlohmann::ordered_json &args, const char *label);

    Options m_options;
    QUrl m_url;
    QString m_nsp;
    std::string m_eventPrefix;  // "42" or "42/nsp,"
    QString m_connectFrame;     // "40" or "40/nsp,"
    QWebSocket *m_socket = nullptr;
    State m_state = State::Idle;
    bool m_handshaken = false;
    int m_attempts = 0;       // reconnection tries made since the last connect
    QString m_socketError;    // the transport's last error text
    qint64 m_maxPayload = 0;  // the server's limit for one frame, 0 = unknown
    qint64 m_pingDeadline = 0;
    QElapsedTimer m_lastReceived;
    QTimer m_pingTimer;
    QTimer m_connectTimer;
    QTimer m_retryTimer;
    std::unordered_map<std::string, std::shared_ptr<Handler>> m_handlers;
    std::deque<std::string> m_held;
    std::string m_scratch;
};

}  // namespace socketio
