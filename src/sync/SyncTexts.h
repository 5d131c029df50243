#pragma once
// The texts of the full sync, its progress dialog, its failure message and
// the wipe confirmation.
#include <QString>

namespace SyncTexts {
inline const QString dialogTitle = QStringLiteral("Sync");
inline const QString loading = QStringLiteral("Loading...");
inline const QString complete = QStringLiteral("Complete..");
inline const QString finished = QStringLiteral("Sync Finished");
// A full sync whose downloads did not all succeed.
inline const QString failedTitle = QStringLiteral("Sync Incomplete");
inline const QString failedMessage = QStringLiteral("These could not be downloaded:");
inline const QString failedNote = QStringLiteral("The terminal works with what it has. Retry now, or Close: it tries again at its next start.");
inline const QString retry = QStringLiteral("Retry");
inline const QString close = QStringLiteral("Close");
inline const QString localSyncTriggered = QStringLiteral("Sync Triggered On Local Sync Enabled Machine");

// Before a wipe: "Not uploaded yet: 2 tickets, 1 payment record." + the consequence.
inline const QString unsentPrefix = QStringLiteral("Not uploaded yet: ");
inline const QString unsentLogout = QStringLiteral(" Log out anyway? These records will be lost.");
inline const QString unsentDrop = QStringLiteral(" Delete the local data anyway? These records will be lost.");
}  // namespace SyncTexts
