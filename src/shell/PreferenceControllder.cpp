#include "shell/PreferenceControllder.h"

#include "platform/AppPaths.h"

#include <QDir>

PreferenceControllder::PreferenceControllder(std::unique_ptr<SettingsFile> store) : m_store(std::move(store)) {}

QString PreferenceControllder::defaultPath() { return QDir(AppPaths::appSupportDir()).filePath("settings.json"); }
