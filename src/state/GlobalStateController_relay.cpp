// The central state's LAN relay operations, carried by shell/relay/.
#include "state/GlobalStateController.h"

#include "state/relay/RelayClient.h"
#include "state/relay/RelayFrames.h"
#include "state/relay/WakeUpExchange.h"

RelayClient &GlobalStateController::relay()
{
    if (!m_relay) {
        m_relay = new RelayClient(this);
        connect(m_relay, &RelayClient::isLocalSyncConnectedChanged, this, &GlobalStateController::isLocalSyncConnectedChanged);
        connect(m_relay, &RelayClient::observersNotified, this, &GlobalStateController::update);
        // A lost link shows the kiosk's notice again.
        connect(m_relay, &RelayClient::connectionLost, this, [this] { setKioskNoticeDismissed(false); });
    }
    return *m_relay;
}

RelaySocket *GlobalStateController::localSyncSocket() { return relay().localSyncSocket(); }

bool GlobalStateController::isLocalSyncConnected() const { return m_relay && m_relay->isLocalSyncConnected(); }

QCoro::Task<void> GlobalStateController::loacSyncInit() { return relay().loacSyncInit(); }

void GlobalStateController::closeSocket() { relay().closeSocket(); }

QCoro::Task<void> GlobalStateController::tryConnectAgain() { return relay().tryConnectAgain(); }

void GlobalStateController::emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data)
{
    relay().emitSocketDataForSlaves(event, std::move(data));
}

void GlobalStateController::emitCustomerDisplayLocal(nlohmann::ordered_json data) { relay().emitCustomerDisplayLocal(std::move(data)); }

void GlobalStateController::emitOrderStatus(nlohmann::ordered_json data) { relay().emitOrderStatus(std::move(data)); }

void GlobalStateController::upSyncTableMapping() { relay().frames().upSyncTableMapping(); }

QCoro::Task<void> GlobalStateController::saveTableMapping(nlohmann::ordered_json entries)
{
    return relay().frames().saveTableMapping(std::move(entries));
}

QCoro::Task<void> GlobalStateController::emitMyDataFrom(QString since) { return relay().wakeUp().emitMyDataFrom(std::move(since)); }
