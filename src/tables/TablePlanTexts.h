#pragma once
// The table plan's own texts, exactly as staff see them.
#include <QString>

namespace TablePlanTexts {
inline const QString noFloor = QStringLiteral("Please Select TableGroup...");
inline const QString pressAgain = QStringLiteral("Press again to exit the app");
inline const QString firstLogin =
    QStringLiteral("Please Restart the app after first login ") + u'\n' + QStringLiteral(" would you like to terminate and restart app?");
inline const QString mergeQuestion =
    QStringLiteral("There is more than one ticket in same table would you like to merge all these Tickets.");
inline const QString floor = QStringLiteral("floor");
inline const QString delivery = QStringLiteral("Delivery");
inline const QString takeAway = QStringLiteral("Take Away");
inline const QString bar = QStringLiteral("Bar");
inline const QString orders = QStringLiteral("Orders");
inline const QString onlineOrders = QStringLiteral("Online Orders");
inline const QString more = QStringLiteral("More");
inline const QString noShortId = QStringLiteral("--");
inline const QString separator = QStringLiteral(" - ");
inline const QString online = QStringLiteral(" Online");
inline const QString offline = QStringLiteral(" Offline");
inline const QString layoutNone = QStringLiteral("None");
inline const QString layoutAdjust = QStringLiteral("Adjust");
inline const QString layoutMeasure = QStringLiteral("Measure");
// The no-table view's tiles.
inline const QString dineInTile = QStringLiteral("Dine-in");
inline const QString deliveryTile = QStringLiteral("Delivery");
inline const QString barTile = QStringLiteral("Bar");
inline const QString takeawayTile = QStringLiteral("Takeaway");
inline const QString pickupTile = QStringLiteral("Pickup");
inline const QString ordersTile = QStringLiteral("Orders");
inline const QString options = QStringLiteral("Options");
// The side menu.
inline const QString menuShifts = QStringLiteral("Shifts");
inline const QString menuTerminalReport = QStringLiteral("Terminal Report");
inline const QString menuCashOut = QStringLiteral("Cash out");
inline const QString menuSync = QStringLiteral("Sync");
inline const QString menuDrawer = QStringLiteral("Drawer");
inline const QString menuCustomer = QStringLiteral("Manage Customer");
inline const QString menuPayLater = QStringLiteral("Pay Later");
inline const QString menuSettings = QStringLiteral("Settings");
inline const QString menuLogout = QStringLiteral("Logout");
inline const QString menuTableBookings = QStringLiteral("Table Bookings");
inline const QString menuCashInOut = QStringLiteral("Cash-In/Cash-Out");
inline const QString menuOnlineOrder = QStringLiteral("Online Order");
inline const QString menuSupport = QStringLiteral("Support");
inline const QString menuTimeSheet = QStringLiteral("Time Sheet");
inline const QString menuRestartScale = QStringLiteral("Restart Scale");
inline const QString menuOffice = QStringLiteral("office");
// The EFTPOS cash-out's outcomes.
inline const QString alertTitle = QStringLiteral("Alert..");
inline const QString paymentSuccessful = QStringLiteral("Payment Successful");
inline const QString settlementOk = QStringLiteral("Settlement Ok");
inline const QString terminalBusy = QStringLiteral("Terminal Busy");
inline const QString paymentFailed = QStringLiteral("Payment Failed");
inline const QString transactionCanceled = QStringLiteral("Transaction Canceled");
inline const QString transactionDeclined = QStringLiteral("Transaction declined");
inline const QString hostUnavailable = QStringLiteral("Host Unavailable");
inline const QString noResponse = QStringLiteral("Can't get response from Eftpos . Please check the machine");
inline const QString systemError = QStringLiteral("System error");
inline const QString unknownError = QStringLiteral("Unknown Error");
inline const QString eftpos = QStringLiteral("EFTPOS");
// The ticket-completed alert.
inline const QString foodPrepared = QStringLiteral("Food is prepared for Order ");
inline const QString tableLabel = QStringLiteral("Table");
inline const QString orderIdLabel = QStringLiteral("Order Id");
inline const QString typeLabel = QStringLiteral("Type");
inline const QString acknowledge = QStringLiteral("Acknowledge");
// The order-move dialog.
inline const QString moveTitle = QStringLiteral("Would you like to move the following orders to another ticket ?");
inline const QString moveButton = QStringLiteral("Move to selected ticket");
inline const QString orderMoved = QStringLiteral("Order Moved Successfully");
inline const QString success = QStringLiteral("Success");
}  // namespace TablePlanTexts

namespace TablePlanRoutes {
inline const QString orders = QStringLiteral("/unpaid");
inline const QString onlineOrder = QStringLiteral("/OnlineOrder");
// The side menu's "Online Order": the pending online orders.
inline const QString onlineOrderTab = QStringLiteral("/OnlineOrderTab");
inline const QString settings = QStringLiteral("/settings");
inline const QString customer = QStringLiteral("/customer");
inline const QString shifts = QStringLiteral("/Shifts");
inline const QString terminalReport = QStringLiteral("/TerminalReport");
inline const QString payLater = QStringLiteral("/PayLater");
inline const QString paylaterTab = QStringLiteral("/PaylaterTab");
inline const QString tableBookingListing = QStringLiteral("/TableBookingListing");
inline const QString tableBookingMonth = QStringLiteral("/TableBookingMonth");
inline const QString cashListing = QStringLiteral("/GetCashListing");
inline const QString support = QStringLiteral("/CustomerSupport");
inline const QString attendance = QStringLiteral("/AttendanceUI");
inline const QString sendKitchenPrint = QStringLiteral("/SendKitchenPrint");
}  // namespace TablePlanRoutes
