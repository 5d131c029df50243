#pragma once
// Small icons drawn in code, in any colour.
#include <QColor>
#include <QIcon>

namespace Icons {
QIcon cross(const QColor &color, int size = 32);  // a close cross
}
