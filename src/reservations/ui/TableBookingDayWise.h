#pragma once
// The day list of stored reservations ("/TableBookingDayWise", argument
// "date": "yyyy-MM-dd"): the "Accepted" switch, the date button and "Print
// Todays Bookings" in the bar, the day's tiles below, "+" for a new booking.
// Names: "bookingDay.accepted", ".date", ".print", ".add", ".list", ".empty",
// ".datePicker".
#include "shell/ui/Page.h"

#include <QDate>
#include <QJsonObject>

class QGridLayout;
class QLabel;
class QStackedLayout;
class SettingsSwitch;
class TableBookingDayWiseController;
class TouchButton;

class TableBookingDayWise : public Page {
    Q_OBJECT
public:
    explicit TableBookingDayWise(QDate day, QWidget *parent = nullptr);
    // The route's page: "date" read as "yyyy-MM-dd" (today when absent or unreadable).
    static TableBookingDayWise *fromArguments(const QJsonObject &arguments);
    TableBookingDayWiseController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void rebuild();
    int perRow() const;
    QCoro::Task<void> pickDate();
    void openForm();

    TableBookingDayWiseController *m_controller = nullptr;
    SettingsSwitch *m_switch = nullptr;
    TouchButton *m_date = nullptr;
    QWidget *m_list = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_empty = nullptr;
    QStackedLayout *m_body = nullptr;
    TouchButton *m_add = nullptr;
    int m_perRow = 0;
};
