#include "tables/ui/TicketPane.h"

#include "cart/ui/OrderList.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/UiUtil.h"
#include "tables/ui/CartHeader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace TicketPane {

QHBoxLayout *build(QWidget *pane, const TicketsObject &ticket, const std::vector<OrderModel> &lines, const RowOptions &rows)
{
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(new CartHeader(ticket, pane));
    auto *divider = new QFrame(pane);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto *scroll = new QScrollArea(pane);
    scroll->setObjectName(pane->objectName() + QStringLiteral(".lines"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QList<OrderModel> shown(lines.begin(), lines.end());
    scroll->setWidget(OrderList::buildList(shown, [&rows](const OrderModel &, int index) {
        OrderList::Options o;
        if (rows) rows(index, o.selectable, o.selected, o.selectedCount, o.onTap);
        return o;
    }));
    DragScroll::enable(scroll);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    column->addLayout(buttons);
    return buttons;
}

TouchButton *button(QWidget *pane, QHBoxLayout *row, const QString &text, const QString &element, std::function<void()> onTap)
{
    auto *b = new TouchButton(text, pane);
    b->setObjectName(pane->objectName() + QLatin1Char('.') + element);
    const UiUtil::ThemeColors t = UiUtil::theme();
    b->setBackground(t.brand);
    b->setLabelColor(t.onColour);
    b->setRadius(6);
    b->setFontPixelSize(16);
    b->setShrinkToFit(true);
    b->setMinimumHeight(48);
    QObject::connect(b, &QPushButton::clicked, pane, [tap = std::move(onTap)] {
        if (tap) tap();
    });
    row->addWidget(b, 1);
    return b;
}

}  // namespace TicketPane
