#include "tables/ui/PaidCart.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "tables/PaidCartController.h"
#include "tables/TicketListTexts.h"
#include "tables/ui/TicketPane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// "Goes back one screen" once the ticket is open again: the orders screen closes.
QCoro::Task<void> undoVoidThenLeave(QPointer<PaidCartController> controller, QPointer<QWidget> pane)
{
    if (!controller) co_return;
    const bool back = co_await controller->undoVoid();
    if (back && pane)
        if (Navigator *nav = Navigator::of(pane)) nav->pop();
}
}  // namespace

PaidCart::PaidCart(PaidCartController *controller, PrintAction print, std::function<void()> kitchen, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_print(std::move(print)), m_kitchen(std::move(kitchen))
{
    setObjectName(QStringLiteral("paidCart"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalStretch(kStretch);
    setSizePolicy(policy);
    if (m_controller) connect(m_controller, &ScreenController::changed, this, &PaidCart::render);
    render();
}

void PaidCart::render()
{
    if (!m_controller) return;
    delete m_body;
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("paidCart"));
    layout()->addWidget(m_body);
    m_body->show();  // made after the pane was shown
    PaidCartController *c = m_controller;
    QPointer<PaidCartController> guard = c;
    QHBoxLayout *row = TicketPane::build(m_body, c->ticket(), c->lines(),
        [c, guard](int index, bool &selectable, bool &selected, int &count, std::function<void()> &onTap) {
            selectable = c->isTappable(index);
            selected = c->isSelected(index);
            count = static_cast<int>(c->getCount(index));
            if (selectable)
                onTap = [guard, index] {
                    if (guard) guard->selectOrder(index);
                };
        });
    TicketPane::button(m_body, row, TicketListTexts::reprintReceipt, QStringLiteral("reprintReceipt"), [this] {
        if (m_print && m_controller) m_print(m_controller->lines());
    });
    if (c->showsRefund())
        TicketPane::button(m_body, row, c->refundLabel(), QStringLiteral("refund"), [guard] {
            if (guard) ::spawn(guard->refund(), QStringLiteral("PaidCart.refund"));
        });
    if (c->showsReprintKitchen())
        TicketPane::button(m_body, row, TicketListTexts::reprintKitchen, QStringLiteral("reprintKitchen"), [this] {
            if (m_kitchen) m_kitchen();
        });
    if (c->showsUndoVoid()) {
        QPointer<QWidget> pane = this;
        TicketPane::button(m_body, row, TicketListTexts::undoVoid, QStringLiteral("undoVoid"), [guard, pane] {
            ::spawn(undoVoidThenLeave(guard, pane), QStringLiteral("PaidCart.undoVoid"));
        });
    }
}
