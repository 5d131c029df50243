#include "till/ui/OrderTypeChange.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/ui/SeatCount.h"
#include "tables/ui/TableSelector.h"
#include "till/OrderTypeChangeState.h"
#include "till/TillBarTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

OrderTypeChange::OrderTypeChange(QWidget *parent) : DialogCard(QStringLiteral("dlg.orderType"), parent)
{
    setCardColor(colors().surface);
    setCornerRadius(16);
    QPointer<OrderTypeChange> self(this);
    m_state = new OrderTypeChangeState(
        [self]() -> QCoro::Task<std::optional<TableDataModel>> {
            co_return co_await TableSelector::pick(self);
        },
        [self]() -> QCoro::Task<std::optional<qint64>> { co_return co_await SeatCount::ask(self); }, this);

    column()->setContentsMargins(24, 20, 24, 24);
    column()->setSpacing(16);
    auto *title = new QLabel(TillBarTexts::selectOrderType, this);
    title->setObjectName(nameOf(QStringLiteral("title")));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setPixelSize(20);
    title->setFont(f);
    QPalette ink = title->palette();
    ink.setColor(QPalette::WindowText, colors().text);
    title->setPalette(ink);
    column()->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    for (const QString &type : m_state->orderTypes) {
        auto *b = new TouchButton(OrderTypeChangeState::label(type), this);
        b->setObjectName(nameOf(type));
        b->setFontPixelSize(16);
        b->setLabelColor(colors().accent);
        b->setBackground(colors().scrim);
        b->setPreferredSize(QSize(110, 56));
        connect(b, &QPushButton::clicked, this, [this, type] { ::spawn(tapped(type), QStringLiteral("OrderTypeChange.tap")); });
        row->addWidget(b);
    }
    column()->addLayout(row);
}

QCoro::Task<void> OrderTypeChange::tapped(QString type)
{
    if (m_choosing) co_return;
    m_choosing = true;
    QPointer<OrderTypeChange> self(this);
    OrderTypeChoice choice = co_await m_state->choose(type);
    if (!self) co_return;
    m_choice = std::move(choice);
    m_choosing = false;
    accept();
}

QCoro::Task<std::optional<OrderTypeChoice>> OrderTypeChange::open(QWidget *context)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    auto *dialog = new OrderTypeChange();
    QPointer<OrderTypeChange> guard(dialog);
    (void)co_await nav->showDialog(dialog);
    // The navigator deletes the dialog later: its answer is still there.
    if (!guard) co_return std::nullopt;
    co_return guard->choice();
}
