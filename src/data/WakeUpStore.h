#pragma once
// The gateway's side of the wake-up exchange in bulk: reading what a waking
// terminal missed, and storing a catch-up with one table reload.
#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class DatabaseController;
struct TicketsObject;

namespace WakeUpStore {
// The batch form of updateTicketFromLocalSync: each ticket stored as that
// does, one at a time, and one table reload at the end.
QCoro::Task<void> updateTicketsFromLocalSync(DatabaseController &db, std::vector<TicketsObject> tickets);

// What a wake-up answer or push carries, read in one transaction by a few
// queries over id sets: {"tickets", "order", "payment_records",
// "order_modifiers"} as JSON lists. The payment records that belong to no
// ticket come first; then, ticket by ticket of getTicketsForHim, the ticket,
// its lines, its payments and its lines' modifiers. Training records stay on
// this terminal.
nlohmann::ordered_json collectWakeUpRecords(DatabaseController &db, qint64 since);
}  // namespace WakeUpStore
