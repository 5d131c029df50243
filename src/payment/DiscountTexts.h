#pragma once
// The texts of the payment screen's discounts, voids, membership and wallet
// points, byte for byte.
#include <QString>

namespace discounttexts {
// The line menu.
inline const QString menuDiscount = QStringLiteral("Discount");
inline const QString menuVoid = QStringLiteral("Void Item");
inline const QString menuChangePrice = QStringLiteral("Change Price");
inline const QString menuUndoVoid = QStringLiteral("Undo Void");  // a voided line of the till
// Permissions of the PIN gate.
inline const QString permissionDiscount = QStringLiteral("Discount");
inline const QString permissionVoid = QStringLiteral("Void Order");
inline const QString permissionChangePrice = QStringLiteral("Change Price");
// Messages.
inline const QString discountTooHigh = QStringLiteral("Discount can't be greater than order value");
inline const QString invalidDiscount = QStringLiteral("Invalid Discount");
inline const QString discountNotStored = QStringLiteral("failed to discount order");
inline const QString paidNoVoid = QStringLiteral("Sorry Paid Orders cant be void");
inline const QString voidFailed = QStringLiteral("failed to void order");
// Membership.
inline const QString membershipApply = QStringLiteral("Apply ");
inline const QString membershipDiscount = QStringLiteral("membership  Discount.");
inline const QString membershipQuestion = QStringLiteral("Would you like to use membership discount?");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString proceed = QStringLiteral("Proceed");
// Wallet points.
inline const QString walletTitle = QStringLiteral("Redeem Wallet Points");
}  // namespace discounttexts
