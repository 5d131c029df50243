#include "customer_display/DisplaySettings.h"

#include "platform/AppPaths.h"
#include "platform/Get.h"
#include "platform/SettingsFile.h"
#include "platform/Spawn.h"

#include <QDir>

namespace customer_display {

DisplaySettings::DisplaySettings(const QString &path)
    : m_file(std::make_unique<SettingsFile>(path.isEmpty() ? defaultPath() : path))
{
}

DisplaySettings::~DisplaySettings() = default;

QString DisplaySettings::defaultPath() { return QDir(AppPaths::appSupportDir()).filePath(QStringLiteral("cus_dis.json")); }

DisplaySettings &DisplaySettings::current() { return *Get::find<DisplaySettings>(); }

QString DisplaySettings::text(const char *key) const
{
    const SettingsFile::Json *value = m_file->value(QLatin1String(key));
    if (!value || !value->is_string()) return {};
    return QString::fromStdString(value->get<std::string>());
}

void DisplaySettings::setText(const char *key, const QString &value)
{
    spawn(m_file->set(QLatin1String(key), value.toStdString()), QStringLiteral("customer display settings"));
}

void DisplaySettings::flushNow() { m_file->flushNow(); }

}  // namespace customer_display
