#include "tables/ui/SelectorScreen.h"

#include "shell/ui/DragScroll.h"
#include "tables/ui/Selector.h"

#include <QVBoxLayout>

SelectorScreen::SelectorScreen(std::vector<TicketsObject> tickets, std::optional<TicketsObject> selected, TapAction onTap,
    QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("selectorScreen"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("selectorScreen.content"));
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(5);
    for (TicketsObject &ticket : tickets) {
        const bool isSelected = selected && selected->ticketId == ticket.ticketId;
        auto tap = [onTap, ticket] {
            if (onTap) onTap(ticket);
        };
        column->addWidget(new Selector(std::move(ticket), std::move(tap), isSelected, content));
    }
    column->addStretch(1);
    setWidget(content);
    DragScroll::enable(this);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalStretch(kStretch);
    policy.setVerticalStretch(kStretch);
    setSizePolicy(policy);
}

QList<Selector *> SelectorScreen::tiles() const { return widget()->findChildren<Selector *>(QString(), Qt::FindDirectChildrenOnly); }
