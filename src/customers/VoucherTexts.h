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
// A claim whose answer was lost and whose voucher could not be looked up.
inline const QString claimUnknown = QStringLiteral(
    "The voucher claim got no answer and the voucher could not be checked.\n"
    "Retry checks it again; OK records no voucher payment.");
inline const QString alert = QStringLiteral("Alert");
inline const QString yes = QStringLiteral("yes");
inline const QString no = QStringLiteral("No");
// The sale, the list page and the search by customer.
inline const QString added = QStringLiteral("Voucher added succesfully");
inline const QString notCreated =
    QStringLiteral("Voucher is not created please contact system administrator with the below code \n ");
inline const QString ok = QStringLiteral("OK");
inline const QString retry = QStringLiteral("Retry");
inline const QString title = QStringLiteral("Vouchers");
inline const QString selectCustomerButton = QStringLiteral("Select Customer");
inline const QString add = QStringLiteral("Add");
inline const QString codeLabel = QStringLiteral("Code ");
inline const QString valueLabel = QStringLiteral("Value ");
inline const QString statusLabel = QStringLiteral("Claim status ");
inline const QString used = QStringLiteral("Used");
inline const QString unused = QStringLiteral("unused");
inline const QString createdLabel = QStringLiteral("Created at ");
inline const QString customerLabel = QStringLiteral("Customer ");
inline const QString searchByCustomer = QStringLiteral("Search by customer");
inline const QString selectTheCustomer = QStringLiteral("Select the customer");
inline const QString close = QStringLiteral("Close");
// The long US-English date and time of a voucher's creation.
inline const QString createdPattern = QStringLiteral("MMMM d, y h:mm:ss a");
// The ticketless payment screen a sale is paid on.
inline const QString paymentFlowRoute = QStringLiteral("/PaymentFlowScreen");
// Codes that terminals propose are this long.
constexpr int codeLength = 11;
}  // namespace vouchertexts
