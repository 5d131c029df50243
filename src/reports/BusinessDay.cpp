#include "reports/BusinessDay.h"

#include "platform/Clock.h"

BusinessDay::BusinessDay(QDate date, QTimeZone zone) : m_date(date), m_zone(std::move(zone)) {}

BusinessDay BusinessDay::today(QTimeZone zone)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), zone);
    return BusinessDay(now.date(), zone);
}

QDateTime BusinessDay::start() const
{
    // A 03:00 that a clock change skips resolves to the first valid moment after it.
    return QDateTime(m_date, QTime(kStartHour, 0), m_zone);
}
