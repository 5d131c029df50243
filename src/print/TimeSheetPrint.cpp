#include "print/TimeSheetPrint.h"

#include "platform/Clock.h"
#include "print/FontSize.h"
#include "print/KitchenBlocks.h"
#include "print/SlipBuilder.h"
#include "shell/DatePattern.h"
#include "shell/PrintCodePage.h"
#include "shell/RelativeTime.h"
#include "store/PrinterObject.h"

#include <QDebug>

QString TimeSheetPrint::printDuration(qint64 milliseconds) { return RelativeTime::clock(milliseconds); }

namespace {
qint64 workedSeconds(const TimeSheetPrint::StaffTime &staff)
{
    const QString text = staff.duration.value_or(QStringLiteral("0")).trimmed();
    bool whole = false;
    const qint64 seconds = text.toLongLong(&whole);
    if (!whole) {
        qWarning() << "a time sheet duration is not a whole number of seconds; it prints as 0";
        return 0;
    }
    return seconds;
}

QString stamp(const std::optional<QDateTime> &when)
{
    return when ? DatePattern::format(*when, u"dd/MM/yy hh:mm aa") : QString();
}
}  // namespace

QByteArray TimeSheetPrint::getTimePrint(const PrinterObject &printer, const std::vector<StaffTime> &attendance)
{
    using escpos::Align;
    using kitchen::style;
    SlipBuilder slip;
    const int size = FontSize::getSize(printer.font);
    const escpos::TextStyle boldLeft = style(true, Align::Left, size, size);
    const escpos::TextStyle plainLeft = style(false, Align::Left, size, size);
    slip.text(QStringLiteral("Timesheet"), style(true, Align::Center, size, size));
    slip.rule();
    slip.text(QStringLiteral("Printed Date ") + DatePattern::format(Clock::nowMs(), u"dd MMM, yyyy"), boldLeft);
    slip.commands().emptyLines(1);
    for (const StaffTime &staff : attendance) {
        slip.commands().rule(0, u'#', UiUtil::containsChineese());
        const qint64 seconds = workedSeconds(staff);
        slip.row({{6, staff.name, boldLeft}, {6, QStringLiteral("Total : ") + printDuration(seconds * 1000), plainLeft}});
        if (seconds > 0) {
            // A missing time prints empty: the sheet still shows the rest.
            slip.text(QStringLiteral("breakes -"));
            slip.text(QStringLiteral("Started - ") + stamp(staff.checkIn));
            slip.text(QStringLiteral("Ended - ") + stamp(staff.Checkout));
        }
        for (const Break &b : staff.breaks) {
            const qint64 end = b.breakEnd.value_or(Clock::nowMs());
            const QString start = b.breakStart ? DatePattern::format(*b.breakStart, u"hh:mm") : QString();
            const qint64 minutes = b.breakStart ? qMax<qint64>(0, end - *b.breakStart) / 60000 : 0;
            slip.row({{3, b.type, plainLeft}, {3, start, plainLeft}, {3, DatePattern::format(end, u"hh:mm"), plainLeft},
                {3, QString::number(minutes), plainLeft}});
        }
        slip.commands().emptyLines(1);
    }
    slip.rule();
    slip.commands().feed(2);
    slip.commands().cut();
    return slip.take();
}
