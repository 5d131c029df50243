#pragma once
// The table plan's own texts, exactly as staff see them.
#include <QString>

namespace TablePlanTexts {
inline const QString noFloor = QStringLiteral("Please Select TableGroup...");
inline const QString pressAgain = QStringLiteral("Press again to exit the app");
inline const QString firstLogin =
    QStringLiteral("Please Restart the app after first login ") + u'\n' + QStringLiteral(" would you like to terminate and restart app?");
inline const QString mergeQuestion =
    QStringLiteral("There is more than one ticket in same table would you like to merge all these Tickets.");
inline const QString floor = QStringLiteral("floor");
inline const QString delivery = QStringLiteral("Delivery");
inline const QString takeAway = QStringLiteral("Take Away");
inline const QString bar = QStringLiteral("Bar");
inline const QString orders = QStringLiteral("Orders");
inline const QString onlineOrders = QStringLiteral("Online Orders");
inline const QString more = QStringLiteral("More");
inline const QString noShortId = QStringLiteral("--");
inline const QString separator = QStringLiteral(" - ");
inline const QString online = QStringLiteral(" Online");
inline const QString offline = QStringLiteral(" Offline");
inline const QString layoutNone = QStringLiteral("None");
inline const QString layoutAdjust = QStringLiteral("Adjust");
inline const QString layoutMeasure = QStringLiteral("Measure");
// The no-table view's tiles.
inline const QString dineInTile = QStringLiteral("Dine-in");
inline const QString deliveryTile = QStringLiteral("Delivery");
inline const QString barTile = QStringLiteral("Bar");
inline const QString takeawayTile = QStringLiteral("Takeaway");
inline const QString pickupTile = QStringLiteral("Pickup");
inline const QString ordersTile = QStringLiteral("Orders");
inline const QString options = QStringLiteral("Options");
}  // namespace TablePlanTexts

namespace TablePlanRoutes {
inline const QString orders = QStringLiteral("/unpaid");
inline const QString onlineOrder = QStringLiteral("/OnlineOrder");
}  // namespace TablePlanRoutes
