#include "till/HexColor.h"

#include "shell/colors.h"

namespace HexColor {

// The shared colour reader already follows these rules; one reader keeps the
// tiles and the rest of the terminal agreeing on every colour.
std::optional<QColor> fromHex(const QString &text) { return utils::getColor(text); }

}  // namespace HexColor
