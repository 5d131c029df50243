#pragma once
// The program's own files (sounds, certificates) by their path under the
// installation, e.g. "assets/audio/notification.mp3". The start-up sets where
// they are found; until then nothing is.
#include <QString>
#include <functional>

namespace Assets {
void setLookup(std::function<QString(const QString &relative)> lookup);
// The file's full path, or "" when it is not there.
QString path(const QString &relative);
// Where a program finds its files: beside itself, one folder up (the build
// folder's bin/), or in the source tree whose assets folder is `sourceAssets`.
QString findInstalled(const QString &relative, const QString &sourceAssets);
}  // namespace Assets
