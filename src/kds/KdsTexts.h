#pragma once
// The kitchen display's own texts, as the kitchen reads them.
#include <QString>

namespace KdsTexts {
inline const QString title = QStringLiteral("K.D.S");
inline const QString running = QStringLiteral("Running");
inline const QString ready = QStringLiteral("Ready");
inline const QString completed = QStringLiteral("Completed");
inline const QString online = QStringLiteral(" Online");
inline const QString offline = QStringLiteral(" Offline");
inline const QString clearAll = QStringLiteral("Clear All");
inline const QString clearTitle = QStringLiteral("Are you sure");
inline const QString clearQuestion = QStringLiteral("Would you like to clear all ?");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString ok = QStringLiteral("Ok");
inline const QString noData = QStringLiteral("No Data To Show");
inline const QString moveToPending = QStringLiteral("Move To Pending");
inline const QString done = QStringLiteral("Done");
inline const QString markPrepared = QStringLiteral("Mark as Prepared");
inline const QString stampVoid = QStringLiteral("Void");
inline const QString stampRetrieved = QStringLiteral("Retrieved");
inline const QString stampHold = QStringLiteral("HOLD");
inline const QString orderNote = QStringLiteral("Order note:  ");
inline const QString deliveryTime = QStringLiteral("Delivery Time ");
inline const QString scheduled = QStringLiteral(" Scheduled ");
inline const QString scheduledOn = QStringLiteral(" On  ");

// The key list's descriptions.
inline const QString keyBump = QStringLiteral("Move to Running/Completed");
inline const QString keyRight = QStringLiteral("Move Right");
inline const QString keyLeft = QStringLiteral("Move left");
inline const QString keyExpand = QStringLiteral("Expand Order");
inline const QString keyTabs = QStringLiteral("Move to completed and running");
inline const QString keyMinimise = QStringLiteral("Minimise Order");

// The settings page.
inline const QString settingsTitle = QStringLiteral("Settings");
inline const QString alertDuration = QStringLiteral("Alert Duration");
inline const QString alertDurationHint = QStringLiteral("alert duration");
inline const QString orderRelay = QStringLiteral("Order relay");
inline const QString orderHold = QStringLiteral("Order Hold Status");
inline const QString removePending = QStringLiteral("Remove All Pending");
inline const QString removePrepared = QStringLiteral("Remove All Preapred");
inline const QString removeAll = QStringLiteral("Remove All");
inline const QString selectCategory = QStringLiteral("Select category");
inline const QString selectCategories = QStringLiteral("Select Categories");
inline const QString hubButton = QStringLiteral("Settings");
inline const QString failed = QStringLiteral("Something went wrong");
}  // namespace KdsTexts
