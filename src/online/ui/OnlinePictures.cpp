#include "online/ui/OnlinePictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace online_pictures {
// On a 100 x 100 grid: an open box with a dotted line where its contents would be.
void drawEmptyBox(QPainter &p, const QColor &ink)
{
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath box;
    box.moveTo(18, 44);
    box.lineTo(50, 58);
    box.lineTo(82, 44);
    box.lineTo(82, 80);
    box.lineTo(50, 94);
    box.lineTo(18, 80);
    box.closeSubpath();
    p.drawPath(box);
    p.drawLine(QPointF(50, 58), QPointF(50, 94));
    // The open flaps.
    p.drawLine(QPointF(18, 44), QPointF(8, 30));
    p.drawLine(QPointF(82, 44), QPointF(92, 30));
    p.setPen(QPen(ink, 4, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 26), QPointF(64, 26));
    p.drawLine(QPointF(50, 12), QPointF(50, 40));
}

void drawBadge(QPainter &p, const QSize &size)
{
    const QRectF r(0, 0, size.width(), size.height());
    // The brand's badge is artwork in its own colours; an edge, so that it
    // stands out on a dark dialog too.
    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1));
    p.setBrush(QColor(0x14, 0x14, 0x14));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() * 0.2, r.height() * 0.2);
    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(6, int(qMin(r.height() * 0.45, r.width() / 3.2))));
    p.setFont(font);
    p.setPen(QColor(0x06, 0xC1, 0x67));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("Uber"));
}
// Slips of 60 x 80 in a loose grid, each tilted a little, with three text lines.
void drawSlips(QPainter &p, const QSize &size, const QColor &ink)
{
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const int step = 160;
    int n = 0;
    for (int y = 20; y < size.height(); y += step) {
        for (int x = (y / step) % 2 ? 90 : 10; x < size.width(); x += step, ++n) {
            p.save();
            p.translate(x + 30, y + 40);
            p.rotate((n % 5) * 6 - 12);
            p.drawRoundedRect(QRectF(-30, -40, 60, 80), 6, 6);
            for (int line = 0; line < 3; ++line) p.drawLine(QPointF(-18, -20 + line * 16), QPointF(line == 2 ? 4 : 18, -20 + line * 16));
            p.restore();
        }
    }
}
}  // namespace online_pictures

using namespace online_pictures;

QPixmap OnlinePictures::picture(const QString &name, const QSize &size, const QColor &ink)
{
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == uberEats) {
        drawBadge(p, size);
    } else if (name == onlineOrderBackground) {
        drawSlips(p, size, ink);
    } else if (name == noDelivery) {
        p.scale(size.width() / 100.0, size.height() / 100.0);
        drawEmptyBox(p, ink);
    } else {
        p.setPen(QPen(ink, 2));
        p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    }
    return out;
}
