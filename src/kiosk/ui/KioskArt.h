#pragma once
// The kiosk's own pictures by their asset names: the file when the
// installation has one, else our own drawing of it.
#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

namespace KioskArt {
inline const QString background = QStringLiteral("assets/images/kiosk_background.png");
inline const QString fork = QStringLiteral("assets/kiosk/fork.png");
inline const QString takeAway = QStringLiteral("assets/kiosk/take_away.png");
inline const QString pinImage = QStringLiteral("assets/images/pin_image.png");
inline const QString payAtCounter = QStringLiteral("assets/images/pay_at_counter.png");
inline const QString eftPos = QStringLiteral("assets/images/eft_pos.png");
inline const QString orderConfirmed = QStringLiteral("assets/order_confirmed.png");

// Drawn once and kept; a name we do not know gives a null picture.
QImage picture(const QString &name);
// A struck-through signal fan: no internet.
QImage noInternet(const QColor &ink, int size);
// Scaled to cover `area`, centred, cropped at the edges.
void drawCover(QPainter &painter, const QRect &area, const QImage &image);
// The picture's shape in one colour (its alpha kept), as an icon is tinted.
QImage tinted(const QImage &image, const QColor &ink);
}  // namespace KioskArt
