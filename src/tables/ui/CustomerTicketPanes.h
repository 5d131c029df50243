#pragma once
// The ticket panes the customer transactions screen shows.
#include "customers/ui/TicketPanes.h"

class CustomerTicketPanes : public TicketPanes {
public:
    QWidget *unpaidPane(const TicketsObject &ticket, Actions actions, bool canPay, QWidget *parent) override;
    QWidget *paidTicketPage(const TicketsObject &ticket) override;
};
