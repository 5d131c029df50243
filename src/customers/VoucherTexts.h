#pragma once
// The texts of the voucher check, claim and dialog, byte for byte.
#include <QString>

namespace vouchertexts {
inline const QString hint = QStringLiteral("Enter voucher code / customer name");
inline const QString use = QStringLiteral("Use");
inline const QString checking = QStringLiteral("Checking voucher..");
inline const QString claiming = QStringLiteral("Claiming voucher");
inline const QString noVoucher = QStringLiteral("No Voucher found");
inline const QString noVoucherEntered = QStringLiteral("No voucher found");
inline const QString claimed = QStringLiteral("Sorry voucher is already claimed");
inline const QString emptyEntry = QStringLiteral("Something went wrong");
inline const QString claimFailed = QStringLiteral("Somthing went wrong");
inline const QString selectCustomer = QStringLiteral("Please select customer to and try again.");
inline const QString voucherClaimed = QStringLiteral("Voucher claimed");
inline const QString alert = QStringLiteral("Alert");
inline const QString yes = QStringLiteral("yes");
inline const QString no = QStringLiteral("No");
// Codes that terminals propose are this long.
constexpr int codeLength = 11;
}  // namespace vouchertexts
