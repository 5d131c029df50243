#include "tables/ui/CustomerTicketPanes.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/TicketsObject.h"
#include "shell/ui/Page.h"
#include "tables/PaidCartController.h"
#include "tables/ui/PaidCart.h"
#include "tables/ui/SelectorScreen.h"
#include "tables/ui/UnpaidCart.h"

#include <QPointer>
#include <QVBoxLayout>

QWidget *CustomerTicketPanes::unpaidPane(const TicketsObject &ticket, Actions actions, bool canPay, QWidget *parent)
{
    UnpaidCart::Actions forward;
    forward.open = [a = actions.open](const TicketsObject &) { if (a) a(); };
    forward.pay = [a = actions.pay](const TicketsObject &) { if (a) a(); };
    forward.printBill = [a = actions.printBill](const TicketsObject &) { if (a) a(); };
    return new UnpaidCart(ticket, std::move(forward), {.canOpen = bool(actions.open), .canPay = canPay, .canKot = false}, parent);
}

QWidget *CustomerTicketPanes::ticketList(const std::vector<TicketsObject> &tickets,
    const std::optional<TicketsObject> &selected, std::function<void(const TicketsObject &)> onTap, QWidget *parent)
{
    return new SelectorScreen(tickets, selected, std::move(onTap), parent);
}

namespace {
std::vector<OrderModel> linesOf(const QString &ticketId)
{
    auto *db = Get::find<DatabaseController>();
    return db ? db->tickets().getTickets(ticketId) : std::vector<OrderModel>{};
}

// After a refund the pane shows the ticket as stored now.
QCoro::Task<void> reshow(QPointer<PaidCartController> cart, QString ticketId)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const std::optional<TicketsObject> now = co_await db->tickets().getTicketById(ticketId);
    if (cart && now) cart->show(*now, linesOf(ticketId));
}

QCoro::Task<void> refundOn(QPointer<PaidCartController> cart, TicketsObject ticket, TicketRefund::Counts selection,
    std::vector<OrderModel> lines, double amount)
{
    auto *refund = Get::find<TicketRefund>();
    if (!refund) co_return;
    const QString id = ticket.ticketId;
    std::function<QCoro::Task<void>()> onDone = [cart, id] { return reshow(cart, id); };
    co_await refund->refund(std::move(ticket), std::move(selection), std::move(lines), std::move(onDone), amount);
}
}  // namespace

QWidget *CustomerTicketPanes::paidTicketPage(const TicketsObject &ticket)
{
    auto *page = new Page(QStringLiteral("paidTicket"));
    page->setTitle(ticket.ticketId);
    auto *controller = new PaidCartController(page);
    QPointer<PaidCartController> guard(controller);
    if (Get::find<TicketRefund>())
        controller->setRefundAction([guard](TicketsObject t, TicketRefund::Counts sel, std::vector<OrderModel> l, double a) {
            return refundOn(guard, std::move(t), std::move(sel), std::move(l), a);
        });
    controller->show(ticket, linesOf(ticket.ticketId));
    auto *column = new QVBoxLayout(page->content());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new PaidCart(controller, [](const std::vector<OrderModel> &) {}, [] {}, page->content()));
    ::spawn(controller->getPaymentRecords(), QStringLiteral("paidTicket.records"));
    return page;
}
