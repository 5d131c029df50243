// The LAN relay client's operations. Until the client is built here, a
// cluster member logs once that it has no relay, and frames are dropped as
// they are while the link is down.
#include "shell/GlobalStateController.h"

#include "shell/Pref.h"

#include <QDebug>

namespace {
void relayNotHere()
{
    static bool logged = false;
    if (logged || !Pref::getPrefBool(QStringLiteral("LOCAL_SYNC"))) return;
    logged = true;
    qInfo("LOCAL_SYNC is on, but the LAN relay client is not on this terminal");
}
}  // namespace

QCoro::Task<void> GlobalStateController::loacSyncInit()
{
    relayNotHere();
    co_return;
}

QCoro::Task<void> GlobalStateController::tryConnectAgain() { co_return; }

void GlobalStateController::emitSocketDataForSlaves(const QString &, nlohmann::ordered_json) { relayNotHere(); }

void GlobalStateController::emitCustomerDisplayLocal(nlohmann::ordered_json) { relayNotHere(); }
