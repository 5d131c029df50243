#pragma once
// A receipt printer on a free loopback port (127.0.0.1 only) that keeps what
// each connection sent, with the times it opened and closed.
//
//     FakePrinter printer;                                   // Mode::Accept
//     ... print to printer.host():printer.port() ...
//     QVERIFY(printer.waitForClosed(1));
//     QCOMPARE(printer.connections().at(0).bytes, expected);
//
// The other modes stand for printers that fail:
// - Refuse: the port is held but nothing listens; every connect is refused.
// - Hang: the port listens, but its queue of connections is full, so a
//   connect is never answered and only the caller's time-out ends it.
// - Stall: connections are taken by the system but never read, with a small
//   receive window: a job larger than a few KB never gets through.
// Times are FakePrinter::now() (a monotonic clock in ms); compare them with
// each other or with now() taken by the test, never with wall-clock times.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class FakePrinter : public QObject {
public:
    enum class Mode { Accept, Refuse, Hang, Stall };

    struct Connection {
        QByteArray bytes;
        qint64 openedAt = 0;
        qint64 closedAt = -1;  // -1 while open
    };

    explicit FakePrinter(Mode mode = Mode::Accept, QObject *parent = nullptr);
    // Accepting on another loopback address ("127.0.0.7") and a given port
    // (0: a free one), so that a scan of 127.0.0.x finds several printers.
    FakePrinter(const QString &address, quint16 port, QObject *parent = nullptr);
    ~FakePrinter() override;

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    static qint64 now();

    const QList<Connection> &connections() const { return m_connections; }
    // Runs the event loop until `count` connections have closed; false when
    // they have not within the time.
    bool waitForClosed(int count, int timeoutMs = 10000);

    // With KOVRA_SCREENSHOTS set: each connection's bytes as <name>-<n>.bin
    // and its rendering as <name>-<n>.png (n from 1).
    void saveJobs(const QString &name) const;

private:
    void accept();

    Mode m_mode;
    quint16 m_port = 0;
    int m_fd = -1;      // the port's own socket in Refuse, Hang and Stall
    int m_filler = -1;  // Hang: the connection that fills the queue
    QTcpServer *m_server = nullptr;
    QList<Connection> m_connections;
};
