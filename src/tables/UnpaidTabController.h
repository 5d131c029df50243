#pragma once
// One tab of open tickets on an orders screen: its query, the selection and
// the narrow-screen flags, and what its detail pane's buttons do (the till,
// the payment screen, the bill and the kitchen again).
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>
#include <vector>

// The two orders screens differ in their tabs, their selection after a load
// and how their lists learn of changes.
enum class OrdersScreenKind {
    Unpaid,  // the everyday screen: reloads on every event of the store's bus
    Order,   // the settings hub's: reloads from the store's unpaid-ticket watch
};

class UnpaidTabController : public ScreenController {
    Q_OBJECT
public:
    using Query = std::function<QCoro::Task<std::vector<TicketsObject>>()>;

    // `type`: "ALL" or a ticket type. The gateway in the locator answers.
    UnpaidTabController(OrdersScreenKind screen, QString type, QObject *parent = nullptr);
    // Tests: a query of their own (a slow one).
    UnpaidTabController(OrdersScreenKind screen, QString type, Query query, QObject *parent);

    OrdersScreenKind screen() const { return m_screen; }
    const QString &type() const { return m_type; }
    const std::vector<TicketsObject> &tickets() const { return m_tickets; }
    const std::optional<TicketsObject> &selected() const { return m_selected; }
    bool listShown() const { return m_listShown; }
    bool detailShown() const { return m_detailShown; }

    // The first load, and the subscription that reloads the tab from then on.
    void start();
    // `loadAllData` or `loadData`, by the tab's type.
    QCoro::Task<void> initialize();
    void ticketClicked(const TicketsObject &ticket);
    QCoro::Task<void> openTicket(TicketsObject ticket);
    QCoro::Task<void> payTicket(TicketsObject ticket);
    QCoro::Task<void> printBill(TicketsObject ticket);
    QCoro::Task<void> reprint(std::vector<OrderModel> lines);
    // The back key: true when it stayed (the list shows again).
    bool back();

private:
    static Query gatewayQuery(OrdersScreenKind screen, const QString &type);
    QCoro::Task<void> watchStore();
    void reloadSoon();

    OrdersScreenKind m_screen;
    QString m_type;
    Query m_query;
    std::vector<TicketsObject> m_tickets;
    std::optional<TicketsObject> m_selected;
    bool m_listShown = true;
    bool m_detailShown = false;
    bool m_started = false;
    // Every load takes the next number; only the newest may set the list.
    quint64 m_generation = 0;
};
