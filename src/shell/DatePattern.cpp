#include "shell/DatePattern.h"

namespace {

const char *const kMonths[] = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December"};
const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

void appendNumber(QString &out, int value, int width)
{
    out += QString::number(value).rightJustified(width, u'0');
}

}  // namespace

namespace DatePattern {

QString format(const QDateTime &when, QStringView pattern)
{
    const QDateTime local = when.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    QString out;
    out.reserve(pattern.size() + 8);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        const int n = static_cast<int>(run);
        switch (letter.unicode()) {
        case u'd':
            appendNumber(out, date.day(), std::min(n, 2));
            break;
        case u'M':
            if (n >= 4)
                out += QLatin1String(kMonths[date.month() - 1]);
            else if (n == 3)
                out += QLatin1String(kMonths[date.month() - 1], 3);
            else
                appendNumber(out, date.month(), n);
            break;
        case u'y':
            if (n == 2)
                appendNumber(out, date.year() % 100, 2);
            else
                appendNumber(out, date.year(), n);
            break;
        case u'h':
            appendNumber(out, time.hour() % 12 == 0 ? 12 : time.hour() % 12, std::min(n, 2));
            break;
        case u'H':
            appendNumber(out, time.hour(), std::min(n, 2));
            break;
        case u'm':
            appendNumber(out, time.minute(), std::min(n, 2));
            break;
        case u's':
            appendNumber(out, time.second(), std::min(n, 2));
            break;
        case u'E':
            if (n >= 4)
                out += QLatin1String(kWeekdays[date.dayOfWeek() - 1]);
            else
                out += QLatin1String(kWeekdays[date.dayOfWeek() - 1], 3);
            break;
        case u'a':
            out += time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
            break;
        default:
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString format(qint64 epochMs, QStringView pattern)
{
    return format(QDateTime::fromMSecsSinceEpoch(epochMs, Qt::LocalTime), pattern);
}

}  // namespace DatePattern
