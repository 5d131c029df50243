#pragma once
// What the two orders screens share: the title "Orders" with the refresh
// button, and the tab bar over the open-ticket tabs and the paid list.
// Names: "orders.refresh", "orders.tabs".
#include "shell/ui/Page.h"
#include "tables/UnpaidTabController.h"

class OrdersScreenController;
class QTabWidget;

class OrdersPage : public Page {
    Q_OBJECT
public:
    OrdersPage(OrdersScreenKind screen, int initialIndex, QWidget *parent = nullptr);

    OrdersScreenController *controller() const { return m_controller; }
    QTabWidget *tabs() const { return m_tabs; }

protected:
    // A tall screen's ticket detail goes back to its list first, where the tab says so.
    void back() override;

private:
    OrdersScreenController *m_controller;
    QTabWidget *m_tabs;
};
