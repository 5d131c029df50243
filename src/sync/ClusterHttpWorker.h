#pragma once
// The HTTP worker of the cluster head (`backgroundTask2`), in its own thread:
// "/unpaid" and "/orderdata" for other devices on the venue's network, read
// through its own read-only attachment to the open store. Requests never
// reach the main thread; until the store reference arrives they get 503.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <memory>

namespace objectstore {
class Store;
}
class ClusterHttpServer;

class ClusterHttpWorker : public QObject {
    Q_OBJECT
public:
    ClusterHttpWorker(QHostAddress address, quint16 port, QObject *parent = nullptr);
    ~ClusterHttpWorker() override;

    // The server has no key (its clients cannot know one), so it answers only
    // devices of a private network: 10/8, 172.16/12, 192.168/16, 169.254/16,
    // loopback, and their IPv4-mapped forms.
    static bool isPrivateSource(const QHostAddress &peer);

public Q_SLOTS:
    // Starts the server; run on the worker's thread.
    void backgroundTask2();
    // The open store's reference; attaches once and keeps the attachment.
    void attachStore(const QByteArray &reference);

Q_SIGNALS:
    // The bound port, or 0 when the port could not be bound.
    void listening(quint16 port);
    // {"event":"database_ref"}: asks the main thread for the store reference.
    void databaseRefRequested();

private:
    friend class ClusterHttpServer;
    QByteArray unpaid();
    QByteArray orderData(const QString &ticketId);

    QHostAddress m_address;
    quint16 m_port;
    ClusterHttpServer *m_server = nullptr;
    std::unique_ptr<objectstore::Store> m_store;
};
