#pragma once
// The detail pane of an open ticket: its header and lines (display only)
// and the buttons "Print bill", "Open", "Pay" and "Kitchen Reprint", each
// shown under its condition. The lines are read afresh each time it is
// built. Names: "unpaidCart.<button>".
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

#include <QWidget>
#include <functional>
#include <vector>

class UnpaidCart : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const TicketsObject &)> open;
        std::function<void(const TicketsObject &)> pay;
        std::function<void(const TicketsObject &)> printBill;
        std::function<void(const std::vector<OrderModel> &)> kitchenReprint;
    };
    struct Switches {
        bool canOpen = true;
        bool canPay = true;
        bool canKot = true;
    };
    UnpaidCart(TicketsObject ticket, Actions actions, Switches switches, QWidget *parent = nullptr);

    // The weight it takes beside the list.
    static constexpr int kStretch = 35;

private:
    TicketsObject m_ticket;
    std::vector<OrderModel> m_lines;
};
