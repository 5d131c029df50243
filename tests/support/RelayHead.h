#pragma once
// The real cluster head on loopback for the member's tests: the relay worker
// of ClusterHeadServer, plus one raw WebSocket member of its own that keeps
// every frame the head relays to it (so, every frame the terminal under test
// sent that the head passes on) and can send frames as "another member".
// Uses the stored "local_sync_key", making one when it holds none.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

class ClusterHeadServer;
class QWebSocket;

class RelayHead : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QString event;
        nlohmann::ordered_json data;
        qint64 atMs;  // since the head started
    };

    explicit RelayHead(QObject *parent = nullptr);
    ~RelayHead() override;

    quint16 port() const { return m_port; }
    QString endpoint() const;  // "ws://127.0.0.1:<port>"
    ClusterHeadServer &server() const { return *m_server; }

    // Members other than the head's own observer.
    int memberCount() const;
    // What reached the observer, in arrival order.
    const QList<Frame> &received() const { return m_received; }
    QList<Frame> receivedOf(const QString &event) const;

    // A frame from the observer, relayed by the head to every other member.
    void sendToAll(const QString &event, const nlohmann::ordered_json &data);
    // A head that restarts on the same port: every member's link drops.
    void restart();

private:
    void start();
    QElapsedTimer m_clock;
    quint16 m_port = 0;
    std::unique_ptr<ClusterHeadServer> m_server;
    std::unique_ptr<QWebSocket> m_observer;
    QList<Frame> m_received;
};
