#pragma once
// The online-order screens' pictures, drawn in code under the names the
// screens use: the terminal ships no picture files.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace OnlinePictures {
// An empty order list: a delivery box with nothing in it.
inline const QString noDelivery = QStringLiteral("assets/images/no_delivery.png");
// The delivery platform's orders: a plain badge of our own with the word "Uber".
inline const QString uberEats = QStringLiteral("assets/images/uber_eats.png");
// Behind the online-order screen's lists: faint order slips scattered over the page.
inline const QString onlineOrderBackground = QStringLiteral("assets/images/online_order_background.jpeg");

// The picture named `name`, `size` big, its marks in `ink`; an unknown name draws a plain box.
QPixmap picture(const QString &name, const QSize &size, const QColor &ink);
}  // namespace OnlinePictures
