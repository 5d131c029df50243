#pragma once
// `clusterHeadServer`: the head role of this terminal. `initServer` starts, once
// per process, the relay worker (WebSocket, members exchange their changes and
// take short numbers) and, when "CLUSTER_HEAD_HTTP" is on, the HTTP worker
// (unpaid tickets for other devices of the venue). Each worker lives in its own
// thread; this object, on the main thread, hands out the short numbers and the
// store reference and keeps the list of connected members for the head screen.
#include "shell/GlobalStateControllerSeams.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>

class ClusterRelayWorker;
class ClusterHttpWorker;
class QThread;

class ClusterHeadServer : public QObject, public ClusterHeadStart {
    Q_OBJECT
    Q_PROPERTY(QStringList members READ members NOTIFY membersChanged)
    Q_PROPERTY(quint16 relayPort READ relayPort NOTIFY portsChanged)
    Q_PROPERTY(quint16 httpPort READ httpPort NOTIFY portsChanged)
public:
    static constexpr quint16 kRelayPort = 3456;
    static constexpr quint16 kHttpPort = 8181;

    struct Options {
        QHostAddress address{QHostAddress::AnyIPv4};  // "0.0.0.0"
        quint16 relayPort = kRelayPort;               // 0: any free port (tests)
        quint16 httpPort = kHttpPort;
    };

    // Lazy: the head screen and the central state's start find one object.
    static void registerIn();
    // Only the start interface the central state uses; the table registers the head itself.
    static void registerStartSeam();

    explicit ClusterHeadServer(QObject *parent = nullptr);
    explicit ClusterHeadServer(Options options, QObject *parent = nullptr);
    ~ClusterHeadServer() override;

    // Starts the workers the first time; later calls start nothing. Completes
    // once the workers run and their messages are listened to, not when their
    // ports are bound (portsChanged says that).
    QCoro::Task<void> initServer() override;
    bool isStarted() const { return m_started; }

    QHostAddress address() const { return m_options.address; }
    // The bound ports; 0 until bound, when the bind failed, or (HTTP) when off.
    quint16 relayPort() const { return m_relayPort; }
    quint16 httpPort() const { return m_httpPort; }
    // Ids of the connected members, in the order they joined.
    QStringList members() const { return m_members; }
    // The stored "local_sync_key" in its normal form; empty when none.
    static QString key();

Q_SIGNALS:
    void membersChanged();
    void portsChanged();

private:
    void startRelay();
    void startHttp();
    void sendDatabaseRef();
    static QCoro::Task<void> answerShortId(QPointer<ClusterHeadServer> self, QString memberId, nlohmann::ordered_json data);
    void onShortIdRequest(const QString &memberId, const nlohmann::ordered_json &data);
    void onMemberJoined(const QString &memberId);
    void onMemberLeft(const QString &memberId);

    Options m_options;
    bool m_started = false;
    quint16 m_relayPort = 0;
    quint16 m_httpPort = 0;
    QStringList m_members;
    QThread *m_relayThread = nullptr;
    QThread *m_httpThread = nullptr;
    // `sendPort` and `sendPort2`: the workers, reached only by queued calls.
    QPointer<ClusterRelayWorker> sendPort;
    QPointer<ClusterHttpWorker> sendPort2;
};
