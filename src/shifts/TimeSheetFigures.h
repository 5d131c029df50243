#pragma once
// What a time-sheet tile shows and what the time sheet prints, as pure
// functions of one staff member's records of a day (in store order) and a
// "now" in epoch milliseconds.
//
// Worked time is each record's check-in to its check-out (now while open),
// less the unpaid time inside it: "unpaid" breaks and the "multiCheckIn" gaps
// between a clock-out and the next clock-in. A break still open in a record
// that was clocked out ends at that clock-out. Unpaid spans that overlap
// (a record written before clock-outs ended breaks) count once.
#include "print/TimeSheetPrint.h"
#include "store/AttendanceObject.h"

#include <QString>
#include <vector>

namespace TimeSheetFigures {

struct Resolved {
    qint64 totalDuration = 0;  // seconds
    bool onBreak = false;
    bool paidBreak = false;
    QString status = QStringLiteral("Out");  // "In" when the last record is not clocked out
};

Resolved getAttendance(const std::vector<AttendanceObject> &records, qint64 nowMs);

// Worked seconds over the records, unpaid time taken off.
qint64 workedSeconds(const std::vector<AttendanceObject> &records, qint64 nowMs);

// One member's block of the printed sheet.
TimeSheetPrint::StaffTime getPerStaff(const QString &name, const std::vector<AttendanceObject> &records, qint64 nowMs);

// "HH:MM:SS", each part two digits at least, the hours not limited.
QString printDuration(qint64 seconds);

}  // namespace TimeSheetFigures
