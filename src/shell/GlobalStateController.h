#pragma once
// The process-wide state that many screens share (theme, staff of the last PIN
// unlock, the back-end's permission map). Screens read the properties and
// refresh on their NOTIFY signals.
#include <QCoro/QCoroTask>
#include <QObject>
#include <nlohmann/json.hpp>

class RelayClient;
class RelaySocket;

class GlobalStateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(qint64 staffId READ staffId WRITE setStaffId NOTIFY staffIdChanged)
public:
    // Follows the staff written to the settings from here on.
    GlobalStateController();
    void onInit() {}

    bool isDark() const { return m_isDark; }
    qint64 staffId() const { return m_staffId; }
    void setStaffId(qint64 id);

    // Module switches per account and terminal, and "alert_message", as the back-end sent them.
    const nlohmann::ordered_json &permissionMap() const { return m_permissionMap; }
    void setPermissionMap(nlohmann::ordered_json map);

    // Re-reads "DARK_THEME" (default dark).
    QCoro::Task<void> getTheme();
    // Stores the theme setting and applies it.
    QCoro::Task<void> setTheme(bool dark);

Q_SIGNALS:
    void isDarkChanged(bool dark);
    void staffIdChanged(qint64 staffId);
    void permissionMapChanged();

private:
    void applyDark(bool dark);

    bool m_isDark = false;
    qint64 m_staffId = 0;
    nlohmann::ordered_json m_permissionMap = nlohmann::ordered_json::object();

    // --- LAN relay client: the link to the cluster head (shell/relay/) ------------------------
    Q_PROPERTY(bool isLocalSyncConnected READ isLocalSyncConnected NOTIFY isLocalSyncConnectedChanged)
public:
    // Made at the first use; lives as long as this controller.
    RelayClient &relay();
    RelaySocket *localSyncSocket();
    bool isLocalSyncConnected() const;
    QCoro::Task<void> loacSyncInit();
    void closeSocket();
    QCoro::Task<void> tryConnectAgain();
    // A frame {"event", "data"} through the relay queue.
    void emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data);
    // Written at once, ahead of the queue.
    void emitCustomerDisplayLocal(nlohmann::ordered_json data);
    void emitOrderStatus(nlohmann::ordered_json data);
    void upSyncTableMapping();
    QCoro::Task<void> saveTableMapping(nlohmann::ordered_json entries);
    QCoro::Task<void> emitMyDataFrom(QString since);
Q_SIGNALS:
    void isLocalSyncConnectedChanged(bool connected);

private:
    RelayClient *m_relay = nullptr;
};
