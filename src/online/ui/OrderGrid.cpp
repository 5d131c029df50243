#include "online/ui/OrderGrid.h"

#include "online/OnlineOrderTexts.h"
#include "online/OrderGridTileTexts.h"
#include "online/ui/OnlinePictures.h"
#include "online/ui/OrderGridTile.h"
#include "platform/Clock.h"
#include "platform/ui/DisplayText.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

OrderGrid::OrderGrid(QList<TicketsObject> tickets, const QString &word, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderGrid"));
    const UiUtil::ThemeColors t = UiUtil::theme();
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    if (tickets.isEmpty()) {
        auto *empty = new QWidget(this);
        empty->setObjectName(QStringLiteral("orderGrid.empty"));
        auto *column = new QVBoxLayout(empty);
        column->addStretch(1);
        auto *picture = new QLabel(empty);
        picture->setPixmap(OnlinePictures::picture(OnlinePictures::noDelivery, QSize(200, 200), t.secondaryText));
        picture->setFixedSize(200, 200);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        QLabel *text = createLabel(DisplayText(OnlineOrderTexts::noOrders.arg(word)), 18, t.text, empty);
        text->setObjectName(QStringLiteral("orderGrid.empty.text"));
        text->setWordWrap(false);
        column->addWidget(text, 0, Qt::AlignHCenter);
        column->addStretch(1);
        v->addWidget(empty);
        return;
    }
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("orderGrid.scroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    m_body = new QWidget(area);
    m_grid = new QGridLayout(m_body);
    m_grid->setContentsMargins(OrderGridTileTexts::kMargin, OrderGridTileTexts::kMargin, OrderGridTileTexts::kMargin,
        OrderGridTileTexts::kMargin);
    m_grid->setSpacing(OrderGridTileTexts::kGap);
    m_grid->setAlignment(Qt::AlignTop);
    // The minutes left are those of the moment the grid is drawn.
    const qint64 now = Clock::nowMs();
    for (TicketsObject &ticket : tickets) m_tiles << new OrderGridTile(std::move(ticket), now, m_body);
    area->setWidget(m_body);
    // setWidget fills the body; the screen's picture shows through it.
    m_body->setAutoFillBackground(false);
    v->addWidget(area);
    place();
}

void OrderGrid::place()
{
    if (!m_grid) return;
    int perRow = OrderGridTileTexts::tilesPerRow(width());
    // A list longer than the grid brings the scroll bar, which takes its room.
    const int rows = (int(m_tiles.size()) + perRow - 1) / perRow;
    const int needed = 2 * OrderGridTileTexts::kMargin + rows * OrderGridTileTexts::kTileHeight + (rows - 1) * OrderGridTileTexts::kGap;
    if (needed > height()) perRow = OrderGridTileTexts::tilesPerRow(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (perRow == m_perRow) return;
    m_perRow = perRow;
    for (OrderGridTile *tile : m_tiles) m_grid->removeWidget(tile);
    for (int i = 0; i < m_tiles.size(); ++i) m_grid->addWidget(m_tiles[i], i / perRow, i % perRow);
    for (int c = 0; c < 5; ++c) m_grid->setColumnStretch(c, c < perRow ? 1 : 0);
}

void OrderGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}
