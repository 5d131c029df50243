#include "reports/ReportPeriod.h"

#include "platform/Clock.h"
#include "reports/BusinessDay.h"

#include <QLocale>

ReportPeriod::ReportPeriod(QTimeZone zone) : m_zone(std::move(zone)) { changeDates(); }

QDate ReportPeriod::today() const { return BusinessDay::today(m_zone).date(); }

void ReportPeriod::toggle(Switch which)
{
    m_on = m_on == which ? Switch::None : which;
    changeDates();
}

void ReportPeriod::changeDates()
{
    // Calendar dates, not multiples of 24 hours: across a clock change a
    // day is 23 or 25 hours long and its start still lies at 03:00.
    const QDate day = today();
    switch (m_on) {
    case Switch::None: return;
    case Switch::Day:
        m_from = BusinessDay(day.addDays(-1), m_zone).start();
        m_to = BusinessDay(day, m_zone).start();
        return;
    case Switch::Week: {
        const BusinessDay monday(day.addDays(1 - day.dayOfWeek()), m_zone);
        m_from = monday.start();
        m_to = monday.addWeeks(1).start();
        return;
    }
    case Switch::Month: {
        const BusinessDay first(QDate(day.year(), day.month(), 1), m_zone);
        m_from = first.start();
        m_to = first.addMonths(1).start();
        return;
    }
    }
}

void ReportPeriod::next() { shift(1); }
void ReportPeriod::prev() { shift(-1); }

void ReportPeriod::shift(int step)
{
    // Each bound keeps its time of day on its new date: a business-day start
    // stays at 03:00, a picked 08:00 stays at 08:00.
    const auto move = [&](const QDateTime &bound) {
        QDate date = bound.date();
        switch (m_on) {
        case Switch::None: break;
        case Switch::Day: date = date.addDays(step); break;
        case Switch::Week: date = date.addDays(7 * step); break;
        case Switch::Month: date = date.addMonths(step); break;
        }
        return QDateTime(date, bound.time(), m_zone);
    };
    if (m_on == Switch::None) return;
    m_from = move(m_from);
    m_to = move(m_to);
}

ReportPeriod::PickRange ReportPeriod::fromRange() const
{
    return {QDate(1900, 1, 1), today(), m_from.date(), QTime(m_from.time().hour(), m_from.time().minute())};
}

ReportPeriod::PickRange ReportPeriod::toRange(bool fromOnwards) const
{
    const QDate tomorrow = QDateTime::fromMSecsSinceEpoch(Clock::nowMs() + 24 * 3600 * 1000LL, m_zone).date();
    return {fromOnwards ? m_from.date() : QDate(1900, 1, 1), tomorrow, m_to.date(),
        QTime(m_to.time().hour(), m_to.time().minute())};
}

QDateTime ReportPeriod::picked(QDate date, const std::optional<QTime> &time, const QTimeZone &zone)
{
    return QDateTime(date, time ? QTime(time->hour(), time->minute()) : QTime(0, 0), zone);
}

QString ReportPeriod::query() const
{
    const QLocale c = QLocale::c();
    const QString format = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");
    return QStringLiteral("?from_date=") + c.toString(m_from.toUTC(), format) + QStringLiteral("Z&&to_date=")
        + c.toString(m_to.toUTC(), format) + QStringLiteral("Z");
}
