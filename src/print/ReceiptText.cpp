#include "print/ReceiptText.h"

#include "print/escpos/EscPosCommands.h"
#include "shell/Pref.h"

#include <QStringList>

namespace {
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
    const QByteArray feed = escpos::feed(2);
    if (kind.isEmpty() || kind == QLatin1String("FULL")) return feed + escpos::kFullCut.toByteArray();
    if (kind == QLatin1String("PARTIAL")) return feed + escpos::kPartialCut.toByteArray();
    if (kind == QLatin1String("1") || kind == QLatin1String("RAW")) return feed + escpos::raw(QByteArrayView("\x1b\x6d", 2));  // ESC m
    if (kind == QLatin1String("OTHER")) return feed + escpos::raw(alternativeCutBytes());
    if (kind == QLatin1String("STAR")) return escpos::feed(0);
    return feed;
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
