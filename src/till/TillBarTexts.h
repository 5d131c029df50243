#pragma once
// The app bar's, the menus' and the ticket actions' texts, byte for byte,
// their setting keys, the routes they open and the keys of their controls
// (the controls' object names end in them).
#include <QString>

namespace TillBarSettings {
inline const QString barMode = QStringLiteral("bar_mode");
inline const QString scale = QStringLiteral("SCALE");
inline const QString showLogoutButton = QStringLiteral("SHOW_LOGOUT_BUTTON");
inline const QString showPromoCheck = QStringLiteral("SHOW_PROMO_CHECK");
inline const QString comboVisibility = QStringLiteral("COMBO_VISIBILITY");
inline const QString shiftOption = QStringLiteral("SHIFT_OPTION");
inline const QString enableTable = QStringLiteral("ENABLE_TABLE");
inline const QString altTableOption = QStringLiteral("alt_table_option");
inline const QString enableDelivery = QStringLiteral("ENABLE_DELIVERY");
inline const QString enableTakeout = QStringLiteral("ENABLE_TAKEOUT");
inline const QString enableBar = QStringLiteral("ENABLE_BAR");
inline const QString disableTableCover = QStringLiteral("DISABLE_TABLE_COVER");
}  // namespace TillBarSettings

namespace TillRoutes {
inline const QString unpaid = QStringLiteral("/unpaid");
inline const QString settings = QStringLiteral("/settings");
inline const QString customer = QStringLiteral("/customer");
inline const QString customerForm = QStringLiteral("/AddEditCustomer");
inline const QString payLater = QStringLiteral("/PayLater");
inline const QString terminalReport = QStringLiteral("/TerminalReport");
inline const QString shifts = QStringLiteral("/Shifts");
inline const QString labelGroupPrint = QStringLiteral("/LabelGroupPrint");
}  // namespace TillRoutes

// Control keys: "till.bar.<key>", "till.menu.<key>", "till.side.<key>".
namespace TillBarKeys {
inline const QString reorder = QStringLiteral("reorder");
inline const QString moveOrders = QStringLiteral("moveOrders");
inline const QString dateOfBirth = QStringLiteral("dateOfBirth");
inline const QString newOrder = QStringLiteral("newOrder");
inline const QString clearCart = QStringLiteral("clearCart");
inline const QString scale = QStringLiteral("scale");
inline const QString voidTicket = QStringLiteral("void");
inline const QString logOut = QStringLiteral("logOut");
inline const QString note = QStringLiteral("note");
inline const QString promoCheck = QStringLiteral("promoCheck");
inline const QString combo = QStringLiteral("combo");
inline const QString priceTag = QStringLiteral("priceTag");
inline const QString changeTable = QStringLiteral("changeTable");
inline const QString receipt = QStringLiteral("receipt");
inline const QString customer = QStringLiteral("customer");
inline const QString recheckPayment = QStringLiteral("recheckPayment");
inline const QString search = QStringLiteral("search");
inline const QString kitchenReprint = QStringLiteral("kitchenReprint");
// The retail side menu's keys are menuSelect's.
inline const QString shifts = QStringLiteral("Shifts");
inline const QString sync = QStringLiteral("Sync");
inline const QString pendingSale = QStringLiteral("PendingSale");
inline const QString drawer = QStringLiteral("Drawer");
inline const QString manageCustomer = QStringLiteral("Customer");
inline const QString payLater = QStringLiteral("PayLater");
inline const QString terminalReport = QStringLiteral("TerminalReport");
inline const QString settings = QStringLiteral("Settings");
inline const QString logout = QStringLiteral("Logout");
inline const QString restartScale = QStringLiteral("RestartScale");
inline const QString tare = QStringLiteral("Tare");
inline const QString labelGroupPrint = QStringLiteral("LabelGroupPrint");
}  // namespace TillBarKeys

namespace TillBarTexts {
inline const QString reorder = QStringLiteral("Reorder");
inline const QString moveOrders = QStringLiteral("Move Orders");
inline const QString newOrder = QStringLiteral("New Order");
inline const QString clearCart = QStringLiteral("Clear Cart");
inline const QString voidTicket = QStringLiteral("Void");
inline const QString logOut = QStringLiteral("Log Out");
inline const QString orderNote = QStringLiteral("Order Note");
inline const QString kitchenNote = QStringLiteral("Kitchen Note");
inline const QString promoCheck = QStringLiteral("Promo Check");
inline const QString product = QStringLiteral("Product");
inline const QString combo = QStringLiteral("Combo");
inline const QString changeTable = QStringLiteral("Change Table");
inline const QString receipt = QStringLiteral("Receipt");
inline const QString customer = QStringLiteral("Customer");
inline const QString recheckPayment = QStringLiteral("Recheck Payment");
inline const QString search = QStringLiteral("Search");
inline const QString priceTag = QStringLiteral("Price Tag");
inline const QString tables = QStringLiteral("Tables");
inline const QString receipts = QStringLiteral("Receipts");
inline const QString kitchenReprint = QStringLiteral("Kitchen Reprint");
inline const QString clear = QStringLiteral("Clear");
inline const QString shifts = QStringLiteral("Shifts");
inline const QString sync = QStringLiteral("Sync");
inline const QString pendingSale = QStringLiteral("Pending Sale");
inline const QString drawer = QStringLiteral("Drawer");
inline const QString manageCustomer = QStringLiteral("Manage Customer");
inline const QString payLater = QStringLiteral("Pay Later");
inline const QString terminalReport = QStringLiteral("Terminal Report");
inline const QString settings = QStringLiteral("Settings");
inline const QString logout = QStringLiteral("Logout");
inline const QString restartScale = QStringLiteral("Restart Scale");
inline const QString tare = QStringLiteral("Tare");
inline const QString labelGroupPrint = QStringLiteral("Label Group Print");

inline const QString emptyCart = QStringLiteral("Sure you want to empty cart?");
inline const QString alert = QStringLiteral("Alert");
inline const QString scaleTared = QStringLiteral("Scale Tared");
inline const QString kg = QStringLiteral(" Kg");
inline const QString dateOfBirthPattern = QStringLiteral("yyyy-MMM-dd");

inline const QString walletLocked = QStringLiteral("You cannot change customer after applying wallet points");
inline const QString onlineCustomer = QStringLiteral("You cannot change online order customer");
inline const QString removeWallet = QStringLiteral("Are you sure!\nThis will remove the wallet discounts applied.");

inline const QString seatsTooFew = QStringLiteral("Maximum seat count is greater than table seat");
inline const QString movedTitle = QStringLiteral("TICKET Moved");
inline const QString moved = QStringLiteral("Ticket moved successfully");
inline const QString noOrders = QStringLiteral("No Orders found");
inline const QString paidNoMerge = QStringLiteral("This tickets already has Payment received and we can't merge");
inline const QString mergeAll =
    QStringLiteral("There is more than one ticket in same table would you like to merge all these Tickets.");
inline const QString mergedTitle = QStringLiteral("TICKET MERGED");
inline const QString mergedInto = QStringLiteral("Ticket merged into ");
inline const QString successfully = QStringLiteral(" successfully");
inline const QString sorry = QStringLiteral("Sorry");
inline const QString paidNoMove = QStringLiteral("Orders from Paid Tickets Can't be moved");
inline const QString partialMove =
    QStringLiteral("Items of a single entry can't be partially moved please use Split Bill for the feature.");
inline const QString reorderQuestion = QStringLiteral("Would you like to reorder selected items");

inline const QString selectOrderType = QStringLiteral("Select the order type");
inline const QString typeNotSelected = QStringLiteral("Order Type Not Selected");
}  // namespace TillBarTexts
