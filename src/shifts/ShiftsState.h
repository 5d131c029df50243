#pragma once
// The shift panel's state, without widgets: which of its three faces shows
// (loading, open shift, no open shift) and what each control does. It holds
// nothing of its own; it reads ShiftController and redraws on its changes.
#include "shell/ScreenController.h"

#include <QString>
#include <functional>

class ShiftController;

class ShiftsState : public ScreenController {
    Q_OBJECT
public:
    explicit ShiftsState(ShiftController *shift = nullptr, QObject *parent = nullptr);

    struct Face {
        bool loading = false;
        bool back = false;         // only while a shift is open
        QString timeLine;          // "Shift started @ ..." / "Shift Ended @ ...", empty when unknown
        QString waitLine;          // a sub-terminal's line, empty on the main terminal
        bool startButton = false;
        bool endButton = false;
        bool clockButton = false;  // the time clock is enabled here
    };
    Face face() const;

    // The panel asks for the shift when it is first drawn and on its refresh icon.
    QCoro::Task<void> refresh();
    // Start Shift and End Shift, each behind the forced PIN gate with sign-out.
    // `closePanel` closes this panel once the floats are counted.
    QCoro::Task<void> startShift(std::function<void()> closePanel);
    QCoro::Task<void> endShift();
    // The terminal report of the running shift, behind "Terminal Report".
    QCoro::Task<void> terminalReport();
    // The drawer, behind "Open Drawer" (forced, with sign-out).
    QCoro::Task<void> openDrawer();
    QCoro::Task<void> cashUpHistory();
    QCoro::Task<void> clockInOut();
    // The sign-out question; only a confirmed logout that went through leaves for "/login".
    QCoro::Task<void> signOut();

    ShiftController *shift() const { return m_shift; }

private:
    ShiftController *m_shift;
};
