#include "platform/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
std::function<QString(const QString &)> &lookup()
{
    static std::function<QString(const QString &)> current;
    return current;
}
}  // namespace

void Assets::setLookup(std::function<QString(const QString &)> find) { lookup() = std::move(find); }

QString Assets::path(const QString &relative) { return lookup() ? lookup()(relative) : QString(); }

QString Assets::findInstalled(const QString &relative, const QString &sourceAssets)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &root : {appDir, appDir + "/..", sourceAssets + "/.."}) {
        const QString candidate = QDir(root).filePath(relative);
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
    }
    return {};
}
