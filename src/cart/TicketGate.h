#pragma once
// What staff are asked before a ticket write, and how the store's answer is
// shown to them. The store decides and never asks (data/TicketRefusal.h): a
// cashier is asked here for what the cart lacks (a customer, a table, the
// guests) and shown the refusals; an unattended caller (the kiosk, online
// orders) is asked nothing and shows the outcome its own way.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

struct TicketRefusal;

class TicketGate {
public:
    enum class Asking { Cashier, Nobody };

    // A new ticket for the cart: for a cashier the customer form when the order
    // type requires a customer the cart lacks, the zero-value refusal, then the
    // table picker and the guest count for a dine-in ticket without a table
    // (an online order's asks nobody); then the store, whose refusal is shown.
    // The submission is held from the first ask on, so a second tap meanwhile
    // is a double submission, refused silently.
    static QCoro::Task<TicketStore::CreatedTicket> createTicket(DatabaseController &db, NewTicket ticket,
        Asking asking);
    // The refusal's alert, waited for until it is closed.
    static QCoro::Task<void> show(const TicketRefusal &refusal);

    // The store's kitchen-state change; "Ticket not found" when it is not stored.
    static bool changeTicketStatus(DatabaseController &db, const QString &ticketId, const QString &kitchenState);
    // The store's merge and line move; "Something went wrong please try again"
    // when they were refused.
    static QCoro::Task<bool> mergeTickets(DatabaseController &db, QString targetTicketId, QStringList sourceTicketIds);
    static QCoro::Task<bool> moveLinesToTicket(DatabaseController &db, QStringList orderIds, QString sourceTicketId,
        QString targetTicketId);
    // Asks to confirm, then voids every open ticket and says so; true however
    // the confirmation was closed.
    static QCoro::Task<bool> voidAllUnpaidTickets(DatabaseController &db);
};
