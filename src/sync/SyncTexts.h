#pragma once
// The texts of the full sync, its progress dialog and the wipe confirmation.
#include <QString>

namespace SyncTexts {
inline const QString dialogTitle = QStringLiteral("Sync");
inline const QString loading = QStringLiteral("Loading...");
inline const QString complete = QStringLiteral("Complete..");
inline const QString finished = QStringLiteral("Sync Finished");
inline const QString localSyncTriggered = QStringLiteral("Sync Triggered On Local Sync Enabled Machine");

// Before a wipe: "Not uploaded yet: 2 tickets, 1 payment record." + the consequence.
inline const QString unsentPrefix = QStringLiteral("Not uploaded yet: ");
inline const QString unsentLogout = QStringLiteral(" Log out anyway? These records will be lost.");
inline const QString unsentDrop = QStringLiteral(" Delete the local data anyway? These records will be lost.");
}  // namespace SyncTexts
