#pragma once
// The process-wide state that many screens share (theme, staff of the last PIN
// unlock, the back-end's permission map and its alert, the account's
// configuration and terminals, unprinted kitchen tickets) and the terminal's
// background jobs that are not sync jobs. Screens read the properties and
// refresh on their NOTIFY signals, or on changed() for the state as a whole.
// The old-record purge is the store gateway's (DatabaseController::startHousekeeping).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class QTimer;
class RelayClient;
class RelaySocket;
class TextInputController;
class UpdateChecker;
// Kept out of this header, which most screens include: the records' JSON
// conversions would reach every file that includes it.
struct TerminalObject;
struct TicketsObject;

// Provides the event channels' CentralState through a forwarder
// (GlobalStateController_seams.cpp), so that the seam stays out of this header.
class GlobalStateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(qint64 staffId READ staffId WRITE setStaffId NOTIFY staffIdChanged)
    Q_PROPERTY(int pendingOrderCount READ pendingOrderCount WRITE setPendingOrderCount NOTIFY pendingOrderCountChanged)
public:
    static constexpr std::chrono::milliseconds kPermissionPoll{10'000};
    static constexpr std::chrono::milliseconds kFirstLocalSync{5'000};
    static constexpr std::chrono::milliseconds kKitchenRetry{30'000};
    static constexpr std::chrono::milliseconds kTerminalPing{900'000};
    static constexpr std::chrono::milliseconds kSecondThemeRead{1'000};

    // Follows the staff written to the settings from here on.
    GlobalStateController();
    ~GlobalStateController() override;
    // The locator's start hook: the permission map, the configuration, the
    // cluster head and first LAN connection, the kitchen retry.
    void onInit();

    // The state as a whole changed (changed()).
    void update() { emit changed(); }

    // Registers the central state's seams in the locator; they find this
    // controller at each call, so it may still be unbuilt.
    static void registerSeams();

    // --- theme and staff ---
    bool isDark() const { return m_isDark; }
    qint64 staffId() const { return m_staffId; }
    void setStaffId(qint64 id);
    // Re-reads "DARK_THEME" (default dark) now and once more a second later.
    QCoro::Task<void> getTheme();
    // Stores the theme setting and applies it.
    QCoro::Task<void> setTheme(bool dark);

    // --- simple shared state ---
    int pendingOrderCount() const { return m_pendingOrderCount; }
    void setPendingOrderCount(int count);
    // The field the shared dialog keypad types into: the one a dialog pointed
    // at (never owned here), else an empty one of this controller's.
    TextInputController *activeTextController() const;
    void setActiveTextController(TextInputController *target);
    QString settingsSearchText() const { return m_settingsSearchText; }
    void setSettingsSearchText(const QString &text) { m_settingsSearchText = text; }
    bool kioskNoticeDismissed() const { return m_kioskNoticeDismissed; }
    void setKioskNoticeDismissed(bool dismissed) { m_kioskNoticeDismissed = dismissed; }
    const std::optional<QString> &appVersionInfo() const { return m_appVersionInfo; }

    // --- permissions and configuration ---
    // Module switches per account and terminal, and "alert_message", as the back-end sent them.
    const nlohmann::ordered_json &permissionMap() const { return m_permissionMap; }
    void setPermissionMap(nlohmann::ordered_json map);
    // Fetches the permission map now, or every 10 s until an account is signed in.
    void listienForResponse();
    // Fetches and applies the permission map; a non-empty "alert_message"
    // opens one more alert (not waited for).
    QCoro::Task<void> responsiveListner();
    // The account configuration from the second service; null when it gave none.
    const nlohmann::ordered_json &configurationData() const { return m_configurationData; }
    // Fetches the account configuration when signed in (not waited for).
    void getCongigurationData();

    // --- terminals ---
    const std::vector<TerminalObject> &terminals() const { return m_terminals; }
    // Pings now and every 15 minutes; each call adds one more periodic ping.
    QCoro::Task<void> refreshTerminals();
    // One terminal ping when signed in; its answer is not used.
    QCoro::Task<void> checkStatus();
    // The account's terminals; an answer whose "status" is not true, or any
    // failure, gives an empty list and keeps the last one.
    QCoro::Task<std::vector<TerminalObject>> loadTerminals();
    // The name of that terminal, reloading the list once when it is not known.
    QCoro::Task<QString> loadOpenedTerminal(qint64 terminalId);

    // --- device tools and kitchen ---
    QCoro::Task<void> checkUpdate();
    void initializeUpdateCenter();
    // Tickets with kitchen lines still unprinted (an entry may be none).
    const std::vector<std::optional<TicketsObject>> &unprintedTickets() const { return m_unprintedTickets; }
    QCoro::Task<void> CheckForUnprintedTickets();

Q_SIGNALS:
    void changed();
    void isDarkChanged(bool dark);
    void staffIdChanged(qint64 staffId);
    void permissionMapChanged();
    void pendingOrderCountChanged(int count);
    void unprintedTicketsChanged();

private:
    void applyDark(bool dark);
    QCoro::Task<void> startClusterAndLocalSync();
    void showAlert(const QString &message);
    QTimer *startPeriodic(std::chrono::milliseconds period);

    bool m_isDark = false;
    qint64 m_staffId = 0;
    int m_pendingOrderCount = 0;
    TextInputController *m_ownText = nullptr;
    QPointer<TextInputController> m_activeText;
    QString m_settingsSearchText;
    bool m_kioskNoticeDismissed = false;
    std::optional<QString> m_appVersionInfo;
    nlohmann::ordered_json m_permissionMap = nlohmann::ordered_json::object();
    nlohmann::ordered_json m_configurationData = nlohmann::ordered_json::object();
    std::vector<TerminalObject> m_terminals;
    std::vector<std::optional<TicketsObject>> m_unprintedTickets;
    std::unique_ptr<UpdateChecker> m_updateCenter;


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
