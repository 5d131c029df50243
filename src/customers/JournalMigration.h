#pragma once
// Moving a customer account from the terminal's model (pay-later tickets and
// credit) into the back-end journal. Each journal entry is posted first and
// only an answer with "status" true lets its step go on: then the tickets are
// closed as paid from the account and the credit zeroed through the gateway.
// A refused post leaves everything not yet posted as it was. The migrations
// run on past the page that started them: what was posted is always stored.
#include "customers/PaylaterUserModel.h"
#include "sync/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

struct PaymentRecordObject;

namespace journalmigration {
using Json = nlohmann::ordered_json;

// The back-end created the entry: an object whose "status" is true.
bool entryCreated(const ApiResult<Json> &answer);
// This terminal's id, the epoch milliseconds and a random 0..9998.
QString entryId();
// "The amount to be reflected after migration is -30.00 And customer is in Debit".
QString confirmationText(double net);

// The one net entry of the transactions screen: a credit when not negative.
Json accountEntry(const QString &customerId, double net, const QString &entryId, const QDateTime &now);
// The wizard's debit of one ticket: minus what is still due on it.
Json ticketEntry(const TicketsObject &ticket, const QDateTime &now);
// The wizard's credit entry, posted even for a credit of 0.
Json creditEntry(const QString &customerId, double credit, const QString &entryId, const QDateTime &now);
// "Customer Journal Debit", amount 0, written with each migrated ticket.
PaymentRecordObject markerRecord();

// The screen's migration: the net entry, then the listed open tickets closed
// and the customer's credit zeroed in one transaction, then their upload.
QCoro::Task<bool> migrateAccount(QString customerId, double net, std::vector<TicketsObject> tickets, CustomerObject customer);
// The wizard's: per ticket its debit, then the ticket closed with its marker
// record; the closed tickets uploaded once after the last; then the credit
// entry and the credit zeroed. Stops at the first refused post.
QCoro::Task<bool> migrateCustomer(PaylaterUserModel model);
}  // namespace journalmigration
