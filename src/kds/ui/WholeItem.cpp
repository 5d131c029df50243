#include "kds/ui/WholeItem.h"

#include "kds/KdsCardModel.h"
#include "kds/KdsTexts.h"
#include "kds/ui/KdsCardView.h"
#include "kds/ui/KdsHomePage.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ShortcutLayer.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

WholeItem::WholeItem(KdsTicket ticket, QWidget *parent) : Page(QStringLiteral("wholeItem"), parent), m_ticket(std::move(ticket))
{
    auto *holder = new QWidget();
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 12, 0, 12);
    auto *scroll = new QScrollArea(holder);
    scroll->setObjectName(nameOf(QStringLiteral("scroll")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    KdsCardView::Actions actions;
    actions.action = [this] { ::spawn(toggle(), QStringLiteral("WholeItem.toggle")); };
    actions.expand = [this] {
        if (Navigator *nav = Navigator::of(this)) ::spawn(nav->push(new WholeItem(m_ticket)), QStringLiteral("WholeItem.expand"));
    };
    auto *sheet = new QWidget();
    auto *cardColumn = new QVBoxLayout(sheet);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    m_card = new KdsCardView(m_ticket, KdsCardView::Mode::Expanded, true, actions, sheet);
    // As tall as its lines, at the top.
    cardColumn->addWidget(m_card);
    cardColumn->addStretch(1);
    scroll->setWidget(sheet);
    // Centred, half the screen wide.
    row->addStretch(1);
    row->addWidget(scroll, 2);
    row->addStretch(1);

    m_layer = new ShortcutLayer(holder);
    using B = ShortcutLayer::Binding;
    auto minimiseNow = [this] { minimise(); };
    auto toggleNow = [this] { ::spawn(toggle(), QStringLiteral("WholeItem.toggle")); };
    m_layer->setBindings({
        B{Qt::Key_5, false, QStringLiteral("5"), KdsTexts::keyMinimise, minimiseNow},
        B{Qt::Key_5, true, QStringLiteral("Keypad 5"), KdsTexts::keyMinimise, minimiseNow},
        B{Qt::Key_Return, false, QStringLiteral("Enter"), KdsTexts::keyBump, toggleNow},
        B{Qt::Key_Enter, true, QStringLiteral("Keypad Enter"), KdsTexts::keyBump, toggleNow},
    });
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_layer);
}

void WholeItem::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    m_layer->setFocus(Qt::OtherFocusReason);
    // Drawn once more shortly after opening, as the card settles.
    QPointer<WholeItem> self(this);
    QTimer::singleShot(500, this, [self] {
        if (self) self->m_card->rebuild();
    });
}

QCoro::Task<void> WholeItem::toggle()
{
    auto *kds = Get::find<KdsController>();
    if (!kds) co_return;
    QPointer<WholeItem> self(this);
    const QString status = KdsCardModel::toggleStatus(*m_ticket, KdsController::thisTerminal());
    co_await kds->changeTicketStatus(status, m_ticket);
    if (!self) co_return;
    m_card->rebuild();
    m_layer->setFocus(Qt::OtherFocusReason);
}

void WholeItem::minimise()
{
    if (Navigator *nav = Navigator::of(this)) ::spawn(nav->replace(new KdsHomePage()), QStringLiteral("WholeItem.minimise"));
}
