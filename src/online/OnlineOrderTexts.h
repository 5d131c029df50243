#pragma once
// The online orders' own texts, as staff and customers see them.
#include <QString>

namespace OnlineOrderTexts {
inline const QString acceptTime = QStringLiteral("Accept Time");
inline const QString accept = QStringLiteral("Accept");
inline const QString minutes = QStringLiteral("minutes");
inline const int acceptPresets[] = {15, 20, 30, 40};  // shown as "<n> minutes"

inline const QString rejectReason = QStringLiteral("Reject Reason");
inline const QString reject = QStringLiteral("Reject");
inline const QString rejectPresets[] = {
    QStringLiteral("you are outside our delivery area"),
    QStringLiteral("we ran out of the respective food item you have ordered"),
    QStringLiteral("we had other operational issues"),
    QStringLiteral("We are over flooded with orders"),
};

// The new-order pop-up.
inline const QString tableSideHeading = QStringLiteral("You have a new Table Side order");
inline const QString prebookingHeading = QStringLiteral("You have a new prebooking");
inline const QString newHeading = QStringLiteral("You have a new %1 order");
inline const QString tableside = QStringLiteral("Tableside");
inline const QString uber = QStringLiteral("Uber");
inline const QString online = QStringLiteral("Online");
inline const QString from = QStringLiteral("From");
inline const QString tableSideCustomer = QStringLiteral("TableSide");
inline const QString deliveryType = QStringLiteral("Delivery Type");
inline const QString totalPrice = QStringLiteral("Total Price");
inline const QString totalItems = QStringLiteral("Total Items");
inline const QString deliveryAt = QStringLiteral("Delivery @ ");
inline const QString takeoutAt = QStringLiteral("Takeout @ ");
inline const QString prebookingAt = QStringLiteral("Prebooking @ ");
inline const QString onlineOrder = QStringLiteral("Online Order");
inline const QString viewOrder = QStringLiteral("View Order");

// The pending-order reminder.
inline const QString reminderTitle = QStringLiteral("You have pending online orders .. ");
inline const QString reminderCount = QStringLiteral("You have %1 Orders");
inline const QString viewPending = QStringLiteral("View Pending Orders");
inline const QString onlineOrderRoute = QStringLiteral("/OnlineOrder");
inline const QString reminderRoute = QStringLiteral("/OnlineOrderReminder");

// The selected-order pane.
inline const QString invoiceNumber = QStringLiteral("Invoice Number");
inline const QString table = QStringLiteral("Table ");
inline const QString paymentStatus = QStringLiteral("Payment Status");
inline const QString ticketType = QStringLiteral("Ticket Type");
inline const QString scheduleType = QStringLiteral("Schedule Type");
inline const QString deliveryTime = QStringLiteral("Delivery Time");
inline const QString total = QStringLiteral("Total");
inline const QString notes = QStringLiteral("Notes");
inline const QString reprintKitchen = QStringLiteral("REPRINT KITCHEN");
inline const QString pay = QStringLiteral("PAY");
inline const QString markReady = QStringLiteral("Mark as Ready");
inline const QString markCompleted = QStringLiteral("Mark as completed");
inline const QString acceptRejected = QStringLiteral("Would You Like To Accept Rejected Order");

// The order grid.
inline const QString noOrders = QStringLiteral("You have no %1 order");
inline const QString tablsideCustomer = QStringLiteral("Tablside");
inline const QString invalidTime = QStringLiteral("Invalid Time");
inline const QString tableSideAt = QStringLiteral("Table Side @");
inline const QString deliveryTypeAt = QStringLiteral("Delivery @");
inline const QString takeoutTypeAt = QStringLiteral("Takeout @");

// The online settings as staff change them.
inline const QString errorTitle = QStringLiteral("Error");
inline const QString tryLater = QStringLiteral("Please try again later");
// An acceptance that could not work out the ready time: the order stays pending.
inline const QString notAcceptedNoSettings =
    QStringLiteral("The online ordering settings could not be read: the order was not accepted and is still pending. Please try again later");
inline const QString optionsTitle = QStringLiteral("Online Order Options");
inline const QString settingsTitle = QStringLiteral("Online Order Settings");
inline const QString tabRoute = QStringLiteral("/OnlineOrderTab");
inline const QString optionsRoute = QStringLiteral("/OnlineOrderOptions");
inline const QString settingsRoute = QStringLiteral("/OnlineOrderSettings");
inline const QString processingRoute = QStringLiteral("/OnlineOrderInProcessingListing");
inline const QString labelPrintRoute = QStringLiteral("/LabelPrintScreen");
inline const QString processingTitle = QStringLiteral("Processing Orders");
inline const QString forcepush = QStringLiteral("Forcepush");
inline const QString recheckPayment = QStringLiteral("Recheck Payment");
inline const QString linkGenerationConfirm = QStringLiteral("Enable Online Order Add Onn");
}  // namespace OnlineOrderTexts
