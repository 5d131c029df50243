#pragma once
// The update check: asks the update service whether a newer Windows build
// exists, remembers the newest version name seen ("version_info", in a small
// preferences file of its own beside the settings), and clears the folder of
// downloaded update files. It downloads nothing, runs nothing and shows
// nothing. Its host is the deployment setting "HOST_UPDATE".
#include "shell/GlobalStateControllerSeams.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class SettingsFile;

// Three flags the program sets to true, false and true; no step of the check reads them.
struct GlobalConfig {
    std::array<bool, 3> flags{true, false, true};
};

struct NotificationConfig {
    QString icon = QStringLiteral("@drawable/new_logo");
};

struct UpdateCenterConfig {
    GlobalConfig global;
    NotificationConfig notification;
};

// The operating system's notification permission; Linux has none to ask.
class PermissionProvider {
public:
    void requestForNotifications() {}
};

// Local notifications; Linux shows none.
class NotificationProvider {
public:
    void initialize(const QString &icon) { Q_UNUSED(icon) }
};

// "version_info" and the update folder.
class MemoryProvider {
public:
    // Empty: "shared_preferences.json" in the application-support folder, and
    // the Downloads folder + "/Update Center/".
    explicit MemoryProvider(QString preferencesPath = {}, QString updateFolder = {});
    ~MemoryProvider();

    QCoro::Task<void> saveVersionInfoWindows(QString versionName);
    std::optional<QString> getVersionInfoWindows();
    // Created with its parents when missing.
    QString directoryWindows();
    // Deletes the folder's direct files (a link as a link, never followed); sub-folders stay.
    QCoro::Task<void> deleteFileDirectoryWindows();

    static QString defaultUpdateFolder();

private:
    SettingsFile &preferences();
    QString m_preferencesPath;
    QString m_updateFolder;
    std::unique_ptr<SettingsFile> m_preferences;
};

// The comparison of a manifest's "windows" object with this build.
class CheckProvider {
public:
    struct Package {
        QString versionName;
        QString buildNumber;
    };
    explicit CheckProvider(MemoryProvider &memory) : m_memory(memory) {}
    // Throws std::runtime_error for a missing or mistyped field or a build number that is not whole.
    QCoro::Task<bool> checkWindowsUpdate(nlohmann::json windows, Package package);

private:
    MemoryProvider &m_memory;
};

class UpdateCenter : public QObject, public UpdateChecker {
    Q_OBJECT
public:
    inline static const QString hostSetting = QStringLiteral("HOST_UPDATE");
    inline static const QString manifestPath = QStringLiteral("/kovra_server_live/public/api/get_pos_update");
    static constexpr int kTimeoutMs = 15000;

    // This build's version name and build number.
    using PackageSource = std::function<CheckProvider::Package()>;
    // `mounted`: whether the UI context the check was made in still shows.
    UpdateCenter(UpdateCenterConfig config, PackageSource package, std::function<bool()> mounted,
        std::unique_ptr<MemoryProvider> memory = {}, QObject *parent = nullptr);
    ~UpdateCenter() override;

    // True when the manifest names a newer build; every failure gives false and a log line.
    QCoro::Task<bool> check() override;

    MemoryProvider &memory() { return *m_memory; }
    const UpdateCenterConfig &config() const { return m_config; }

private:
    UpdateCenterConfig m_config;
    PackageSource m_package;
    std::function<bool()> m_mounted;
    std::unique_ptr<MemoryProvider> m_memory;
    PermissionProvider m_permission;
    NotificationProvider m_notification;
};

// Registered for the central state: one UpdateCenter, made on the first check.
class UpdateCenterFactory : public UpdateCheckerFactory {
public:
    explicit UpdateCenterFactory(UpdateCenter::PackageSource package) : m_package(std::move(package)) {}
    std::unique_ptr<UpdateChecker> createUpdateCenter(const QString &notificationIcon) override;

private:
    UpdateCenter::PackageSource m_package;
};
