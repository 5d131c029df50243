#pragma once
// The table plan's glyphs, drawn in code: the person and table marks stand in
// for the icon font's 0xE800 and 0xE801; the clock and the lock are the age
// chip's and the inactive overlay's.
#include <QColor>
#include <QPixmap>

namespace TableIcons {
QPixmap person(const QColor &color, int size);
QPixmap table(const QColor &color, int size);
QPixmap clock(const QColor &color, int size);
QPixmap lock(const QColor &color, int size);
}  // namespace TableIcons
