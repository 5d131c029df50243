#pragma once
// The printer bytes and text filters shared by the print layouts. Each reads
// the print options from the settings at every call.
#include <QByteArray>
#include <QString>

namespace utils {
// The bytes that end a printout: a feed and the cut chosen by
// "PAPER_CUT_COMMAND". With "OTHER", entries of "AlternativeCutCommand" that
// are not whole numbers from 0 to 255 are left out.
QByteArray cutCommand();
// "ITEM_COUNT_CHARACHTER", the mark between a count and an item name.
QString itemMultiplierCharachter();
// Only ASCII letters and digits, white space, '.' and '/' are kept; a null
// text counts as "".
QString filterString(const QString &text);
}  // namespace utils
