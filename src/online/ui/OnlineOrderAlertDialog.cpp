#include "online/ui/OnlineOrderAlertDialog.h"

#include "online/OnlineOrderAlertController.h"
#include "online/OnlineOrderTexts.h"
#include "online/OrderAlertCompletion.h"
#include "online/ui/OnlineOrderSelectedTile.h"
#include "online/ui/OnlinePictures.h"
#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace order_alert_ui {
constexpr int kAlertHeading = 22;
constexpr int kAlertCaption = 15;
constexpr int kAlertValue = 19;
constexpr int kAlertButton = 54;
constexpr int kAlertBadge = 50;
}  // namespace order_alert_ui

using namespace order_alert_ui;

OnlineOrderAlertDialog::OnlineOrderAlertDialog(Json payload, std::shared_ptr<OrderAlertCompletion> completion, QWidget *parent)
    : DialogCard(QStringLiteral("orderAlert"), parent),
      m_state(new OnlineOrderAlertController(std::move(payload), std::move(completion), this))
{
    const UiUtil::ThemeColors &t = colors();
    setPadding(22, 14);
    const Json &order = m_state->order();

    auto *headingRow = new QHBoxLayout();
    headingRow->setSpacing(10);
    QLabel *heading = text(QStringLiteral("heading"), DisplayText(OnlineOrderAlertController::orderDescription(order)), kAlertHeading);
    heading->setWordWrap(true);
    headingRow->addWidget(heading, 1);
    if (OnlineOrderAlertController::isUber(order)) {
        auto *badge = new QLabel(this);
        badge->setObjectName(nameOf(QStringLiteral("uber")));
        badge->setPixmap(OnlinePictures::picture(OnlinePictures::uberEats, QSize(kAlertBadge, kAlertBadge), t.text));
        badge->setFixedSize(kAlertBadge, kAlertBadge);
        headingRow->addWidget(badge);
    }
    column()->addLayout(headingRow);

    QLabel *value = nullptr;
    auto *who = new QHBoxLayout();
    who->setSpacing(12);
    who->addWidget(box(QStringLiteral("from"), OnlineOrderTexts::from, &value), 1);
    value->setText(OnlineOrderAlertController::fromText(order));
    who->addWidget(box(QStringLiteral("deliveryType"), OnlineOrderTexts::deliveryType, &value), 1);
    value->setText(OnlineOrderAlertController::deliveryTypeText(order));
    column()->addLayout(who);

    auto *sums = new QHBoxLayout();
    sums->setSpacing(12);
    sums->addWidget(box(QStringLiteral("price"), OnlineOrderTexts::totalPrice, &m_price), 1);
    sums->addWidget(box(QStringLiteral("items"), OnlineOrderTexts::totalItems, &value), 1);
    value->setText(QString::number(OnlineOrderAlertController::totalItems(order)));
    column()->addLayout(sums);

    QLabel *kind = text(QStringLiteral("kind"), DisplayText(OnlineOrderAlertController::getOrderType(order, Clock::nowMs())), kAlertValue);
    kind->setAlignment(Qt::AlignCenter);
    column()->addWidget(kind);

    TouchButton *view = button(QStringLiteral("view"), OnlineOrderTexts::viewOrder);
    view->setBackground(t.accent);
    view->setLabelColor(t.onLight);
    view->setFixedHeight(kAlertButton);
    column()->addWidget(view);
    TouchButton *accept = button(QStringLiteral("accept"), OnlineOrderTexts::accept);
    accept->setBackground(t.success);
    accept->setLabelColor(t.onColour);
    TouchButton *reject = button(QStringLiteral("reject"), OnlineOrderTexts::reject);
    reject->setBackground(t.danger);
    reject->setLabelColor(t.onColour);
    auto *answers = new QHBoxLayout();
    answers->setSpacing(12);
    for (TouchButton *b : {accept, reject}) {
        b->setFixedHeight(kAlertButton);
        answers->addWidget(b, 1);
    }
    column()->addLayout(answers);
    m_actions = {view, accept, reject};
    for (TouchButton *b : m_actions) b->setFontPixelSize(20);
    widthStrut(kWidth - 44);

    connect(m_state, &ScreenController::changed, this, &OnlineOrderAlertDialog::refresh);
    connect(m_state, &OnlineOrderAlertController::closeRequested, this, [this] { answer(); });
    // However it goes (an action, a tap beside it, another screen closing it), the sound goes with it.
    connect(this, &QDialog::finished, m_state, &OnlineOrderAlertController::gone);

    connect(view, &QPushButton::clicked, this, [this] {
        setBusy(true);
        QPointer<Navigator> nav = Navigator::of(this);
        ::spawn([](QPointer<OnlineOrderAlertController> state, QPointer<Navigator> nav) -> QCoro::Task<void> {
            if (!state) co_return;
            const std::optional<TicketsObject> ticket = co_await state->viewOrder();
            if (ticket && nav) OnlineOrderSelectedTile::open(*nav, *ticket);
        }(m_state, nav), QStringLiteral("OnlineOrderAlertDialog.view"));
    });
    connect(accept, &QPushButton::clicked, this, [this] {
        setBusy(true);
        QPointer<OnlineOrderAlertDialog> self(this);
        ::spawn([](QPointer<OnlineOrderAlertDialog> self) -> QCoro::Task<void> {
            co_await self->m_state->acceptOrder();
            if (self) self->setBusy(false);
        }(self), QStringLiteral("OnlineOrderAlertDialog.accept"));
    });
    connect(reject, &QPushButton::clicked, this, [this] {
        setBusy(true);
        QPointer<OnlineOrderAlertDialog> self(this);
        ::spawn([](QPointer<OnlineOrderAlertDialog> self) -> QCoro::Task<void> {
            co_await self->m_state->reject();
            if (self) self->setBusy(false);
        }(self), QStringLiteral("OnlineOrderAlertDialog.reject"));
    });

    m_state->opened();
    refresh();
}

QWidget *OnlineOrderAlertDialog::box(const QString &id, const QString &caption, QLabel **value)
{
    const UiUtil::ThemeColors &t = colors();
    auto *frame = new QWidget(this);
    frame->setObjectName(nameOf(id + QStringLiteral(".box")));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    UiUtil::setBoxStyle(frame, t.surface, 8, QColor(), t.edge);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(12, 8, 12, 8);
    inner->setSpacing(4);
    inner->addWidget(text(id + QStringLiteral(".caption"), DisplayText(caption), kAlertCaption, t.caption));
    *value = text(id, DisplayText(QString(), kAlertValue, QColor(), true), kAlertValue);
    (*value)->setMinimumHeight(26);
    inner->addWidget(*value);
    return frame;
}

void OnlineOrderAlertDialog::refresh() { m_price->setText(m_state->price()); }

void OnlineOrderAlertDialog::setBusy(bool busy)
{
    for (TouchButton *b : m_actions) b->setEnabled(!busy);
}

void OnlineOrderAlertDialog::open(Navigator &nav, Json payload, std::shared_ptr<OrderAlertCompletion> completion)
{
    auto *dialog = new OnlineOrderAlertDialog(std::move(payload), std::move(completion));
    RouteOptions options;
    options.barrierDismissible = true;
    ::spawn(nav.showDialog(dialog, options), QStringLiteral("OnlineOrderAlertDialog"));
}
