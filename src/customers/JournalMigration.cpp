#include "customers/JournalMigration.h"

#include "customers/AccountSpread.h"
#include "customers/CustomerTabsController.h"
#include "customers/MigrationTexts.h"
#include "data/DatabaseController.h"
#include "data/NewPaymentRecord.h"
#include "data/JournalMove.h"
#include "platform/Clock.h"
#include "platform/Decimals.h"
#include "platform/Get.h"
#include "sales/PaymentRecordObject.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QDebug>
#include <QPointer>

namespace mt = migrationtexts;

double PaylaterUserModel::laterValue() const
{
    double sum = 0;
    for (const TicketsObject &t : tickets) sum += accountspread::amountDue(t);
    return sum;
}

namespace journalmigration {
namespace {
std::string utf8(const QString &s) { return s.toStdString(); }

std::string meta(const QString &pretty)
{
    Json object = Json::object();
    object["pretty_data"] = utf8(pretty);
    return object.dump();
}

std::string utc(const QDateTime &now) { return utf8(CustomerTabsController::utcText(now)); }

QDateTime now() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()); }

// Posts one entry and tells whether the back-end took it.
QCoro::Task<bool> post(Json entry)
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return false;
    const ApiResult<Json> answer = co_await sync->customers().addCreditToCustomer(std::move(entry));
    if (!answer.ok()) qWarning().noquote() << "journal migration: the entry was not posted:" << answer.error().message;
    co_return entryCreated(answer);
}
}  // namespace

bool entryCreated(const ApiResult<Json> &answer)
{
    if (!answer.ok()) return false;
    const Json &reply = answer.value();
    if (!reply.is_object()) return false;
    const auto status = reply.find("status");
    return status != reply.end() && status->is_boolean() && status->get<bool>();
}

QString entryId() { return PaymentRecordObject::makeRecordId(utils::getCurrentTerminal()); }

QString confirmationText(double net)
{
    return mt::confirmLead + utils::fixed2(net) + mt::confirmMiddle + (net >= 0 ? mt::credit : mt::debit);
}

Json accountEntry(const QString &customerId, double net, const QString &entryId, const QDateTime &when)
{
    const bool credit = net >= 0;
    Json entry = Json::object();
    entry["customer_id"] = utf8(customerId);
    entry["amount"] = net;
    entry["trans_type"] = credit ? "credit" : "debit";
    entry["date"] = utc(when);
    entry["payment_type"] = utf8(mt::paymentType);
    entry["ticket_id"] = credit ? Json(nullptr) : Json(utf8(entryId));
    entry["payment_record_id"] = credit ? Json(utf8(entryId)) : Json(nullptr);
    entry["meta_data"] = meta(mt::accountPretty);
    return entry;
}

Json ticketEntry(const TicketsObject &ticket, const QDateTime &when)
{
    Json entry = Json::object();
    entry["customer_id"] = utf8(ticket.customerId.value_or(QString()));
    // What was paid already is not owed; 0 - due keeps a zero due from being -0.
    entry["amount"] = 0.0 - accountspread::amountDue(ticket);
    entry["trans_type"] = "debit";
    entry["date"] = utc(when);
    entry["ticket_id"] = utf8(ticket.ticketId);
    entry["meta_data"] = meta(mt::ticketPretty);
    return entry;
}

Json creditEntry(const QString &customerId, double credit, const QString &entryId, const QDateTime &when)
{
    Json entry = Json::object();
    entry["customer_id"] = utf8(customerId);
    entry["amount"] = credit;
    entry["trans_type"] = "credit";
    entry["date"] = utc(when);
    entry["payment_type"] = utf8(mt::paymentType);
    entry["payment_record_id"] = utf8(entryId);
    entry["meta_data"] = meta(mt::accountPretty);
    return entry;
}

PaymentRecordObject markerRecord()
{
    return buildPaymentRecord({.name = mt::markerName,
        .amount = 0,
        .terminalId = utils::getCurrentTerminal(),
        .userId = Pref::getPrefInt(QStringLiteral("USER_ID"), 1),
        .credit = 1});
}

QCoro::Task<bool> migrateAccount(QString customerId, double net, std::vector<TicketsObject> tickets, CustomerObject customer)
{
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db || !Get::find<SyncController>()) co_return false;
    const QString id = entryId();
    std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog(DisplayText(mt::migratingJournal));
    const bool posted = co_await post(accountEntry(customerId, net, id, now()));
    waiting->close();
    if (!posted || !db) co_return false;

    waiting = utils::showLoadingDialog(DisplayText(mt::migratingTickets));
    JournalMove move;
    for (TicketsObject &t : tickets)
        if (t.ticketStatus == u"LATER" || t.ticketStatus == u"UNPAID" || t.ticketStatus == u"HOLD") move.tickets.push_back(std::move(t));
    move.zeroCredit = std::move(customer);
    const JournalMoveResult written = co_await db->tickets().storeJournalMove(std::move(move));
    if (!written.stored) {
        waiting->close();
        qCritical().noquote() << "journal migration: entry" << id << "was posted but the account was not closed here";
        co_return false;
    }
    auto *sync = Get::find<SyncController>();
    if (sync && !written.closed.empty()) co_await sync->upSyncs().ticketUpSync(written.closed);
    sync = Get::find<SyncController>();
    if (sync && written.customer) {
        std::vector<CustomerObject> customers{*written.customer};
        co_await sync->upSyncs().customerUpSync(std::move(customers));
    }
    waiting->close();
    co_return true;
}

QCoro::Task<bool> migrateCustomer(PaylaterUserModel model)
{
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db || !Get::find<SyncController>()) co_return false;
    std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog(DisplayText(mt::migratingTickets));
    std::vector<TicketsObject> closed;
    bool whole = true;
    for (const TicketsObject &ticket : model.tickets) {
        // Paid here meanwhile (the list came from the back-end): its debit
        // would charge the customer's journal for a ticket already settled.
        const std::optional<TicketsObject> here = co_await db->tickets().getTicketById(ticket.ticketId);
        if (!db) {
            whole = false;
            break;
        }
        if (here && here->ticketStatus != u"LATER" && here->ticketStatus != u"UNPAID" && here->ticketStatus != u"HOLD") {
            qInfo().noquote() << "journal migration: ticket" << ticket.ticketId << "is closed here already; no debit is posted for it";
            continue;
        }
        const bool posted = co_await post(ticketEntry(ticket, now()));
        if (!posted || !db) {
            whole = false;
            break;
        }
        JournalMove move;
        move.tickets = {ticket};
        move.markers = {markerRecord()};
        const JournalMoveResult written = co_await db->tickets().storeJournalMove(std::move(move));
        if (!written.stored) {
            qCritical().noquote() << "journal migration: the debit of ticket" << ticket.ticketId << "was posted but the ticket was not closed here";
            whole = false;
            break;
        }
        closed.insert(closed.end(), written.closed.begin(), written.closed.end());
        if (auto *sync = Get::find<SyncController>()) co_await sync->upSyncs().paymentRecordUpSync(written.markers);
    }
    // The customer's tickets once, after the last (or the last that went).
    auto *sync = Get::find<SyncController>();
    if (sync && !closed.empty()) co_await sync->upSyncs().ticketUpSync(std::move(closed));
    waiting->close();
    if (!whole || !db) co_return false;

    waiting = utils::showLoadingDialog(DisplayText(mt::migratingJournal));
    const QString id = entryId();
    const bool posted = co_await post(creditEntry(model.customer.customerId, model.credit, id, now()));
    if (!posted || !db) {
        waiting->close();
        co_return false;
    }
    JournalMove zero;
    zero.zeroCredit = model.customer;
    const JournalMoveResult written = co_await db->tickets().storeJournalMove(std::move(zero));
    if (!written.stored) qCritical().noquote() << "journal migration: credit entry" << id << "was posted but the credit was not zeroed here";
    sync = Get::find<SyncController>();
    if (sync && written.customer) {
        std::vector<CustomerObject> customers{*written.customer};
        co_await sync->upSyncs().customerUpSync(std::move(customers));
    }
    waiting->close();
    co_return written.stored;
}
}  // namespace journalmigration
