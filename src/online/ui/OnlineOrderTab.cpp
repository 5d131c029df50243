#include "online/ui/OnlineOrderTab.h"

#include "online/OnlineOrderTabController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DatePicker.h"
#include "tables/ui/SelectorScreen.h"
#include "tables/ui/TicketPane.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace online_order_tab {
// The panel's buttons: the label, its name, its fill, and what it does.
struct PanelButton {
    QString text;
    QString element;
    QColor fill;
    std::function<void()> tap;
};
}  // namespace online_order_tab

using namespace online_order_tab;

OnlineOrderAccept::OnlineOrderAccept(OnlineOrderTabController *c, const UiUtil::ThemeColors &t, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderAccept"));
    const TicketsObject *ticket = c->selectedTicket();
    if (!ticket) return;
    const std::vector<OrderModel> lines(ticket->orders.begin(), ticket->orders.end());
    QHBoxLayout *row = TicketPane::build(this, *ticket, lines, {});
    const OnlineOrderTabController::Buttons b = OnlineOrderTabController::buttonsFor(*ticket);
    QList<PanelButton> buttons;
    if (b.accept) buttons << PanelButton{OnlineOrderTexts::accept, QStringLiteral("accept"), t.success, [c] { c->spawn(c->accept(), QStringLiteral("accept")); }};
    if (b.reject) buttons << PanelButton{OnlineOrderTexts::reject, QStringLiteral("reject"), t.warning, [c] { c->spawn(c->reject(), QStringLiteral("reject")); }};
    if (b.stripe)
        buttons << PanelButton{QStringLiteral("check Stripe Status"), QStringLiteral("stripe"), t.warning, [c] { c->spawn(c->checkStripe(), QStringLiteral("checkStripe")); }};
    if (b.reprintKitchen) buttons << PanelButton{OnlineOrderTexts::reprintKitchen, QStringLiteral("reprintKitchen"), t.success, [c] { c->reprintKitchen(); }};
    if (b.reprintBill)
        buttons << PanelButton{QStringLiteral("REPRINT BILL"), QStringLiteral("reprintBill"), t.link, [c] { c->spawn(c->reprintBill(), QStringLiteral("reprintBill")); }};
    for (const PanelButton &p : buttons) {
        TouchButton *button = TicketPane::button(this, row, p.text, p.element, p.tap);
        button->setBackground(p.fill);
        button->setLabelColor(t.onColour);
        button->setFixedHeight(Page::kTouchHeight);
        if (p.element == u"accept") button->setEnabled(!c->accepting());
    }
}

OnlineOrderTab::OnlineOrderTab(QWidget *parent) : Page(QStringLiteral("onlineOrderTab"), parent), m_state(new OnlineOrderTabController(this))
{
    setTitle(QStringLiteral("Pending Online Orders"));
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 8, 12, 8);
    auto *choices = new QHBoxLayout();
    choices->setSpacing(28);
    OnlineOrderTabController *c = m_state;
    for (const QString &status : OnlineOrderTabController::statuses()) {
        // Each label stands close to its own radio button.
        auto *pair = new QHBoxLayout();
        pair->setSpacing(4);
        pair->addWidget(label(status, 15, QString(), content()));
        auto *radio = name(new QRadioButton(content()), QStringLiteral("status.") + status);
        radio->setMinimumHeight(kTouchHeight);
        connect(radio, &QRadioButton::clicked, c, [c, status] { c->spawn(c->setStatus(status), QStringLiteral("setStatus")); });
        m_choices << radio;
        pair->addWidget(radio);
        choices->addLayout(pair);
    }
    m_dates = new QWidget(content());
    auto *dates = new QHBoxLayout(m_dates);
    dates->setContentsMargins(12, 0, 0, 0);
    m_from = name(new QLineEdit(m_dates), QStringLiteral("from"));
    m_to = name(new QLineEdit(m_dates), QStringLiteral("to"));
    for (QLineEdit *field : {m_from, m_to}) {
        field->setReadOnly(true);
        field->setMinimumSize(220, 40);
        field->installEventFilter(this);
    }
    m_from->setPlaceholderText(QStringLiteral("Start Date"));
    m_to->setPlaceholderText(QStringLiteral("End Date"));
    dates->addWidget(m_from);
    dates->addWidget(label(QStringLiteral("To"), 15, QString(), m_dates));
    dates->addWidget(m_to);
    choices->addWidget(m_dates);
    choices->addStretch(1);
    TouchButton *settings = button(QStringLiteral("\u2699"), QStringLiteral("settings"), content());
    settings->setFixedSize(kTouchHeight, kTouchHeight);
    settings->setFontPixelSize(22);
    connect(settings, &QPushButton::clicked, c, [c] { c->spawn(c->onlineOrderSettings(), QStringLiteral("onlineOrderSettings")); });
    choices->addWidget(settings);
    column->addLayout(choices);
    m_body = name(new QWidget(content()), QStringLiteral("body"));
    new QHBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);

    connect(m_state, &ScreenController::changed, this, &OnlineOrderTab::render);
    connect(m_state, &OnlineOrderTabController::closeRequested, this, [this] { Navigator::close(this); });
    QTimer::singleShot(0, m_state, [c] { c->spawn(c->loadData(), QStringLiteral("loadData")); });
    render();
}

bool OnlineOrderTab::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_from || watched == m_to) && event->type() == QEvent::MouseButtonRelease) {
        pick(watched == m_from);
        return true;
    }
    return Page::eventFilter(watched, event);
}

void OnlineOrderTab::pick(bool from)
{
    const QString text = from ? m_state->fromText() : m_state->toText();
    QDate start = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid()) start = QDate::currentDate();
    QPointer<OnlineOrderTabController> c = m_state;
    auto picked = [](QPointer<OnlineOrderTabController> c, QWidget *context, QDate start, bool from) -> QCoro::Task<void> {
        const std::optional<QDate> day =
            co_await DatePicker::pick(context, start, QDate(1900, 1, 1), QDate(2100, 12, 31), QStringLiteral("onlineOrderTab.date"));
        if (!day || !c) co_return;
        if (from)
            co_await c->setFrom(*day);
        else
            co_await c->setTo(*day);
    };
    m_state->spawn(picked(c, this, start, from), QStringLiteral("pickDay"));
}

void OnlineOrderTab::render()
{
    const OnlineOrderTabController &s = *m_state;
    for (int i = 0; i < m_choices.size(); ++i) m_choices.at(i)->setChecked(OnlineOrderTabController::statuses().at(i) == s.status());
    m_dates->setVisible(s.datesShown());
    m_from->setText(s.fromText());
    m_to->setText(s.toText());

    QLayout *row = m_body->layout();
    while (QLayoutItem *item = row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    auto *h = static_cast<QHBoxLayout *>(row);
    if (s.tickets().isEmpty()) {
        QLabel *empty = label(s.emptyText(), 20, QStringLiteral("empty"), m_body);
        empty->setAlignment(Qt::AlignCenter);
        h->addWidget(empty, 1);
        return;
    }
    const std::vector<TicketsObject> tickets(s.tickets().begin(), s.tickets().end());
    const std::optional<TicketsObject> marked = s.selectedTicket() ? std::optional<TicketsObject>(*s.selectedTicket()) : std::nullopt;
    OnlineOrderTabController *c = m_state;
    QList<QString> ids;
    for (const TicketsObject &t : tickets) ids << t.ticketId;
    h->addWidget(new SelectorScreen(
                     tickets, marked, [c, ids](const TicketsObject &t) { c->ticketClicked(int(ids.indexOf(t.ticketId))); }, m_body),
        SelectorScreen::kStretch);
    if (s.selectedTicket()) h->addWidget(new OnlineOrderAccept(c, colors(), m_body), 100 - SelectorScreen::kStretch);
}
