#pragma once
// The two reservation printouts: one reservation's slip, in large type, for
// the staff who take it (the cloud's record form or the live event's form),
// and today's reservations as a table. Both go to the receipt printer; no
// caller waits for the paper.
#include "sales/TableBookingObject.h"

#include <QByteArray>
#include <QDate>
#include <functional>
#include <optional>
#include <vector>

namespace ReservationSlip {
// A value of the slip: the cloud key, else the live key; a number as decimal
// text; "null" when both are absent or null.
QString value(const Json &reservation, const char *cloudKey, const char *liveKey);

// The slip's bytes, on 80 mm paper with its own feed and full cut.
QByteArray bookingSlip(const Json &reservation);
// Builds the slip and hands it to the receipt printer; returns at once.
void printToPrinterTableBooking(Json reservation);

// "hh:mm am" with 0 and 12 kept as 00 and 12: 19:05 is "07:05 pm", 00:30 "00:30 am".
QString startText(qint64 epochMs);
// The reservations of `today`, earliest first, with the table names `tableName` gives.
QByteArray todaysList(std::vector<TableBookingObject> bookings, const QDate &today,
    const std::function<QString(std::optional<qint64>)> &tableName);
}  // namespace ReservationSlip
