#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString g_override;
}

namespace AppPaths {
QString appSupportDir()
{
    QString dir = g_override.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : g_override;
    QDir().mkpath(dir);
    return dir;
}

void setAppSupportDirForTest(const QString &dir) { g_override = dir; }
}  // namespace AppPaths
