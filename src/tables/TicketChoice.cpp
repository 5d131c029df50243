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

std::optional<TicketChoice::Answer> TicketChoice::readAnswer(const QVariant &answer, const QList<TicketsObject> &tickets)
{
    const auto inRange = [&](const QVariant &v, int *row) {
        bool ok = false;
        *row = v.toInt(&ok);
        return ok && *row >= 0 && *row < tickets.size();
    };
    if (answer.typeId() == QMetaType::Int) {
        int row = 0;
        if (!inRange(answer, &row)) return std::nullopt;
        return Answer(tickets.at(row));
    }
    if (answer.typeId() == QMetaType::QVariantList) {
        QList<int> rows;
        for (const QVariant &v : answer.toList()) {
            int row = 0;
            if (inRange(v, &row) && !rows.contains(row)) rows << row;
        }
        QList<TicketsObject> chosen;
        for (int row : rows) chosen << tickets.at(row);
        return Answer(chosen);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<TicketChoice::Answer>> TicketChoice::selectTicket(QList<TicketsObject> tickets, bool offersMerge,
    QObject *context)
{
    // Lives while the dialog is open; the dialog only points at it.
    auto model = std::make_unique<SelectTicketController>(tickets, offersMerge);
    DialogRequest r;
    r.kind = DialogKind::SelectTicket;
    r.arguments.insert(QString::fromLatin1(kModel), QVariant::fromValue<QObject *>(model.get()));
    r.arguments.insert(QStringLiteral("offersMerge"), offersMerge);
    QStringList ids;
    for (const TicketsObject &t : tickets) ids << t.ticketId;
    r.arguments.insert(QStringLiteral("ticketIds"), ids);
    r.context = context;
    const QVariant answer = co_await DialogHost::current().show(std::move(r));
    co_return readAnswer(answer, tickets);
}
