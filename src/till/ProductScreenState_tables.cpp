// Moving the ticket to another table, merging it with a table's tickets,
// moving chosen lines to another ticket, and ordering submitted lines again.
#include "till/ProductScreenState.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "sales/PaymentRecordObject.h"
#include "shell/AlertBox.h"
#include "shell/Toast.h"
#include "store/TableModelObject.h"
#include "tables/TicketChoice.h"
#include "till/TillBarTexts.h"
#include "till/TillSeams.h"

#include <variant>

namespace {
namespace texts = TillBarTexts;

// The alert after the till has closed: it holds only its texts.
QCoro::Task<void> announce(QString message, QString title)
{
    co_await AlertBox::showAlert(std::move(message), std::move(title));
}
}  // namespace

QCoro::Task<bool> ProductScreenState::storeUnsentLines()
{
    // Lines not stored yet would stay behind on a ticket that is closed.
    if (m_cart->unorderedList.isEmpty() || !m_cart->ticketId) co_return true;
    const auto live = alive();
    co_await updateTick(total());
    co_return live && m_cart->unorderedList.isEmpty();
}

QCoro::Task<void> ProductScreenState::selectTable()
{
    const auto held = beginTicketAction();
    if (!held || !screens) co_return;
    const auto live = alive();
    const std::shared_ptr<TillScreens> keep = screens;
    std::optional<qint64> guests = m_cart->guest;
    if (!guests && m_cart->ticket) guests = m_cart->ticket->guest;
    const std::optional<TableMoveChoice> choice =
        co_await keep->tableDialog(tableId, guests, arguments.ticketId.has_value());
    if (!live || !choice) co_return;
    const std::optional<TableModelObject> table = co_await m_db->menu().getTableById(choice->tableId);
    if (!live) co_return;

    if (choice->action == u"update") {
        if (choice->guest) {
            const qint64 seats = table ? table->totalSeatCount : 0;
            if (seats < m_cart->guest.value_or(0)) {
                // Refused: the ticket keeps its table as well as its guests.
                (void)co_await AlertBox::notify(this, texts::seatsTooFew);
                co_return;
            }
            m_cart->guest = choice->guest;
        }
        if (choice->tableId) tableId = choice->tableId;
        if (!m_cart->ticketId) {
            // Not stored yet: the next Send stores the new table and guests.
            m_cart->redraw();
            redraw();
            co_return;
        }
        co_await updateTick(total());
        if (!live) co_return;
        emit navigate(Navigation{});
        co_await announce(texts::moved, texts::movedTitle);
        co_return;
    }
    if (choice->action == u"merge" && choice->tableId) co_await mergeHeld(*choice->tableId);
    if (live) redraw();
}

QCoro::Task<void> ProductScreenState::mergeTable(qint64 targetTableId)
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    co_await mergeHeld(targetTableId);
}

QCoro::Task<void> ProductScreenState::mergeHeld(qint64 targetTableId)
{
    const auto live = alive();
    if (!m_cart->ticket) co_return;
    const TicketsObject own = *m_cart->ticket;
    std::vector<TicketsObject> open = co_await m_db->tickets().getUnpaidTicketsbyTable(targetTableId);
    if (!live) co_return;
    if (own.tableId == targetTableId)
        std::erase_if(open, [&](const TicketsObject &t) { return t.ticketId == own.ticketId; });
    if (open.empty()) {
        Toast::show(texts::noOrders, 3);
        co_return;
    }
    const QList<TicketsObject> offered(open.begin(), open.end());
    const std::optional<TicketChoice::Answer> answer = co_await TicketChoice::selectTicket(offered, true, this);
    if (!live || !answer) co_return;

    QString target;
    QStringList sources;
    if (const auto *one = std::get_if<TicketsObject>(&*answer)) {
        const std::vector<PaymentRecordObject> paid = co_await m_db->tickets().getPaymentRecordByTicket(own.ticketId);
        if (!live) co_return;
        if (!paid.empty()) {
            co_await AlertBox::showAlert(texts::paidNoMerge, texts::alert);
            co_return;
        }
        target = one->ticketId;
        sources = {own.ticketId};
    } else {
        const auto &ticked = std::get<QList<TicketsObject>>(*answer);
        const std::optional<bool> sure = co_await AlertBox::confirmAlert(this, texts::mergeAll);
        if (!live || sure != std::optional<bool>(true) || ticked.isEmpty()) co_return;
        target = ticked.front().ticketId;
        for (const TicketsObject &t : ticked) sources << t.ticketId;
        sources << own.ticketId;
    }
    if (!co_await storeUnsentLines() || !live) co_return;
    // One store write: lines, payment records and the summed amounts go together.
    const bool merged = co_await TicketGate::mergeTickets(*m_db, target, sources);
    if (!live || !merged) co_return;
    emit navigate(Navigation{});
    co_await announce(texts::mergedInto + target + texts::successfully, texts::mergedTitle);
}

QCoro::Task<void> ProductScreenState::moveOrders()
{
    if (!m_cart->ticket || m_cart->ticket->paid > 0) {
        co_await AlertBox::showAlert(texts::paidNoMove, texts::sorry);
        co_return;
    }
    QList<OrderModel> lines;
    for (const auto &[line, quantity] : m_cart->selectedOrders) {
        if (line->count != double(quantity)) {
            co_await AlertBox::showAlert(texts::partialMove, texts::sorry);
            co_return;
        }
        lines.append(*line);
    }
    if (!screens) co_return;
    const std::shared_ptr<TillScreens> keep = screens;
    co_await keep->orderMove(std::move(lines), *m_cart->ticket);
}

QCoro::Task<void> ProductScreenState::reorder()
{
    const auto live = alive();
    const DisplayText question(texts::reorderQuestion, 30);
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(this, question);
    if (!live) co_return;
    if (answer == std::optional<bool>(true)) {
        // One mark per run: each run's combo parts form a combo of their own.
        const QString run = QString::number(Clock::nowMs());
        for (const auto &[line, quantity] : m_cart->selectedOrders) {
            auto copy = std::make_shared<OrderModel>(*line);
            copy->count = double(quantity);
            if (line->comboBatch) copy->comboBatch = *line->comboBatch + run;
            // A new line: nothing of the stored one's id, batch, kitchen,
            // payment, refund or void marks, so editing it never rewrites that line.
            copy->id = QString::number(m_cart->lineCounter++);
            copy->batch.clear();
            copy->printKot = 0;
            copy->paidCount = 0;
            copy->refund.reset();
            copy->voidItem = 0;
            copy->voidReason.reset();
            m_cart->unorderedList.append(copy);
        }
    }
    m_cart->cartTab = 0;
    m_cart->redraw();
    redraw();
}
