#pragma once
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <utility>
#include <vector>

// The refund of a ticket (the payment-terminal subsystem's refund dialog),
// found in the locator; without one the pane offers no refund.
class TicketRefund {
public:
    // Per line, the units refunded now; empty: every line in full.
    using Counts = std::vector<std::pair<OrderModel, qint64>>;
    virtual ~TicketRefund() = default;
    // Asks, takes the refund method, stores the refund and runs `onDone`.
    virtual QCoro::Task<void> refund(TicketsObject ticket, Counts selection, std::vector<OrderModel> lines,
        std::function<QCoro::Task<void>()> onDone, double amount) = 0;
};
