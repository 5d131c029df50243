#pragma once
// How money reaches a customer's tickets on the local account model: one
// payment taken into the account (PayAll) or the customer's credit used up
// ("Settle Tickets"). Pure functions over the tickets as stored, in cents, so
// the payment, each ticket's share and the credit moved add up exactly.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"

#include <vector>

struct TicketsObject;

namespace accountspread {
// subtotal + subtotal x (surcharge + gratuity - discount) / 100 - paid, unrounded.
double amountDue(const TicketsObject &ticket);
qint64 dueCents(const TicketsObject &ticket);

// The payment over the tickets in their order: a ticket whose due the rest
// covers is "PAID" with its due; the first it does not cover stays "LATER"
// with what is left, and the spread stops there (or at once when nothing is
// left). An over-paid ticket (due below zero) is closed first at its total,
// its excess moved into the payment (a step below zero). What the tickets do
// not take is added to the credit: the payment less the total pending.
TicketStore::SettlementPlan spreadPayment(const std::vector<TicketsObject> &tickets, qint64 amountCents);

// The credit over the tickets in status "LATER", "UNPAID" or "HOLD": the same
// rule, but a ticket the rest cannot start on is left and the next tried. It
// uses at most `offeredCents` and at most the stored credit, and lowers the
// stored credit by what it used; nothing at all when either is 0 or below.
TicketStore::SettlementPlan spreadCredit(const std::vector<TicketsObject> &tickets, qint64 offeredCents,
    std::optional<double> storedCredit);
}  // namespace accountspread
