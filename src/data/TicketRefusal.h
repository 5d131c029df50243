#pragma once
// The rules createTicket refuses a cart by without asking anyone, so that a
// caller taking money first (the kiosk) can ask before the payment.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"

#include <QString>
#include <optional>

struct TicketRefusal {
    TicketStore::TicketCreation why;
    QString message;
    QString title;
};
// Zero values (unless the order came in online or they are allowed).
std::optional<TicketRefusal> zeroValueRefusal(const NewTicket &ticket);
// A customer the order type requires but the cart lacks, or zero values.
std::optional<TicketRefusal> ticketRefusal(const NewTicket &ticket);
