#include "tables/TicketChoice.h"

#include "shell/DialogHost.h"
#include "store/ShortestDecimal.h"

#include <QPointer>
#include <memory>

SelectTicketController::SelectTicketController(QList<TicketsObject> tickets, bool offersMerge, QObject *parent)
    : ScreenController(parent), m_tickets(std::move(tickets)), m_offersMerge(offersMerge)
{
}

void SelectTicketController::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_tickets.size() || ticked == isTicked(row)) return;
    if (ticked) m_ticked.append(row);
    else m_ticked.removeAll(row);
    notifyChanged();
}

QString SelectTicketController::ticketLabel(const TicketsObject &ticket)
{
    return ticket.shortId.value_or(ticket.ticketId);
}

QString SelectTicketController::guestsLabel(const TicketsObject &ticket)
{
    return ticket.guest ? QString::number(*ticket.guest) + QStringLiteral(" guests") : QString();
}

QString SelectTicketController::amountLabel(const TicketsObject &ticket)
{
    return QStringLiteral("$") + utils::shortestDecimal(ticket.subtotal);
}

std::optional<TicketChoice::Answer> TicketChoice::readAnswer(const std::optional<SelectTicketAsk::Answer> &answer,
    const QList<TicketsObject> &tickets)
{
    if (!answer) return std::nullopt;
    const auto inRange = [&](int row) { return row >= 0 && row < tickets.size(); };
    if (const int *row = std::get_if<int>(&*answer)) {
        if (!inRange(*row)) return std::nullopt;
        return Answer(tickets.at(*row));
    }
    QList<int> rows;
    for (int row : std::get<QList<int>>(*answer))
        if (inRange(row) && !rows.contains(row)) rows << row;
    QList<TicketsObject> chosen;
    for (int row : rows) chosen << tickets.at(row);
    return Answer(chosen);
}

QCoro::Task<std::optional<TicketChoice::Answer>> TicketChoice::selectTicket(QList<TicketsObject> tickets, bool offersMerge,
    QObject *context)
{
    // Lives while the dialog is open; the dialog only points at it.
    auto model = std::make_unique<SelectTicketController>(tickets, offersMerge);
    QStringList ids;
    for (const TicketsObject &t : tickets) ids << t.ticketId;
    const SelectTicketAsk ask{.model = model.get(), .offersMerge = offersMerge, .ticketIds = ids};
    const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
    co_return readAnswer(answer, tickets);
}
