#include "tables/ui/TablePlanPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Drawn on a 100 x 100 grid.
void drawTable(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 34, 80, 12), 4, 4);
    p.drawRect(QRectF(46, 46, 8, 34));
    p.drawRect(QRectF(30, 80, 40, 6));
    for (double x : {6.0, 82.0}) {
        p.drawRect(QRectF(x, 52, 12, 6));
        p.drawRect(QRectF(x + (x < 50 ? 0 : 8), 20, 4, 56));
    }
}

void drawTruck(QPainter &p)
{
    p.drawRoundedRect(QRectF(6, 26, 56, 40), 4, 4);
    QPainterPath cab;
    cab.moveTo(64, 36);
    cab.lineTo(82, 36);
    cab.lineTo(94, 52);
    cab.lineTo(94, 66);
    cab.lineTo(64, 66);
    cab.closeSubpath();
    p.drawPath(cab);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(24, 72), 12, 12);
    p.drawEllipse(QPointF(78, 72), 12, 12);
    p.restore();
    p.drawEllipse(QPointF(24, 72), 8, 8);
    p.drawEllipse(QPointF(78, 72), 8, 8);
}

void drawCocktail(QPainter &p)
{
    QPainterPath glass;
    glass.moveTo(14, 16);
    glass.lineTo(86, 16);
    glass.lineTo(54, 52);
    glass.lineTo(46, 52);
    glass.closeSubpath();
    p.drawPath(glass);
    p.drawRect(QRectF(46, 52, 8, 30));
    p.drawRoundedRect(QRectF(28, 82, 44, 6), 3, 3);
    p.drawEllipse(QPointF(72, 14), 8, 8);
}

void drawBag(QPainter &p)
{
    p.drawRoundedRect(QRectF(18, 34, 64, 56), 6, 6);
    p.save();
    p.setPen(QPen(p.brush().color(), 7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(34, 12, 32, 40), 0, 180 * 16);
    p.restore();
}

void drawCourier(QPainter &p)
{
    p.drawEllipse(QPointF(40, 20), 12, 12);
    p.drawRoundedRect(QRectF(26, 36, 28, 34), 8, 8);
    p.drawRect(QRectF(28, 68, 9, 24));
    p.drawRect(QRectF(43, 68, 9, 24));
    p.drawRect(QRectF(58, 40, 30, 28));
}

void drawOrders(QPainter &p)
{
    p.drawRoundedRect(QRectF(18, 12, 64, 80), 6, 6);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (double y : {32.0, 48.0, 64.0}) p.drawRect(QRectF(30, y, 40, 6));
    p.restore();
}

void drawFloor(QPainter &p)
{
    for (double y : {56.0, 38.0, 20.0}) {
        QPainterPath layer;
        layer.moveTo(50, y);
        layer.lineTo(90, y + 14);
        layer.lineTo(50, y + 28);
        layer.lineTo(10, y + 14);
        layer.closeSubpath();
        p.drawPath(layer);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::NoBrush);
        QPen gap(Qt::black, 3);  // cleared, not painted: its colour never shows
        p.setPen(gap);
        p.drawPath(layer);
        p.restore();
    }
}

void drawPrinter(QPainter &p)
{
    p.drawRect(QRectF(28, 10, 44, 24));
    p.drawRoundedRect(QRectF(10, 36, 80, 36), 6, 6);
    p.drawRect(QRectF(28, 60, 44, 30));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(34, 66, 32, 4));
    p.drawRect(QRectF(34, 76, 32, 4));
    p.restore();
}

void drawMore(QPainter &p)
{
    for (double y : {22.0, 50.0, 78.0}) p.drawEllipse(QPointF(50, y), 9, 9);
}
}  // namespace

QPixmap TablePlanPictures::picture(const QString &name, const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    if (name == table)
        drawTable(p);
    else if (name == delivery)
        drawTruck(p);
    else if (name == cocktail)
        drawCocktail(p);
    else if (name == takeaway || name == online)
        drawBag(p);
    else if (name == deliveryMan)
        drawCourier(p);
    else if (name == orders)
        drawOrders(p);
    else if (name == floor)
        drawFloor(p);
    else if (name == more)
        drawMore(p);
    else if (name == printer)
        drawPrinter(p);
    else
        p.drawRect(QRectF(20, 20, 60, 60));
    return pixmap;
}
