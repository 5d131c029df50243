#pragma once
// The prints the ticket lists offer for the ticket shown: its bill and
// every kitchen line again. Nothing without a print service.
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>

namespace TicketPrints {
QCoro::Task<void> bill(TicketsObject ticket);
QCoro::Task<void> kitchenAgain(QString ticketId);
}  // namespace TicketPrints
