#include "tables/ui/OrderMoveDialog.h"

#include "cart/ui/OrderList.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/OrderMoveController.h"
#include "tables/TablePlanTexts.h"
#include "tables/ui/Selector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int kTitleSize = 21;
constexpr int kWidth = 900;
constexpr int kTargetsMin = 50;
constexpr int kTargetsMax = 450;
constexpr int kTargetGap = 5;
constexpr int kTileHeight = 120;
constexpr int kButtonHeight = 56;
}  // namespace

OrderMoveDialog::OrderMoveDialog(QList<OrderModel> lines, TicketsObject current, QWidget *parent)
    : DialogCard(QStringLiteral("orderMove"), parent),
      m_controller(new OrderMoveController(std::move(lines), std::move(current), this))
{
    setCornerRadius(4);
    setFixedWidth(kWidth);
    setPadding(20, 12);
    QVBoxLayout *column = this->column();
    title(DisplayText(TablePlanTexts::moveTitle, kTitleSize), kTitleSize);

    auto *columns = new QHBoxLayout();
    columns->setSpacing(12);
    auto *left = new QWidget(this);
    left->setObjectName(nameOf(QStringLiteral("lines")));
    auto *rows = new QVBoxLayout(left);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    const QList<OrderModel> &chosen = m_controller->lines();
    for (int i = 0; i < chosen.size(); ++i) {
        OrderList::Options options;
        options.index = i;
        rows->addWidget(new OrderList(chosen.at(i), options, left));
    }
    rows->addStretch(1);
    columns->addWidget(left, 3);

    auto *scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(nameOf(QStringLiteral("targets")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(kTargetsMin);
    scroll->setMinimumWidth(0);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget();
    list->setAutoFillBackground(false);
    m_targets = new QVBoxLayout(list);
    m_targets->setContentsMargins(0, 0, 0, 0);
    m_targets->setSpacing(kTargetGap);
    scroll->setWidget(list);
    columns->addWidget(scroll, 4);
    column->addLayout(columns, 1);

    TouchButton *move = button(QStringLiteral("move"), TablePlanTexts::moveButton);
    move->setFixedHeight(kButtonHeight);
    UiUtil::getButtonStyle().applyTo(move);
    connect(move, &QPushButton::clicked, this, &OrderMoveDialog::moveToSelected);
    column->addWidget(move);

    connect(m_controller, &ScreenController::changed, this, &OrderMoveDialog::renderTargets);
    // The open tickets are read after the first frame, as a slow store must not hold the dialog back.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->load(); });
}

QSize OrderMoveDialog::sizeHint() const { return {kWidth, DialogCard::sizeHint().height()}; }

void OrderMoveDialog::renderTargets()
{
    while (QLayoutItem *item = m_targets->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const std::optional<QString> &chosen = m_controller->chosen();
    for (const TicketsObject &t : m_controller->targets()) {
        const QString id = t.ticketId;
        OrderMoveController *c = m_controller;
        auto *tile = new Selector(
            t, [c, id] { c->choose(id); }, chosen && *chosen == id, m_targets->parentWidget());
        tile->setFixedHeight(kTileHeight);
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_targets->addWidget(tile);
    }
    m_targets->addStretch(1);
    // As high as the tiles, within the list's bounds.
    const int tiles = int(m_controller->targets().size());
    m_scroll->setFixedHeight(std::clamp(tiles * (kTileHeight + kTargetGap), kTargetsMin, kTargetsMax));
}

void OrderMoveDialog::moveToSelected()
{
    auto run = [](QPointer<OrderMoveDialog> self) -> QCoro::Task<void> {
        const bool moved = co_await self->m_controller->move();
        if (!moved || !self) co_return;
        // The dialog and the till under it: the table plan shows again.
        QPointer<Navigator> nav = Navigator::of(self);
        self->answer();
        if (nav) nav->pop();
    };
    ::spawn(run(QPointer<OrderMoveDialog>(this)), QStringLiteral("OrderMoveDialog.move"));
}

QCoro::Task<void> OrderMoveDialog::open(QWidget *context, QList<OrderModel> lines, TicketsObject current)
{
    Navigator *nav = Navigator::of(context);
    if (!nav) co_return;
    auto *dialog = new OrderMoveDialog(std::move(lines), std::move(current));
    (void)co_await nav->showDialog(dialog);
}
