#pragma once
// The paid list: the closed tickets of a period (paid, paid later, refunded,
// voided), filtered by customer, invoice and status, with the selected
// ticket's pane; a ticket this terminal lacks can be fetched by its id.
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"
#include "tables/PaidCartController.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

class PaidTabController : public ScreenController {
    Q_OBJECT
public:
    struct Filters {
        QDateTime start;
        QDateTime end;
        QString customer;
        QString invoice;
        bool voided = true;
        bool refunded = true;
        bool paid = true;
    };
    using Query = std::function<QCoro::Task<std::vector<TicketsObject>>(Filters)>;

    // The gateway in the locator answers the query.
    explicit PaidTabController(QObject *parent = nullptr);
    // Tests: a query of their own (a slow one).
    PaidTabController(Query query, QObject *parent);

    // The instants the list covers for two field texts: 00:00 of the start
    // field's day to 00:00 of the day after the end field's day, local time
    // (a day with a clock change keeps its real length). None for a text that
    // is not a date.
    static std::optional<std::pair<QDateTime, QDateTime>> period(const QString &startText, const QString &endText);
    // A field's text for a picked day, as the picker writes it.
    static QString dayText(const QDate &day);

    const std::vector<TicketsObject> &tickets() const { return m_tickets; }
    const std::optional<TicketsObject> &selected() const { return m_selected; }
    const std::vector<OrderModel> &lines() const { return m_lines; }
    PaidCartController *cart() const { return m_cart; }

    QString startText;
    QString endText;
    QString customerText;
    QString invoiceText;
    bool voided = true;
    bool refunded = true;
    bool paid = true;
    void setSwitch(const QString &name, bool on);

    bool listShown() const { return m_listShown; }
    bool detailShown() const { return m_detailShown; }
    // The not-found block with its download button.
    bool offersDownload() const { return m_tickets.empty() && !invoiceText.isEmpty(); }

    // The tab's first draw: today, keeping a selection.
    QCoro::Task<void> loadData();
    // "Search", and the refresh after a refund or a download.
    QCoro::Task<void> filterTicket();
    void ticketClicked(const TicketsObject &ticket);
    QCoro::Task<void> printReceipt();
    QCoro::Task<void> printKitchen();
    // "Download from server".
    QCoro::Task<void> downloadFromServer();
    // The back key on a narrow screen: true when it stayed (the list shows again).
    bool back();

private:
    // The query's tickets, or none when it failed or a later load started.
    QCoro::Task<std::optional<std::vector<TicketsObject>>> run(Filters filters);
    void select(std::optional<TicketsObject> ticket);
    void refreshCart();
    QCoro::Task<void> refundWithDialog(TicketsObject ticket, TicketRefund::Counts selection,
        std::vector<OrderModel> lines, double amount);

    Query m_query;
    std::vector<TicketsObject> m_tickets;
    std::optional<TicketsObject> m_selected;
    std::vector<OrderModel> m_lines;
    bool m_listShown = true;
    bool m_detailShown = false;
    quint64 m_generation = 0;
    PaidCartController *m_cart;
};
