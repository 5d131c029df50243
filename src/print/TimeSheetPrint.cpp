#include "print/TimeSheetPrint.h"

QString TimeSheetPrint::printDuration(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString minutesAndSeconds = two(seconds / 60 % 60) + u':' + two(seconds % 60);
    if (seconds < 3600) return minutesAndSeconds;
    return two(seconds / 3600) + u':' + minutesAndSeconds;
}
