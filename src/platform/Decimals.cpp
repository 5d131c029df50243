#include "platform/Decimals.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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

QString shortestMoney(double value)
{
    if (!std::isfinite(value)) return shortestDecimal(value);
    return shortestDecimal(std::round(value * 100.0) / 100.0);
}

QString fixed2(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // printf rounds the exact binary value correctly but breaks exact ties to
    // even; the shared form breaks them to the larger of the two (0.125 ->
    // 0.13, -0.125 -> -0.12). An exact tie at two decimals is an odd multiple
    // of 1/8 (x.125, x.375, x.625, x.875).
    const double eighths = value * 8.0;  // exact: a power of two
    if (std::fabs(value) < 1.0e12 && eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) != 0.0)
        value = std::ceil(value * 100.0) / 100.0;  // value * 100 is exact for these values
    // As printf's "%.2f" (the exact value correctly rounded, "-0.00" for a
    // negative zero) at a fraction of its cost: a bill formats a hundred
    // amounts. value * 100 is off the exact product by at most half a unit in
    // its last place; unless that is near a half cent, both round alike.
    const double cents = std::fabs(value * 100.0);
    if (cents < 1.0e15) {
        const double whole = std::floor(cents);
        const double fraction = cents - whole;  // exact below 2^52
        const double ulp = std::nextafter(cents, 2.0e15) - cents;
        if (std::fabs(fraction - 0.5) > 2 * ulp) {
            auto n = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
            char digits[24];
            char *p = digits + sizeof digits;
            *--p = char('0' + n % 10);
            n /= 10;
            *--p = char('0' + n % 10);
            n /= 10;
            *--p = '.';
            do {
                *--p = char('0' + n % 10);
                n /= 10;
            } while (n != 0);
            if (std::signbit(value)) *--p = '-';
            return QString::fromLatin1(p, qsizetype(digits + sizeof digits - p));
        }
    }
    char buffer[512];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    return QString::fromLatin1(buffer, qsizetype(end - buffer));
}

}  // namespace utils
