#include "tables/ui/UnpaidTab.h"

#include "platform/Spawn.h"
#include "tables/UnpaidTabController.h"
#include "tables/ui/SelectorScreen.h"
#include "tables/ui/UnpaidCart.h"

#include <QHBoxLayout>
#include <QResizeEvent>

UnpaidTab::UnpaidTab(UnpaidTabController *controller, QWidget *parent) : QWidget(parent), m_controller(controller)
{
    setObjectName(QStringLiteral("unpaidTab.") + controller->type());
    controller->setParent(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    connect(controller, &ScreenController::changed, this, &UnpaidTab::render);
    controller->start();
    render();
}

void UnpaidTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() > event->size().height();
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

void UnpaidTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale) render();
}

void UnpaidTab::render()
{
    // A load that ends while the tab is off screen only keeps its result.
    if (!isVisible() && m_body) {
        m_stale = true;
        return;
    }
    m_stale = false;
    delete m_body;
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    UnpaidTabController *c = m_controller;
    const auto &tickets = c->tickets();
    const auto &selected = c->selected();
    const bool showList = !tickets.empty() && (m_wide || c->listShown());
    const bool showDetail = selected && (m_wide || c->detailShown());
    if (showList) {
        // A tall screen marks no ticket.
        const std::optional<TicketsObject> marked = m_wide ? selected : std::nullopt;
        row->addWidget(new SelectorScreen(
                           tickets, marked, [c](const TicketsObject &t) { c->ticketClicked(t); }, m_body),
            SelectorScreen::kStretch);
    }
    if (showDetail) {
        UnpaidCart::Actions actions;
        actions.open = [c](const TicketsObject &t) { c->spawn(c->openTicket(t), QStringLiteral("openTicket")); };
        actions.pay = [c](const TicketsObject &t) { c->spawn(c->payTicket(t), QStringLiteral("payTicket")); };
        actions.printBill = [c](const TicketsObject &t) { c->spawn(c->printBill(t), QStringLiteral("printBill")); };
        actions.kitchenReprint = [c](const std::vector<OrderModel> &lines) { c->spawn(c->reprint(lines), QStringLiteral("reprint")); };
        row->addWidget(new UnpaidCart(*selected, std::move(actions), {}, m_body), UnpaidCart::kStretch);
    }
    if (!showList && !showDetail) row->addStretch(1);
    m_body->show();  // made after the tab was shown
}
