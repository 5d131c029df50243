#pragma once
// The shell's own texts on screen and the keywords its dialogs answer with,
// exactly as users and callers know them.
#include <QString>

namespace ShellTexts {
// The standard alert dialog.
inline const QString alertTitle = QStringLiteral("Alert");
inline const QString ok = QStringLiteral("Ok");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString validateClickPrefix = QStringLiteral("Are you sure to change ");
inline const QString validateClickSuffix = QStringLiteral(" ?");

// AlertBox.
inline const QString close = QStringLiteral("Close");
inline const QString confirm = QStringLiteral("Confirm");
inline const QString save = QStringLiteral("Save");
inline const QString print = QStringLiteral("Print");
inline const QString loading = QStringLiteral("Loading");
inline const QString answerSave = QStringLiteral("SAVE");
inline const QString answerSaveAndPrint = QStringLiteral("SAVE_AND_PRINT");
inline const QString showAlertRoute = QStringLiteral("AlertBox");

// The back-office page the menus' "office" entries open.
inline const QString webRoute = QStringLiteral("/web");

// Payment alerts.
inline const QString acceptPayment = QStringLiteral("Accept Payment");
inline const QString decline = QStringLiteral("Decline");
inline const QString paymentStatusOk = QStringLiteral("OK");
inline const QString approve = QStringLiteral("approve");  // matched in lower case
inline const QString paymentUpdateTitle = QStringLiteral("Payment Update");
inline const QString paymentUpdateMessage = QStringLiteral("Query Last Incomplete payment status");

// Break dialogs: labels and the keywords they answer with.
inline const QString breakLabel = QStringLiteral("Break");
inline const QString clockOut = QStringLiteral("Clock Out");
inline const QString paidBreak = QStringLiteral("Paid \n Break");
inline const QString unpaidBreak = QStringLiteral("Unpaid \n Break");
inline const QString endBreak = QStringLiteral("End Break");
inline const QString answerBreak = QStringLiteral("break");
inline const QString answerClockout = QStringLiteral("clockout");
inline const QString answerCancel = QStringLiteral("cancel");
inline const QString answerPaid = QStringLiteral("paid");
inline const QString answerUnpaid = QStringLiteral("unpaid");

// Shared controls.
inline const QString unavailable = QStringLiteral("Unavailable");
inline const QString keyDelete = QStringLiteral("<");
inline const QString keyClear = QStringLiteral("Clear");
inline const QString keySave = QStringLiteral("Save");

// The back-end's operator alert.
inline const QString acknowledge = QStringLiteral("Acknowledge");

// The route of the home screen: dialogs directly over it are left open by the shared close helpers.
inline const QString homeRoute = QStringLiteral("/Home");

// Settings read by the helpers.
inline const QString alertOnFastcashKey = QStringLiteral("ALERT_ON_FASTCASH");
inline const QString alertOnSuccessKey = QStringLiteral("AlertOnSuccessfullPayments");

// The ticket pane's table and guest line.
inline const QString noTable = QStringLiteral("No Table");
inline const QString dineIn = QStringLiteral("Dine-In");
inline const QString allocate = QStringLiteral("Allocate");
inline const QString noName = QStringLiteral("--");
inline const QString tablePrefix = QStringLiteral("Table ");
inline const QString tableSeparator = QStringLiteral(" , ");
inline const QString guests = QStringLiteral(" guests");
}  // namespace ShellTexts
