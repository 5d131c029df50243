#pragma once
// The kiosk's own pictures by their asset names: the file when the
// installation has one, else our own drawing of it.
#include <QImage>
#include <QString>

class QPainter;

namespace KioskArt {
inline const QString background = QStringLiteral("assets/images/kiosk_background.png");
inline const QString fork = QStringLiteral("assets/kiosk/fork.png");
inline const QString takeAway = QStringLiteral("assets/kiosk/take_away.png");

// Drawn once and kept; a name we do not know gives a null picture.
QImage picture(const QString &name);
// A struck-through signal fan: no internet.
QImage noInternet(const QColor &ink, int size);
// Scaled to cover `area`, centred, cropped at the edges.
void drawCover(QPainter &painter, const QRect &area, const QImage &image);
}  // namespace KioskArt
