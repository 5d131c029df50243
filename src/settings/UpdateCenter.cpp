#include "settings/UpdateCenter.h"

#include "events/EventScreens.h"
#include "platform/AppPaths.h"
#include "platform/SettingsFile.h"
#include "platform/Spawn.h"
#include "shell/Config.h"

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>
#include <stdexcept>

namespace {
const QString kVersionInfoKey = QStringLiteral("version_info");

[[noreturn]] void failUpdateCheck(const std::string &why) { throw std::runtime_error(why); }

QString manifestText(const nlohmann::json &windows, const char *key)
{
    if (!windows.contains(key) || !windows[key].is_string()) failUpdateCheck(std::string("\"") + key + "\" is missing or not a text");
    return QString::fromStdString(windows[key].get<std::string>());
}

qint64 manifestInteger(const nlohmann::json &windows, const char *key)
{
    if (!windows.contains(key) || !windows[key].is_number_integer()) failUpdateCheck(std::string("\"") + key + "\" is missing or not a whole number");
    return windows[key].get<qint64>();
}
}  // namespace

MemoryProvider::MemoryProvider(QString preferencesPath, QString updateFolder)
    : m_preferencesPath(std::move(preferencesPath)), m_updateFolder(std::move(updateFolder))
{
    if (m_preferencesPath.isEmpty()) m_preferencesPath = AppPaths::appSupportDir() + QStringLiteral("/shared_preferences.json");
    if (m_updateFolder.isEmpty()) m_updateFolder = defaultUpdateFolder();
}

MemoryProvider::~MemoryProvider() = default;

QString MemoryProvider::defaultUpdateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Update Center/");
}

SettingsFile &MemoryProvider::preferences()
{
    if (!m_preferences) m_preferences = std::make_unique<SettingsFile>(m_preferencesPath);
    return *m_preferences;
}

QCoro::Task<void> MemoryProvider::saveVersionInfoWindows(QString versionName)
{
    co_await preferences().set(kVersionInfoKey, versionName.toStdString());
}

std::optional<QString> MemoryProvider::getVersionInfoWindows()
{
    const SettingsFile::Json *value = preferences().value(kVersionInfoKey);
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

QString MemoryProvider::directoryWindows()
{
    QDir().mkpath(m_updateFolder);
    return m_updateFolder;
}

QCoro::Task<void> MemoryProvider::deleteFileDirectoryWindows()
{
    const QDir folder(directoryWindows());
    if (!folder.exists()) co_return;
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link goes as a link: what it points to, file or folder, is never touched.
        if (!entry.isSymLink() && !entry.isFile()) continue;
        if (QFile::remove(entry.filePath())) qDebug().noquote() << "Deleted file successfully: " + entry.filePath();
        else qWarning().noquote() << "UpdateCenter: could not delete" << entry.filePath();
    }
}

QCoro::Task<bool> CheckProvider::checkWindowsUpdate(nlohmann::json windows, Package package)
{
    if (!windows.is_object()) failUpdateCheck("\"windows\" is missing or not an object");
    const QString versionName = manifestText(windows, "versionName");
    manifestText(windows, "downloadUrl");
    manifestText(windows, "changeLog");
    manifestText(windows, "sourceUrl");
    const qint64 versionCode = manifestInteger(windows, "versionCode");
    manifestInteger(windows, "minSupport");
    bool whole = false;
    const qint64 build = package.buildNumber.toLongLong(&whole);
    if (!whole) failUpdateCheck("the build number " + package.buildNumber.toStdString() + " is not a whole number");

    if (build < versionCode) {
        const std::optional<QString> seen = m_memory.getVersionInfoWindows();
        if (seen && *seen != versionName) spawn(m_memory.deleteFileDirectoryWindows(), QStringLiteral("MemoryProvider.deleteFileDirectoryWindows"));
        co_await m_memory.saveVersionInfoWindows(versionName);
        co_return true;
    }
    spawn(m_memory.deleteFileDirectoryWindows(), QStringLiteral("MemoryProvider.deleteFileDirectoryWindows"));
    co_return false;
}

UpdateCenter::UpdateCenter(UpdateCenterConfig config, PackageSource package, std::function<bool()> mounted,
    std::unique_ptr<MemoryProvider> memory, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_package(std::move(package)), m_mounted(std::move(mounted)),
      m_memory(std::move(memory))
{
    if (!m_memory) m_memory = std::make_unique<MemoryProvider>();
    m_permission.requestForNotifications();
    // Once after the next frame, as well as whatever check the caller runs now.
    QTimer::singleShot(0, this, [this] { spawn(check(), QStringLiteral("UpdateCenter.check")); });
    m_notification.initialize(m_config.notification.icon);
}

UpdateCenter::~UpdateCenter() = default;

QCoro::Task<bool> UpdateCenter::check()
{
    const CheckProvider::Package package = m_package();
    const QString host = Config::hostSetting(hostSetting);
    if (host.isEmpty()) {
        static bool logged = false;
        if (!logged) qInfo("UpdateCenter: HOST_UPDATE is not set; no update check");
        logged = true;
        co_return false;
    }
    QPointer<UpdateCenter> self(this);
    try {
        // A client of its own and no header: the account's token never goes to the update service.
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(host + manifestPath));
        request.setTransferTimeout(kTimeoutMs);
        QNetworkReply *reply = network.get(request);
        co_await reply;
        const QNetworkReply::NetworkError error = reply->error();
        const QString errorText = reply->errorString();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        if (error != QNetworkReply::NoError) failUpdateCheck(errorText.toStdString());
        if (!self) co_return false;
        if (body.isEmpty()) co_return false;
        const nlohmann::json manifest = nlohmann::json::parse(body.constBegin(), body.constEnd());
        if (!manifest.is_object()) failUpdateCheck("the manifest is not an object");
        if (m_mounted && !m_mounted()) co_return false;
        CheckProvider checker(*m_memory);
        nlohmann::json windows = manifest.contains("windows") ? manifest["windows"] : nlohmann::json();
        const bool newer = co_await checker.checkWindowsUpdate(std::move(windows), package);
        co_return newer;
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("Error in UpdateCenter.check: ") + QString::fromUtf8(e.what());
    }
    co_return false;
}

std::unique_ptr<UpdateChecker> UpdateCenterFactory::createUpdateCenter(const QString &notificationIcon)
{
    UpdateCenterConfig config;
    config.notification.icon = notificationIcon;
    return std::make_unique<UpdateCenter>(config, m_package, [] { return EventScreens::current().isMounted(); });
}
