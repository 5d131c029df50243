#pragma once
// The tabs of the two orders screens by flavour, their first tab and the
// refresh button.
#include "shell/ScreenController.h"
#include "tables/UnpaidTabController.h"

#include <QList>
#include <QString>

struct OrdersTab {
    QString text;
    QString type;  // "ALL", a ticket type, or empty for the paid list
    bool isPaid() const { return type.isEmpty(); }
};

class OrdersScreenController : public ScreenController {
    Q_OBJECT
public:
    OrdersScreenController(OrdersScreenKind screen, int initialIndex = 0, QObject *parent = nullptr);

    // In tab order, for the running flavour.
    static QList<OrdersTab> tabsOf(OrdersScreenKind screen, bool retail);
    OrdersScreenKind screen() const { return m_screen; }
    const QList<OrdersTab> &tabs() const { return m_tabs; }
    int initialIndex() const { return m_initialIndex; }
    // The settings hub's screen in the retail flavour: the paid list alone.
    bool showsTabBar() const { return m_tabs.size() > 1; }

    // Closes the open tickets that their payments cover; the lists reload
    // from the store's own events.
    void refresh();

private:
    OrdersScreenKind m_screen;
    QList<OrdersTab> m_tabs;
    int m_initialIndex = 0;
};
