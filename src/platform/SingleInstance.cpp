#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QtDebug>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// Messages are argument lists; anything larger is not ours.
constexpr qint64 kMaxMessageBytes = 1 << 20;

// True when a running instance took the message.
bool handOver(const QString &name, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    socket.write(message);
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWriteTimeoutMs)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWriteTimeoutMs);
    return true;
}
}  // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent), m_server(this)
{
    qRegisterMetaType<nlohmann::ordered_json>();
    // Only this user's processes may talk to the guard.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance()
{
    // The server deletes its connections after the table of pending messages
    // is gone, and each says it disconnected as it goes: none may reach us then.
    for (QLocalSocket *socket : m_server.findChildren<QLocalSocket *>()) socket->disconnect(this);
}

QString SingleInstance::defaultName()
{
    const QString given = qEnvironmentVariable("KOVRA_INSTANCE_NAME");
    return given.isEmpty() ? QStringLiteral("KOVRA") : given;
}

SingleInstance::Role SingleInstance::tryBecomePrimary(const QString &name, const QByteArray &message)
{
    // Two starts at the same moment (a double click) must not both become the
    // first: the check and the listen happen under one lock file. A lock left
    // by a crashed process is taken over (QLockFile checks its owner).
    QLockFile lock(QDir(QDir::tempPath()).filePath(name + QStringLiteral(".startlock")));
    const bool locked = lock.tryLock(5000);

    if (handOver(name, message)) return Role::Secondary;

    // Nobody answered. A socket file left behind by a crash refuses the
    // connection and would make listen() fail: remove it first.
    QLocalServer::removeServer(name);
    if (!m_server.listen(name)) {
        qWarning().noquote() << "single-instance guard cannot listen on" << name << ":"
                             << m_server.errorString();
    }
    if (!locked) qWarning().noquote() << "single-instance start lock not taken for" << name;
    return Role::Primary;
}

bool SingleInstance::isListening() const { return m_server.isListening(); }

QString SingleInstance::serverName() const { return m_server.serverName(); }

void SingleInstance::release()
{
    // close() also removes the socket file, so the next start finds nobody.
    m_server.close();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        m_pending.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onFinished(socket); });
        onReadable(socket);
        if (socket->state() == QLocalSocket::UnconnectedState) onFinished(socket);
    }
}

void SingleInstance::onReadable(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end()) return;
    it->append(socket->readAll());
    if (it->size() > kMaxMessageBytes) {
        qWarning() << "single-instance message too large; dropped";
        m_pending.erase(it);
        socket->abort();
        socket->deleteLater();
    }
}

void SingleInstance::onFinished(QLocalSocket *socket)
{
    // One connection carries one message, ended by the sender closing.
    onReadable(socket);
    auto it = m_pending.find(socket);
    if (it == m_pending.end()) return;
    const QByteArray buffer = std::move(*it);
    m_pending.erase(it);
    socket->deleteLater();
    if (buffer.isEmpty()) return;
    const auto value = nlohmann::ordered_json::parse(buffer.constBegin(), buffer.constEnd(), nullptr,
        /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        qWarning() << "single-instance message is not JSON; ignored";
        return;
    }
    emit messageReceived(value);
}
