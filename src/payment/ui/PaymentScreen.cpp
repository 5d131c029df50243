#include "payment/ui/PaymentScreen.h"
#include "payment/ui/FollowPaymentNavigation.h"
#include "payment/ui/paymentUi.h"

#include "cart/ui/OrderList.h"
#include "payment/PaymentTexts.h"
#include "payment/ui/MenuButton.h"
#include "payment/ui/PaymentKeypadCard.h"
#include "payment/ui/PaymentTenderPane.h"
#include "payment/ui/PaymentTicketPane.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/FirstScreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pt = paymenttexts;

namespace {
constexpr int kGap = 10;
constexpr int kPanelMax = 500;
constexpr int kPanelBar = 50;
constexpr int kPanelRow = 52;

QString actionId(AppBarAction::Op op)
{
    using Op = AppBarAction::Op;
    switch (op) {
    case Op::CheckLastPayment: return QStringLiteral("checkLastPayment");
    case Op::Customer: return QStringLiteral("customer");
    case Op::Surcharge: return QStringLiteral("surcharge");
    case Op::Gratuity: return QStringLiteral("gratuity");
    case Op::Discount: return QStringLiteral("discount");
    case Op::PayLater: return QStringLiteral("payLater");
    case Op::SplitBill: return QStringLiteral("splitBill");
    case Op::Cart: return QStringLiteral("cart");
    case Op::Menu: return QStringLiteral("more");
    }
    return {};
}

const QString paymentSettingsRoute = QStringLiteral("/PaymentSettingsScreen");

QJsonObject tillArguments(const QString &orderType, bool deliveryOrTakeout)
{
    return QJsonObject{{QStringLiteral("orderType"), orderType}, {QStringLiteral("fromDeliveryOrTakeout"), deliveryOrTakeout}};
}
}  // namespace

namespace {
// A split bill's new ticket, paid on a screen of its own over this one.
QCoro::Task<void> openNested(QPointer<PaymentScreen> self, QString ticketId)
{
    Navigator *nav = self ? Navigator::of(self) : nullptr;
    if (!nav) co_return;
    const QJsonObject arguments{{QStringLiteral("ticketId"), ticketId}, {QStringLiteral("nested"), true}};
    co_await nav->pushNamed(QStringLiteral("/PaymentScreen"), arguments);
}
}  // namespace

PaymentScreen::PaymentScreen(std::optional<QString> ticketId, bool nested, QWidget *parent)
    : Page(QStringLiteral("payment"), parent), m_state(std::make_unique<PaymentScreenState>(std::move(ticketId), nested))
{
    // The app bar carries the actions and no title.
    m_actions = name(new QWidget(), QStringLiteral("actions"));
    m_actionRow = new QHBoxLayout(m_actions);
    m_actionRow->setContentsMargins(0, 0, 0, 0);
    m_actionRow->setSpacing(0);
    addTrailing(m_actions);

    m_stack = new QStackedLayout(content());
    auto *busyBox = new QWidget(content());
    auto *busyColumn = new QVBoxLayout(busyBox);
    m_busy = name(new QProgressBar(busyBox), QStringLiteral("busy"));
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(220, 8);
    busyColumn->addWidget(m_busy, 0, Qt::AlignCenter);
    m_stack->addWidget(busyBox);

    m_body = name(new QWidget(content()), QStringLiteral("body"));
    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(kGap, 0, 0, 0);
    row->setSpacing(0);
    m_right = name(new QWidget(m_body), QStringLiteral("rightPane"));
    m_rightStack = new QStackedLayout(m_right);
    buildPanes();
    row->addWidget(m_right, 60);
    m_stack->addWidget(m_body);

    m_selectionPanel = name(new QFrame(m_body), QStringLiteral("selection"));

    m_state->openNestedScreen = [this](QString ticketId) { return openNested(this, std::move(ticketId)); };

    connect(m_state.get(), &ScreenController::changed, this, &PaymentScreen::render);
    render();
    // Loaded once the page stands in its navigator, so that a ticket that
    // cannot be read closes it.
    QTimer::singleShot(0, this, [this] { run(m_state->loadData(), QStringLiteral("loadData")); });
}

PaymentScreen::~PaymentScreen() = default;

void PaymentScreen::buildPanes()
{
    delete m_ticketPane;
    delete m_tenderPane;
    delete m_keypad;
    m_ticketPane = new PaymentTicketPane(this, m_body);
    static_cast<QHBoxLayout *>(m_body->layout())->insertWidget(0, m_ticketPane, 40);
    m_tenderPane = new PaymentTenderPane(this, m_right);
    m_keypad = new PaymentKeypadCard(this, m_right);
    m_rightStack->addWidget(m_tenderPane);
    m_rightStack->addWidget(m_keypad);
}

void PaymentScreen::applyTheme(const UiUtil::ThemeColors &)
{
    // The panes are views over the payment's state: built again, they show
    // the same ticket and tender in the new colours.
    buildPanes();
    render();
}

PaymentScreen *PaymentScreen::fromArguments(const QJsonObject &arguments)
{
    const QJsonValue id = arguments.value(QStringLiteral("ticketId"));
    std::optional<QString> ticketId;
    if (id.isString()) ticketId = id.toString();
    return new PaymentScreen(ticketId, arguments.value(QStringLiteral("nested")).toBool(false));
}

bool PaymentScreen::isPortrait() const { return height() > width(); }

void PaymentScreen::run(QCoro::Task<PaymentNavigation> task, const QString &what)
{
    ::spawn([](QPointer<PaymentScreen> self, QCoro::Task<PaymentNavigation> t) -> QCoro::Task<void> {
        const PaymentNavigation next = co_await std::move(t);
        if (self) self->follow(next);
    }(this, std::move(task)),
        QStringLiteral("PaymentScreen.") + what);
}

void PaymentScreen::run(QCoro::Task<void> task, const QString &what)
{
    ::spawn(std::move(task), QStringLiteral("PaymentScreen.") + what);
}

void followPaymentNavigation(QWidget *page, const PaymentNavigation &next)
{
    using Kind = PaymentNavigation::Kind;
    Navigator *nav = Navigator::of(page);
    if (next.kind == Kind::Stay) return;
    if (next.kind == Kind::Close) {
        Navigator::close(page);
        return;
    }
    if (!nav) return;
    switch (next.kind) {
    case Kind::Stay:
    case Kind::Close: return;
    case Kind::RetailTill:
        ::spawn(nav->removeAllAndPushNamed(FirstScreenRoutes::product, tillArguments(next.orderType, false)),
            QStringLiteral("payment.retailTill"));
        return;
    case Kind::Table:
        ::spawn(nav->removeAllAndPushNamed(FirstScreenRoutes::table), QStringLiteral("payment.table"));
        return;
    case Kind::TableThenTill:
        ::spawn(nav->removeAllAndPushNamed(FirstScreenRoutes::table), QStringLiteral("payment.table"));
        ::spawn(nav->pushNamed(FirstScreenRoutes::product, tillArguments(next.orderType, next.deliveryOrTakeout)),
            QStringLiteral("payment.till"));
        return;
    case Kind::PaymentSettings:
        ::spawn(nav->pushNamed(paymentSettingsRoute), QStringLiteral("payment.paymentSettings"));
        return;
    }
}

void PaymentScreen::follow(const PaymentNavigation &next) { followPaymentNavigation(this, next); }

void PaymentScreen::back()
{
    if (m_state->back()) return;
    Navigator::close(this);
}

void PaymentScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        back();
        return;
    }
    Page::keyPressEvent(event);
}

void PaymentScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    // Laid out again whenever the window turns.
    if (isPortrait() != m_portrait) render();
    placeSelectionPanel();
}

void PaymentScreen::render()
{
    PaymentScreenState &s = *m_state;
    m_portrait = isPortrait();
    m_stack->setCurrentIndex(s.busy ? 0 : 1);
    m_ticketPane->setVisible(!m_portrait || s.ticketPaneShown);
    m_right->setVisible(!m_portrait || s.tenderPaneShown);
    m_rightStack->setCurrentWidget(s.keypadOpen ? static_cast<QWidget *>(m_keypad) : m_tenderPane);
    if (!s.busy) {
        m_ticketPane->render();
        if (s.keypadOpen) m_keypad->render();
        else m_tenderPane->render();
    }
    renderActions();
    renderSelectionPanel();
}

// --- app bar -------------------------------------------------------------------------

void PaymentScreen::trigger(AppBarAction::Op op)
{
    using Op = AppBarAction::Op;
    switch (op) {
    case Op::CheckLastPayment: run(m_state->oldPaymentStatus(), QStringLiteral("oldPaymentStatus")); return;
    case Op::Customer: run(m_state->selectCustomer(), QStringLiteral("selectCustomer")); return;
    case Op::PayLater: run(m_state->payLaterClicked(), QStringLiteral("payLaterClicked")); return;
    case Op::Surcharge: run(m_state->surchargeClicked(), QStringLiteral("surchargeClicked")); return;
    case Op::Gratuity: run(m_state->gratuityClicked(), QStringLiteral("gratuityClicked")); return;
    case Op::Discount: ::spawn(m_state->discountClicked(), QStringLiteral("PaymentScreen.discountClicked")); return;
    case Op::Cart: m_state->showTicketPane(); return;
    case Op::SplitBill: run(m_state->splitBillClicked(), QStringLiteral("splitBill")); return;
    default: return;
    }
}

QWidget *PaymentScreen::actionWidget(const AppBarAction &action)
{
    using Op = AppBarAction::Op;
    const QString id = actionId(action.op);
    if (!m_portrait) {
        auto *b = name(new MenuButton(action.label, [this, op = action.op] { trigger(op); }), QStringLiteral("action.") + id);
        return b;
    }
    if (action.op == Op::Menu) {
        auto *more = name(new QToolButton(), QStringLiteral("action.") + id);
        more->setText(QStringLiteral("\u22EE"));
        more->setFixedSize(kTouchHeight, kTouchHeight);
        more->setAutoRaise(true);
        auto *menu = name(new QMenu(more), QStringLiteral("menu"));
        for (const AppBarAction &entry : action.menu) {
            if (!PaymentScreenState::hasOperation(entry.op)) continue;
            QAction *a = menu->addAction(entry.label);
            a->setParent(menu);
            a->setObjectName(nameOf(QStringLiteral("menu.") + actionId(entry.op)));
            a->setEnabled(entry.enabled);
            connect(a, &QAction::triggered, this, [this, op = entry.op] { trigger(op); });
        }
        // popup(), not exec(): the menu never runs an event loop of its own.
        connect(more, &QToolButton::clicked, menu, [more, menu] { menu->popup(more->mapToGlobal(QPoint(0, more->height()))); });
        return more;
    }
    auto *b = name(new TouchButton(action.label), QStringLiteral("action.") + id);
    b->setBackground(Qt::transparent);
    b->setLabelColor(colors().primaryDark);
    b->setFontPixelSize(16);
    b->setMinimumHeight(kTouchHeight - 8);
    connect(b, &QPushButton::clicked, this, [this, op = action.op] { trigger(op); });
    if (action.op == Op::Cart && action.badge > 0) {
        auto *badge = name(new QLabel(QString::number(action.badge), b), QStringLiteral("action.cart.badge"));
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background:%1;color:%2;font-weight:bold;font-size:11px;border-radius:4px;padding:0 3px;")
                                 .arg(colors().onColour.name(), colors().onLight.name()));
        badge->adjustSize();
        b->setPadding(QMargins(12, 4, 18, 4));
        badge->move(b->sizeHint().width() - badge->width(), 0);
    }
    return b;
}

void PaymentScreen::renderActions()
{
    while (QLayoutItem *item = m_actionRow->takeAt(0)) {
        if (QWidget *w = item->widget()) w->deleteLater();
        delete item;
    }
    if (m_state->busy) return;
    const int gap = m_portrait ? 10 : 20;
    for (const AppBarAction &action : m_state->getActions(m_portrait)) {
        if (!PaymentScreenState::hasOperation(action.op)) continue;
        m_actionRow->addWidget(actionWidget(action));
        m_actionRow->addSpacing(gap);
    }
}

// --- selection panel -----------------------------------------------------------------

void PaymentScreen::renderSelectionPanel()
{
    PaymentScreenState &s = *m_state;
    const bool shown = !s.busy && !s.selection.empty();
    delete m_selectionPanel->layout();
    for (QWidget *child : m_selectionPanel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    m_selectionPanel->setVisible(shown);
    if (!shown) return;

    auto *frame = static_cast<QFrame *>(m_selectionPanel);
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %3; border-radius: 8px; background: %2; }")
                             .arg(frame->objectName(), colors().card.name(), colors().cardEdge.name()));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    if (s.selectionPanelExpanded) {
        QList<OrderModel> picked;
        for (const auto &[line, count] : s.selection) {
            OrderModel copy = line;
            copy.count = count;
            picked << copy;
        }
        auto *scroll = new QScrollArea(frame);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(OrderList::buildList(picked, [](const OrderModel &, int) { return OrderList::Options{}; }));
        column->addWidget(scroll, 1);
    }
    auto *bar = new QWidget(frame);
    bar->setFixedHeight(kPanelBar);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    auto *split = name(new TouchButton(QStringLiteral("Split ") + utils::fixed2(s.selectionValue()), bar),
        QStringLiteral("selection.split"));
    split->setFontPixelSize(25);
    split->setShrinkToFit(true);
    split->setBackground(Qt::transparent);
    split->setLabelColor(colors().text);
    split->setMinimumHeight(kPanelBar - 6);
    connect(split, &QPushButton::clicked, this, [this] { run(m_state->splitBillClicked(), QStringLiteral("splitBill")); });
    barRow->addWidget(split, 1);
    auto *fold = name(new QToolButton(bar), QStringLiteral("selection.fold"));
    fold->setIcon(style()->standardIcon(s.selectionPanelExpanded ? QStyle::SP_ArrowUp : QStyle::SP_TitleBarUnshadeButton));
    fold->setFixedSize(kPanelBar - 6, kPanelBar - 6);
    fold->setAutoRaise(true);
    connect(fold, &QToolButton::clicked, this, [this] { m_state->toggleSelectionPanel(); });
    barRow->addWidget(fold);
    column->addWidget(bar);
    placeSelectionPanel();
    m_selectionPanel->raise();
}

void PaymentScreen::placeSelectionPanel()
{
    if (!m_selectionPanel->isVisible()) return;
    // As small as its rows, so the keypad beneath stays in reach.
    const int w = std::min(kPanelMax, m_body->width() * 3 / 10);
    const int rows = m_state->selectionPanelExpanded ? int(m_state->selection.size()) * kPanelRow : 0;
    const int h = std::min({kPanelMax, m_body->height(), rows + kPanelBar + 10});
    m_selectionPanel->setGeometry(m_body->width() - w, 0, w, h);
}
