#pragma once
// Where the day timeline draws what, without widgets: the span of time it
// covers, one interval per hour from the span's start, the table rows ("UN"
// first), and a bar per reservation in its table's row with its text. All
// lengths in pixels, times in epoch milliseconds (local time for texts).
//
// The span runs from the earliest start to the latest end among the
// reservations that have both, kept within a day either side of the shown
// date, so one reservation without an end or far off in time cannot stretch
// the timeline beyond what a widget can be; with none, it runs over the
// service hours of today. A reservation without a start or an end, or that
// ends before it starts, gets no bar; bars are cut at the span's edges.
#include "sales/TableBookingObject.h"
#include "store/TableModelObject.h"
#include "sync/BackendAnswers.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class TimelineLayout {
public:
    static constexpr int kBandHeight = 50;
    static constexpr int kRowPitch = 40;  // a name cell; a row is 30 high with 10 between
    static constexpr int kRowHeight = 30;
    static constexpr int kBottom = 10;
    static constexpr int kHourWidth = 300;
    static constexpr int kNameWidth = 150;
    static constexpr int kMinNameWidth = 60;
    static constexpr int kStep = 10;
    static constexpr qint64 kHourMs = 3'600'000;
    static constexpr qint64 kReachMs = 24 * kHourMs;

    struct Row {
        qint64 tableId = 0;
        QString name;
        int y = 0;  // the row's top; its name cell starts 5 above
    };
    struct Hour {
        qint64 start = 0;
        int x = 0;
        QString label;  // "hh:mm aa"
    };
    struct Bar {
        qint64 objectId = 0;
        QString reservationId;
        int row = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        QString text;
    };

    // `date`: the day shown (its weekday picks the service hours); `now`: for
    // the span of an empty list.
    TimelineLayout(std::vector<TableBookingObject> bookings, std::vector<TableModelObject> tables,
        std::optional<OpeningHours> hours, QDateTime date, qint64 now, int hourWidth = kHourWidth, int nameWidth = kNameWidth);

    // The service row's hours: 0 and 23 by default.
    int openingHour() const { return m_openingHour; }
    int closingHour() const { return m_closingHour; }
    qint64 spanStart() const { return m_spanStart; }
    qint64 spanEnd() const { return m_spanEnd; }
    int hourWidth() const { return m_hourWidth; }
    // The name column as drawn: never narrower than kMinNameWidth.
    int nameWidth() const { return m_nameWidth; }
    const std::vector<Row> &rows() const { return m_rows; }
    const std::vector<Hour> &hours() const { return m_hours; }
    const std::vector<Bar> &bars() const { return m_bars; }
    int width() const { return int(m_hours.size()) * m_hourWidth; }
    int height() const { return kBandHeight + int(m_rows.size()) * kRowPitch + kBottom; }

    // "<name> <hh:mm aa>- <minutes>mins".
    static QString barText(const TableBookingObject &booking);

private:
    int xOf(qint64 ms) const;

    int m_openingHour = 0;
    int m_closingHour = 23;
    qint64 m_spanStart = 0;
    qint64 m_spanEnd = 0;
    int m_hourWidth = kHourWidth;
    int m_nameWidth = kNameWidth;
    std::vector<Row> m_rows;
    std::vector<Hour> m_hours;
    std::vector<Bar> m_bars;
};
