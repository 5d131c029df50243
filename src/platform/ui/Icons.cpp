#include "platform/ui/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Icons {
QIcon cross(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, qMax(2.0, size / 10.0), Qt::SolidLine, Qt::RoundCap));
    const qreal m = size * 0.25;
    painter.drawLine(QPointF(m, m), QPointF(size - m, size - m));
    painter.drawLine(QPointF(size - m, m), QPointF(m, size - m));
    return QIcon(pixmap);
}

QIcon eye(const QColor &color, bool struck, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(1.5, size / 14.0);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The lids: two arcs meeting at the corners of the eye.
    const qreal left = size * 0.1, right = size * 0.9, mid = size / 2.0, bulge = size * 0.32;
    QPainterPath lids(QPointF(left, mid));
    lids.quadTo(QPointF(mid, mid - bulge * 1.6), QPointF(right, mid));
    lids.quadTo(QPointF(mid, mid + bulge * 1.6), QPointF(left, mid));
    painter.drawPath(lids);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(mid, mid), size * 0.13, size * 0.13);
    if (struck) painter.drawLine(QPointF(size * 0.18, size * 0.82), QPointF(size * 0.82, size * 0.18));
    return QIcon(pixmap);
}
}  // namespace Icons
