#include "print/escpos/EscPosText.h"

#include <QStringEncoder>
#include <algorithm>

namespace escpos {
namespace {

// A control character (C0 but the line break, DEL, C1) prints as a space in
// every mode: ESC, GS, FS or DLE inside a name would otherwise be a command.
bool isControl(char32_t u) { return u < 0x20 || (u >= 0x7f && u <= 0x9f); }

char columnSubstitute(char32_t u)
{
    switch (u) {
    case 0x2019:  // right single quotation mark
    case 0x00b4:  // acute accent
        return '\'';
    case 0x00bb:  // right guillemet
        return '"';
    case 0x2022:  // bullet
        return '.';
    default:
        return 0;
    }
}

void appendSingle(char c, EncodedText &out)
{
    out.bytes.append(c);
    out.cells.append(Cell::Single);
}

// One encoder for the process's printed text; printing runs on one thread.
QStringEncoder &gbk()
{
    thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder;
}

// Appends one GBK character; false when GBK has no two-byte form for it (the
// one-byte 0x80 some tables give the euro sign is not a character printers know).
bool appendGbk(QStringView ch, EncodedText &out)
{
    QStringEncoder &encoder = gbk();
    char buffer[8];
    char *end = encoder.appendToBuffer(buffer, ch);
    const bool failed = encoder.hasError();
    if (failed) encoder.resetState();
    const qsizetype n = end - buffer;
    if (failed || n == 0 || n > 2) return false;
    if (n == 1) {
        if (static_cast<uchar>(buffer[0]) >= 0x80) return false;
        appendSingle(buffer[0], out);
        return true;
    }
    out.bytes.append(buffer[0]);
    out.cells.append(Cell::Lead);
    out.bytes.append(buffer[1]);
    out.cells.append(Cell::Trail);
    out.twoByte = true;
    return true;
}

}  // namespace

bool gbkAvailable() { return gbk().isValid(); }

void encodeText(QStringView text, TextKind kind, bool chineseFlag, EncodedText &out)
{
    const bool useGbk = chineseFlag && gbkAvailable();
    const bool column = kind == TextKind::Column;
    const qsizetype n = text.size();
    const char16_t *chars = reinterpret_cast<const char16_t *>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        // The common case, a run of ASCII, written in one go: it is most of
        // every slip. ASCII is the same byte in GBK.
        qsizetype run = i;
        while (run < n && chars[run] < 0x7f) ++run;
        if (run > i) {
            const qsizetype at = out.bytes.size();
            out.bytes.resize(at + (run - i));
            out.cells.resize(at + (run - i));
            char *b = out.bytes.data() + at;
            for (qsizetype k = i; k < run; ++k) *b++ = chars[k] >= 0x20 ? static_cast<char>(chars[k]) : ' ';
            std::fill_n(out.cells.data() + at, run - i, Cell::Single);
            i = run;
            if (i == n) break;
        }
        const char16_t c = chars[i];
        char32_t u = c;
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            u = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            len = 2;
        }
        const QStringView ch = text.mid(i, len);
        i += len - 1;
        if (isControl(u) || (!useGbk && !column)) {
            appendSingle(' ', out);
        } else if (!useGbk) {
            const char sub = columnSubstitute(u);
            appendSingle(sub ? sub : ' ', out);
        } else if (!column && u <= 0xff) {
            appendSingle(' ', out);  // a text's Latin-1 run is sent as in plain mode
        } else if (!appendGbk(ch, out)) {
            appendSingle(' ', out);
        }
    }
    if (useGbk && column) out.wholeChinese = true;
}

}  // namespace escpos
