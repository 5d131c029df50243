#pragma once
// The shift panel: where a terminal waits while no shift is open and where the
// main terminal starts and ends shifts. Drawn from ShiftsState on each change.
#include "shell/ui/Page.h"
#include "shifts/ShiftSeams.h"

class QLabel;
class QWidget;
class ShiftsState;
class TouchButton;
class DigitalClock;

class Shifts : public Page {
    Q_OBJECT
public:
    explicit Shifts(ShiftsState *state = nullptr, QWidget *parent = nullptr);
    ShiftsState *state() const { return m_state; }

    // The first end check, from the End Shift button on.
    static QCoro::Task<void> checkCheckIn(ShiftController *shift);

    static inline const QString route = QStringLiteral("/Shifts");

private:
    void render();
    TouchButton *tool(const QString &text, const QString &element);

    ShiftsState *m_state;
    QWidget *m_busy = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_wait = nullptr;
    TouchButton *m_start = nullptr;
    TouchButton *m_end = nullptr;
    TouchButton *m_clockInOut = nullptr;
    TouchButton *m_report = nullptr;
};

// The shift screens over the top-level navigator.
class ShiftPages : public ShiftScreens {
public:
    void openPanel() override;
    void releasePanel() override;
    QCoro::Task<bool> terminalCashUp(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs) override;
    QCoro::Task<QVariant> forceClockout(std::vector<AttendanceObject> open, QDateTime day) override;
    QCoro::Task<std::optional<bool>> voidUnpaid() override;
};
