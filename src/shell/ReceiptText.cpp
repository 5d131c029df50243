#include "shell/ReceiptText.h"

#include "shell/Pref.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
const QByteArray kFeed2("\x1b\x64\x02", 3);                    // ESC d 2
const QByteArray kCutTail("\x0a\x0a\x0a\x0a\x0a", 5);          // five line feeds before GS V
const QByteArray kFullCut("\x1d\x56\x30", 3);                  // GS V 0
const QByteArray kPartialCut("\x1d\x56\x31", 3);               // GS V 1
const QByteArray kCancelDoubleByte("\x1c\x2e", 2);             // FS .

QByteArray raw(const QByteArray &bytes) { return kCancelDoubleByte + bytes; }

QByteArray alternativeCutBytes()
{
    QByteArray bytes;
    const QStringList entries = Pref::getPref(QStringLiteral("AlternativeCutCommand"), QString()).split(u',');
    for (const QString &entry : entries) {
        bool ok = false;
        const int value = entry.trimmed().toInt(&ok, 10);
        if (ok && value >= 0 && value <= 255) bytes.append(static_cast<char>(value));
    }
    return bytes;
}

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

QString camelCase(const QString &text)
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

std::optional<PrintLetterFormatOptions> printLetterFormatFromName(const QString &name)
{
    if (name == QLatin1String("NONE")) return PrintLetterFormatOptions::NONE;
    if (name == QLatin1String("ALL_CAPS")) return PrintLetterFormatOptions::ALL_CAPS;
    if (name == QLatin1String("CAMEL_CASE")) return PrintLetterFormatOptions::CAMEL_CASE;
    return std::nullopt;
}

namespace utils {
QByteArray cutCommand()
{
    const QString kind = Pref::getPref(QStringLiteral("PAPER_CUT_COMMAND"), QString());
    if (kind.isEmpty() || kind == QLatin1String("FULL")) return kFeed2 + kCutTail + kFullCut;
    if (kind == QLatin1String("PARTIAL")) return kFeed2 + kCutTail + kPartialCut;
    if (kind == QLatin1String("1") || kind == QLatin1String("RAW")) return kFeed2 + raw(QByteArray("\x1b\x6d", 2));
    if (kind == QLatin1String("OTHER")) return kFeed2 + raw(alternativeCutBytes());
    if (kind == QLatin1String("STAR")) return QByteArray("\x1b\x64\x00", 3);
    return kFeed2;
}

QString itemMultiplierCharachter()
{
    return Pref::getPref(QStringLiteral("ITEM_COUNT_CHARACHTER"), QStringLiteral("X"));
}

QString filterString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                          u == u'.' || u == u'/' || c.isSpace();
        if (keep) out.append(c);
    }
    return out;
}
}  // namespace utils

namespace UiUtil {
bool containsChineese() { return Pref::getPrefBool(QStringLiteral("CONTAINS_CHINEESE"), false); }
}  // namespace UiUtil

namespace Utils {
QString printFomat(const QString &text)
{
    const auto format = printLetterFormatFromName(Pref::getPref(QStringLiteral("PRINT_LETTER_FORMAT"),
                                                                QStringLiteral("NONE")));
    if (!format) return text;
    switch (*format) {
    case PrintLetterFormatOptions::NONE: return text;
    case PrintLetterFormatOptions::ALL_CAPS: return text.toUpper();
    case PrintLetterFormatOptions::CAMEL_CASE: return camelCase(text);
    }
    return text;
}

QString firstCharacterUpper(const QString &text)
{
    QString out;
    const QStringList pieces = text.split(u' ');
    for (const QString &piece : pieces) out += withFirst(piece, true) + u' ';
    return out;
}
}  // namespace Utils
