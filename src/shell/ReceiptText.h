#pragma once
// Text helpers shared by the print layouts. Each reads the print options from
// the settings at every call.
#include <QByteArray>
#include <QString>
#include <optional>

enum class PrintLetterFormatOptions { NONE, ALL_CAPS, CAMEL_CASE };

// The option whose name is exactly `name`; nullopt for any other text.
std::optional<PrintLetterFormatOptions> printLetterFormatFromName(const QString &name);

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

namespace UiUtil {
// "CONTAINS_CHINEESE": printed text goes through the GBK code page.
bool containsChineese();
}  // namespace UiUtil

namespace Utils {
// The text in the letter case of "PRINT_LETTER_FORMAT"; an unknown value
// leaves it unchanged.
QString printFomat(const QString &text);
// Every blank-separated word with its first character in upper case, each
// followed by one blank. Runs of blanks are kept as they are.
QString firstCharacterUpper(const QString &text);
}  // namespace Utils
