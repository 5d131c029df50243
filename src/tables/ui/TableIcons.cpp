#include "tables/ui/TableIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
// Drawn on a unit square and scaled, sharp on high-density screens.
QPixmap draw(int size, const std::function<void(QPainter &)> &paint)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size, size);
    paint(p);
    return pm;
}
}  // namespace

QPixmap TableIcons::person(const QColor &color, int size)
{
    return draw(size, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(0.3, 0.02, 0.4, 0.4));
        QPainterPath body;
        body.moveTo(0.08, 1.0);
        body.cubicTo(0.08, 0.55, 0.92, 0.55, 0.92, 1.0);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QPixmap TableIcons::table(const QColor &color, int size)
{
    return draw(size, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(0.05, 0.3, 0.9, 0.14), 0.05, 0.05);  // the top
        p.drawRect(QRectF(0.16, 0.44, 0.1, 0.5));                     // legs
        p.drawRect(QRectF(0.74, 0.44, 0.1, 0.5));
        p.drawRoundedRect(QRectF(0.3, 0.12, 0.4, 0.12), 0.04, 0.04);  // a plate on it
    });
}

QPixmap TableIcons::clock(const QColor &color, int size)
{
    return draw(size, [&](QPainter &p) {
        QPen pen(color, 0.1);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, 0.24));
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.7, 0.62));
    });
}

QPixmap TableIcons::lock(const QColor &color, int size)
{
    return draw(size, [&](QPainter &p) {
        p.setPen(QPen(color, 0.1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(0.28, 0.08, 0.44, 0.5), 0, 180 * 16);
        p.drawLine(QPointF(0.28, 0.33), QPointF(0.28, 0.46));
        p.drawLine(QPointF(0.72, 0.33), QPointF(0.72, 0.46));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(0.16, 0.45, 0.68, 0.5), 0.08, 0.08);
    });
}
