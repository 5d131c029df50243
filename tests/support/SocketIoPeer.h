#pragma once
// The real socket.io server of tests/peers/socketio, run by Node on a port of
// its own choice on loopback, and a control client that makes it speak as the
// back office would ("say") and tells what clients sent it ("events").
// Without Node, or without its node_modules (npm ci there), start() fails.
#include "platform/socketio/Client.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class SocketIoPeer {
public:
    ~SocketIoPeer() { stop(); }

    // Starts `script` from the peer folder and reads the port it prints.
    bool start(QString &error, const QString &script = QStringLiteral("server.js"), const QStringList &args = {});
    void stop();
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }

    quint16 port = 0;

private:
    std::unique_ptr<QProcess> m_process;
};

// A client of the peer used by the test itself.
class SocketIoControl {
public:
    using json = nlohmann::ordered_json;
    explicit SocketIoControl(const QUrl &server);

    bool waitConnected(int ms = 10000);
    // The server emits `name` (with `data` when given) to every client; true
    // once the server confirmed it.
    bool say(const QString &name, const std::optional<json> &data = std::nullopt);
    // Forgets what clients sent so far.
    bool clearEvents();
    // What clients sent since the last clear: [[name, args...], ...].
    json events();

    socketio::Client client;

private:
    int m_said = 0;
    int m_cleared = 0;
    int m_eventsAnswers = 0;
    json m_events;
};
