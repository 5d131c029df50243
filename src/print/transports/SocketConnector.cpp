#include "print/transports/SocketConnector.h"

#include "print/escpos/EscPosCommands.h"
#include "print/transports/DeviceWrites.h"

#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace print {

namespace {

// Watches what the kernel still holds for the printer: bytes written by us
// but not yet acknowledged. A printer that stops reading leaves them there
// after Qt's own buffer is empty, and only this tells the job that they did
// not arrive. It keeps its own handle on the connection, because Qt closes
// its handle the moment a printer hangs up, often right after the last byte.
class AckWatch {
public:
    explicit AckWatch(const QTcpSocket &socket)
    {
#ifdef Q_OS_LINUX
        m_fd = ::dup(static_cast<int>(socket.socketDescriptor()));
#else
        Q_UNUSED(socket);
#endif
    }
    ~AckWatch()
    {
#ifdef Q_OS_LINUX
        if (m_fd >= 0) ::close(m_fd);
#endif
    }
    AckWatch(const AckWatch &) = delete;
    AckWatch &operator=(const AckWatch &) = delete;

    // 0 when everything arrived, -1 when some can never arrive (reset).
    qint64 unacknowledged() const
    {
#ifdef Q_OS_LINUX
        if (m_fd < 0) return 0;
        int queued = 0;
        if (::ioctl(m_fd, SIOCOUTQ, &queued) != 0) return -1;
        if (queued == 0) return 0;
        tcp_info info{};
        socklen_t length = sizeof info;
        if (::getsockopt(m_fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_state == TCP_CLOSE) return -1;
        return queued;
#else
        return 0;
#endif
    }

private:
    int m_fd = -1;
};

QString where(const TcpTarget &target) { return QStringLiteral("%1:%2").arg(target.host).arg(target.port); }

}  // namespace

QCoro::Task<SendResult> SocketConnector::send(TcpTarget target, QByteArray bytes, TcpOptions options)
{
    if (target.host.isEmpty() || target.port == 0)
        co_return SendResult::failed(SendFailure::BadAddress, QStringLiteral("no printer address (\"%1\")").arg(where(target)));

    QTcpSocket socket;
    socket.connectToHost(target.host, target.port);
    const bool connected = co_await reachState(socket, QAbstractSocket::ConnectedState, QAbstractSocket::UnconnectedState,
        QDeadlineTimer(options.connectTimeout));
    if (!connected) {
        const QString why = socket.state() == QAbstractSocket::UnconnectedState
            ? socket.errorString()
            : QStringLiteral("no connection within %1 ms").arg(options.connectTimeout.count());
        socket.abort();
        co_return SendResult::failed(SendFailure::ConnectFailed, QStringLiteral("%1: %2").arg(where(target), why));
    }

    if (options.initialise) bytes.prepend(escpos::kReset.data(), escpos::kReset.size());
    const AckWatch watch(socket);
    // Closing still sends what Qt holds; only unconnected is the end.
    const auto open = [&socket] { return socket.state() != QAbstractSocket::UnconnectedState; };
    const auto queued = [&watch] { return watch.unacknowledged(); };
    SendResult result = co_await writeAll(socket, std::move(bytes), QDeadlineTimer(options.writeTimeout), open, queued);
    if (!result.ok()) {
        socket.abort();
        result.detail = QStringLiteral("%1: %2").arg(where(target), result.detail);
        co_return result;
    }
    socket.disconnectFromHost();
    socket.abort();
    co_return result;
}

}  // namespace print
