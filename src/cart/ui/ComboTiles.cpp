#include "cart/ui/ComboTiles.h"

#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QPainterPath>
#include <QWidget>

namespace ComboTiles {

QIcon icon(Icon kind, const QColor &colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(colour, qMax(2.0, s / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case Icon::Edit:
        p.drawLine(QPointF(s * 0.25, s * 0.75), QPointF(s * 0.75, s * 0.25));
        p.drawLine(QPointF(s * 0.2, s * 0.85), QPointF(s * 0.8, s * 0.85));
        break;
    case Icon::Search:
        p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.5, s * 0.5));
        p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.85, s * 0.85));
        break;
    case Icon::Close:
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        break;
    case Icon::Done:
        p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.52), QPointF(s * 0.42, s * 0.74), QPointF(s * 0.82, s * 0.28)}));
        break;
    }
    return QIcon(pixmap);
}

TouchButton *iconButton(Icon kind, const QColor &colour, const QString &name, QWidget *parent, int size)
{
    auto *button = new TouchButton(QString(), parent);
    button->setObjectName(name);
    button->setIcon(icon(kind, colour, size));
    button->setIconSize(QSize(size, size));
    button->setBackground(Qt::transparent);
    button->setPadding(QMargins(6, 6, 6, 6));
    return button;
}

bool landscape(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window->width() > window->height();
}

int tileHeight(const QWidget *widget, int width)
{
    const QWidget *window = widget->window();
    double ratio = 1.6;
    if (landscape(widget)) {
        const double high = (window->height() - 80) / 2.0 * 1.5;
        if (high > 0) ratio = (window->width() / 2.0) / high;
    }
    return qMax(48, int(width / ratio));
}

void sizeTiles(QGridLayout *tiles, const QScrollArea *scroll, int n)
{
    if (!tiles) return;
    const int width = (scroll->viewport()->width() - (n - 1) * 10) / n;
    const int height = tileHeight(scroll, width);
    for (int i = 0; i < tiles->count(); ++i)
        if (QWidget *w = tiles->itemAt(i)->widget()) w->setFixedHeight(height);
}

bool hasImageText(const std::optional<QString> &image)
{
    return image && !image->trimmed().isEmpty() && *image != u"null";
}

QImage placeholder()
{
    QImage image(160, 100, QImage::Format_ARGB32_Premultiplied);
    // A drawn placeholder picture: artwork in its own slate greys, in either theme.
    image.fill(QColor(0x45, 0x4A, 0x54));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8A, 0x90, 0x9A), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(55, 25, 50, 50));  // a plate
    p.drawLine(QPointF(38, 28), QPointF(38, 72));
    p.drawLine(QPointF(122, 28), QPointF(122, 72));
    return image;
}

}  // namespace ComboTiles

FlowLayout::FlowLayout(QWidget *parent, int spacing) : QLayout(parent), m_gap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) size = size.expandedTo(item->minimumSize());
    return size;
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    int x = rect.x();
    int y = rect.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        if (x > rect.x() && x + hint.width() > rect.right() + 1) {
            x = rect.x();
            y += rowHeight + m_gap;
            rowHeight = 0;
        }
        if (place) item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_gap;
        rowHeight = qMax(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y();
}
