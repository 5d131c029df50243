#pragma once
// The catalogue's colour texts: "#rrggbb" and "rrggbb" are opaque,
// "#aarrggbb" and "aarrggbb" keep their alpha, and any other length is read
// as it stands (a three-digit "#rgb" comes out fully transparent).
#include <QColor>
#include <QString>
#include <optional>

namespace HexColor {
// None when the text is not hexadecimal; what a tile or button then shows is
// the caller's choice.
std::optional<QColor> fromHex(const QString &text);
}  // namespace HexColor
