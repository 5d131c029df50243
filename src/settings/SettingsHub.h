#pragma once
// The tiles of the settings hub and of the General settings page: which show
// and what each opens. A tile whose page is not on this terminal is left out.
#include "shell/Config.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

struct SettingsTile {
    int number = 0;
    QString title;
    QString image;  // the picture's asset name
    QString route;  // the page it opens
    QJsonObject arguments;
    bool adminCode = false;  // asks the admin code before the page opens
};

namespace SettingsHub {

using Registered = std::function<bool(const QString &route)>;

// Pure: the same flavour and routes give the same tiles.
QList<SettingsTile> tiles(Flavor flavor, const Registered &registered);
QList<SettingsTile> generalTiles(const Registered &registered);

}  // namespace SettingsHub
