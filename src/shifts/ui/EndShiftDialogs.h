#pragma once
// The two questions of a shift's end. Neither closes on a tap beside it: an
// answer is needed before the end may go on or stop.
#include "shell/ui/DialogCard.h"
#include "store/AttendanceObject.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class StaffForceClockoutState;
class TouchButton;
class VoidUnpaidOnEndShiftState;

// "Please Clock-out all staffs to continue": one row per open record.
class StaffForceClockout : public DialogCard {
    Q_OBJECT
public:
    StaffForceClockout(StaffForceClockoutState *state, QWidget *parent = nullptr);
    StaffForceClockoutState *state() const { return m_state; }

private:
    void render();
    QCoro::Task<void> selectClockOut(int row);

    StaffForceClockoutState *m_state;
    QGridLayout *m_rows = nullptr;
};

// "Void Unpaid Tickets" with its switch and two buttons.
class VoidUnpaidOnEndShift : public DialogCard {
    Q_OBJECT
public:
    explicit VoidUnpaidOnEndShift(VoidUnpaidOnEndShiftState *state = nullptr, QWidget *parent = nullptr);
    VoidUnpaidOnEndShiftState *state() const { return m_state; }

private:
    void render();

    VoidUnpaidOnEndShiftState *m_state;
    QCheckBox *m_switch = nullptr;
    TouchButton *m_left = nullptr;
    TouchButton *m_right = nullptr;
};

namespace EndShiftDialogs {
// Each over the top-level navigator; no answer without one.
QCoro::Task<QVariant> forceClockout(std::vector<AttendanceObject> open, QDateTime day);
QCoro::Task<std::optional<bool>> voidUnpaid();
}  // namespace EndShiftDialogs
