#include "tables/OrderMoveController.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "tables/TablePlanTexts.h"

namespace {
QCoro::Task<void> announceMoved()
{
    co_await Timing::sleep(OrderMoveController::kMessageDelay);
    const DisplayText message(TablePlanTexts::orderMoved);
    const DisplayText title(TablePlanTexts::success);
    co_await AlertBox::showAlert(message, title);
}
}  // namespace

OrderMoveController::OrderMoveController(QList<OrderModel> lines, TicketsObject current, QObject *parent)
    : ScreenController(parent), m_lines(std::move(lines)), m_current(std::move(current))
{
}

void OrderMoveController::load()
{
    m_targets.clear();
    if (auto *db = Get::find<DatabaseController>())
        for (TicketsObject &t : db->tickets().getAllUnpaidTickets())
            if (t.ticketId != m_current.ticketId) m_targets.append(std::move(t));
    notifyChanged();
}

void OrderMoveController::choose(const QString &ticketId)
{
    for (const TicketsObject &t : m_targets)
        if (t.ticketId == ticketId) {
            m_chosen = ticketId;
            notifyChanged();
            return;
        }
}

QCoro::Task<bool> OrderMoveController::move()
{
    auto *db = Get::find<DatabaseController>();
    // A second press while the first is storing would move nothing more.
    if (!m_chosen || !db || m_moving) co_return false;
    m_moving = true;
    QStringList ids;
    for (const OrderModel &line : m_lines)
        if (line.id) ids << *line.id;
    const auto alive = this->alive();
    const bool moved = co_await TicketGate::moveLinesToTicket(*db, ids, m_current.ticketId, *m_chosen);
    if (alive) m_moving = false;
    if (moved) ::spawn(announceMoved(), QStringLiteral("OrderMoveController.announceMoved"));
    co_return moved;
}
