#include "tables/ui/OrdersPage.h"

#include "platform/ui/TouchButton.h"
#include "tables/OrdersScreenController.h"
#include "tables/PaidTabController.h"
#include "tables/TicketListTexts.h"
#include "tables/ui/PaidTab.h"
#include "tables/ui/UnpaidTab.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

OrdersPage::OrdersPage(OrdersScreenKind screen, int initialIndex, QWidget *parent)
    : Page(QStringLiteral("orders"), parent), m_controller(new OrdersScreenController(screen, initialIndex, this))
{
    setTitle(TicketListTexts::orders);
    TouchButton *refresh = button(QStringLiteral("\u21BB"), QStringLiteral("refresh"), titleBar());
    addTrailing(refresh);
    connect(refresh, &QPushButton::clicked, m_controller, &OrdersScreenController::refresh);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    m_tabs = name(new QTabWidget(content()), QStringLiteral("tabs"));
    m_tabs->tabBar()->setExpanding(true);
    for (const OrdersTab &tab : m_controller->tabs()) {
        QWidget *view = tab.isPaid() ? static_cast<QWidget *>(new PaidTab())
                                     : new UnpaidTab(new UnpaidTabController(screen, tab.type));
        m_tabs->addTab(view, tab.text);
    }
    m_tabs->tabBar()->setVisible(m_controller->showsTabBar());
    m_tabs->setCurrentIndex(m_controller->initialIndex());
    column->addWidget(m_tabs);
}

void OrdersPage::back()
{
    QWidget *current = m_tabs->currentWidget();
    if (auto *unpaid = qobject_cast<UnpaidTab *>(current); unpaid && unpaid->controller()->back()) return;
    if (auto *paid = qobject_cast<PaidTab *>(current); paid && paid->controller()->back()) return;
    Page::back();
}
