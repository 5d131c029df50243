#pragma once
// What the table plan asks of the person at the terminal.
#include <QList>
#include <QPointer>
#include <QStringList>
#include <variant>

class SelectTicketController;

// The ticket choice of a busy table (tables/TicketChoice): the model holds the
// tickets, what is ticked and whether "Merge all orders?" shows (the asker
// keeps it while the dialog is open); `offersMerge` and `ticketIds` repeat
// them. Answers the row (int) tapped, the ticked rows (in ticking order,
// maybe none) for "Merge all orders?", or none when dismissed.
struct SelectTicketAsk {
    static constexpr const char *name = "SelectTicket";
    QPointer<SelectTicketController> model;
    bool offersMerge = true;
    QStringList ticketIds;
    using Answer = std::variant<int, QList<int>>;
};
