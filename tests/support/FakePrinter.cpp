#include "support/FakePrinter.h"

#include "support/EscPosDecoder.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A TCP socket bound to 127.0.0.1 on a free port; -1 when that fails.
int boundSocket(quint16 &port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

}  // namespace

FakePrinter::FakePrinter(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
    switch (mode) {
    case Mode::Accept:
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, 0)) qFatal("FakePrinter: cannot listen on 127.0.0.1");
        m_port = m_server->serverPort();
        connect(m_server, &QTcpServer::newConnection, this, &FakePrinter::accept);
        break;
    case Mode::Refuse:
        // Bound, never listening: the system answers every connect with a reset.
        m_fd = boundSocket(m_port);
        break;
    case Mode::Hang:
        // A queue of one, filled by a connection of our own: further
        // connection requests are dropped without an answer.
        m_fd = boundSocket(m_port);
        if (m_fd >= 0 && ::listen(m_fd, 0) == 0) m_filler = connectTo(m_port);
        if (m_filler < 0) qFatal("FakePrinter: cannot fill the connection queue");
        break;
    case Mode::Stall:
        m_fd = boundSocket(m_port, 4096);
        if (m_fd >= 0) ::listen(m_fd, 16);
        break;
    }
    if (m_port == 0) qFatal("FakePrinter: no port");
}

FakePrinter::FakePrinter(const QString &address, quint16 port, QObject *parent) : QObject(parent), m_mode(Mode::Accept)
{
    const QHostAddress host(address);
    if (!host.isLoopback()) qFatal("FakePrinter: only loopback addresses");
    m_server = new QTcpServer(this);
    if (!m_server->listen(host, port)) qFatal("FakePrinter: cannot listen on %s:%u", qPrintable(address), unsigned(port));
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &FakePrinter::accept);
}

FakePrinter::~FakePrinter()
{
    if (m_filler >= 0) ::close(m_filler);
    if (m_fd >= 0) ::close(m_fd);
}

qint64 FakePrinter::now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

void FakePrinter::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const qsizetype index = m_connections.size();
        m_connections.append(Connection{{}, now(), -1});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] { m_connections[index].bytes += socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, index] {
            m_connections[index].bytes += socket->readAll();
            m_connections[index].closedAt = now();
            socket->deleteLater();
        });
    }
}

bool FakePrinter::waitForClosed(int count, int timeoutMs)
{
    const auto closed = [this] {
        return std::count_if(m_connections.begin(), m_connections.end(), [](const Connection &c) { return c.closedAt >= 0; });
    };
    return QTest::qWaitFor([&] { return closed() >= count; }, timeoutMs);
}

void FakePrinter::saveJobs(const QString &name) const
{
    if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) return;
    for (qsizetype i = 0; i < m_connections.size(); ++i) {
        const QByteArray &bytes = m_connections.at(i).bytes;
        saveSlip(bytes, decodeEscPos(bytes), QStringLiteral("%1-%2").arg(name).arg(i + 1));
    }
}
