#include "support/SocketIoPeer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>

using json = nlohmann::ordered_json;

bool SocketIoPeer::start(QString &error, const QString &script, const QStringList &args)
{
    const QString source = qEnvironmentVariable("KOVRA_SOURCE_DIR");
    if (source.isEmpty()) {
        error = QStringLiteral("KOVRA_SOURCE_DIR is not set (CTest sets it)");
        return false;
    }
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        error = QStringLiteral("node is not installed: the socket.io peer cannot run");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(source + QStringLiteral("/tests/peers/socketio"));
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(node, QStringList{script} + args);
    if (!m_process->waitForStarted(10000)) {
        error = QStringLiteral("cannot start node: ") + m_process->errorString();
        return false;
    }
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process->waitForReadyRead(15000)) {
            error = QStringLiteral("the peer %1 did not start (is node_modules installed? run npm ci there): %2")
                        .arg(script, QString::fromLocal8Bit(m_process->readAllStandardError()));
            return false;
        }
        line += m_process->readAllStandardOutput();
    }
    bool ok = false;
    port = line.left(line.indexOf('\n')).trimmed().toUShort(&ok);
    if (!ok || port == 0) {
        error = QStringLiteral("the peer printed no port: ") + QString::fromLocal8Bit(line);
        return false;
    }
    return true;
}

void SocketIoPeer::stop()
{
    if (!m_process) return;
    m_process->kill();
    m_process->waitForFinished(5000);
    m_process.reset();
}

namespace {
bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}
}  // namespace

SocketIoControl::SocketIoControl(const QUrl &server) : client(server)
{
    client.on(QStringLiteral("said"), [this](const json &) { ++m_said; });
    client.on(QStringLiteral("eventsCleared"), [this](const json &) { ++m_cleared; });
    client.on(QStringLiteral("events"), [this](const json &args) {
        m_events = socketio::firstArg(args);
        ++m_eventsAnswers;
    });
}

bool SocketIoControl::waitConnected(int ms) { return waitFor([this] { return client.isConnected(); }, ms); }

bool SocketIoControl::say(const QString &name, const std::optional<json> &data)
{
    const int before = m_said;
    json message = json::object({{"name", name.toStdString()}});
    if (data) message["data"] = *data;
    client.send(QStringLiteral("say"), message);
    return waitFor([&] { return m_said > before; });
}

bool SocketIoControl::clearEvents()
{
    const int before = m_cleared;
    client.send(QStringLiteral("clearEvents"));
    return waitFor([&] { return m_cleared > before; });
}

json SocketIoControl::events()
{
    const int before = m_eventsAnswers;
    client.send(QStringLiteral("getEvents"));
    if (!waitFor([&] { return m_eventsAnswers > before; })) return json();
    return m_events;
}
