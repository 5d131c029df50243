#pragma once
// The table plan's pictures, drawn in code under the names the no-table view
// and the bottom bar use ("assets/images/table_ico.png", ...): the terminal
// ships no picture files, and these stay sharp at any size.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace TablePlanPictures {
inline const QString table = QStringLiteral("assets/images/table_ico.png");
inline const QString delivery = QStringLiteral("assets/images/delivery.png");
inline const QString cocktail = QStringLiteral("assets/images/cocktail.png");
inline const QString takeaway = QStringLiteral("assets/images/takeaway.png");
inline const QString deliveryMan = QStringLiteral("assets/images/delivery_man.png");
inline const QString orders = QStringLiteral("assets/images/orders.png");
// The bottom bar's own marks.
inline const QString floor = QStringLiteral("floor");
inline const QString online = QStringLiteral("online");
inline const QString more = QStringLiteral("more");
inline const QString printer = QStringLiteral("printer");

// The picture named `name` in `color`, `size` pixels square; an unknown name draws a plain box.
QPixmap picture(const QString &name, const QColor &color, int size);
}  // namespace TablePlanPictures
