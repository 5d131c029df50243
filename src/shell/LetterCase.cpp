#include "shell/LetterCase.h"

#include "shell/Pref.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// Length of the first character (a whole code point) of a non-empty text.
qsizetype firstLength(const QString &s)
{
    return (s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate()) ? 2 : 1;
}

// The first character of `piece` in upper or lower case, the rest as given.
QString withFirst(const QString &piece, bool upper)
{
    if (piece.isEmpty()) return piece;
    const qsizetype n = firstLength(piece);
    const QString first = piece.left(n);
    return (upper ? first.toUpper() : first.toLower()) + piece.mid(n);
}

QString toCamelCase(const QString &text)
{
    if (text.trimmed().isEmpty()) return QString();
    static const QRegularExpression separators(QStringLiteral(R"([\s_"!@#<>?:`~;\[\]\\|=+)(*&^%-]+)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A separator at either end gives an empty piece, which adds nothing.
    QString joined;
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const qsizetype n = firstLength(piece);
        joined += piece.left(n).toUpper() + piece.mid(n).toLower();
    }
    return withFirst(joined, false);
}
}  // namespace

QStringList printLetterFormatNames() { return {QStringLiteral("NONE"), QStringLiteral("ALL_CAPS"), QStringLiteral("CAMEL_CASE")}; }

std::optional<PrintLetterFormatOptions> printLetterFormatFromName(const QString &name)
{
    if (name == QLatin1String("NONE")) return PrintLetterFormatOptions::NONE;
    if (name == QLatin1String("ALL_CAPS")) return PrintLetterFormatOptions::ALL_CAPS;
    if (name == QLatin1String("CAMEL_CASE")) return PrintLetterFormatOptions::CAMEL_CASE;
    return std::nullopt;
}

namespace Utils {
QString printFomat(const QString &text)
{
    const auto format = printLetterFormatFromName(Pref::getPref(QStringLiteral("PRINT_LETTER_FORMAT"),
        QStringLiteral("NONE")));
    if (!format) return text;
    switch (*format) {
    case PrintLetterFormatOptions::NONE: return text;
    case PrintLetterFormatOptions::ALL_CAPS: return text.toUpper();
    case PrintLetterFormatOptions::CAMEL_CASE: return toCamelCase(text);
    }
    return text;
}

QString camelCase(const QString &text) { return toCamelCase(text); }

QString firstCharacterUpper(const QString &text)
{
    QString out;
    const QStringList pieces = text.split(u' ');
    for (const QString &piece : pieces) out += withFirst(piece, true) + u' ';
    return out;
}
}  // namespace Utils
