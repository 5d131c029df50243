#include "RelayHead.h"

#include "TestEnv.h"
#include "shell/Pref.h"
#include "sync/ClusterHeadServer.h"
#include "sync/RelayKey.h"

#include <QNetworkRequest>
#include <QTest>
#include <QWebSocket>

using Json = nlohmann::ordered_json;

RelayHead::RelayHead(QObject *parent) : QObject(parent)
{
    m_clock.start();
    if (ClusterHeadServer::key().isEmpty()) runTask(Pref::setPref(QStringLiteral("local_sync_key"), RelayKey::generate()));
    start();
}

RelayHead::~RelayHead()
{
    if (m_observer) m_observer->abort();
}

void RelayHead::start()
{
    m_server = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), m_port, 0});
    runTask(m_server->initServer());
    if (!QTest::qWaitFor([this] { return m_server->relayPort() != 0; }, 5000)) qFatal("relay head: no port");
    m_port = m_server->relayPort();
    m_observer = std::make_unique<QWebSocket>();
    m_observer->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    connect(m_observer.get(), &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const Json frame = Json::parse(text.toStdString());
        m_received.append({QString::fromStdString(frame.value("event", std::string())), frame.value("data", Json()), m_clock.elapsed()});
    });
    QNetworkRequest request{QUrl(endpoint())};
    request.setRawHeader("Authorization", "Bearer " + ClusterHeadServer::key().toUtf8());
    m_observer->open(request);
    if (!QTest::qWaitFor([this] { return m_server->members().size() >= 1; }, 5000)) qFatal("relay head: observer not let in");
}

QString RelayHead::endpoint() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_port); }

int RelayHead::memberCount() const { return int(m_server->members().size()) - 1; }

QList<RelayHead::Frame> RelayHead::receivedOf(const QString &event) const
{
    QList<Frame> out;
    for (const Frame &f : m_received)
        if (f.event == event) out.append(f);
    return out;
}

void RelayHead::sendToAll(const QString &event, const Json &data)
{
    m_observer->sendTextMessage(QString::fromStdString(Json{{"event", event.toStdString()}, {"data", data}}.dump()));
}

void RelayHead::restart()
{
    m_observer->abort();
    m_observer.reset();
    m_server.reset();
    start();
}
