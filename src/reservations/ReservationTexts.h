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
}  // namespace ReservationTexts
