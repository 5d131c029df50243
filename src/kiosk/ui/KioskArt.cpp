#include "kiosk/ui/KioskArt.h"

#include "platform/Assets.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// A warm paper ground with soft light spots, calm enough for text over it.
QImage drawBackground()
{
    QImage image(1080, 1920, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, image.height());
    ground.setColorAt(0, QColor(0xFFFFFBF5));
    ground.setColorAt(1, QColor(0xFFFBEFE0));
    p.fillRect(image.rect(), ground);
    const struct { int x, y, r; QRgb c; } spots[] = {
        {140, 260, 420, 0x33FFB74D}, {960, 900, 520, 0x26FF8A65}, {300, 1600, 480, 0x22FFD54F}};
    for (const auto &s : spots) {
        QRadialGradient g(s.x, s.y, s.r);
        g.setColorAt(0, QColor::fromRgba(s.c));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(image.rect(), g);
    }
    return image;
}

// A fork and a knife, upright, in dark grey.
QImage drawFork()
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xFF3E2723);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Fork: four tines over a neck and a handle.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(52 + i * 13, 20, 7, 55), 3, 3);
    p.drawRoundedRect(QRectF(52, 68, 46, 16), 8, 8);
    p.drawRoundedRect(QRectF(68, 80, 14, 100), 7, 7);
    // Knife: a blade rounded on its cutting side, then its handle.
    QPainterPath blade;
    blade.moveTo(130, 20);
    blade.cubicTo(158, 40, 160, 90, 150, 110);
    blade.lineTo(130, 110);
    blade.closeSubpath();
    p.drawPath(blade);
    p.drawRoundedRect(QRectF(130, 104, 16, 76), 7, 7);
    return image;
}

// A take-away bag with its handle.
QImage drawTakeAway()
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xFF3E2723);
    p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(70, 22, 60, 70), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFB07A4A));
    QPainterPath bag;
    bag.moveTo(40, 60);
    bag.lineTo(160, 60);
    bag.lineTo(172, 184);
    bag.lineTo(28, 184);
    bag.closeSubpath();
    p.drawPath(bag);
    p.setBrush(ink);
    p.drawRect(QRectF(40, 60, 120, 12));
    return image;
}
}  // namespace

QImage KioskArt::picture(const QString &name)
{
    static QHash<QString, QImage> made;
    if (const auto it = made.constFind(name); it != made.cend()) return *it;
    QImage image;
    const QString file = Assets::path(name);
    if (!file.isEmpty()) image.load(file);
    if (image.isNull()) {
        if (name == background) image = drawBackground();
        else if (name == fork) image = drawFork();
        else if (name == takeAway) image = drawTakeAway();
    }
    made.insert(name, image);
    return image;
}

QImage KioskArt::noInternet(const QColor &ink, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 100.0;
    p.setPen(QPen(ink, 8 * s, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal r = (18 + i * 16) * s;
        p.drawArc(QRectF(50 * s - r, 70 * s - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(50 * s, 72 * s), 6 * s, 6 * s);
    p.setPen(QPen(ink, 8 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18 * s, 14 * s), QPointF(84 * s, 88 * s));
    return image;
}

void KioskArt::drawCover(QPainter &painter, const QRect &area, const QImage &image)
{
    if (image.isNull() || area.isEmpty()) return;
    const QSize scaled = image.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(area.center().x() - scaled.width() / 2 + 1, area.center().y() - scaled.height() / 2 + 1,
        scaled.width(), scaled.height());
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}
