#pragma once
// The day list of stored reservations ("/TableBookingDayWise"): one day's
// pending reservations, or its accepted ones with the "Accepted" switch on; a
// day without pending ones opens on its accepted ones. Staff pick another day
// (today to today + 30), print the day's reservations, open one through its
// tile and book a new one for the day.
#include "sales/TableBookingObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <optional>
#include <vector>

class TableBookingDayWiseController : public ScreenController {
    Q_OBJECT
public:
    // What a tile is given: texts ready to show (empty for absent values).
    struct Tile {
        QString status, name, start, end, notes;
        TableBookingObject booking;
    };

    explicit TableBookingDayWiseController(QDate day, QObject *parent = nullptr);

    // After the first frame: the argument's day is shown and loaded.
    void start();

    const std::optional<QDate> &shownDate() const { return m_shown; }
    // "yyyy-MM-dd", or "Select Date" when no day is shown.
    QString dateText() const;
    QDate firstDay() const;
    QDate lastDay() const { return firstDay().addDays(30); }
    // A picked day is shown and loaded; none (the picker cancelled) clears
    // the shown day and loads nothing.
    void pickDate(std::optional<QDate> day);

    bool accepted() const { return m_accepted; }
    // The switch: filters as it says, even onto an empty list.
    void setAccepted(bool on);

    // Reads the shown day (the argument's when none) from the store, then filters.
    void load();
    const std::vector<TableBookingObject> &dayBookings() const { return m_all; }
    const std::vector<TableBookingObject> &shown() const { return m_onScreen; }
    std::vector<Tile> tiles() const;
    // "hh:mm" on the 12-hour clock without AM or PM; absent reads as the epoch.
    static QString tileTime(std::optional<qint64> ms);

    // Every reservation of the shown day (not only those on screen) to the
    // today's-list print, which keeps those dated today.
    void printAll() const;
    // The new-reservation form's day: the shown one (today when none), "dd/MM/yyyy".
    QString formDayText() const;
    // After a booking from the form: the reservation down-sync, then a load.
    QCoro::Task<void> booked();

private:
    void filter(bool forced);

    QDate m_argument;
    std::optional<QDate> m_shown;
    std::vector<TableBookingObject> m_all;
    std::vector<TableBookingObject> m_onScreen;
    bool m_accepted = false;
};
