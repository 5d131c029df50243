#pragma once
// What a ticket tile shows and does, without widgets: the order type's name,
// the creation time, and the long-press menu's three actions for the kitchen
// and delivery side. The tile (tables/ui/Selector) shows the menu and the
// time picker and hands the choice here.
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QTime>

namespace TicketTile {
inline const QString ready = QStringLiteral("Ready");
inline const QString completed = QStringLiteral("Completed");
inline const QString updateReadyTime = QStringLiteral("Update Ready Time");
inline const QString alert = QStringLiteral("Alert");
inline const QString timeUpdated = QStringLiteral("Time Update Succesfully");
inline const QString somethingWrong = QStringLiteral("Something went wrong please try again");
inline const QString dateError = QStringLiteral("-date error-");

// "dining" reads "Dine In", "ONLINE_TAKE_AWAY" "Online take away".
QString getName(const QString &ticketType);
// The creation time as "hh:mm" (12-hour, no AM or PM), local time;
// "-date error-" when it is no date.
QString tryParseDate(qint64 createAt);
// Whether the tile names the ticket's table.
bool showsTable(const TicketsObject &ticket);

// "Ready": the kitchen state "ready", the lists told, the back-end told
// (not waited for).
void markReady(const QString &ticketId);
// "Completed": the kitchen state "completed", the lists told.
void markCompleted(const QString &ticketId);
// Today's date at `picked` in local time, as UTC ISO-8601 text.
QString readyTimeText(const QTime &picked);
// "Update Ready Time" with the picked time: sent to the back-end, then the
// snack bar says how it went. True when the back-end answered.
QCoro::Task<bool> updateReadyTimeTo(QString ticketId, QTime picked);
}  // namespace TicketTile
