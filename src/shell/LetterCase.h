#pragma once
// The letter case of printed text ("PRINT_LETTER_FORMAT"), read from the
// settings at every call.
#include <QString>
#include <QStringList>
#include <optional>

enum class PrintLetterFormatOptions {
    NONE,
    ALL_CAPS,
    CAMEL_CASE
};

// The options' names, in their order: what the setting stores.
QStringList printLetterFormatNames();
// The option whose name is exactly `name`; nullopt for any other text.
std::optional<PrintLetterFormatOptions> printLetterFormatFromName(const QString &name);

namespace Utils {
// The text in the letter case of "PRINT_LETTER_FORMAT"; an unknown value
// leaves it unchanged.
QString printFomat(const QString &text);
// "CAMEL_CASE" whatever the setting says: chickenBurger.
QString camelCase(const QString &text);
// Every blank-separated word with its first character in upper case, each
// followed by one blank. Runs of blanks are kept as they are.
QString firstCharacterUpper(const QString &text);
}  // namespace Utils
