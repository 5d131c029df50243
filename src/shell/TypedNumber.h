#pragma once
// What staff type into a keypad or a number field, read as a number: a plain
// decimal with a point (the C locale), whatever the terminal's language.
// Blanks around it are ignored; "nan", "inf" and anything that is not a
// finite number do not read. Callers pick their own fallback for text that
// does not read.
#include <QString>
#include <optional>

namespace TypedNumber {
std::optional<double> read(const QString &typed);
}  // namespace TypedNumber
