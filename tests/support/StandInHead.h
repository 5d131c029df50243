#pragma once
// A cluster head on loopback for the relay client's tests: a WebSocket relay
// that passes each known frame on to every other member, answers
// "GET_ME_SHORT_ID" with its own day count to every member, asker included,
// and refuses an upgrade without its key (401, before any frame).
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <nlohmann/json.hpp>

class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

class StandInHead : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QString event;
        nlohmann::ordered_json data;
        qint64 atMs;  // since the head started
    };

    // key: the key members must send; empty accepts every upgrade.
    explicit StandInHead(QString key = QString(), QObject *parent = nullptr);
    ~StandInHead() override;

    quint16 port() const;
    QString endpoint() const;  // "ws://127.0.0.1:<port>"
    // Holds every upgrade without answering it.
    void setSilent(bool silent) { m_silent = silent; }

    int memberCount() const;
    int upgradesRefused() const { return m_refused; }
    int upgradesAccepted() const { return m_accepted; }
    int tcpConnections() const { return m_tcp; }
    // Every frame a member sent, in arrival order.
    const QList<Frame> &received() const { return m_received; }
    QList<Frame> receivedOf(const QString &event) const;

    // A frame from "another member" to every connected member.
    void sendToAll(const QString &event, const nlohmann::ordered_json &data);
    // Drops every member's connection, as a head that restarts.
    void dropMembers();

Q_SIGNALS:
    void frameReceived(const QString &event);
    void memberJoined();

private:
    void onTcp();
    void onMember();
    void onText(QWebSocket *from, const QString &text);

    QString m_key;
    QTcpServer m_tcpServer;
    QWebSocketServer *m_ws;
    QList<QPointer<QWebSocket>> m_members;
    QList<QPointer<QTcpSocket>> m_held;
    QList<Frame> m_received;
    QElapsedTimer m_clock;
    qint64 m_dayCount = 0;
    bool m_silent = false;
    int m_refused = 0;
    int m_accepted = 0;
    int m_tcp = 0;
};
