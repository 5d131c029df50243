#pragma once
// The relay worker of the cluster head (`backgroundTask`), living in its own
// thread: one WebSocket per member, each frame of a member relayed to every
// other member before that member's next frame is read. Short-number
// requests and key checks go to the main thread as queued signals and come
// back as queued calls; nothing else is shared.
#include "platform/SingleInstance.h"  // declares nlohmann::ordered_json to Qt

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

class ClusterRelayWorker : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;
    // Far above a real wake-up payload, so a busy venue's catch-up is never cut.
    static constexpr qint64 kMaxIncomingMessage = 64LL * 1024 * 1024;
    // An upgrade request head longer than this is no member's.
    static constexpr qint64 kMaxRequestHead = 16 * 1024;

    ClusterRelayWorker(QHostAddress address, quint16 port, QObject *parent = nullptr);
    ~ClusterRelayWorker() override;

    // The events passed on unchanged to every other member.
    static bool isRelayed(const std::string &event);

public Q_SLOTS:
    // Binds and starts accepting; run on the worker's thread.
    void backgroundTask();
    // The main thread's verdict on an upgrade request.
    void admit(quint64 ticket, bool admitted);
    // "response_emit": the short number for the member that asked.
    void respond(const QString &memberId, const nlohmann::ordered_json &data);

Q_SIGNALS:
    // The bound port, or 0 when the port could not be bound.
    void listening(quint16 port);
    // An upgrade request waits for admit(ticket, ...); `authorization` is the
    // value of its "Authorization" header.
    void admissionRequested(quint64 ticket, const QByteArray &authorization);
    // {"RequestedAt": ...} from a member's "GET_ME_SHORT_ID".
    void shortIdRequested(const QString &memberId, const nlohmann::ordered_json &data);
    void memberJoined(const QString &memberId);
    void memberLeft(const QString &memberId);

private:
    void onTcpConnection();
    void onRequestBytes(QTcpSocket *socket);
    void onMember();
    void onText(const QString &memberId, const QString &text);
    void onBinary(const QString &memberId);
    void onClosed(const QString &memberId);
    void refuse(QTcpSocket *socket);
    void closeMember(const QString &memberId, const char *reason);

    QHostAddress m_address;
    quint16 m_port;
    QTcpServer *m_tcp = nullptr;
    QWebSocketServer *m_ws = nullptr;
    quint64 m_nextTicket = 1;
    QHash<quint64, QPointer<QTcpSocket>> m_waiting;
    QHash<QString, QPointer<QWebSocket>> m_members;
};
