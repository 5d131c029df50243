#pragma once
// The two questions of a shift's end, without widgets: the staff still
// clocked in on the shift's day (each can be clocked out at a chosen time),
// and the tickets still open. Each answers the end sequence as it reads it.
#include "shell/ScreenController.h"
#include "store/AttendanceObject.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <vector>

class StaffForceClockoutState : public ScreenController {
    Q_OBJECT
public:
    StaffForceClockoutState(std::vector<AttendanceObject> open, QDateTime day, QObject *parent = nullptr);

    struct Row {
        QString attendanceId;
        QString name;
        QString clockIn;                  // "dd-MM-yyyy hh:mm AP"
        std::optional<QString> clockOut;  // none: still clocked in, the row offers the picker
    };
    // Read again from the store at each call.
    std::vector<Row> rows() const;
    QDateTime day() const { return m_day; }

    // "Proceed": true when everyone is out, else the question whether to end
    // anyway ("SKIP_CLOCKOUT" on Confirm, true otherwise).
    QCoro::Task<QVariant> proceed();
    // The chosen clock-out of one row, confirmed and stored before the
    // redraw. A time before the clock-in is refused with a message. True
    // when it was stored.
    QCoro::Task<bool> clockOut(int row, QDateTime chosen);

    // "dd-MM-yyyy hh:mm AP", local time.
    static QString timeText(qint64 ms);

private:
    std::vector<AttendanceObject> m_open;
    QDateTime m_day;
};

class VoidUnpaidOnEndShiftState : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::ScreenController;

    // "End Shift With Unpaid Tickets", off at first.
    bool endWithUnpaid() const { return m_switch; }
    void setEndWithUnpaid(bool on);
    // Left and right button: "Yes"/"No" with the switch off,
    // "Proceed With Unpaid"/"Cancel" with it on.
    QStringList buttons() const;
    // The dialog's answer for the button at `index`; "Yes" first asks to void
    // every open ticket. True stops the end.
    QCoro::Task<bool> press(int index);

private:
    bool m_switch = false;
};
