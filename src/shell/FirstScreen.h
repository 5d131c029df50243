#pragma once
// Which screen a terminal works on once a staff member has unlocked it: the
// first rule that applies, in this order.
#include "shell/Config.h"

#include <QJsonObject>
#include <QString>

struct FirstScreen {
    int row = 0;               // 1..7, the rule that chose it
    QString route;             // the route it opens under
    QJsonObject arguments;     // what the screen is given
    bool listenAgain = false;  // the event-server listener is started again first
};

FirstScreen firstScreen(Flavor flavor, bool isSelfKios);

namespace FirstScreenRoutes {
inline const QString product = QStringLiteral("/ProductScreen");
inline const QString onlineOrder = QStringLiteral("/OnlineOrder");
inline const QString attendance = QStringLiteral("/AttendanceUI");
inline const QString landing = QStringLiteral("/LandingScreen");
inline const QString kds = QStringLiteral("/KdsHomePage");
inline const QString table = QStringLiteral("/table");
}  // namespace FirstScreenRoutes
