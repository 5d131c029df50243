#pragma once
// The texts of the unsynced-data tools, exactly as staff know them.
#include <QString>

namespace UnSyncTexts {
// The unsynced-data screen.
inline const QString syncInfoTitle = QStringLiteral("Sync Info");
inline const QString exportLabel = QStringLiteral("Export");
inline const QString offlineSync = QStringLiteral("offline Sync");
inline const QString tickets = QStringLiteral("Tickets");
inline const QString orders = QStringLiteral("Orders");
inline const QString paymentRecords = QStringLiteral("PaymentRecords");
inline const QString totalPrefix = QStringLiteral("Total ");
inline const QString unsyncedPrefix = QStringLiteral("Unsynced ");
inline const QString managedSync = QStringLiteral("Managed Sync");

// Managed uploads.
inline const QString upsyncingTicket = QStringLiteral("Upsyncing ticket");
inline const QString upsyncingOrder = QStringLiteral("Upsyncing order");
inline const QString upsyncingPayment = QStringLiteral("Upsyncing payment");
inline const QString upsyncingCompleted = QStringLiteral("Upsyncing Completed");
inline const QString errorForTicket = QStringLiteral("error caused for following ticket");
inline const QString errorForPaymentRecord = QStringLiteral("error caused for following payment record");
inline const QString markTicket = QStringLiteral("Mark ticket as synced and export data");
inline const QString markOrder = QStringLiteral("Mark order as synced and export data");
inline const QString markPayment = QStringLiteral("Mark payment as synced and export data");
inline const QString ignoreAndContinue = QStringLiteral("Ignore and continue , Can create sync issues");

// The re-upload screen.
inline const QString selectDate = QStringLiteral("Select date");
inline const QString customersCard = QStringLiteral("Customers ");
inline const QString ticketsCard = QStringLiteral("Tickets ");
inline const QString paymentRecordCard = QStringLiteral("Payment Record ");
inline const QString orderModifierCard = QStringLiteral("Order Modifier ");
inline const QString orderObjectCard = QStringLiteral("Order Object ");
inline const QString uploadData = QStringLiteral("Upload Data");
inline const QString uploadingCustomers = QStringLiteral("Uploading customers ");
inline const QString uploadingTickets = QStringLiteral("Uploading Tickets ");
inline const QString uploadingPaymentRecords = QStringLiteral("Uploading Payment Records ");
inline const QString uploadingOrderModifiers = QStringLiteral("Uploading Order Modifier Records ");
inline const QString uploadingOrderLines = QStringLiteral("Uploading Order Records ");
inline const QString sliceSeparator = QStringLiteral(" -- ");
}  // namespace UnSyncTexts
