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

QIcon bin(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal s = size;
    painter.drawRect(QRectF(s * 0.2, s * 0.22, s * 0.6, s * 0.09));  // the lid
    painter.drawRect(QRectF(s * 0.4, s * 0.14, s * 0.2, s * 0.09));  // its handle
    QPainterPath body;
    body.addRoundedRect(QRectF(s * 0.27, s * 0.35, s * 0.46, s * 0.5), s * 0.05, s * 0.05);
    painter.drawPath(body);
    return QIcon(pixmap);
}

QIcon picture(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size, pen = qMax(1.5, s / 14.0);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.64), s * 0.06, s * 0.06);
    QPainterPath hills(QPointF(s * 0.18, s * 0.74));
    hills.lineTo(QPointF(s * 0.4, s * 0.48));
    hills.lineTo(QPointF(s * 0.56, s * 0.64));
    hills.lineTo(QPointF(s * 0.66, s * 0.54));
    hills.lineTo(QPointF(s * 0.82, s * 0.74));
    painter.drawPath(hills);
    painter.drawEllipse(QPointF(s * 0.66, s * 0.36), s * 0.06, s * 0.06);
    return QIcon(pixmap);
}
}  // namespace Icons
