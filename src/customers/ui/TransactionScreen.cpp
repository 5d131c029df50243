#include "customers/ui/TransactionScreen.h"

#include "customers/AccountSpread.h"
#include "customers/AccountTexts.h"
#include "customers/MigrationTexts.h"
#include "customers/TransactionController.h"
#include "customers/ui/TicketPanes.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"
#include "store/ShortestDecimal.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace at = accounttexts;

namespace {
QJsonObject toQt(const Json &j) { return QJsonDocument::fromJson(QByteArray::fromStdString(j.dump())).object(); }
}  // namespace

TransactionScreen::TransactionScreen(QString customerId, QWidget *parent)
    : Page(QStringLiteral("transactions"), parent), m_controller(new TransactionController(std::move(customerId), this))
{
    m_migrate = button(migrationtexts::migrate, QStringLiteral("migrate"), titleBar());
    addTrailing(m_migrate);
    m_records = button(at::paymentRecords, QStringLiteral("paymentRecords"), titleBar());
    m_addCredit = button(at::addCredit, QStringLiteral("addCredit"), titleBar());
    addTrailing(m_records);
    addTrailing(m_addCredit);
    TransactionController *c = m_controller;
    connect(m_migrate, &QPushButton::clicked, c, [c] { c->spawn(c->migrate(), QStringLiteral("migrate")); });
    connect(m_records, &QPushButton::clicked, this, &TransactionScreen::openStatement);
    connect(m_addCredit, &QPushButton::clicked, c, [c] { c->spawn(c->addCredit(), QStringLiteral("addCredit")); });
    connect(c, &ScreenController::changed, this, &TransactionScreen::render);
    connect(c, &TransactionController::paidTicketOpened, this, [this](const TicketsObject &ticket) {
        auto *panes = Get::find<TicketPanes>();
        Navigator *nav = Navigator::of(this);
        if (!panes || !nav) return;
        ::spawn(nav->push(panes->paidTicketPage(ticket)), QStringLiteral("transactions.paidTicket"));
    });
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    render();
}

QWidget *TransactionScreen::fromArguments(const QJsonObject &arguments)
{
    return new TransactionScreen(arguments.value(QStringLiteral("customerId")).toString());
}

void TransactionScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->spawn(m_controller->start(), QStringLiteral("start"));
}

void TransactionScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const bool wide = event->size().width() > event->size().height();
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

void TransactionScreen::back()
{
    if (m_controller->back()) return;
    Page::back();
}

void TransactionScreen::render()
{
    TransactionController *c = m_controller;
    delete m_body;
    m_body = new QWidget(content());
    content()->layout()->addWidget(m_body);
    setTitle(c->loaded() ? at::transactions : QString());
    m_migrate->setVisible(c->accountActionsShown());
    m_migrate->setEnabled(!c->migrating());
    m_records->setVisible(c->accountActionsShown());
    m_addCredit->setVisible(c->accountActionsShown());
    // Portrait keeps the bar short: the action alone as its mark.
    m_addCredit->setText(m_wide ? at::addCredit : QStringLiteral("+"));
    m_addCredit->setToolTip(at::addCredit);

    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    if (!c->loaded()) {
        auto *busy = name(new QProgressBar(m_body), QStringLiteral("progress"));
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setFixedWidth(240);
        row->addStretch(1);
        row->addWidget(busy, 0, Qt::AlignCenter);
        row->addStretch(1);
        m_body->show();
        return;
    }
    const bool showList = m_wide || c->listShown();
    const bool showTicket = c->selected() && (m_wide || c->ticketShown());
    if (showList) row->addWidget(listPane(m_body), 65);
    if (showTicket) {
        if (auto *panes = Get::find<TicketPanes>()) {
            TicketPanes::Actions actions;
            actions.open = [c] { c->spawn(c->open(), QStringLiteral("open")); };
            actions.pay = [c] { c->spawn(c->pay(), QStringLiteral("pay")); };
            actions.printBill = [c] { c->spawn(c->printBill(), QStringLiteral("printBill")); };
            const bool canPay = !Money::greater(c->selected()->paid, 0);
            row->addWidget(panes->unpaidPane(*c->selected(), std::move(actions), canPay, m_body), 35);
        }
    }
    if (!showList && !showTicket) row->addStretch(1);
    m_body->show();
}

QWidget *TransactionScreen::listPane(QWidget *parent)
{
    TransactionController *c = m_controller;
    auto *pane = name(new QWidget(parent), QStringLiteral("list"));
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label(at::amountToPay + Config::currency() + Money::text(c->amountToPay()), 20, QStringLiteral("amountToPay"), pane));
    column->addWidget(label(at::totalCredits + Config::currency() + utils::shortestDecimal(c->backendCredit()), 20,
        QStringLiteral("totalCredits"), pane));
    if (c->settleShown()) {
        TouchButton *settle = button(at::settleTickets, QStringLiteral("settle"), pane);
        connect(settle, &QPushButton::clicked, c, [c] { c->spawn(c->settle(), QStringLiteral("settle")); });
        column->addWidget(settle, 0, Qt::AlignLeft);
    }
    auto *scroll = name(new QScrollArea(pane), QStringLiteral("tickets"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget(scroll);
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const auto &tickets = c->tickets();
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const bool selected = c->selected() && c->selected()->ticketId == tickets[i].ticketId;
        rows->addWidget(row(tickets[i], int(i), selected, list));
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    return pane;
}

QWidget *TransactionScreen::row(const TicketsObject &ticket, int index, bool selected, QWidget *parent)
{
    const UiUtil::ThemeColors &t = colors();
    auto *tile = name(new QPushButton(parent), QStringLiteral("row.") + ticket.ticketId);
    tile->setFlat(true);
    tile->setMinimumHeight(64);
    tile->setCursor(Qt::PointingHandCursor);
    QColor marked = t.primary;
    marked.setAlpha(90);
    const QColor stripe = t.bandStripe;
    const QColor ground = selected ? marked : (index % 2 == 0 ? stripe : QColor(Qt::transparent));
    tile->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;text-align:left;}QLabel{color:%2;background:transparent;}")
                            .arg(ground.name(QColor::HexArgb), t.text.name()));
    auto *line = new QHBoxLayout(tile);
    line->setContentsMargins(12, 6, 12, 6);
    line->setSpacing(12);
    const auto text = [&](const QString &s, int size, const QString &id) {
        QLabel *l = label(s, size, QStringLiteral("row.") + ticket.ticketId + QLatin1Char('.') + id, tile);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    line->addWidget(text(DatePattern::format(ticket.createAt, at::rowDate), 14, QStringLiteral("date")));
    auto *middle = new QVBoxLayout();
    middle->setSpacing(2);
    middle->addWidget(text(ticket.ticketId + QStringLiteral(" ( ") + ticket.shortId.value_or(QString()) + QStringLiteral(" ) "), 16,
        QStringLiteral("title")));
    const double total = utils::ticketTotal(ticket.subtotal, ticket.surcharge, ticket.gratuity, ticket.discount);
    middle->addWidget(text(Money::text(total), 14, QStringLiteral("total")));
    line->addLayout(middle, 1);
    auto *right = new QVBoxLayout();
    right->setSpacing(2);
    right->addWidget(text(at::paidPrefix + Money::text(ticket.paid), 14, QStringLiteral("paid")), 0, Qt::AlignRight);
    if (Money::greater(total, ticket.paid))
        right->addWidget(text(at::remainingPrefix + Money::text(total - ticket.paid), 14, QStringLiteral("remaining")), 0, Qt::AlignRight);
    line->addLayout(right);
    if (ticket.ticketStatus != u"LATER") {
        auto *dim = new QGraphicsOpacityEffect(tile);
        dim->setOpacity(0.2);
        tile->setGraphicsEffect(dim);
    }
    TransactionController *c = m_controller;
    connect(tile, &QPushButton::clicked, c, [c, ticket] { c->ticketClicked(ticket); });
    return tile;
}

void TransactionScreen::openStatement()
{
    TransactionController *c = m_controller;
    if (!c->customer() || !c->aggregate()) return;
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    QJsonObject arguments;
    arguments.insert(QStringLiteral("customer"), toQt(c->customer()->toJson()));
    arguments.insert(QStringLiteral("aggregate"), toQt(c->aggregate()->toJson()));
    arguments.insert(QStringLiteral("amountToPay"), c->amountToPay());
    ::spawn(nav->pushNamed(accountroutes::statement, arguments), QStringLiteral("transactions.statement"));
}
