#pragma once
// The ticket panes of the ticket lists (tables/ui), as the customer
// transactions screen shows them: the tables register them at start-up
// (tables/ui/CustomerTicketPanes) and the screen finds them in the locator.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

struct TicketsObject;

class TicketPanes {
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> pay;
        std::function<void()> printBill;
    };
    virtual ~TicketPanes() = default;
    // The open-ticket pane without its kitchen reprint; "Pay" only when `canPay`,
    // "Open" only with an open action.
    virtual QWidget *unpaidPane(const TicketsObject &ticket, Actions actions, bool canPay, QWidget *parent) = 0;
    // A page over the paid-ticket pane, its close button on the title bar,
    // the refund through the ticket refund and no receipt reprint.
    // The ticket lists' scrolling tiles, `selected` marked; a tap hands over its ticket.
    virtual QWidget *ticketList(const std::vector<TicketsObject> &tickets, const std::optional<TicketsObject> &selected,
        std::function<void(const TicketsObject &)> onTap, QWidget *parent) = 0;
    virtual QWidget *paidTicketPage(const TicketsObject &ticket) = 0;
};
