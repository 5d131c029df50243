#pragma once
// The kitchen display's announcer, recording the tickets it was asked to announce.
#include "data/DataSeams.h"

#include <QStringList>

struct CountingAnnouncer : KitchenOrderAnnouncer {
    QStringList announced;
    QCoro::Task<void> emitOrderRelay(TicketsObject ticket) override
    {
        announced.append(ticket.ticketId);
        co_return;
    }
};
