#pragma once
// The refund of a paid ticket, whole or for some of its lines: the caller
// works out the lines and the amount; this asks, takes the way the money goes
// back (cash, the card terminal, another payment type), runs the Windcave card
// refund when the terminal is chosen, and only then writes the refund.
//
// An amount must be above 0 and at most what the ticket still holds (in
// cents): anything else is refused before any dialog, and again before money
// moves, so no caller can pay out more than was paid.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "terminals/TicketRefund.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <vector>

class OperationsController : public QObject {
    Q_OBJECT
public:
    using RefundCounts = TicketStore::RefundCounts;
    using OnDone = std::function<QCoro::Task<void>()>;

    using QObject::QObject;

    QCoro::Task<void> refund(TicketsObject ticket, RefundCounts counts, std::vector<OrderModel> lines, QObject *context,
        OnDone onDone, double amount);
    // `tender`: "Cash", "EFTPOS" or a payment type's name.
    QCoro::Task<void> refundConfirmed(TicketsObject ticket, RefundCounts counts, std::vector<OrderModel> lines, QString tender,
        OnDone onDone, double amount);
    // The Windcave card refund: true only for an approved status of its reference.
    QCoro::Task<bool> windcaveRefund(double amount);

private:
    // The amount may be refunded on the ticket as it is stored now.
    QCoro::Task<bool> refundable(const TicketsObject &ticket, double amount);
};

// The paid list's refund, through the registered OperationsController.
class OperationsRefund final : public TicketRefund {
public:
    QCoro::Task<void> refund(TicketsObject ticket, Counts selection, std::vector<OrderModel> lines,
        std::function<QCoro::Task<void>()> onDone, double amount) override;
};
