#pragma once
// The customer display's own texts, as its customers read them.
#include <QString>

namespace customer_display::Texts {
inline const QString kTitle = QStringLiteral("Customer Display");
inline const QString kCheckout = QStringLiteral("Checkout");
inline const QString kTax = QStringLiteral("Tax");
inline const QString kDiscount = QStringLiteral("Discount");
inline const QString kSubTotal = QStringLiteral("Sub Total");
inline const QString kTotal = QStringLiteral("Total");
inline const QString kFailed = QStringLiteral("Transaction Failed");
inline const QString kSuccessful = QStringLiteral("Transaction Successful");
inline const QString kPaymentFailed = QStringLiteral("Payment failed");
inline const QString kPayWithCrypto = QStringLiteral("Pay with Crypto");
inline const QString kLocalSyncKey = QStringLiteral("Local Sync Key");
inline const QString kTrayTitle = QStringLiteral("system tray");
inline const QString kShow = QStringLiteral("Show");
inline const QString kHide = QStringLiteral("Hide");
inline const QString kExit = QStringLiteral("Exit");
}  // namespace customer_display::Texts
