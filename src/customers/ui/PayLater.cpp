#include "customers/ui/PayLater.h"

#include "customers/PayLaterController.h"
#include "customers/PayLaterTexts.h"
#include "customers/ui/TicketPanes.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DatePicker.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace pt = paylatertexts;

PayLater::PayLater(QWidget *parent) : Page(QStringLiteral("payLater"), parent), m_controller(new PayLaterController(this))
{
    setTitle(pt::title);
    connect(m_controller, &ScreenController::changed, this, &PayLater::render);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    render();
}

void PayLater::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->spawn(m_controller->load(), QStringLiteral("load"));
}

void PayLater::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const bool wide = event->size().width() > event->size().height();
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

void PayLater::back()
{
    if (m_controller->back()) return;
    Page::back();
}

void PayLater::render()
{
    PayLaterController *c = m_controller;
    delete m_body;
    m_body = new QWidget(content());
    content()->layout()->addWidget(m_body);
    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    const bool showList = m_wide || c->listShown();
    const bool showTicket = c->selected() && (m_wide || c->ticketShown());
    auto *panes = Get::find<TicketPanes>();
    if (showList) row->addWidget(listPane(m_body), 60);
    if (showTicket && panes) {
        TicketPanes::Actions actions;  // no "Open" here
        actions.pay = [c] { c->spawn(c->pay(), QStringLiteral("pay")); };
        actions.printBill = [c] { c->spawn(c->printBill(), QStringLiteral("printBill")); };
        row->addWidget(panes->unpaidPane(*c->selected(), std::move(actions), true, m_body), 40);
    }
    if (!showList && !showTicket) row->addStretch(1);
    m_body->show();
}

QWidget *PayLater::listPane(QWidget *parent)
{
    PayLaterController *c = m_controller;
    auto *pane = name(new QWidget(parent), QStringLiteral("list"));
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *search = new QHBoxLayout();
    search->setSpacing(6);
    TouchButton *start = button(c->startText.isEmpty() ? pt::startHint : c->startText, QStringLiteral("start"), pane);
    TouchButton *end = button(c->endText.isEmpty() ? pt::endHint : c->endText, QStringLiteral("end"), pane);
    auto *customer = name(new QLineEdit(pane), QStringLiteral("customer"));
    customer->setPlaceholderText(pt::customerHint);
    customer->setText(c->customerText);
    customer->setMinimumHeight(48);
    TouchButton *go = button(pt::search, QStringLiteral("search"), pane);
    search->addWidget(start, 2);
    search->addWidget(label(pt::to, 16, QStringLiteral("to"), pane));
    search->addWidget(end, 2);
    search->addWidget(customer, 3);
    search->addWidget(go, 1);
    column->addLayout(search);
    connect(start, &QPushButton::clicked, this, [this] { pickDate(true); });
    connect(end, &QPushButton::clicked, this, [this] { pickDate(false); });
    connect(customer, &QLineEdit::textChanged, this, [c](const QString &t) { c->customerText = t; });
    connect(go, &QPushButton::clicked, c, [c] { c->spawn(c->filterTickets(), QStringLiteral("filterTickets")); });
    if (!c->tickets().empty()) {
        if (auto *panes = Get::find<TicketPanes>()) {
            // Portrait shows the list alone: nothing is marked there.
            const std::optional<TicketsObject> marked = m_wide ? c->selected() : std::nullopt;
            QWidget *list = panes->ticketList(c->tickets(), marked, [c](const TicketsObject &t) { c->ticketClicked(t); }, pane);
            column->addWidget(list, 1);
        }
    } else {
        column->addStretch(1);
    }
    return pane;
}

void PayLater::pickDate(bool start)
{
    const QString text = start ? m_controller->startText : m_controller->endText;
    QDate current = QDate::fromString(text, pt::dayPattern);
    if (!current.isValid()) current = QDate::currentDate();
    QPointer<PayLater> self(this);
    spawn(
        [](QPointer<PayLater> page, bool start, QDate current) -> QCoro::Task<void> {
            const QString picker = start ? QStringLiteral("payLater.startPicker") : QStringLiteral("payLater.endPicker");
            const std::optional<QDate> day = co_await DatePicker::pick(page, current, QDate(1900, 1, 1), QDate(2100, 1, 1), picker);
            if (!day || !page) co_return;
            const QString text = day->toString(pt::dayPattern);
            if (start)
                page->m_controller->startText = text;
            else
                page->m_controller->endText = text;
            page->render();
        }(self, start, current),
        QStringLiteral("payLater.pickDate"));
}
