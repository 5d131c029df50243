#include "print/transports/SocketConnector.h"

#include "print/escpos/EscPosCommands.h"
#include "print/transports/DeviceWrites.h"

#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace print {

namespace {

// Bytes the kernel still holds for the printer: written by us but not yet
// acknowledged. A printer that stops reading leaves them here after Qt's own
// buffer is empty, and only this tells the job that it did not arrive.
qint64 unacknowledged(const QTcpSocket &socket)
{
#ifdef Q_OS_LINUX
    int queued = 0;
    if (ioctl(static_cast<int>(socket.socketDescriptor()), SIOCOUTQ, &queued) == 0) return queued;
#else
    Q_UNUSED(socket);
#endif
    return 0;
}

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
    const auto open = [&socket] { return socket.state() == QAbstractSocket::ConnectedState; };
    const auto queued = [&socket] { return unacknowledged(socket); };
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
