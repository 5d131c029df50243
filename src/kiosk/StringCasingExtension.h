#pragma once
// How the kiosk writes names: a first capital, and title case word by word.
#include <QString>

namespace StringCasingExtension {
// The first character in upper case, the rest in lower case; "" stays "".
QString toCapitalized(const QString &text);
// Runs of blanks become one blank, then every word is capitalised; a leading
// or trailing blank stays as one.
QString toTitleCase(const QString &text);
}  // namespace StringCasingExtension
