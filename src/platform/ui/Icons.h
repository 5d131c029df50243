#pragma once
// Small icons drawn in code, in any colour.
#include <QColor>
#include <QIcon>

namespace Icons {
QIcon cross(const QColor &color, int size = 32);  // a close cross
// An open eye, or one struck through: a password shown or hidden.
QIcon eye(const QColor &color, bool struck, int size = 32);
QIcon bin(const QColor &color, int size = 32);      // delete
QIcon picture(const QColor &color, int size = 32);  // an outlined picture: pictures to manage
}
