#pragma once
// The pay-later list's state: this terminal's "LATER" tickets, searched by
// customer and payment day, the selected ticket and the portrait pane flags.
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class PayLaterController : public ScreenController {
    Q_OBJECT
public:
    explicit PayLaterController(QObject *parent = nullptr);

    // Every "LATER" ticket, the first selected.
    QCoro::Task<void> load();
    // The search: dates and customer, the customer alone, or everything.
    QCoro::Task<void> filterTickets();

    void ticketClicked(const TicketsObject &ticket);
    // While a ticket is shown: back to the list, true (stay on the screen).
    bool back();

    // The ticket pane's actions on the selected ticket.
    QCoro::Task<void> pay();
    QCoro::Task<void> printBill();

    // The period of the dated search: the start day's midnight to the
    // midnight after the end day, local time; nothing when a day cannot be read.
    struct Range {
        QDateTime start;
        QDateTime end;
    };
    static std::optional<Range> rangeOf(const QString &startDay, const QString &endDay);

    QString startText;
    QString endText;
    QString customerText;

    const std::vector<TicketsObject> &tickets() const { return m_tickets; }
    const std::optional<TicketsObject> &selected() const { return m_selected; }
    bool listShown() const { return m_listShown; }
    bool ticketShown() const { return m_ticketShown; }

private:
    void show(std::vector<TicketsObject> tickets);

    std::vector<TicketsObject> m_tickets;
    std::optional<TicketsObject> m_selected;
    bool m_listShown = true;
    bool m_ticketShown = false;
};
