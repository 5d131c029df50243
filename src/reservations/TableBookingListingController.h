#pragma once
// The cloud's reservations by status: three tabs ("Pending", "Accepted",
// "Rejected"), each fetched from the cloud when the screen opens, on every tab
// change and after an answer; the month calendar marks the days of the tab's
// reservations, and a tapped day yields that day's reservations for the day
// list. The local store is not read.
#include "reservations/MonthCalendarModel.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>
#include <vector>

class TableBookingListingController : public ScreenController {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;
    static constexpr int kTabs = 3;

    explicit TableBookingListingController(QObject *parent = nullptr);

    int tab() const { return m_tab; }
    // "PENDING", "ACCEPT" or "REJECT".
    static QString statusOf(int tab);
    QString status() const { return statusOf(m_tab); }
    // Selects the tab and fetches its list.
    void selectTab(int tab);

    // Asks the cloud for the tab's list; the selected day stays selected.
    QCoro::Task<void> fetch();
    bool isLoading() const { return m_loading; }
    // No list: the request failed (an empty body).
    bool hasList() const { return m_hasList; }
    const std::vector<Json> &bookings() const { return m_bookings; }

    const MonthCalendarModel &calendar() const { return m_calendar; }
    MonthCalendarModel &calendar() { return m_calendar; }
    // Selects `day` and gives its reservations, in the list's order.
    std::vector<Json> selectDay(QDate day);
    const std::vector<Json> &selectedBookings() const { return m_selectedBookings; }

private:
    int m_tab = 0;
    int m_fetches = 0;
    bool m_loading = false;
    bool m_hasList = false;
    std::vector<Json> m_bookings;
    std::vector<Json> m_selectedBookings;
    MonthCalendarModel m_calendar;
};
