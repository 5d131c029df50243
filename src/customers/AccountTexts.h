#pragma once
// The texts of the local customer account: the pay-all dialog, the
// transactions screen and the account statement, as staff read them.
#include <QString>

namespace accounttexts {
// The pay-all dialog.
inline const QString totalCredits = QStringLiteral("Total Credits : ");
inline const QString amount = QStringLiteral("Amount");
inline const QString others = QStringLiteral("Others");
inline const QString eftpos = QStringLiteral("EFTPOS");
inline const QString cash = QStringLiteral("Cash");
inline const QString validAmount = QStringLiteral("Enter a valid amount");
inline const QString paymentFailed = QStringLiteral("Payment Failed");
inline const QString addedCredit = QStringLiteral("Successfully added credit");
inline const QString remainingCredits = QStringLiteral("Remaining Credits");
inline const QString zeroEftpos = QStringLiteral("Cant process zero in EFTPOS");
inline const QString errorTitle = QStringLiteral("Error");
inline const QString somethingWrong = QStringLiteral("Something went wrong");

// The transactions screen.
inline const QString transactions = QStringLiteral("Transactions");
inline const QString unsyncedQuestion = QStringLiteral(
    "We have unsynced tickets which may cause issue in payment would you like to get unsynced tickets now?");
inline const QString cooking = QStringLiteral("Please wait we are cooking customer data");
inline const QString tryLater = QStringLiteral("Please try after some time");
inline const QString amountToPay = QStringLiteral("Amount to Pay : ");
inline const QString settleTickets = QStringLiteral("Settle Tickets");
// What "Settle Tickets" did, and why not more.
inline const QString settledPrefix = QStringLiteral("Settled ");
inline const QString settledOn = QStringLiteral(" on ");
inline const QString settledTicket = QStringLiteral(" ticket");
inline const QString settledTickets = QStringLiteral(" tickets");
inline const QString settledNothing = QStringLiteral("Nothing was settled.");
inline const QString settledNoCredit = QStringLiteral("The customer has no credit to use.");
inline const QString settledHeldPrefix = QStringLiteral("This terminal holds ");
inline const QString settledHeldMiddle = QStringLiteral(" of the customer's credit of ");
inline const QString settledHeldEnd = QStringLiteral("; the rest can be used once the customer's record here is up to date.");
inline const QString addCredit = QStringLiteral("Add Credit");
inline const QString paymentRecords = QStringLiteral("Payment Records");
inline const QString paidPrefix = QStringLiteral("Paid ");
inline const QString remainingPrefix = QStringLiteral("Remaining ");
inline const QString rowDate = QStringLiteral("dd MMM yyyy");

// The account statement.
inline const QString statementTitle = QStringLiteral("'s Transactions");
inline const QString consumed = QStringLiteral("Consumed from account credit");
inline const QString fromCredit = QStringLiteral("Payment Received from credit");
inline const QString onAccount = QStringLiteral("Payment Received on Account");
inline const QString paidWith = QStringLiteral("Paid with ");
inline const QString noPrinter = QStringLiteral("No printer available.");
inline const QString alertTitle = QStringLiteral("Alert");
}  // namespace accounttexts

namespace accountroutes {
inline const QString statement = QStringLiteral("/CusTerminal");
inline const QString paymentSettings = QStringLiteral("/PaymentSettingsScreen");
inline const QString till = QStringLiteral("/ProductScreen");
inline const QString payment = QStringLiteral("/PaymentScreen");
}  // namespace accountroutes
