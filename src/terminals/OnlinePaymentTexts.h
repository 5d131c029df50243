#pragma once
// What the QR payment and the web checkout show, word for word.
#include <QString>

namespace OnlinePaymentTexts {
inline const QString error = QStringLiteral("Error");
inline const QString addMerchantKey = QStringLiteral("Please Add Pay It Now Merchat Key to Proceed");
inline const QString paymentFailed = QStringLiteral("Payment Failed");
inline const QString paymentSuccessful = QStringLiteral("Payment Succesfull");
inline const QString alert = QStringLiteral("Alert");
inline const QString waiting = QStringLiteral("Waiting");
inline const QString scanWithApp = QStringLiteral("Please Scan With yout Pin App");
inline const QString checkBrowser = QStringLiteral("Check browser for payment completion");
}  // namespace OnlinePaymentTexts
