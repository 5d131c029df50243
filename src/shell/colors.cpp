#include "shell/colors.h"

namespace utils {

std::optional<QColor> getColor(const std::optional<QString> &text)
{
    if (!text || text->isEmpty()) return std::nullopt;
    QString hex = *text;
    if (hex.size() == 6 || hex.size() == 7) hex.prepend(QLatin1String("ff"));
    if (const int hash = hex.indexOf(QLatin1Char('#')); hash >= 0) hex.remove(hash, 1);
    // Up to a 64-bit number; the colour is its low 32 bits.
    if (hex.isEmpty() || hex.size() > 16) return std::nullopt;
    for (const QChar c : hex) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))) return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFull));
}

}  // namespace utils
