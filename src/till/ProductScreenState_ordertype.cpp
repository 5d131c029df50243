// The ticket's order type (with its table and guests for "dining") and the
// ticket note.
#include "till/ProductScreenState.h"

#include "cart/CartPrompts.h"
#include "cart/LineEditorController.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "shell/dialogs.h"
#include "till/TillBarTexts.h"
#include "till/TillSeams.h"

QCoro::Task<void> ProductScreenState::changeOrderType()
{
    const auto held = beginTicketAction();
    if (!held || !screens) co_return;
    const auto live = alive();
    const std::shared_ptr<TillScreens> keep = screens;
    const std::optional<OrderTypeChoice> choice = co_await keep->orderTypeChange();
    if (!live || !choice) co_return;
    if (!choice->type) {
        co_await utils::alertAlert(TillBarTexts::typeNotSelected);
        co_return;
    }
    arguments.type = *choice->type;
    m_cart->type = *choice->type;
    arguments.table = choice->table;
    arguments.guest = choice->guest.value_or(1);
    // The till holds no table where the type has none; a stored ticket is
    // left without one too.
    tableId = arguments.table;
    m_cart->guest = arguments.guest;
    if (!m_cart->ticketId) {
        // Choosing a table with an open ticket turns the till into that ticket;
        // the unsent lines stay.
        m_cart->ticketId = choice->ticketId;
        spawn(loadData(false), QStringLiteral("loadData"));
    } else {
        QCoro::Task<void> storing = m_db->tickets().updateTicketTicketTypeAndTableIdAndSeatCount(arguments.guest, arguments.table,
            *m_cart->ticketId, arguments.type);
        co_await std::move(storing);
        if (!live) co_return;
    }
    m_cart->redraw();
    redraw();
}

QCoro::Task<void> ProductScreenState::onSelectTicketNote()
{
    const auto live = alive();
    if (m_cart->selectedOrder) {
        co_await lineEditor().selectKitchenNote();
        co_return;
    }
    // Reopened, it shows what was typed before, else what is stored.
    QString initial = m_cart->note;
    if (initial.isEmpty() && m_cart->ticket) initial = m_cart->ticket->co_ref_note.value_or(QString());
    const std::optional<NoteAnswer> answer = co_await CartPrompts::ticketNote(initial);
    if (!live || !answer) co_return;
    if (answer->note) {
        if (m_cart->ticket) m_cart->ticket->co_ref_note = *answer->note;
        m_cart->note = *answer->note;
    }
    m_cart->redraw();
    redraw();
}
