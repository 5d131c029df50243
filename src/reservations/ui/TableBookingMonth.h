#pragma once
// "/TableBookingMonth": the reservations stored on the terminal in a month
// calendar, each day with its "Pending (n)", "Accepted (n)" and "Rejected (n)"
// tiles; a tile opens the day timeline of those reservations, "+" the
// new-reservation form for today.
#include "shell/ui/Page.h"

#include <QDate>
#include <QPointer>

class MonthCalendar;
class TableBookingMonthController;

class TableBookingMonth : public Page {
    Q_OBJECT
public:
    explicit TableBookingMonth(QWidget *parent = nullptr);
    TableBookingMonthController *controller() const { return m_controller; }

private:
    void openTimeline(QDate day, int index);
    void openForm();

    TableBookingMonthController *m_controller = nullptr;
    MonthCalendar *m_calendar = nullptr;
    QPointer<QWidget> m_form;
};
