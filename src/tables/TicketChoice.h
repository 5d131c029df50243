#pragma once
// The ticket choice of a busy table ("SelectTicket"): the model its dialog
// renders, and the request that asks it through the DialogHost.
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"
#include "tables/TablesAsks.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

class QObject;

// The rows, the ticked tickets in the order they were ticked, and whether
// "Merge all orders?" shows.
class SelectTicketController : public ScreenController {
    Q_OBJECT
public:
    SelectTicketController(QList<TicketsObject> tickets, bool offersMerge, QObject *parent = nullptr);

    const QList<TicketsObject> &tickets() const { return m_tickets; }
    bool offersMerge() const { return m_offersMerge; }

    bool isTicked(int row) const { return m_ticked.contains(row); }
    // Ticking adds the row at the end, unticking takes it out.
    void setTicked(int row, bool ticked);
    // The ticked rows, in ticking order: the answer of "Merge all orders?".
    const QList<int> &tickedRows() const { return m_ticked; }

    // The short id, or the ticket id when it has none.
    static QString ticketLabel(const TicketsObject &ticket);
    // "<guest> guests", or empty without a guest count.
    static QString guestsLabel(const TicketsObject &ticket);
    // "$" + the subtotal in its plain decimal form (12.0, 12.5).
    static QString amountLabel(const TicketsObject &ticket);

private:
    QList<TicketsObject> m_tickets;
    QList<int> m_ticked;
    bool m_offersMerge;
};

namespace TicketChoice {
// One ticket (a row was tapped) or the ticked ones ("Merge all orders?",
// possibly none); nothing when dismissed.
using Answer = std::variant<TicketsObject, QList<TicketsObject>>;

// Opens the choice over `context` (none: the window) and waits for it.
QCoro::Task<std::optional<Answer>> selectTicket(QList<TicketsObject> tickets, bool offersMerge = true,
    QObject *context = nullptr);

// The dialog's answer read against its rows; rows that are out of range, or
// repeated, are left out.
std::optional<Answer> readAnswer(const std::optional<SelectTicketAsk::Answer> &answer, const QList<TicketsObject> &tickets);

inline const QString title = QStringLiteral("You have multiple order in same table ?");
inline const QString mergeAll = QStringLiteral("Merge all orders?");
}  // namespace TicketChoice
