#pragma once
// "Table Bookings" ("/TableBookingListing"): the cloud's reservations of one
// status in a month calendar, by the bottom tabs "Pending", "Accepted" and
// "Rejected"; a tapped day opens its day list.
#include "shell/ui/Page.h"

class MonthCalendar;
class QStackedLayout;
class TableBookingListingController;
class TouchButton;
class QWidget;

class TableBookingListing : public Page {
    Q_OBJECT
public:
    explicit TableBookingListing(QWidget *parent = nullptr);
    TableBookingListingController *controller() const { return m_controller; }

private:
    void refresh();
    void openDay(QDate day);

    TableBookingListingController *m_controller = nullptr;
    MonthCalendar *m_calendar = nullptr;
    QWidget *m_busy = nullptr;
    QWidget *m_empty = nullptr;
    QStackedLayout *m_body = nullptr;
    QList<TouchButton *> m_tabs;
};
