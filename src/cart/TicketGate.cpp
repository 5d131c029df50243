#include "cart/TicketGate.h"
#include "data/TicketStore.h"

#include "data/DataSeams.h"
#include "data/TicketRefusal.h"
#include "platform/Get.h"
#include "sales/CustomerObject.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"

#include <QPointer>
#include <QtDebug>

namespace {
using Why = TicketStore::TicketCreation;
using Created = TicketStore::CreatedTicket;

const QString dining = QStringLiteral("dining");
const QString retry = QStringLiteral("Something went wrong please try again");

// The refused ticket, shown to the cashier.
QCoro::Task<Created> refuse(Why why)
{
    if (const std::optional<TicketRefusal> refusal = refusalFor(why)) co_await TicketGate::show(*refusal);
    co_return Created{why, std::nullopt};
}

// The customer the order type requires, from the customer form; the ticket
// takes its id. A refusal when none came back or a required field is empty.
QCoro::Task<std::optional<Why>> askCustomer(NewTicket &in)
{
    const QString mandatory = in.orderType + QStringLiteral("_CUSTOMER_INFO_MANDATORY");
    std::optional<CustomerObject> picked;
    if (auto *picker = Get::find<CustomerPicker>())
        picked = co_await picker->pickCustomer(in.orderType);
    else
        qInfo() << "createTicket: no customer picker on this terminal";
    if (!picked || (Pref::getPrefBool(mandatory + QStringLiteral("Name"), false) && picked->name.isEmpty()))
        co_return Why::CustomerMissing;
    // An absent first address line passes; an empty one does not.
    if (Pref::getPrefBool(mandatory + QStringLiteral("Address"), false) && picked->addressLine1 && picked->addressLine1->isEmpty())
        co_return Why::CustomerAddressMissing;
    if (Pref::getPrefBool(mandatory + QStringLiteral("Telephone"), false) && picked->tel.isEmpty())
        co_return Why::CustomerTelephoneMissing;
    in.customerId = picked->customerId;
    co_return std::nullopt;
}

// The table from the picker, and the guest count when covers are asked for
// (1 when the keypad is closed without a number). False when no table came back.
QCoro::Task<bool> askTable(NewTicket &in)
{
    auto *picker = Get::find<TablePicker>();
    if (!picker) qInfo() << "createTicket: no table picker on this terminal";
    std::optional<qint64> picked;
    if (picker) picked = co_await picker->pickTable();
    if (!picked) co_return false;
    in.tableId = picked;
    in.guest = 1;
    if (!Pref::getPrefBool(QStringLiteral("DISABLE_TABLE_COVER"), true)) {
        std::optional<qint64> count;
        if (auto *keypad = Get::find<TablePicker>()) count = co_await keypad->askGuestCount();
        in.guest = count.value_or(1);
    }
    co_return true;
}
}  // namespace

QCoro::Task<Created> TicketGate::createTicket(DatabaseController &store, NewTicket in, Asking asking)
{
    const QPointer<DatabaseController> db(&store);
    const Created gone{Why::DoubleSubmission, std::nullopt};
    std::optional<TicketStore::SubmissionHold> held = db->tickets().takeSubmission(in);
    if (!held) co_return gone;
    // An online order is accepted with nobody at the till to ask: it comes
    // with its customer and price, and the store gives it a table.
    const bool cashier = asking == Asking::Cashier && !isOnlineOrderTicket(in);
    const bool tableless = in.orderType == dining && !in.tableId;

    const QString mandatory = in.orderType + QStringLiteral("_CUSTOMER_INFO_MANDATORY");
    if (cashier && Pref::getPrefBool(mandatory, false) && !in.customerId) {
        const std::optional<Why> refused = co_await askCustomer(in);
        if (!db) co_return gone;
        if (refused) co_return co_await refuse(*refused);
    }
    // Before the table is asked for: a cart refused anyway asks no more.
    if (cashier)
        if (const std::optional<TicketRefusal> zero = zeroValueRefusal(in)) co_return co_await refuse(zero->why);
    if (tableless) {
        utils::closeOpenDialog();
        if (cashier) {
            const bool picked = co_await askTable(in);
            if (!db) co_return gone;
            if (!picked) co_return co_await refuse(Why::NoTable);
        }
    }

    const Created created = co_await db->tickets().createTicket(std::move(in), std::move(*held));
    if (cashier && !created.created()) co_return co_await refuse(created.outcome);
    co_return created;
}

QCoro::Task<void> TicketGate::show(const TicketRefusal &refusal)
{
    if (refusal.title)
        co_await AlertBox::showAlert(DisplayText(refusal.message), DisplayText(*refusal.title));
    else
        co_await utils::alertAlert(refusal.message);
}

bool TicketGate::changeTicketStatus(DatabaseController &db, const QString &ticketId, const QString &kitchenState)
{
    if (db.tickets().changeTicketStatus(ticketId, kitchenState)) return true;
    Toast::show(QStringLiteral("Ticket not found"));
    return false;
}

QCoro::Task<bool> TicketGate::mergeTickets(DatabaseController &db, QString targetTicketId, QStringList sourceTicketIds)
{
    const bool merged = co_await db.tickets().mergeTickets(std::move(targetTicketId), std::move(sourceTicketIds));
    if (!merged) Toast::show(retry);
    co_return merged;
}

QCoro::Task<bool> TicketGate::moveLinesToTicket(DatabaseController &db, QStringList orderIds, QString sourceTicketId,
    QString targetTicketId)
{
    // A move onto the ticket itself is no move: nothing went wrong.
    const bool same = sourceTicketId == targetTicketId;
    const bool moved = co_await db.tickets().moveLinesToTicket(std::move(orderIds), std::move(sourceTicketId),
        std::move(targetTicketId));
    if (!moved && !same) Toast::show(retry);
    co_return moved;
}

QCoro::Task<bool> TicketGate::voidAllUnpaidTickets(DatabaseController &store)
{
    const QPointer<DatabaseController> db(&store);
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(
        nullptr, DisplayText(QStringLiteral("Would you like to confirm void all unapid tickets?")));
    if (answer.value_or(false) && db) {
        co_await db->tickets().confirmVoid();
        if (db) Toast::show(QStringLiteral("All tickets are force void"));
    }
    co_return true;
}
