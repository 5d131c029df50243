#pragma once
// A ticket listed by the back-end's account summary, made sure to be stored
// on this terminal before it is opened, paid or settled.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

struct OrderObject;
struct TicketsObject;

namespace ticketavailability {
// True when the ticket is stored here, or was fetched with its lines
// ("ticketsreload") and stored with them in one write. No answer, an answer
// that is not a ticket reload, or a store error: false, and nothing stored.
QCoro::Task<bool> validateTicketAvailability(TicketsObject ticket);
// The ticket's lines from the back-end ("ticketsreload"); none on no answer,
// an answer that is not a ticket reload, a refusal or another ticket's line.
QCoro::Task<std::optional<std::vector<OrderObject>>> fetchLines(QString ticketId);
}  // namespace ticketavailability
