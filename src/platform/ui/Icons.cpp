#include "platform/ui/Icons.h"

#include <QPainter>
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
}  // namespace Icons
