#include "FakeCardTerminal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
QByteArray frameOf(const QByteArray &payload, int lrcOffset = 0)
{
    QByteArray out("V2");
    out.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF)).append(payload);
    char lrc = 0;
    for (char c : payload) lrc = char(lrc ^ c);
    out.append(char(lrc + lrcOffset));
    return out;
}
}  // namespace

QString FakeCardTerminal::Reply::payload(const QString &reference) const
{
    switch (kind) {
    case Kind::Code: return QStringLiteral("RS,%1,0,%2").arg(reference, text);
    case Kind::Pending: return QStringLiteral("RS,%1,0,??").arg(reference);
    case Kind::AskAck: return QStringLiteral("RP?,%1,0,00").arg(reference);
    case Kind::Print: return QStringLiteral("PT?,%1,0").arg(text);
    case Kind::Raw: return text;
    case Kind::Silence: break;
    }
    return {};
}

FakeCardTerminal::Reply FakeCardTerminal::Script::take()
{
    if (replies.isEmpty()) return Reply::silence();
    const Reply r = replies.at(qMin(next, int(replies.size()) - 1));
    if (next < replies.size()) ++next;
    return r;
}

FakeCardTerminal::FakeCardTerminal(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &FakeCardTerminal::accept);
}

FakeCardTerminal::~FakeCardTerminal() = default;

void FakeCardTerminal::script(const QString &kind, const QList<Reply> &replies) { m_scripts[kind] = {replies, 0}; }

void FakeCardTerminal::setOutcome(const QString &reference, const QList<Reply> &replies)
{
    m_outcomes[reference] = {replies, 0};
}

QStringList FakeCardTerminal::commands() const
{
    QStringList out;
    for (const Received &r : m_received) out.append(r.payload.section(u',', 0, 0));
    return out;
}

int FakeCardTerminal::openConnections() const
{
    int open = 0;
    for (QTcpSocket *s : m_buffers.keys())
        if (s->state() == QAbstractSocket::ConnectedState) ++open;
    return open;
}

bool FakeCardTerminal::waitForFrames(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_received.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return m_received.size() >= count;
}

void FakeCardTerminal::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const int connection = ++m_connections;
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] { read(socket, connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_heldBack.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeCardTerminal::read(QTcpSocket *socket, int connection)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    while (buffer.size() >= 5) {
        if (!buffer.startsWith("V2")) {
            ++m_unreadable;
            buffer.remove(0, 1);
            continue;
        }
        const int n = (quint8(buffer.at(2)) << 8) | quint8(buffer.at(3));
        if (buffer.size() < 5 + n) break;
        const QByteArray whole = buffer.left(5 + n);
        buffer.remove(0, 5 + n);
        if (frameOf(whole.mid(4, n)) != whole) {
            ++m_unreadable;
            continue;
        }
        const QString payload = QString::fromLatin1(whole.mid(4, n));
        m_received.append({whole, payload, connection});
        answer(socket, payload);
        if (!m_buffers.contains(socket)) return;  // dropped
    }
}

void FakeCardTerminal::answer(QTcpSocket *socket, const QString &payload)
{
    const QStringList fields = payload.split(u',');
    const QString kind = fields.value(0);
    const QString reference = fields.value(1);
    if (m_dropAfterPurchase && (kind == u"PR" || kind == u"PC" || kind == u"CO")) {
        m_buffers.remove(socket);
        socket->disconnectFromHost();
        return;
    }
    Reply reply;
    if (kind == u"RS?" && m_outcomes.contains(reference))
        reply = m_outcomes[reference].take();
    else if (m_scripts.contains(kind))
        reply = m_scripts[kind].take();
    else
        return;
    send(socket, reply, reference);
}

void FakeCardTerminal::send(QTcpSocket *socket, const Reply &reply, const QString &reference)
{
    const QString payload = reply.payload(reference);
    if (payload.isEmpty()) return;
    QByteArray bytes = frameOf(payload.toLatin1(), reply.fault == Fault::WrongLrc ? 1 : 0);
    if (reply.fault == Fault::Garbage) bytes.prepend(QByteArray("\x01\x56\xff\x32zz", 6));
    if (reply.fault == Fault::Truncated) bytes.chop(3);
    QPointer<QTcpSocket> alive(socket);
    auto write = [this, alive, bytes, fault = reply.fault] {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
        QByteArray out = m_heldBack.take(alive) + bytes;
        if (fault == Fault::WithNext) {
            m_heldBack.insert(alive, out);
            return;
        }
        if (fault == Fault::Split) {
            const qsizetype half = out.size() / 2;
            alive->write(out.left(half));
            alive->flush();
            const QByteArray rest = out.mid(half);
            QTimer::singleShot(50, alive, [alive, rest] {
                if (alive) alive->write(rest);
            });
            return;
        }
        alive->write(out);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, write);
    else
        write();
}
