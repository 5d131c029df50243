#pragma once
// The month of reservations stored on the terminal: per day, how many are
// pending, accepted and rejected, as event tiles of the month calendar. Reads
// only the local store, from 20 days back on; loads after the first frame, on
// each return from the day timeline and after a booking made from here.
#include "reservations/MonthCalendarModel.h"
#include "sales/TableBookingObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <array>
#include <vector>

class TableBookingMonthController : public ScreenController {
    Q_OBJECT
public:
    enum class Group { Pending, Accepted, Rejected };
    static constexpr std::array<Group, 3> kGroups{Group::Pending, Group::Accepted, Group::Rejected};

    // One day's reservations of one status group, in the order loaded.
    struct Event {
        QDate day;
        Group group;
        std::vector<TableBookingObject> bookings;
    };

    explicit TableBookingMonthController(QObject *parent = nullptr);

    // Only "PENDING" is pending and only "ACCEPT" accepted; anything else,
    // a missing status too, counts as rejected.
    static Group groupOf(const std::optional<QString> &status);
    // "pending", "accepted", "rejected": the tiles' names.
    static QString keyOf(Group group);
    // "Pending (2)" and the like.
    static QString titleOf(Group group, std::size_t count);
    static QColor colourOf(Group group);

    // Reads the store again (the waiting dialog shows meanwhile) and redraws.
    QCoro::Task<void> load();
    int loads() const { return m_loads; }
    const std::vector<TableBookingObject> &bookings() const { return m_bookings; }
    // Pending first, then accepted, then rejected; days in the order each
    // first appeared in its group.
    const std::vector<Event> &events() const { return m_events; }
    const Event *event(QDate day, Group group) const;
    // What the day timeline opens with: the event's reservations by their
    // end, a missing end counting as 0.
    std::vector<TableBookingObject> timelineBookings(QDate day, Group group) const;

    const MonthCalendarModel &calendar() const { return m_calendar; }
    MonthCalendarModel &calendar() { return m_calendar; }

    // "dd/MM/yyyy" of today, as the new-reservation form takes it.
    QString formDay() const;
    // The form's completion: a booking made closes the form, waits for the
    // reservations' down-sync and loads again, so it shows at once.
    QCoro::Task<void> added(bool result);

Q_SIGNALS:
    void closeForm();

private:
    std::vector<TableBookingObject> m_bookings;
    std::vector<Event> m_events;
    MonthCalendarModel m_calendar;
    int m_loads = 0;
};
