#pragma once
// The reservation screens' and slips' own texts.
#include <QString>

namespace ReservationTexts {
inline const QString tableBooking = QStringLiteral("Table Booking");
inline const QString accept = QStringLiteral("Accept");
inline const QString decline = QStringLiteral("Decline");
inline const QString alert = QStringLiteral("Alert!");
inline const QString answerFailed = QStringLiteral("Could not send the answer, please try again");
inline const QString null = QStringLiteral("null");

// Statuses as the cloud and the store spell them.
inline const QString statusPending = QStringLiteral("PENDING");
inline const QString statusAccept = QStringLiteral("ACCEPT");
inline const QString statusReject = QStringLiteral("REJECT");

// The reservation edit dialog, its tile and the day list of stored reservations.
inline const QString editTitle = QStringLiteral("Accept/Reject Reservation");
inline const QString reject = QStringLiteral("Reject");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString allocate = QStringLiteral("Allocate");
inline const QString hurray = QStringLiteral("Hurray");
inline const QString acceptedBooking = QStringLiteral("We have accepted table booking successfully");
inline const QString selectStartingTime = QStringLiteral("Select Starting Time");
inline const QString selectEndingTime = QStringLiteral("Select Ending Time");
inline const QString accepted = QStringLiteral("Accepted");
inline const QString selectDate = QStringLiteral("Select Date");
inline const QString printTodaysBookings = QStringLiteral("Print Todays Bookings");
inline const QString noBookingForDay = QStringLiteral("No Booking Available For This Day");
}  // namespace ReservationTexts
