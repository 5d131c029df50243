#pragma once
// The venue's business day: it starts at 03:00:00.000 local time, so the
// late trade after midnight belongs to the day before. The reports' periods
// are built from it; the zone is a parameter, so the tests pin one.
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

class BusinessDay {
public:
    // The business day that starts on `date`, in `zone`.
    BusinessDay(QDate date, QTimeZone zone = QTimeZone::systemTimeZone());
    // The calendar day of now (by Clock) in `zone`; before 03:00 that is
    // the day whose business day starts a few hours later.
    static BusinessDay today(QTimeZone zone = QTimeZone::systemTimeZone());

    QDate date() const { return m_date; }
    // 03:00:00.000 of the day, local to the zone.
    QDateTime start() const;
    // The next day's start.
    QDateTime end() const { return addDays(1).start(); }

    BusinessDay addDays(int days) const { return BusinessDay(m_date.addDays(days), m_zone); }
    BusinessDay addWeeks(int weeks) const { return addDays(7 * weeks); }
    // Calendar months: 31 January plus one month is 28 or 29 February.
    BusinessDay addMonths(int months) const { return BusinessDay(m_date.addMonths(months), m_zone); }

    static constexpr int kStartHour = 3;

private:
    QDate m_date;
    QTimeZone m_zone;
};
