#include "customers/ui/PaylaterTab.h"

#include "customers/CustomerTexts.h"
#include "customers/PayLaterTexts.h"
#include "customers/PaylaterTabController.h"
#include "customers/ui/CreditDebitList.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"

#include <QBoxLayout>
#include <QJsonObject>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace pt = paylatertexts;

PaylaterTab::PaylaterTab(QWidget *parent)
    : Page(QStringLiteral("paylaterTab"), parent), m_controller(new PaylaterTabController(this))
{
    setTitle(pt::tabsTitle);
    connect(m_controller, &ScreenController::changed, this, &PaylaterTab::render);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    render();
}

void PaylaterTab::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->spawn(m_controller->load(), QStringLiteral("load"));
}

void PaylaterTab::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const bool wide = event->size().width() > event->size().height();
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

void PaylaterTab::render()
{
    PaylaterTabController *c = m_controller;
    delete m_body;
    m_body = new QWidget(content());
    content()->layout()->addWidget(m_body);
    auto *lists = new QBoxLayout(m_wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, m_body);
    lists->setContentsMargins(12, 12, 12, 12);
    lists->setSpacing(20);
    const auto open = [this](const QString &id) { openCustomer(id); };
    lists->addWidget(new CreditDebitList(pt::credit, c->creditTotal(), c->creditRows(), colors(), open, m_body), 1);
    lists->addWidget(new CreditDebitList(pt::debit, c->debitTotal(), c->debitRows(), colors(), open, m_body), 1);
    m_body->show();
}

void PaylaterTab::openCustomer(const QString &customerId)
{
    Navigator *nav = Navigator::of(this);
    if (!nav || !nav->hasRoute(CustomerRoutes::form)) return;
    QJsonObject arguments{{QStringLiteral("customerId"), customerId}};
    ::spawn(nav->pushNamed(CustomerRoutes::form, std::move(arguments)), QStringLiteral("paylaterTab.customer"));
}
