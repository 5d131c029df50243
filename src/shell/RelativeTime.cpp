#include "shell/RelativeTime.h"

#include "platform/Clock.h"

#include <array>

namespace RelativeTime {
namespace {
struct Unit {
    qint64 ms;
    const char *one;   // "a minute"
    const char *many;  // "minutes"
};
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr std::array<Unit, 5> kUnits{{
    {365 * kDay, "a year", "years"},
    {30 * kDay, "a month", "months"},
    {kDay, "a day", "days"},
    {kHour, "an hour", "hours"},
    {kMinute, "a minute", "minutes"},
}};

// How far apart, in the largest whole unit; empty under a minute.
QString amountBetween(qint64 thenMs, qint64 nowMs)
{
    // Magnitude without overflow at the extremes of qint64.
    const quint64 diff = thenMs > nowMs ? quint64(thenMs) - quint64(nowMs) : quint64(nowMs) - quint64(thenMs);
    if (diff < quint64(kMinute)) return QString();
    for (const Unit &u : kUnits) {
        const quint64 n = diff / quint64(u.ms);
        if (n == 0) continue;
        return n == 1 ? QString::fromLatin1(u.one) : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(u.many));
    }
    return QString();
}
}  // namespace

QString format(qint64 thenMs, qint64 nowMs)
{
    const QString amount = amountBetween(thenMs, nowMs);
    if (amount.isEmpty()) return QStringLiteral("just now");
    return thenMs > nowMs ? QStringLiteral("in ") + amount : amount + QStringLiteral(" ago");
}

QString ahead(qint64 thenMs, qint64 nowMs)
{
    const QString amount = amountBetween(thenMs, nowMs);
    if (amount.isEmpty()) return QStringLiteral("just now");
    return amount + (thenMs > nowMs ? QStringLiteral(" from now") : QStringLiteral(" ago"));
}

QString fromNow(qint64 thenMs) { return format(thenMs, Clock::nowMs()); }

QString clock(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString minutesAndSeconds = two(seconds / 60 % 60) + u':' + two(seconds % 60);
    if (seconds < 3600) return minutesAndSeconds;
    return two(seconds / 3600) + u':' + minutesAndSeconds;
}
}  // namespace RelativeTime
