#include "reservations/TimelineLayout.h"

#include "shell/DatePattern.h"

#include <QTime>
#include <algorithm>

namespace {
const QString kHourPattern = QStringLiteral("hh:mm aa");

int hourOf(const std::optional<QString> &time, int fallback)
{
    if (!time) return fallback;
    const QTime t = QTime::fromString(*time, QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.hour() : fallback;
}
}  // namespace

TimelineLayout::TimelineLayout(std::vector<TableBookingObject> bookings, std::vector<TableModelObject> tables,
    std::optional<OpeningHours> hours, QDateTime date, qint64 now, int hourWidth, int nameWidth)
    : m_hourWidth(std::max(hourWidth, 1)), m_nameWidth(std::max(nameWidth, kMinNameWidth))
{
    const int weekday = date.date().dayOfWeek();
    if (hours && hours->opening) {
        const auto &list = *hours->opening;
        const auto row = std::find_if(list.begin(), list.end(), [&](const Opening &o) { return o.day == weekday; });
        if (row != list.end()) {
            m_openingHour = hourOf(row->openTime, 0);
            m_closingHour = hourOf(row->closingTime, 23);
        }
    }

    for (std::size_t i = 0; i < tables.size(); ++i)
        m_rows.push_back({tables[i].id, tables[i].name, kBandHeight + int(i) * kRowPitch + (kRowPitch - kRowHeight) / 2});

    const auto complete = [](const TableBookingObject &b) {
        return b.reservationFrom && b.reservationUpto && *b.reservationUpto >= *b.reservationFrom;
    };
    std::optional<qint64> first;
    std::optional<qint64> last;
    for (const TableBookingObject &b : bookings) {
        if (!complete(b)) continue;
        first = std::min(first.value_or(*b.reservationFrom), *b.reservationFrom);
        last = std::max(last.value_or(*b.reservationUpto), *b.reservationUpto);
    }
    const qint64 dayStart = QDateTime(date.date(), QTime(0, 0)).toMSecsSinceEpoch();
    const qint64 lowest = dayStart - kReachMs;
    const qint64 highest = QDateTime(date.date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch() + kReachMs;
    if (first) {
        m_spanStart = std::clamp(*first, lowest, highest);
        m_spanEnd = std::clamp(*last, lowest, highest);
    }
    if (!first || m_spanEnd <= m_spanStart) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
        m_spanStart = QDateTime(today, QTime(std::min(m_openingHour, m_closingHour), 0)).toMSecsSinceEpoch();
        m_spanEnd = QDateTime(today, QTime(std::max(m_openingHour, m_closingHour), 0)).toMSecsSinceEpoch();
    }

    const qint64 count = std::max<qint64>(1, (m_spanEnd - m_spanStart + kHourMs - 1) / kHourMs);
    for (qint64 h = 0; h < count; ++h) {
        const qint64 start = m_spanStart + h * kHourMs;
        m_hours.push_back({start, int(h) * m_hourWidth, DatePattern::format(start, kHourPattern)});
    }

    for (const TableBookingObject &b : bookings) {
        if (!complete(b)) continue;
        const qint64 from = std::max(*b.reservationFrom, m_spanStart);
        const qint64 upto = std::min(*b.reservationUpto, m_spanEnd);
        if (upto <= from) continue;
        int row = 0;
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            if (b.tableId && m_rows[r].tableId == *b.tableId) row = int(r);
        Bar bar;
        bar.objectId = b.id;
        bar.reservationId = b.reservationId.value_or(QString());
        bar.row = row;
        bar.x = xOf(from);
        bar.width = std::max(1, xOf(upto) - bar.x);
        bar.y = m_rows.empty() ? kBandHeight : m_rows[std::size_t(row)].y;
        bar.height = kRowHeight;
        bar.text = barText(b);
        m_bars.push_back(std::move(bar));
    }
}

int TimelineLayout::xOf(qint64 ms) const { return int((ms - m_spanStart) * m_hourWidth / kHourMs); }

QString TimelineLayout::barText(const TableBookingObject &booking)
{
    const qint64 from = booking.reservationFrom.value_or(0);
    const qint64 minutes = (booking.reservationUpto.value_or(0) - from) / 60'000;
    return booking.customerName.value_or(QString()) + u' ' + DatePattern::format(from, kHourPattern) + QStringLiteral("- ")
        + QString::number(minutes) + QStringLiteral("mins");
}
