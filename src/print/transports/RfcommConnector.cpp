#include "print/transports/RfcommConnector.h"

#include "print/transports/DeviceWrites.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace print {

QCoro::Task<SendResult> RfcommConnector::send(QString address, QByteArray bytes, std::chrono::milliseconds timeout)
{
    const QBluetoothAddress peer(address.trimmed());
    if (peer.isNull())
        co_return SendResult::failed(SendFailure::BadAddress, QStringLiteral("\"%1\" is not a Bluetooth address").arg(address));

    // The stack may still call into the socket after a failed connect: it is
    // deleted from the event loop, not here.
    const std::unique_ptr<QBluetoothSocket, void (*)(QBluetoothSocket *)> socket(
        new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol), [](QBluetoothSocket *s) {
            s->abort();
            s->deleteLater();
        });
    const QDeadlineTimer deadline(timeout);
    socket->connectToService(peer, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    const bool connected =
        co_await reachState(*socket, QBluetoothSocket::SocketState::ConnectedState, QBluetoothSocket::SocketState::UnconnectedState, deadline);
    if (!connected) {
        const QString why = socket->error() != QBluetoothSocket::SocketError::NoSocketError
            ? socket->errorString()
            : QStringLiteral("no connection within %1 ms").arg(timeout.count());
        co_return SendResult::failed(SendFailure::ConnectFailed, QStringLiteral("%1: %2").arg(address, why));
    }
    QBluetoothSocket &open = *socket;
    const auto connectedNow = [&open] { return open.state() == QBluetoothSocket::SocketState::ConnectedState; };
    SendResult result = co_await writeAll(open, std::move(bytes), deadline, connectedNow);
    if (!result.ok()) result.detail = QStringLiteral("%1: %2").arg(address, result.detail);
    else socket->disconnectFromService();
    co_return result;
}

}  // namespace print
