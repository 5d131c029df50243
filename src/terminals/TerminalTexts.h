#pragma once
// What the card terminals' exchanges show.
#include <QString>

namespace TerminalTexts {
inline const QString customerFacingWait = QStringLiteral("Please follow the eftpos machine to finish the payment..");
inline const QString staffWait = QStringLiteral("Please wait while we initiate payment transaction");
inline const QString processingPayment = QStringLiteral("Processing payment");
}  // namespace TerminalTexts
