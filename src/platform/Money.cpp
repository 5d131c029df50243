#include "platform/Money.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Money {
qint64 toCents(double amount)
{
    if (!std::isfinite(amount)) return 0;
    double cents = amount * 100.0;
    // Snapping only matters where a double still resolves 1e-9 of a cent.
    if (std::fabs(cents) < 1e6) cents = std::round(cents * 1e9) / 1e9;
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max() / 2);
    if (cents > limit) cents = limit;
    if (cents < -limit) cents = -limit;
    return static_cast<qint64>(std::llround(cents));  // half away from zero
}

double fromCents(qint64 cents) { return static_cast<double>(cents) / 100.0; }
double round2(double amount) { return fromCents(toCents(amount)); }

int compare(double a, double b)
{
    const qint64 x = toCents(a), y = toCents(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}
bool equal(double a, double b) { return compare(a, b) == 0; }
bool less(double a, double b) { return compare(a, b) < 0; }
bool lessOrEqual(double a, double b) { return compare(a, b) <= 0; }
bool greater(double a, double b) { return compare(a, b) > 0; }
bool greaterOrEqual(double a, double b) { return compare(a, b) >= 0; }
bool isZero(double a) { return toCents(a) == 0; }

QString text(double amount)
{
    const qint64 cents = toCents(amount);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString out = QString::number(magnitude / 100) + '.' + QString::number(magnitude % 100).rightJustified(2, '0');
    return cents < 0 ? '-' + out : out;
}

std::vector<double> split(double total, int parts)
{
    std::vector<double> out;
    if (parts <= 0) return out;
    const qint64 cents = toCents(total);
    const qint64 base = cents / parts;
    qint64 rest = cents - base * parts;  // same sign as cents
    out.reserve(static_cast<size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        qint64 part = base;
        // clang-format off
        if (rest > 0) { ++part; --rest; }
        else if (rest < 0) { --part; ++rest; }
        // clang-format on
        out.push_back(fromCents(part));
    }
    return out;
}

double clampPercent(double percent)
{
    if (std::isnan(percent)) return 0.0;
    return percent < 0.0 ? 0.0 : (percent > 100.0 ? 100.0 : percent);
}
}  // namespace Money
