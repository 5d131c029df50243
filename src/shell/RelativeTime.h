#pragma once
// Plain English for how far a moment lies from now, either way:
// "just now", "5 minutes ago", "in 2 hours", "a day ago", "56 years ago".
// Calendar months and years are taken as 30 and 365 days: the phrase is
// read at a glance, never computed with.
#include <QString>
#include <QtGlobal>

namespace RelativeTime {
QString format(qint64 thenMs, qint64 nowMs);
// Against the program's clock.
QString fromNow(qint64 thenMs);
// The same span said after it: "15 minutes from now", "5 minutes ago",
// "just now" (for a clause such as "ready in ...", which must not read "in in").
QString ahead(qint64 thenMs, qint64 nowMs);
// A span as a clock shows it: "mm:ss", with the hours before from an hour
// ("hh:mm:ss"); a negative span shows as none.
QString clock(qint64 milliseconds);
}  // namespace RelativeTime
