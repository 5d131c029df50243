#pragma once
// The day timeline ("/DateViewTableBooking"): the reservations handed over
// as bars in the rows of the first floor's tables, the name column at the
// left, the hours scrolling sideways under their scroll bar, the whole
// scrolling up and down; a progress indicator until the service hours are
// known. A bar opens the reservation's edit dialog, the list button the day
// list of the first reservation's day (at once when that one is pending);
// plus and minus widen and narrow the hours and the name column.
#include "sales/TableBookingObject.h"
#include "shell/ui/Page.h"

#include <QDateTime>
#include <vector>

class DateViewTableBookingController;
class GanttRowHeader;
class QScrollBar;
class QStackedLayout;
class Timeline;
class TouchButton;

class DateViewTableBooking : public Page {
    Q_OBJECT
public:
    DateViewTableBooking(std::vector<TableBookingObject> bookings, QDateTime date, QWidget *parent = nullptr);
    DateViewTableBookingController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void syncScroll();
    void openDayList();
    void openBooking(qint64 objectId);

    DateViewTableBookingController *m_controller = nullptr;
    QStackedLayout *m_body = nullptr;
    QWidget *m_busy = nullptr;
    QWidget *m_shown = nullptr;
    GanttRowHeader *m_names = nullptr;
    Timeline *m_timeline = nullptr;
    QScrollBar *m_scroll = nullptr;
    TouchButton *m_list = nullptr;
    TouchButton *m_plus = nullptr;
    TouchButton *m_minus = nullptr;
};
