#include "store/ShortestDecimal.h"

#include <charconv>
#include <cmath>

namespace utils {

QString shortestDecimal(double value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21)) {
        // Plain notation: the fewest digits that read back as the same double.
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        QString s = QString::fromLatin1(buffer, int(end - buffer));
        if (!s.contains('.')) s += QStringLiteral(".0");
        return s;
    }
    for (int precision = 1; precision <= 17; ++precision) {
        const QString candidate = QString::number(value, 'g', precision);
        if (candidate.toDouble() == value) return candidate;
    }
    return QString::number(value, 'g', 17);
}

}  // namespace utils
