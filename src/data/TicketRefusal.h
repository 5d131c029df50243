#pragma once
// The rules the store refuses a new ticket by, and the texts a refusal is
// shown with. The store decides without asking anyone; whoever asked for the
// ticket shows the refusal (the cashier's side: cart/TicketGate), and a
// caller taking money first (the kiosk) checks them before the payment.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"
#include "platform/Money.h"

#include <QString>
#include <optional>

struct TicketRefusal {
    TicketStore::TicketCreation why;
    QString message;
    std::optional<QString> title;  // none: the plain alert
};

// The text a refusal is shown with; none for a ticket created and for a
// double submission, which is refused silently.
std::optional<TicketRefusal> refusalFor(TicketStore::TicketCreation why);

// CAN_PROCESS_ZERO_ORDER (on unless switched off).
bool zeroValuesAllowed();
// The one zero-value rule of the till and the store: unless zero values are
// allowed, a cart whose total is 0, or one of whose lines has a unit price of
// 0, is refused.
template <class Lines, class UnitPrice>
std::optional<TicketRefusal> zeroValueRefusal(double total, const Lines &lines, UnitPrice unitPrice)
{
    if (zeroValuesAllowed()) return std::nullopt;
    if (Money::isZero(total)) return refusalFor(TicketStore::TicketCreation::ZeroValueOrder);
    for (const auto &line : lines)
        if (Money::isZero(unitPrice(line))) return refusalFor(TicketStore::TicketCreation::ZeroValueItem);
    return std::nullopt;
}

// An accepted online order's ticket (its id carries the "OOT" mark).
bool isOnlineOrderTicket(const NewTicket &ticket);
// Zero values of a new ticket, unless the order came in online.
std::optional<TicketRefusal> zeroValueRefusal(const NewTicket &ticket);
// A customer the order type requires but the cart lacks, or zero values.
std::optional<TicketRefusal> ticketRefusal(const NewTicket &ticket);
