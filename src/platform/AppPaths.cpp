#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString g_override;
QString g_documents;

QString made(const QString &dir)
{
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

namespace AppPaths {
QString appSupportDir()
{
    return made(g_override.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : g_override);
}

void setAppSupportDirForTest(const QString &dir) { g_override = dir; }

QString documentsDir()
{
    return made(g_documents.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : g_documents);
}

void setDocumentsDirForTest(const QString &dir) { g_documents = dir; }
}  // namespace AppPaths
