#pragma once
// What the shift lifecycle needs of the window and of the reports, each behind
// a small interface found in the locator. The screens register ShiftScreens
// at start-up; tests register scripted ones. Without one the lifecycle logs
// it once and goes on as if nothing had been shown.
#include "data/AdvancedReportMap.h"
#include "reports/Report.h"
#include "shifts/ShiftController.h"
#include "store/AttendanceObject.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QVariant>
#include <optional>
#include <vector>

class ShiftScreens {
public:
    virtual ~ShiftScreens() = default;
    // Pushes the shift panel unless it is already the current screen.
    virtual void openPanel() = 0;
    // A shift opened elsewhere: the panel, when it is the current screen and
    // does not sit directly on "/Home", closes.
    virtual void releasePanel() = 0;
    // The terminal pager; true when its last terminal finished.
    virtual QCoro::Task<bool> terminalCashUp(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs) = 0;
    // The forced clock-out dialog over the day's open records: "SKIP_CLOCKOUT",
    // true (ask again), false (stop), or no value.
    virtual QCoro::Task<QVariant> forceClockout(std::vector<AttendanceObject> open, QDateTime day) = 0;
    // The open-tickets dialog: true stops the end, false goes on.
    virtual QCoro::Task<std::optional<bool>> voidUnpaid() = 0;
};

// The terminal report print of the central state. While none is registered
// the shift end logs once that this terminal does not print it.
class TerminalReportPrinter {
public:
    virtual ~TerminalReportPrinter() = default;
    virtual void printTerminalReport(QDateTime from, QDateTime to,
        QMap<QString, std::vector<AdvancedReportMap>> summary, ReportFigures figures) = 0;
};
