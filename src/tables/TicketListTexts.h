#pragma once
// The texts of the orders screens, the paid list and their detail panes.
#include <QString>

namespace TicketListTexts {
inline const QString orders = QStringLiteral("Orders");
// Paid list
inline const QString selectDate = QStringLiteral("Please select Date");
inline const QString startAfterEnd = QStringLiteral("start date must be lower than end date");
inline const QString success = QStringLiteral("Success");
inline const QString startHint = QStringLiteral("Start Date");
inline const QString endHint = QStringLiteral("End Date");
inline const QString to = QStringLiteral("To");
inline const QString search = QStringLiteral("Search");
inline const QString customerHint = QStringLiteral("Customer name");
inline const QString invoiceHint = QStringLiteral("Invoice number");
inline const QString voidSwitch = QStringLiteral("Void");
inline const QString refundSwitch = QStringLiteral("Refund");
inline const QString paidSwitch = QStringLiteral("Paid");
inline const QString notFound = QStringLiteral("Ticket not found .. ? ");
inline const QString searchServer = QStringLiteral(" would you like to search for data in server?");
inline const QString download = QStringLiteral("Download from server");
// Paid pane
inline const QString reprintReceipt = QStringLiteral("Reprint Receipt");
inline const QString refundPrefix = QStringLiteral("Refund ");
inline const QString reprintKitchen = QStringLiteral("Reprint Kitchen");
inline const QString undoVoid = QStringLiteral("Undo Void");
inline const QString comboPartly = QStringLiteral("Combo cant be void partially");
inline const QString refundPermission = QStringLiteral("Refund");
inline const QString moveToActive = QStringLiteral("Are you sure you want to move this to active orders ?");
inline const QString hurray = QStringLiteral("Hurray");
inline const QString backNow = QStringLiteral("Order is now back..!");
inline const QString tryAgain = QStringLiteral("Something went wrong please try again");
// Unpaid pane
inline const QString printBill = QStringLiteral("Print bill");
inline const QString open = QStringLiteral("Open");
inline const QString pay = QStringLiteral("Pay");
inline const QString kitchenReprint = QStringLiteral("Kitchen Reprint");
}  // namespace TicketListTexts

// Routes the lists open; screens not built yet stay missing in the navigator.
namespace TicketListRoutes {
inline const QString till = QStringLiteral("/ProductScreen");
inline const QString payment = QStringLiteral("/PaymentScreen");
}  // namespace TicketListRoutes
