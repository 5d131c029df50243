#pragma once
// Sync announcements and the back office's remote commands: ticket reload,
// forced sync, down-syncs of one kind, the upload announcement, settings
// push, forced refresh / close / logout, update check, permission re-read,
// store upload and the LAN cluster-head announcement.
//
// Every handler takes the event's data as it arrived and checks its type and
// shape first; anything unexpected is logged (never its contents) and ignored.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class RemoteCommands : public QObject {
    Q_OBJECT
public:
    using json = nlohmann::ordered_json;

    // From a remote command to running it, while "Cancel" can stop it.
    static constexpr std::chrono::milliseconds kCommandDelay{3000};
    // The ticket reload request's connect-and-receive limit.
    static constexpr std::chrono::milliseconds kReloadTimeout{20000};

    explicit RemoteCommands(QObject *parent = nullptr);
    ~RemoteCommands() override;

    // Channel A.
    void onAnnouncement(const json &data);
    // The text of an announcement: the first keyword found picks the action.
    QCoro::Task<void> fireSync(QString text);
    // Channel A + t + "TOTAL_REFRESH".
    void onTotalRefresh(const json &data);
    // Channel T + "PREF_REFRESH": a JSON text of one object. Completes when
    // the last key is written.
    QCoro::Task<void> onPreferenceChange(json data);
    // Channels "update_app" and "update_app" + A.
    void onUpdateApp();
    // Channel A + "_PERMISSION_CHANGED".
    void onPermissionChanged();
    // Channel "file_export" + A.
    void onFileExport();
    // Channel A + "CLUSTER_HEAD".
    void onClusterHead(const json &data);

    // Keys a settings push never writes: the login and account keys, the
    // "cache" and "TABLE" families, and the deployment's own hosts and keys.
    static bool isProtectedKey(const QString &key);
    // "ws://<ip>:3456" when `ip` is a literal IPv4 address in a private or
    // link-local range; none otherwise.
    static std::optional<QUrl> relayEndpoint(const json &ip);

    // Remote commands waiting for their delay.
    int pendingCommands() const { return m_pending; }

Q_SIGNALS:
    // A remote command ran (after its delay, not cancelled).
    void commandRun(const QString &command);

private:
    QCoro::Task<void> reloadTicket(QString ticketId);
    QCoro::Task<void> runCommand(QString command, bool prompt);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reload;  // the last ticket reload (its cancel token)
    int m_pending = 0;
};
