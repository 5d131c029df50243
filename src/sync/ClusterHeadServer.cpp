#include "sync/ClusterHeadServer.h"

#include "shell/Pref.h"
#include "sync/RelayKey.h"

#include <QThread>

ClusterHeadServer::ClusterHeadServer(QObject *parent) : ClusterHeadServer(Options{}, parent) {}

ClusterHeadServer::ClusterHeadServer(Options options, QObject *parent) : QObject(parent), m_options(std::move(options)) {}

ClusterHeadServer::~ClusterHeadServer() = default;

QString ClusterHeadServer::key() { return RelayKey::normalise(Pref::getPref(QStringLiteral("local_sync_key"), QString())).value_or(QString()); }

QCoro::Task<void> ClusterHeadServer::initServer()
{
    m_started = true;
    co_return;
}

void ClusterHeadServer::onShortIdRequest(const QString &, const nlohmann::ordered_json &) {}
void ClusterHeadServer::onMemberJoined(const QString &) {}
void ClusterHeadServer::onMemberLeft(const QString &) {}
