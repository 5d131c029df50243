#pragma once
// The texts of the cash-up slip, the cash-up history and preview, and the
// cash in and out screen, as staff see them (misspellings included).
#include <QString>

namespace CashUpTexts {
// Slip.
inline const QString terminalName = QStringLiteral("Terminal Name");
inline const QString cash = QStringLiteral("CASH");
inline const QString totalFloatCash = QStringLiteral("Total Float Cash");
inline const QString startTime = QStringLiteral("Start Time");
inline const QString endTime = QStringLiteral("End Time");
inline const QString totalTickets = QStringLiteral("Total Tickets");
inline const QString netTickets = QStringLiteral("Net Tickets");
inline const QString totalRefund = QStringLiteral("Total Refund");
inline const QString countedSum = QStringLiteral("Counted Sum");
inline const QString floatLabel = QStringLiteral("Float");
inline const QString actualSum = QStringLiteral("Actual Sum");
inline const QString expectedCash = QStringLiteral("Expected Cash");
inline const QString cashVariance = QStringLiteral("Cash Variance");
inline const QString varianceReason = QStringLiteral("Variance Reason");
inline const QString otherPaymentTypes = QStringLiteral("Other Payment Types");
inline const QString type = QStringLiteral("Type");
inline const QString actual = QStringLiteral("Actual");
inline const QString entered = QStringLiteral("Entered");
inline const QString diffrence = QStringLiteral("Diffrence");
inline const QString timesPattern = QStringLiteral("dd-MM-yyyy hh:mm EE");

// History.
inline const QString terminalNameHead = QStringLiteral("Terminal Name");
inline const QString staffName = QStringLiteral("Staff Name");
inline const QString dateAndTime = QStringLiteral("Date & Time");
inline const QString print = QStringLiteral("Print");
inline const QString view = QStringLiteral("View");
inline const QString historyDatePattern = QStringLiteral("dd-MMM-yy , hh:mm:aa");
inline const QString startShift = QStringLiteral("Start Shift");
inline const QString endShift = QStringLiteral("End Shift");

// Preview.
inline const QString date = QStringLiteral("Date");
inline const QString denomination = QStringLiteral("Denomination");
inline const QString count = QStringLiteral("Count");
inline const QString value = QStringLiteral("Value");
inline const QString totalCash = QStringLiteral("Total Cash");
inline const QString actualCash = QStringLiteral("Actual Cash");
inline const QString floatMoney = QStringLiteral("Float Money");
inline const QString varianceCash = QStringLiteral("Variance Cash");
inline const QString cashIn = QStringLiteral("Cash In");
inline const QString cashOut = QStringLiteral("Cash Out");
inline const QString otherPayments = QStringLiteral("Other Payments");
inline const QString paymentType = QStringLiteral("Payment Type");
inline const QString enterted = QStringLiteral("Enterted");
inline const QString difference = QStringLiteral("Difference");

// "Get Cash".
inline const QString getCash = QStringLiteral("Get Cash");
inline const QString openDrawer = QStringLiteral("Open Drawer");
inline const QString recordId = QStringLiteral("Record ID");
inline const QString dateTime = QStringLiteral("Date and Time");
inline const QString amount = QStringLiteral("Amount");
inline const QString reason = QStringLiteral("Reason");
inline const QString cashInType = QStringLiteral("Cash In");
inline const QString cashOutType = QStringLiteral("Cash Out ");  // the trailing blank is the screen's own
inline const QString cashOutButton = QStringLiteral("Cash Out");
inline const QString cashInButton = QStringLiteral("Cash IN");
inline const QString boundPattern = QStringLiteral("dd-MMM-yyyy hh:mm aa");
inline const QString rowDatePattern = QStringLiteral("hh:mm aa dd-MM-yyyy");
inline const QString cashAdded = QStringLiteral("Cash Added");
inline const QString cashWithdrawn = QStringLiteral("Cash withdrawn");
inline const QString notStored = QStringLiteral("The cash record could not be saved. Nothing was recorded; please try again.");
inline const QString enterValue = QStringLiteral("Enter a value");
inline const QString enterValidValue = QStringLiteral("Enter a valid value");
inline const QString openDrawerPermission = QStringLiteral("Open Drawer");
// Float count and cash-up screens.
inline const QString alert = QStringLiteral("Alert");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString confirm = QStringLiteral("Confirm");
inline const QString ok = QStringLiteral("Ok");
inline const QString enterTheReason = QStringLiteral("Enter the Reason");
inline const QString enterVarianceReason = QStringLiteral("Please enter variance reason to continue..");
inline const QString cashUpDone = QStringLiteral("Cash up done successfully");
inline const QString alreadyCashedUp = QStringLiteral("Already cash up is done and it cant be edited");
inline const QString saveFloat = QStringLiteral("Would you like to save float");
inline const QString skipping = QStringLiteral("Please Wait Skipping This Terminal");
inline const QString denominationFor = QStringLiteral("Cash Denomination for ");
inline const QString manualFloat = QStringLiteral("Manual  Float");
inline const QString skipToNext = QStringLiteral("Skip To Next Terminal");
inline const QString totalCountedCash = QStringLiteral("Total Counted Cash: ");
inline const QString actualCashColon = QStringLiteral("Actual Cash: ");
inline const QString varianceColon = QStringLiteral("Variance : ");
inline const QString nowEnterFor = QStringLiteral("Now Enter the cash denominations for ");
inline const QString retry = QStringLiteral("Retry");
inline const QString close = QStringLiteral("Close");
inline const QString noTerminals = QStringLiteral("The terminal list could not be loaded.");
inline const QString uploadFailed = QStringLiteral("The cash-up could not be sent. Nothing was saved; please press Save again.");
inline const QString reportFailed = QStringLiteral("The shift's figures could not be read. Nothing was sent.");
}  // namespace CashUpTexts
