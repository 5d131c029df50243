#pragma once
// Colours as the back-end writes them, read by logic and screens alike.
#include <QColor>
#include <QString>
#include <optional>

namespace utils {
// "rrggbb" (opaque), "#rrggbb" or "aarrggbb"; none when absent, empty or unreadable.
std::optional<QColor> getColor(const std::optional<QString> &text);
}  // namespace utils
