#include "tables/ui/UnpaidCart.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "tables/TicketListTexts.h"
#include "tables/ui/TicketPane.h"

#include <QHBoxLayout>

UnpaidCart::UnpaidCart(TicketsObject ticket, Actions actions, Switches switches, QWidget *parent)
    : QWidget(parent), m_ticket(std::move(ticket))
{
    setObjectName(QStringLiteral("unpaidCart"));
    if (auto *db = Get::find<DatabaseController>()) m_lines = db->tickets().getTickets(m_ticket.ticketId);
    QHBoxLayout *row = TicketPane::build(this, m_ticket, m_lines, {});
    const TicketsObject t = m_ticket;
    if (Pref::getPrefBool(QStringLiteral("PRINT_BILL_ON_UNPAID_SCREEN"), true))
        TicketPane::button(this, row, TicketListTexts::printBill, QStringLiteral("printBill"), [a = actions.printBill, t] {
            if (a) a(t);
        });
    if (switches.canOpen)
        TicketPane::button(this, row, TicketListTexts::open, QStringLiteral("open"), [a = actions.open, t] {
            if (a) a(t);
        });
    if (switches.canPay && !Config::isHandHeld())
        TicketPane::button(this, row, TicketListTexts::pay, QStringLiteral("pay"), [a = actions.pay, t] {
            if (a) a(t);
        });
    if (switches.canKot)
        TicketPane::button(this, row, TicketListTexts::kitchenReprint, QStringLiteral("kitchenReprint"), [a = actions.kitchenReprint, lines = m_lines] {
            if (a) a(lines);
        });
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalStretch(kStretch);
    setSizePolicy(policy);
}
