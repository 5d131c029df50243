#pragma once
// The till's own texts, byte for byte.
#include <QString>

namespace TillTexts {
inline const QString selectProducts = QStringLiteral("Select Products");
}  // namespace TillTexts
