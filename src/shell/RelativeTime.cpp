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
}  // namespace

QString format(qint64 thenMs, qint64 nowMs)
{
    const bool future = thenMs > nowMs;
    // Magnitude without overflow at the extremes of qint64.
    const quint64 diff = future ? quint64(thenMs) - quint64(nowMs) : quint64(nowMs) - quint64(thenMs);
    if (diff < quint64(kMinute)) return QStringLiteral("just now");
    QString amount;
    for (const Unit &u : kUnits) {
        const quint64 n = diff / quint64(u.ms);
        if (n == 0) continue;
        amount = n == 1 ? QString::fromLatin1(u.one) : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(u.many));
        break;
    }
    return future ? QStringLiteral("in ") + amount : amount + QStringLiteral(" ago");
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
