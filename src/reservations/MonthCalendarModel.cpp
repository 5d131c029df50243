#include "reservations/MonthCalendarModel.h"

#include <algorithm>

MonthCalendarModel::MonthCalendarModel(QDate first, QDate last, QDate today)
    : m_first(first), m_last(last), m_today(today), m_month(QDate(today.year(), today.month(), 1))
{
}

bool MonthCalendarModel::showMonth(QDate day)
{
    if (!day.isValid()) return false;
    QDate month(day.year(), day.month(), 1);
    const QDate firstMonth(m_first.year(), m_first.month(), 1);
    const QDate lastMonth(m_last.year(), m_last.month(), 1);
    month = std::clamp(month, firstMonth, lastMonth);
    if (month == m_month) return false;
    m_month = month;
    return true;
}

std::vector<QDate> MonthCalendarModel::gridDays() const
{
    std::vector<QDate> days;
    days.reserve(42);
    const QDate start = m_month.addDays(1 - m_month.dayOfWeek());
    for (int i = 0; i < 42; ++i) days.push_back(start.addDays(i));
    return days;
}

int MonthCalendarModel::markers(QDate day) const
{
    const auto it = m_markers.find(day);
    return it == m_markers.end() ? 0 : std::min(it->second, kMaxMarkers);
}

const std::vector<MonthCalendarModel::Tile> &MonthCalendarModel::tiles(QDate day) const
{
    static const std::vector<Tile> none;
    const auto it = m_tiles.find(day);
    return it == m_tiles.end() ? none : it->second;
}
