#pragma once
// What the cart's line tiles and combo tiles are made of alike: their
// rounded frame, plain-text labels and the outlined buttons ("Change",
// "Delete").
#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;
class TouchButton;

namespace cartTileParts {
// Names the tile and draws it rounded on its background: `darkBackground`
// in the dark theme, white in the light one.
void frameTile(QFrame *tile, const QString &name, const QColor &fill);
QLabel *tileText(const QString &text, int size, const QColor &ink, int weight, QWidget *parent);
TouchButton *outlined(const QString &text, const QString &name, const QColor &ink, QWidget *parent);
}  // namespace cartTileParts
