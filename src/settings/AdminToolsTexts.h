#pragma once
// The Admin Tools page's and the diagnosis page's own texts, as staff see them.
#include <QString>

namespace AdminToolsTexts {
inline const QString title = QStringLiteral("Admin Tools");
inline const QString scaleWeight = QStringLiteral("Scale weight");
inline const QString exitApp = QStringLiteral("Exit App");
inline const QString alert = QStringLiteral("Alert");
inline const QString restartNeeded = QStringLiteral("You need to restart the app to take the changed effect");
inline const QString close = QStringLiteral("Close");
inline const QString urlNote = QStringLiteral("Turn off and on Local Sync to make the url change reflect");
inline const QString notAUrl = QStringLiteral("Not a Local Sync Url (ws://address:3456)");
inline const QString keySet = QStringLiteral("Key set");
inline const QString dataKeepNote = QStringLiteral("0 means data won't be deleted; other values specify storage duration in days.");
inline const QString wipeQuestion = QStringLiteral("Are you aware of delete risk if yes please type yes");
inline const QString wipeWord = QStringLiteral("yes");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString ok = QStringLiteral("Ok");
inline const QString clearTitle = QStringLiteral("Are you sure");
inline const QString clearQuestion = QStringLiteral("Would you like to clear all ?");
inline const QString noAddress = QStringLiteral("No local network address");
inline const QString exportTitle = QStringLiteral("Export Raw Data");
inline const QString exportChoose = QStringLiteral("Choose the folder for the export");
inline const QString exportFailed = QStringLiteral("The export failed");
inline QString exportedTo(const QString &path) { return QStringLiteral("Exported to %1").arg(path); }
}  // namespace AdminToolsTexts

namespace DiagnosisTexts {
inline const QString title = QStringLiteral("Diagonosis");
inline const QString version = QStringLiteral("Version");
inline const QString socketStatus = QStringLiteral("Socket status");
inline const QString online = QStringLiteral(" Online");
inline const QString offline = QStringLiteral(" Offline");
inline const QString networkStatus = QStringLiteral("Network status");
inline const QString networkIp = QStringLiteral("Network Ip");
inline const QString networkGateway = QStringLiteral("Network Gateway");
inline const QString serverConnectivity = QStringLiteral("Kovra Server connectivity");
inline const QString internetConnectivity = QStringLiteral("Internet connectivity");
inline const QString connected = QStringLiteral("Connected");
inline const QString disconnected = QStringLiteral("Disconnected");
inline const QString syncStatus = QStringLiteral("Sync Status");
inline const QString loading = QStringLiteral("Loading tickets...");
inline const QString error = QStringLiteral("Error: ");
inline const QString paymentTypes = QStringLiteral("Payment Types");
inline const QString type = QStringLiteral("Type : ");
inline const QString status = QStringLiteral("Status : ");
inline const QString working = QStringLiteral("Working");
inline const QString failed = QStringLiteral("Failed");
inline const QString test = QStringLiteral("Test");
inline const QString data = QStringLiteral("data");
inline const QString downloadAnydesk = QStringLiteral("Download Anydesk");
inline const QString openTools = QStringLiteral("Open Kovra Tools");
inline const QString windcaveListing = QStringLiteral("Windcave Listing");
inline const QString noVersion = QStringLiteral("--");
}  // namespace DiagnosisTexts
