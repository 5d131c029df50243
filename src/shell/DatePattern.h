#pragma once
// Date and time texts in the patterns the slips and ticket lists use, in
// local time with English names: "d"/"dd" day, "M"/"MM" month, "MMM" "Mar",
// "MMMM" "March", "y"/"yyy"/"yyyy" the full year, "yy" two digits, "h"/"hh"
// 12-hour, "H"/"HH" 24-hour, "m"/"mm", "s"/"ss", "a"/"aa" "AM"/"PM", "E" to "EEE" "Mon", "EEEE" "Monday"; every
// other character as it stands. (Qt's own pattern letters mean other things,
// so no pattern text goes to QDateTime::toString.)
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace DatePattern {
QString format(const QDateTime &when, QStringView pattern);
// Epoch milliseconds, shown in local time.
QString format(qint64 epochMs, QStringView pattern);
}  // namespace DatePattern
