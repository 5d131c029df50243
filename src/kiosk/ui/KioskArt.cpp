#include "kiosk/ui/KioskArt.h"

#include "platform/Assets.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// Drawn illustrations: their colours are the pictures' own, the same in
// either theme, and come from no theme role.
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

// A phone showing a QR code: paying by scanning. Black on clear, to be tinted.
QImage drawPinImage()
{
    QImage image(150, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(25, 10, 100, 180), 16, 16);
    p.drawLine(QPointF(62, 172), QPointF(88, 172));
    // Three finder squares (a ring round a dot) and a scatter of modules.
    p.setPen(QPen(Qt::black, 5));
    p.setBrush(Qt::NoBrush);
    for (const QPointF at : {QPointF(42, 42), QPointF(86, 42), QPointF(42, 86)})
        p.drawRect(QRectF(at, QSizeF(20, 20)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF at : {QPointF(42, 42), QPointF(86, 42), QPointF(42, 86)})
        p.drawRect(QRectF(at + QPointF(6, 6), QSizeF(8, 8)));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r * 5 + c * 3 + r * c) % 3 != 0) p.drawRect(QRectF(82 + c * 7, 84 + r * 7, 6, 6));
    p.drawRect(QRectF(40, 120, 70, 6));
    p.drawRect(QRectF(40, 132, 46, 6));
    return image;
}

// A shop counter with a bell on it: paying at the counter.
QImage drawPayAtCounter()
{
    QImage image(150, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The bell: a dome on its base, with the button on top.
    QPainterPath dome;
    dome.moveTo(30, 100);
    dome.cubicTo(30, 50, 120, 50, 120, 100);
    dome.closeSubpath();
    p.drawPath(dome);
    p.drawRoundedRect(QRectF(22, 102, 106, 10), 5, 5);
    p.drawRoundedRect(QRectF(70, 44, 10, 16), 3, 3);
    p.drawEllipse(QPointF(75, 40), 9, 6);
    // The counter top and its front.
    p.drawRoundedRect(QRectF(6, 122, 138, 12), 4, 4);
    p.setPen(QPen(Qt::black, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 138, 114, 52));
    p.drawLine(QPointF(75, 138), QPointF(75, 190));
    return image;
}

// A card terminal with a card going in: paying by card.
QImage drawEftPos()
{
    QImage image(150, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(40, 8, 64, 86), 10, 10);
    p.drawRect(QRectF(50, 18, 44, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRoundedRect(QRectF(52 + c * 15, 46 + r * 13, 10, 8), 2, 2);
    // The card, slanted, beside it.
    p.translate(118, 50);
    p.rotate(-18);
    p.drawRoundedRect(QRectF(-16, -26, 32, 52), 5, 5);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawRect(QRectF(-16, -14, 32, 7));
    return image;
}

// A paper bag with a green tick on it: the order is in.
QImage drawOrderConfirmed()
{
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xFF6D4C41), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(105, 30, 90, 90), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFC8915A));
    QPainterPath bag;
    bag.moveTo(60, 80);
    bag.lineTo(240, 80);
    bag.lineTo(256, 280);
    bag.lineTo(44, 280);
    bag.closeSubpath();
    p.drawPath(bag);
    p.setBrush(QColor(0xFFA8723F));
    p.drawRect(QRectF(60, 80, 180, 16));
    p.setBrush(QColor(0xFF43A047));
    p.drawEllipse(QPointF(150, 190), 58, 58);
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick(QPointF(122, 192));
    tick.lineTo(143, 213);
    tick.lineTo(180, 170);
    p.drawPath(tick);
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
        else if (name == pinImage) image = drawPinImage();
        else if (name == payAtCounter) image = drawPayAtCounter();
        else if (name == eftPos) image = drawEftPos();
        else if (name == orderConfirmed) image = drawOrderConfirmed();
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

QImage KioskArt::tinted(const QImage &image, const QColor &ink)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), ink);
    return out;
}
