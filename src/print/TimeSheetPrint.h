#pragma once
// The time sheet's duration format, shared by every screen that shows how
// long something has run (a table's age, a kitchen timer, a download's rest).
#include <QString>
#include <QtGlobal>

namespace TimeSheetPrint {
// "mm:ss" below an hour, "hh:mm:ss" from one hour on; the hours grow past two
// digits ("100:00:00"). A negative duration reads as 0.
QString printDuration(qint64 milliseconds);
}  // namespace TimeSheetPrint
