#include "shell/ReceiptText.h"

#include "shell/Pref.h"

#include <QStringList>

namespace {
const QByteArray kFeed2("\x1b\x64\x02", 3);            // ESC d 2
const QByteArray kCutTail("\x0a\x0a\x0a\x0a\x0a", 5);  // five line feeds before GS V
const QByteArray kFullCut("\x1d\x56\x30", 3);          // GS V 0
const QByteArray kPartialCut("\x1d\x56\x31", 3);       // GS V 1
const QByteArray kCancelDoubleByte("\x1c\x2e", 2);     // FS .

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

}  // namespace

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
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.' || u == u'/' || c.isSpace();
        if (keep) out.append(c);
    }
    return out;
}
}  // namespace utils
