#include "platform/DateValue.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <cstdlib>
#include <string>

namespace {
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

qint64 wallMs(const QDate &date, const QTime &time)
{
    constexpr qint64 kEpochJulianDay = 2440588;
    return (date.toJulianDay() - kEpochJulianDay) * 86'400'000 + time.msecsSinceStartOfDay();
}

// Local wall time to epoch ms. Asking the C library for every value stats
// the zone file each time, which dominated reading a large download, so the
// offset is kept per local hour for a minute (a zone change shows within
// it). An hour whose two ends disagree, or that lies in a gap, is asked in full.
std::optional<qint64> localToEpochMs(const QDate &date, const QTime &time)
{
    struct Hour {
        qint64 offsetMs = 0;
        bool steady = false;
    };
    thread_local QHash<qint64, Hour> hours;
    thread_local qint64 minute = -1;
    thread_local std::string zone;
    const char *tz = std::getenv("TZ");
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / 60'000;
    if (now != minute || zone != (tz ? tz : "") || hours.size() > 4096) {
        hours.clear();
        minute = now;
        zone = tz ? tz : "";
    }
    const qint64 key = date.toJulianDay() * 24 + time.hour();
    auto it = hours.constFind(key);
    if (it == hours.cend()) {
        const QTime first(time.hour(), 0), last(time.hour(), 59, 59, 999);
        const QDateTime start(date, first, Qt::LocalTime), end(date, last, Qt::LocalTime);
        Hour hour;
        if (start.isValid() && end.isValid()) {
            hour.offsetMs = wallMs(date, first) - start.toMSecsSinceEpoch();
            hour.steady = hour.offsetMs == wallMs(date, last) - end.toMSecsSinceEpoch();
        }
        it = hours.insert(key, hour);
    }
    if (it->steady) return wallMs(date, time) - it->offsetMs;
    const QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return local.toMSecsSinceEpoch();
}
}  // namespace

DateValue DateValue::fromQDateTime(const QDateTime &dt)
{
    return DateValue(dt.toMSecsSinceEpoch() * 1000, dt.timeSpec() == Qt::UTC);
}

std::optional<DateValue> DateValue::parseIso(QStringView text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        R"(([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?)")));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int year = m.capturedView(1).toInt();
    const int month = m.capturedView(2).toInt();
    const int day = m.capturedView(3).toInt();
    const int hour = m.capturedView(4).isEmpty() ? 0 : m.capturedView(4).toInt();
    const int minute = m.capturedView(5).isEmpty() ? 0 : m.capturedView(5).toInt();
    const int second = m.capturedView(6).isEmpty() ? 0 : m.capturedView(6).toInt();
    qint64 micros = 0;
    if (const QStringView fraction = m.capturedView(7); !fraction.isEmpty()) {
        const QString six = fraction.left(6).toString().leftJustified(6, '0');
        micros = six.toLongLong();
        if (fraction.size() > 6 && fraction[6] >= '5') ++micros;  // round at the microsecond
    }
    const QDate date(year, month, day);
    // 24:00 is not a time of day here; neither is a leap second.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const QTime time(hour, minute, second);
    const bool zoned = !m.capturedView(8).isEmpty();
    qint64 epochMs = 0;
    if (zoned) {
        epochMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
        if (!m.capturedView(9).isEmpty()) {
            const int offH = m.capturedView(10).toInt();
            const int offM = m.capturedView(11).isEmpty() ? 0 : m.capturedView(11).toInt();
            if (offM > 59) return std::nullopt;
            const qint64 offset = (offH * 60 + offM) * 60 * 1000LL;
            epochMs += m.capturedView(9) == u"-" ? offset : -offset;
        }
    } else {
        const auto local = localToEpochMs(date, time);
        if (!local) return std::nullopt;
        epochMs = *local;
    }
    return DateValue(epochMs * 1000 + micros, zoned);
}

QDateTime DateValue::toQDateTime() const
{
    const qint64 ms = floorDiv(m_us, 1000);
    return m_utc ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

QString DateValue::toIso() const
{
    const qint64 ms = floorDiv(m_us, 1000);
    const int subMicros = static_cast<int>(m_us - ms * 1000);
    const QDateTime dt = toQDateTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int y = d.year();
    QString year = (y >= 0 && y <= 9999) ? QString::number(y).rightJustified(4, '0')
                                         : (y < 0 ? "-" : "+") + QString::number(qAbs(y)).rightJustified(6, '0');
    QString out = QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
                      .arg(year)
                      .arg(d.month(), 2, 10, QChar('0'))
                      .arg(d.day(), 2, 10, QChar('0'))
                      .arg(t.hour(), 2, 10, QChar('0'))
                      .arg(t.minute(), 2, 10, QChar('0'))
                      .arg(t.second(), 2, 10, QChar('0'))
                      .arg(t.msec(), 3, 10, QChar('0'));
    if (subMicros != 0) out += QString::number(subMicros).rightJustified(3, '0');
    if (m_utc) out += 'Z';
    return out;
}
