#pragma once
// The gateway's side of the wake-up exchange in bulk: reading what a waking
// terminal missed, and storing a catch-up in a few large commits.
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class DatabaseController;

namespace WakeUpStore {
// A received ticket never reopens a ticket paid here.
bool keepsStoredTicket(const TicketsObject &stored, const TicketsObject &received);

// What one catch-up carries, each list as read (rejected records left out).
struct CatchUp {
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    std::vector<PaymentRecordObject> payments;
    std::vector<OrderModifierObject> modifiers;
    // The push applies lines, payments, modifiers; the answer payments,
    // modifiers, lines.
    bool linesBeforePayments = false;
};

// Stores a catch-up as the appliers of single relayed records store each
// one, in list order, with the same audit rows: tickets first, then the
// floor reloaded once, then the other lists and the kitchen display reloaded
// once. A few hundred records share a commit instead of one commit each. A
// record whose write fails stops the rest with its error; the ones before it
// stay stored.
QCoro::Task<void> storeCatchUp(DatabaseController &db, CatchUp records);

// What a wake-up answer or push carries, read in one transaction by a few
// queries over id sets: {"tickets", "order", "payment_records",
// "order_modifiers"} as JSON lists. The payment records that belong to no
// ticket come first; then, ticket by ticket of getTicketsForHim, the ticket,
// its lines, its payments and its lines' modifiers. Training records stay on
// this terminal.
nlohmann::ordered_json collectWakeUpRecords(DatabaseController &db, qint64 since);
}  // namespace WakeUpStore
