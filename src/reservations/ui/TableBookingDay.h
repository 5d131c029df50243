#pragma once
// "Days Bookings": one day's cloud reservations in hour groups, a card each
// with print, "Accept" and "Reject" as the tab's status allows; an accepted
// card stays dimmed under "Accepted". The "+" opens the new-reservation form
// for the day.
#include "shell/ui/Page.h"

#include <QPointer>
#include <nlohmann/json.hpp>
#include <vector>

class TableBookingDayController;
class QVBoxLayout;

class TableBookingDay : public Page {
    Q_OBJECT
public:
    TableBookingDay(std::vector<nlohmann::ordered_json> bookings, QString status, QString dayText, QWidget *parent = nullptr);
    TableBookingDayController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *card(const nlohmann::ordered_json &booking, QWidget *parent);
    void openForm();

    TableBookingDayController *m_controller = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_add = nullptr;
    QPointer<QWidget> m_form;
    int m_perRow = 0;
};
