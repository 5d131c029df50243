#pragma once
// What the landing hands the kiosk menu ("/KioskHome") as its route
// arguments, which the menu keeps for the whole order.
#include <QString>

namespace KioskMenuArguments {
inline const QString route = QStringLiteral("/KioskHome");
inline const QString orderType = QStringLiteral("orderType");  // dineIn or takeOut
inline const QString pager = QStringLiteral("pager");          // the number typed; absent when none was asked
inline const QString tableId = QStringLiteral("tableId");      // the table record's id; absent without a table
inline const QString dineIn = QStringLiteral("kiosk_dine_in");
inline const QString takeOut = QStringLiteral("kiosk_takeout");
}  // namespace KioskMenuArguments
