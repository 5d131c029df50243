#pragma once
// The ticket panes the customer screens show.
#include "customers/ui/TicketPanes.h"

class CustomerTicketPanes : public TicketPanes {
public:
    QWidget *unpaidPane(const TicketsObject &ticket, Actions actions, bool canPay, QWidget *parent) override;
    QWidget *ticketList(const std::vector<TicketsObject> &tickets, const std::optional<TicketsObject> &selected,
        std::function<void(const TicketsObject &)> onTap, QWidget *parent) override;
    QWidget *paidTicketPage(const TicketsObject &ticket) override;
};
