#pragma once
// The time sheet of one or more staff members, and its duration format shared
// by every screen that shows how long something has run (a table's age, a
// kitchen timer, a download's rest).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

struct PrinterObject;

namespace TimeSheetPrint {
// "mm:ss" below an hour, "hh:mm:ss" from one hour on; the hours grow past two
// digits ("100:00:00"). A negative duration reads as 0.
QString printDuration(qint64 milliseconds);

struct Break {
    std::optional<qint64> breakStart;  // epoch ms
    std::optional<qint64> breakEnd;    // none while the break goes on
    QString type;
};

// One staff member's attendance as the attendance screen gives it.
struct StaffTime {
    QString name;
    std::optional<QString> duration;  // worked seconds as a whole number; missing is "0"
    std::optional<QDateTime> checkIn;
    std::optional<QDateTime> Checkout;
    std::vector<Break> breaks;
};

// The sheet's bytes, one block per staff member in the given order, sized by
// the printer's `font`.
QByteArray getTimePrint(const PrinterObject &printer, const std::vector<StaffTime> &attendance);
}  // namespace TimeSheetPrint
