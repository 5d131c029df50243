#include "payment/ui/PaymentTicketPane.h"

#include "cart/ui/OrderList.h"
#include "payment/keypadEntry.h"
#include "payment/ui/PaymentScreen.h"
#include "payment/ui/paymentUi.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/SearchWrapper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString invoicePrefix = QStringLiteral("Invoice : #");

QLabel *icon(QStyle::StandardPixmap which, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(parent->style()->standardIcon(which).pixmap(18, 18));
    return l;
}
}  // namespace

PaymentTicketPane::PaymentTicketPane(PaymentScreen *screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(screen->nameOf(QStringLiteral("ticketPane")));
    const QColor ink = screen->colors().text;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(6);

    auto *first = new QHBoxLayout();
    m_where = new QWidget(this);
    new QHBoxLayout(m_where);
    m_where->layout()->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_where);
    first->addStretch(1);
    first->addWidget(icon(QStyle::SP_BrowserReload, this));
    m_time = paymentui::text(QString(), 16, ink, this);
    m_time->setObjectName(screen->nameOf(QStringLiteral("time")));
    first->addWidget(m_time);
    column->addLayout(first);

    auto *second = new QHBoxLayout();
    m_invoice = paymentui::text(QString(), 16, ink, this);
    m_invoice->setObjectName(screen->nameOf(QStringLiteral("invoiceText")));
    auto *invoice = new TouchButton(QString(), this);
    invoice->setObjectName(screen->nameOf(QStringLiteral("invoice")));
    invoice->setBackground(Qt::transparent);
    invoice->setMinimumHeight(36);
    auto *invoiceRow = new QHBoxLayout(invoice);
    invoiceRow->setContentsMargins(0, 0, 0, 0);
    invoiceRow->addWidget(m_invoice);
    m_invoice->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(invoice, &QPushButton::clicked, this, [this] {
        // Copied without a message: the cashier pastes it where support asks.
        if (m_screen->state()->ticketId) QGuiApplication::clipboard()->setText(*m_screen->state()->ticketId);
    });
    second->addWidget(invoice, 1);
    second->addWidget(icon(QStyle::SP_ArrowDown, this));
    m_sort = new SettingsSwitch(this);
    m_sort->setObjectName(screen->nameOf(QStringLiteral("sort")));
    m_sort->setFixedSize(64, 44);  // a finger's reach, not a mouse's
    connect(m_sort, &QAbstractButton::clicked, this, [this] {
        PaymentScreenState *state = m_screen->state();
        const bool sorted = state->lineOrder == PaymentScreenState::sort::ASCEDING;
        state->setLineOrder(sorted ? PaymentScreenState::sort::NORMAL : PaymentScreenState::sort::ASCEDING);
    });
    second->addWidget(m_sort);
    column->addLayout(second);

    m_lines = new QScrollArea(this);
    m_lines->setObjectName(screen->nameOf(QStringLiteral("lines")));
    m_lines->setWidgetResizable(true);
    m_lines->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_lines, 1);
    column->addSpacing(10);

    auto *totals = new PressArea(this);
    totals->setObjectName(screen->nameOf(QStringLiteral("totals")));
    totals->onTap = [this] { m_screen->run(m_screen->state()->totalsTapped(), QStringLiteral("totals")); };
    m_totals = totals;
    m_totalsColumn = new QVBoxLayout(m_totals);
    m_totalsColumn->setContentsMargins(8, 4, 8, 4);
    m_totalsColumn->setSpacing(2);
    column->addWidget(m_totals);
}

void PaymentTicketPane::render()
{
    renderHeader();
    renderLines();
    renderTotals();
}

void PaymentTicketPane::renderHeader()
{
    const PaymentScreenState &s = *m_screen->state();
    m_invoice->setText(invoicePrefix + s.ticketId.value_or(QString()));
    m_invoice->parentWidget()->setMinimumWidth(m_invoice->sizeHint().width() + 4);
    m_sort->setOn(s.lineOrder == PaymentScreenState::sort::ASCEDING);
    if (!s.ticket) return;
    m_time->setText(QStringLiteral(" ") + DatePattern::format(s.ticket->createAt, u"hh:mm"));
    // The table label looks the table up itself: built once per ticket.
    if (m_headerFor == s.ticket->ticketId) return;
    m_headerFor = s.ticket->ticketId;
    for (QWidget *old : m_where->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete old;
    QWidget *where = nullptr;
    if (s.ticket->ticketType == u"dining") where = new FutureTable(s.ticket->guest, s.ticket->tableId, m_where);
    else where = paymentui::text(s.ticket->ticketType.toUpper(), 16, m_screen->colors().text, m_where);
    where->setObjectName(m_screen->nameOf(QStringLiteral("where")));
    m_where->layout()->addWidget(where);
}

void PaymentTicketPane::renderLines()
{
    PaymentScreenState &s = *m_screen->state();
    const std::vector<OrderModel> &ordered = s.paneLines();
    const QList<OrderModel> lines(ordered.begin(), ordered.end());
    const int scrolled = m_lines->verticalScrollBar() ? m_lines->verticalScrollBar()->value() : 0;
    QWidget *list = OrderList::buildList(lines, [this](const OrderModel &line, int) {
        PaymentScreenState *state = m_screen->state();
        OrderList::Options o;
        o.selectable = true;
        o.onTap = [state, line] { state->selectOrder(line); };
        o.onLongPress = [this, state, line] { m_screen->run(state->moreOptionsLong(line), QStringLiteral("moreOptionsLong")); };
        o.selected = state->isSelected(line);
        o.selectedCount = int(state->getCount(line));
        return o;
    });
    for (auto *row : list->findChildren<OrderList *>(QString(), Qt::FindDirectChildrenOnly))
        row->setObjectName(m_screen->nameOf(QStringLiteral("line.") + row->order().id.value_or(QString())));
    delete m_lines->takeWidget();
    m_lines->setWidget(list);
    m_lines->verticalScrollBar()->setValue(scrolled);
}

void PaymentTicketPane::renderTotals()
{
    const PaymentScreenState &s = *m_screen->state();
    while (QLayoutItem *item = m_totalsColumn->takeAt(0)) {
        if (QWidget *w = item->widget()) delete w;
        else if (QLayout *l = item->layout()) {
            while (QLayoutItem *inner = l->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }
    const QColor ink = m_screen->colors().text;
    const auto row = [&](const QString &label, double amount, int size, const QString &id) {
        auto *line = new QHBoxLayout();
        line->addWidget(paymentui::text(label, 16, ink, m_totals));
        line->addStretch(1);
        QLabel *value = paymentui::text(utils::fixed2(amount), size, ink, m_totals);
        value->setObjectName(m_screen->nameOf(QStringLiteral("totals.") + id));
        line->addWidget(value);
        m_totalsColumn->addLayout(line);
    };
    if (s.paid > 0) row(QStringLiteral("Paid"), s.paid, 16, QStringLiteral("paid"));
    if (s.surcharge > 0) row(QStringLiteral("Surcharge"), s.subtotal * s.surcharge / 100, 16, QStringLiteral("surcharge"));
    if (s.discount > 0) row(QStringLiteral("Discount"), s.subtotal * s.discount / 100, 16, QStringLiteral("discount"));
    if (s.gratuity > 0) row(QStringLiteral("Gratuity"), s.subtotal * s.gratuity / 100, 16, QStringLiteral("gratuity"));

    auto *labels = new QHBoxLayout();
    labels->addWidget(paymentui::text(QStringLiteral("Tax"), 16, ink, m_totals));
    labels->addStretch(1);
    labels->addWidget(paymentui::text(QStringLiteral("Total"), 16, ink, m_totals));
    m_totalsColumn->addLayout(labels);
    auto *amounts = new QHBoxLayout();
    QLabel *tax = paymentui::text(utils::fixed2(s.taxOfTotal()), 18, ink, m_totals);
    tax->setObjectName(m_screen->nameOf(QStringLiteral("totals.tax")));
    QLabel *total = paymentui::text(utils::fixed2(s.total()), 24, ink, m_totals);
    total->setObjectName(m_screen->nameOf(QStringLiteral("totals.total")));
    amounts->addWidget(tax);
    amounts->addStretch(1);
    amounts->addWidget(total);
    m_totalsColumn->addLayout(amounts);
}
