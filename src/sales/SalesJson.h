#pragma once
// Reading helpers that the sales records share on top of the strict JSON
// reader (store/RecordJson.h), for the few keys whose rules are the records'
// own: kitchen-display lists kept as joined text, the terminal and time
// fallbacks of received order lines, and keys made on the terminal.
#include "store/RecordJson.h"

#include <QStringList>

namespace SalesJson {

// A kitchen-display list sent as text joined with ",": any value is taken in
// its text form and split; null, a missing key and "" give an empty list, and
// empty pieces are dropped (so a list that was written empty reads back empty,
// never as [""] or ["null"]).
QStringList kdsList(const JsonReader &r, std::string_view key);
// The written form of such a list: the elements joined with ",".
inline Json kdsText(const QStringList &list) { return list.join(QLatin1Char(',')).toStdString(); }

// Local date and time as a submission mark: "2024-05-01 13:45:07.123456",
// the last three digits left out when the microseconds are zero.
QString localDateTimeText(qint64 epochUs);
// The time of a submission mark in epoch microseconds: the decimal
// microseconds that a submission writes, or the local date-time text above,
// which a line received without a mark carries. None for any other text.
std::optional<qint64> submissionMarkUs(const QString &mark);

// Integer or decimal text: a text that is not an integer gives no value; any
// kind other than an integer, a text or null fails the read.
std::optional<qint64> intOrIntText(const JsonReader &r, std::string_view key);

// A number that counts as 1 (1 and 1.0): true; any other value (true, "1", 0) false.
bool isNumberOne(const JsonReader &r, std::string_view key);

}  // namespace SalesJson
