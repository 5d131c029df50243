#include "sync/ClusterHeadController.h"

#include "platform/Get.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "sync/ClusterHeadServer.h"
#include "sync/RelayKey.h"

ClusterHeadController::ClusterHeadController(ClusterHeadServer *server, QObject *parent)
    : ScreenController(parent), m_server(server ? server : Get::find<ClusterHeadServer>())
{
    if (m_server) connect(m_server, &ClusterHeadServer::membersChanged, this, &ClusterHeadController::notifyChanged);
}

QCoro::Task<void> ClusterHeadController::load()
{
    const auto live = alive();
    QString address = co_await UiUtil::printIps();
    if (!live) co_return;
    m_address = std::move(address);
    m_loaded = true;
    notifyChanged();
}

int ClusterHeadController::memberCount() const { return m_server ? int(m_server->members().size()) : 0; }

QString ClusterHeadController::memberLine() const { return memberCount() == 0 ? ClusterHeadTexts::noMembers : QString(); }

QString ClusterHeadController::groupedKey() const
{
    const QString key = ClusterHeadServer::key();
    return key.isEmpty() ? QString() : RelayKey::grouped(key);
}

bool ClusterHeadController::httpOn() const { return Pref::getPrefBool(kHttpKey, false); }

QCoro::Task<void> ClusterHeadController::setHttpOn(bool on)
{
    const auto live = alive();
    co_await Pref::setPrefBool(kHttpKey, on);
    if (live) notifyChanged();
}
