#pragma once
// What the card terminals' exchanges show.
#include <QString>

namespace TerminalTexts {
inline const QString customerFacingWait = QStringLiteral("Please follow the eftpos machine to finish the payment..");
inline const QString staffWait = QStringLiteral("Please wait while we initiate payment transaction");
inline const QString processingPayment = QStringLiteral("Processing payment");

// The refund of a paid ticket.
inline const QString cannotRefund = QStringLiteral("Cannot Refund");
inline const QString confirmRefund = QStringLiteral("Are you sure you want to refund?");
inline const QString refundMethodUnavailable = QStringLiteral("Sorry we cannot process this refund method now");
inline const QString somethingWentWrong = QStringLiteral("Something went wrong");
inline const QString refundWait = QStringLiteral("Please wait while we initiate payment refund");
inline const QString totalRefundAmount = QStringLiteral("Total Refund Amount : ");
inline const QString others = QStringLiteral("Others");
inline const QString eftpos = QStringLiteral("EFTPOS");
inline const QString cash = QStringLiteral("Cash");

// The EFTPOS settings page and the payment terminal page.
inline const QString eftposPageTitle = QStringLiteral("EFTPOS / PAYMENT");
inline const QString terminalPageTitle = QStringLiteral("Payment Terminal");
inline const QString search = QStringLiteral("Search");
inline const QString integrationType = QStringLiteral("EFTPOS Integration Type");
inline const QString integration = QStringLiteral("EFTPOS Integration");
inline const QString machineAddress = QStringLiteral("EFTPOS Machine Ip address");
inline const QString machinePort = QStringLiteral("EFTPOS Machine Port No");
inline const QString logOn = QStringLiteral("Log on");
inline const QString station = QStringLiteral("Station");
inline const QString deviceId = QStringLiteral("DeviceId");
inline const QString key = QStringLiteral("key");
inline const QString user = QStringLiteral("user");
inline const QString settlement = QStringLiteral("Settlement");
inline const QString save = QStringLiteral("Save");
}  // namespace TerminalTexts
