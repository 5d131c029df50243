#pragma once
// The day timeline's state: the reservations handed over, the shown date,
// the first floor's table rows ("UN" first), the service hours once the
// cloud gave them, and the hour and name-column widths that plus and minus
// change. The floors and tables are read once, at creation.
#include "reservations/TimelineLayout.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <optional>
#include <vector>

class DateViewTableBookingController : public ScreenController {
    Q_OBJECT
public:
    DateViewTableBookingController(std::vector<TableBookingObject> bookings, QDateTime date, QObject *parent = nullptr);

    const std::vector<TableBookingObject> &bookings() const { return m_bookings; }
    const QDateTime &date() const { return m_date; }
    bool hasFloor() const { return m_hasFloor; }
    const std::vector<TableModelObject> &tables() const { return m_tables; }
    // Asks the cloud for the service hours (once it has them it keeps them);
    // nothing without a floor. A failed answer leaves them absent.
    QCoro::Task<void> fetchHours();
    const std::optional<OpeningHours> &hours() const { return m_hours; }
    // What to draw; only once the service hours are known.
    TimelineLayout layout() const;

    // Plus widens the hours and the name column by 10 each; minus narrows
    // both by 10 while the hours are wider than 100.
    void plus();
    void minus();
    int hourWidth() const { return m_hourWidth; }
    int nameWidth() const { return m_nameWidth; }

    // The day the day list opens on: that of the first reservation's start;
    // none for an empty list.
    std::optional<QDate> dayListDate() const;
    // The day list opens over the timeline at once when the first
    // reservation is pending.
    bool opensDayListAtOnce() const;
    const TableBookingObject *booking(qint64 objectId) const;
    // The edit dialog on that reservation, opened from `context`. What it
    // changed replaces the copy shown here; the store is not read again.
    QCoro::Task<void> edit(qint64 objectId, QPointer<QObject> context = {});
    bool isEditing() const { return m_editing; }

private:
    std::vector<TableBookingObject> m_bookings;
    QDateTime m_date;
    bool m_hasFloor = false;
    std::vector<TableModelObject> m_tables;
    std::optional<OpeningHours> m_hours;
    int m_hourWidth = TimelineLayout::kHourWidth;
    int m_nameWidth = TimelineLayout::kNameWidth;
    bool m_editing = false;
};
