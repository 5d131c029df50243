#pragma once
// The ticket panes of the ticket lists (tables/ui), as the customer
// transactions screen shows them: the tables register them at start-up
// (tables/ui/CustomerTicketPanes) and the screen finds them in the locator.
#include <QWidget>
#include <functional>

struct TicketsObject;

class TicketPanes {
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> pay;
        std::function<void()> printBill;
    };
    virtual ~TicketPanes() = default;
    // The open-ticket pane without its kitchen reprint; "Pay" only when `canPay`.
    virtual QWidget *unpaidPane(const TicketsObject &ticket, Actions actions, bool canPay, QWidget *parent) = 0;
    // A page over the paid-ticket pane, its close button on the title bar,
    // the refund through the ticket refund and no receipt reprint.
    virtual QWidget *paidTicketPage(const TicketsObject &ticket) = 0;
};
