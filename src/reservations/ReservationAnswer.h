#pragma once
// Accepting or rejecting one reservation from a screen: the waiting
// indicator, the answer to the cloud (which also sets the stored status,
// whatever the cloud said), and the snack bar when the cloud did not take it.
#include <QCoro/QCoroTask>
#include <QString>

namespace ReservationAnswer {
// True when the cloud took the answer (an answer with a 2xx status).
QCoro::Task<bool> send(QString reservationId, QString status);
}  // namespace ReservationAnswer
