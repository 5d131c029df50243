#pragma once
// The print engine's own texts, byte for byte.
#include <QString>

namespace PrintTexts {
inline const QString printFailed = QStringLiteral("Print Failed");
inline const QString noPrinter = QStringLiteral("No printer available.");
inline const QString tryReprint = QStringLiteral("Try Reprint");
inline const QString viaBackup = QStringLiteral("Print via Backup Printers");
inline const QString backupHeader = QStringLiteral(" copy print as Backup Copy ");
inline const QString close = QStringLiteral("Close");

// Settings keys.
inline const QString printerRelay = QStringLiteral("PRINTER_RELAY");
inline const QString printerRelayIp = QStringLiteral("PRINTER_RELAY_IP");
inline const QString relayToSubPos = QStringLiteral("RELAY_PRINT_TO_SUB_POS");
inline const QString terminalName = QStringLiteral("termoinal_name");
inline const QString drawerViaReceipt = QStringLiteral("CASH_DRAWER_VIA_RECEIPT_PRINTER");
inline const QString drawerType = QStringLiteral("DRAWER_TYPE");
inline const QString drawerUsb = QStringLiteral("DRAWER_USB");
inline const QString iminCash = QStringLiteral("IMIN_CASH");
inline const QString iminCashV2 = QStringLiteral("IMIN_CASH_V2");
inline const QString drawerIp = QStringLiteral("DRAWER_IP");
inline const QString drawerPort = QStringLiteral("DRAWER_PORT");
inline const QString openDrawerOnlyOnFullyPaid = QStringLiteral("OpenDrawerOnlyOnFullyPaid");

inline const QString slave = QStringLiteral("SLAVE");
inline const QString none = QStringLiteral("NONE");
inline const QString viaMainPos = QStringLiteral("PRINT_VIA_MAIN_POS");
inline const QString kitchenPrinter = QStringLiteral("PRINTER_KITCHEN");
inline const QString receiptPrinter = QStringLiteral("PRINTER_RECEIPT");
inline const QString printData = QStringLiteral("PRINT_DATA");
inline const QString defaultDrawerIp = QStringLiteral("192.168.0.30");
inline const QString defaultDrawerPort = QStringLiteral("9100");
}  // namespace PrintTexts
