#include "print/escpos/EscPosBuilder.h"

#include "print/PrintError.h"
#include "print/escpos/EscPosCommands.h"
#include "print/escpos/EscPosText.h"

#include <QImage>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace escpos {
namespace {

struct Piece {
    qsizetype begin;
    qsizetype end;
};
using Pieces = QVarLengthArray<Piece, 8>;

// Breaks encoded[begin, end) into pieces of at most `cells` cells: at the last
// blank inside the piece when there is one (the blank is dropped), else at the
// cell count; a two-byte character is never split.
void wrap(const EncodedText &encoded, qsizetype begin, qsizetype end, int cells, Pieces &out)
{
    if (begin == end) {
        out.append({begin, end});
        return;
    }
    while (begin < end) {
        if (end - begin <= cells) {
            out.append({begin, end});
            return;
        }
        qsizetype cut = begin + cells;
        if (cells > 0 && encoded.cells[cut] == Cell::Trail) --cut;
        qsizetype blank = cut;
        while (blank > begin && encoded.bytes[blank] != ' ') --blank;
        if (blank > begin) {
            out.append({begin, blank});
            begin = blank + 1;
            continue;
        }
        if (cut <= begin)  // not even one character fits: it goes on a line of its own
            cut = begin + (encoded.cells[begin] == Cell::Lead ? 2 : 1);
        out.append({begin, cut});
        begin = cut;
    }
}

// Room for `n` more bytes at the end of `out`, written by the caller: one
// resize instead of a call into QByteArray per byte.
char *grow(QByteArray &out, qsizetype n)
{
    const qsizetype at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

void put(QByteArray &out, const char *bytes, qsizetype n)
{
    if (n > 0) std::memcpy(grow(out, n), bytes, std::size_t(n));
}

void put(QByteArray &out, QByteArrayView bytes) { put(out, bytes.data(), bytes.size()); }

// Encodes `text` paragraph by paragraph (line breaks end one) and wraps each.
void layout(QStringView text, TextKind kind, bool chinese, int cells, EncodedText &encoded, Pieces &pieces)
{
    // A plain scan: QStringView::indexOf costs more than these short texts.
    const char16_t *chars = reinterpret_cast<const char16_t *>(text.data());
    const auto lineBreak = [&](qsizetype from) -> qsizetype {
        const char16_t *at = std::find(chars + from, chars + text.size(), u'\n');
        return at == chars + text.size() ? -1 : at - chars;
    };
    qsizetype from = 0;
    while (true) {
        const qsizetype nl = lineBreak(from);
        const QStringView paragraph = text.mid(from, nl < 0 ? text.size() - from : nl - from);
        const qsizetype begin = encoded.size();
        encodeText(paragraph, kind, chinese, encoded);
        wrap(encoded, begin, encoded.size(), cells, pieces);
        if (nl < 0) return;
        from = nl + 1;
    }
}

void appendPiece(QByteArray &out, const EncodedText &encoded, Piece piece)
{
    const char *bytes = encoded.bytes.constData();
    if (encoded.wholeChinese) {
        put(out, kChineseOn);
        put(out, bytes + piece.begin, piece.end - piece.begin);
        put(out, kChineseOff);
        return;
    }
    if (!encoded.twoByte) {
        put(out, bytes + piece.begin, piece.end - piece.begin);
        return;
    }
    qsizetype i = piece.begin;
    while (i < piece.end) {
        const bool twoByte = encoded.cells[i] != Cell::Single;
        qsizetype j = i;
        while (j < piece.end && (encoded.cells[j] != Cell::Single) == twoByte) ++j;
        if (twoByte) put(out, kChineseOn);
        put(out, bytes + i, j - i);
        if (twoByte) put(out, kChineseOff);
        i = j;
    }
}

void checkSize(int size, const char *what)
{
    if (size < 1 || size > 8) throw PrintError(std::string("text ") + what + " outside 1..8: " + std::to_string(size));
}

void appendCommand(QByteArray &out, std::initializer_list<int> bytes)
{
    char *at = grow(out, qsizetype(bytes.size()));
    for (int b : bytes) *at++ = static_cast<char>(b);
}

bool allOf(QStringView data, bool (*ok)(char16_t))
{
    return std::all_of(data.begin(), data.end(), [ok](QChar c) { return ok(c.unicode()); });
}

bool code39Char(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u' ' || c == u'$' || c == u'%' || c == u'*' || c == u'+' || c == u'-' || c == u'.' || c == u'/';
}
bool codabarChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || (c >= u'a' && c <= u'd') || c == u'$' || c == u'+' || c == u'-' || c == u'.' || c == u'/' || c == u':';
}
bool digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool ascii(char16_t c) { return c < 0x80; }
bool upperStop(char16_t c) { return c >= u'A' && c <= u'D'; }
bool lowerStop(char16_t c) { return c >= u'a' && c <= u'd'; }

}  // namespace

EscPosBuilder::EscPosBuilder(int columnGap, int widthDots) : m_gap(std::max(0, columnGap)), m_width(widthDots > 0 ? widthDots : kDefaultWidth)
{
    m_bytes.reserve(8192);
}

void EscPosBuilder::reset()
{
    put(m_bytes, kReset);
    m_printed = Printed{};
}

void EscPosBuilder::fontA() { put(m_bytes, kFontA); }

int EscPosBuilder::unitDot(int units) const
{
    return static_cast<int>((2LL * m_width * units + kUnits) / (2 * kUnits));
}

int EscPosBuilder::placeDot(int start, int end, qsizetype cells, int textWidth, Align align) const
{
    if (align == Align::Left) return start;
    // A cell is 1/48 of the line at text width 1.
    const qint64 textDots = (2LL * cells * textWidth * m_width + kCharsPerLine) / (2 * kCharsPerLine);
    const qint64 room = end - start - textDots;
    const qint64 dot = align == Align::Center ? start + (room + (room >= 0 ? 1 : 0)) / 2 : start + room;
    return static_cast<int>(std::max<qint64>(start, dot));
}

void EscPosBuilder::position(int dot)
{
    dot = std::clamp(dot, 0, 0xffff);
    appendCommand(m_bytes, {ESC, '$', dot & 0xff, dot >> 8});
}

void EscPosBuilder::align(Align align) { appendCommand(m_bytes, {ESC, 'a', static_cast<int>(align)}); }

void EscPosBuilder::applyStyle(const TextStyle &style)
{
    const quint8 size = static_cast<quint8>(((style.width - 1) << 4) | (style.height - 1));
    const bool all = !m_printed.known;
    if (all) align(Align::Left);
    if (all || style.bold != m_printed.bold) appendCommand(m_bytes, {ESC, 'E', style.bold ? 1 : 0});
    if (all || style.underline != m_printed.underline) appendCommand(m_bytes, {ESC, '-', style.underline ? 1 : 0});
    if (all || style.reverse != m_printed.reverse) appendCommand(m_bytes, {GS, 'B', style.reverse ? 1 : 0});
    if (all || size != m_printed.size) appendCommand(m_bytes, {GS, '!', size});
    m_printed = {true, style.bold, style.underline, style.reverse, size};
}

void EscPosBuilder::text(QStringView text, const TextStyle &style, bool chinese, int emptyLinesAfter)
{
    checkSize(style.width, "width");
    checkSize(style.height, "height");
    EncodedText encoded;
    Pieces pieces;
    layout(text, TextKind::Text, chinese, kCharsPerLine / style.width, encoded, pieces);
    applyStyle(style);
    for (const Piece &piece : pieces) {
        const int dot = placeDot(0, m_width, piece.end - piece.begin, style.width, style.align);
        if (dot > 0) position(dot);
        appendPiece(m_bytes, encoded, piece);
        *grow(m_bytes, 1) = LF;
    }
    applyStyle({});
    emptyLines(emptyLinesAfter);
}

void EscPosBuilder::row(std::span<const Column> columns, bool chinese)
{
    int total = 0;
    for (const Column &c : columns) {
        if (c.units < 1 || c.units > kUnits) throw PrintError("column width outside 1..12: " + std::to_string(c.units));
        checkSize(c.style.width, "width");
        checkSize(c.style.height, "height");
        total += c.units;
    }
    if (total != kUnits) throw PrintError("row widths add up to " + std::to_string(total) + ", not 12");

    struct Laid {
        EncodedText encoded;
        Pieces pieces;
        int start;
        int end;
    };
    QVarLengthArray<Laid, 4> laid(columns.size());
    qsizetype lines = 1;
    int units = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column &c = columns[i];
        Laid &l = laid[i];
        l.start = unitDot(units);
        units += c.units;
        l.end = units == kUnits ? m_width : std::max(l.start, unitDot(units) - m_gap);
        if (!c.text.isEmpty()) layout(c.text, TextKind::Column, chinese, 4 * c.units / c.style.width, l.encoded, l.pieces);
        lines = std::max(lines, l.pieces.size());
    }
    for (qsizetype line = 0; line < lines; ++line) {
        bool atLineStart = true;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Laid &l = laid[i];
            if (line >= l.pieces.size()) continue;
            const Piece piece = l.pieces[line];
            const int dot = placeDot(l.start, l.end, piece.end - piece.begin, columns[i].style.width, columns[i].style.align);
            if (dot > 0 || !atLineStart) position(dot);
            atLineStart = false;
            applyStyle(columns[i].style);
            appendPiece(m_bytes, l.encoded, piece);
        }
        *grow(m_bytes, 1) = LF;
    }
    applyStyle({});
}

void EscPosBuilder::rule(int length, QChar ch, bool chinese)
{
    text(QString(length > 0 ? length : kCharsPerLine, ch), {}, chinese);
}

void EscPosBuilder::emptyLines(int count)
{
    if (count > 0) m_bytes.append(count, LF);
}

void EscPosBuilder::feed(int lines) { m_bytes.append(escpos::feed(static_cast<quint8>(std::clamp(lines, 0, 255)))); }

RasterImage RasterImage::fromImage(const QImage &source)
{
    RasterImage out;
    if (source.isNull()) return out;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    out.width = image.width();
    out.height = image.height();
    const int rowBytes = (out.width + 7) / 8;
    out.bits = QByteArray(qsizetype(rowBytes) * out.height, '\0');
    for (int y = 0; y < out.height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *dest = out.bits.data() + qsizetype(rowBytes) * y;
        for (int x = 0; x < out.width; ++x) {
            const QRgb p = line[x];
            // Over white: a transparent pixel prints nothing.
            const int a = qAlpha(p);
            const int grey = (qGray(p) * a + 255 * (255 - a)) / 255;
            if (grey < 128) dest[x >> 3] = static_cast<char>(dest[x >> 3] | (0x80 >> (x & 7)));
        }
    }
    return out;
}

void EscPosBuilder::image(const RasterImage &image, Align alignment)
{
    if (image.isNull()) return;
    const int rowBytes = (image.width + 7) / 8;
    if (rowBytes > 0xffff || image.bits.size() != qsizetype(rowBytes) * image.height)
        throw PrintError("raster image of " + std::to_string(image.width) + " dots does not fit a command");
    align(alignment);
    // Printers buffer a limited raster: send bands of at most 256 rows.
    for (int y = 0; y < image.height; y += 256) {
        const int rows = std::min(256, image.height - y);
        appendCommand(m_bytes, {GS, 'v', '0', 0, rowBytes & 0xff, rowBytes >> 8, rows & 0xff, rows >> 8});
        m_bytes.append(image.bits.constData() + qsizetype(rowBytes) * y, qsizetype(rowBytes) * rows);
    }
    align(Align::Left);
}

bool EscPosBuilder::accepts(Symbology symbology, QStringView data)
{
    if (data.size() > 255) return false;  // the command carries the length in one byte
    switch (symbology) {
    case Symbology::UpcA:
        return (data.size() == 11 || data.size() == 12) && allOf(data, digit);
    case Symbology::Code39:
        return !data.isEmpty() && allOf(data, code39Char);
    case Symbology::Codabar: {
        if (data.size() < 2 || !allOf(data, codabarChar)) return false;
        const char16_t first = data.front().unicode(), last = data.back().unicode();
        if (upperStop(first)) return upperStop(last);
        if (lowerStop(first)) return lowerStop(last);
        return true;
    }
    case Symbology::Code128:
        return data.size() >= 2 && data[0] == u'{' && (data[1] == u'A' || data[1] == u'B' || data[1] == u'C') && allOf(data, ascii);
    }
    return false;
}

void EscPosBuilder::barcode(Symbology symbology, QStringView data, int moduleWidth, int height)
{
    if (!accepts(symbology, data)) throw PrintError("barcode data refused by its symbology");
    if (moduleWidth < 1 || moduleWidth > 6) throw PrintError("barcode module width outside 1..6");
    if (height < 1 || height > 255) throw PrintError("barcode height outside 1..255");
    static constexpr int kSystem[] = {65, 69, 71, 73};  // GS k m: UPC-A, CODE39, CODABAR, CODE128
    align(Align::Center);
    appendCommand(m_bytes, {GS, 'H', 2, GS, 'h', height, GS, 'w', moduleWidth});
    appendCommand(m_bytes, {GS, 'k', kSystem[static_cast<int>(symbology)], static_cast<int>(data.size())});
    m_bytes.append(data.toLatin1());
    align(Align::Left);
}

void EscPosBuilder::qr(QStringView text, int moduleSize)
{
    const QByteArray data = text.toUtf8();
    if (data.isEmpty() || data.size() > 7089) throw PrintError("QR text empty or too long");
    if (moduleSize < 1 || moduleSize > 16) throw PrintError("QR module size outside 1..16");
    const qsizetype stored = data.size() + 3;
    align(Align::Center);
    appendCommand(m_bytes, {GS, '(', 'k', 4, 0, 49, 65, 50, 0});       // model 2
    appendCommand(m_bytes, {GS, '(', 'k', 3, 0, 49, 67, moduleSize});  // module size
    appendCommand(m_bytes, {GS, '(', 'k', 3, 0, 49, 69, 49});          // error correction M
    appendCommand(m_bytes, {GS, '(', 'k', int(stored & 0xff), int(stored >> 8), 49, 80, 48});
    m_bytes.append(data);
    appendCommand(m_bytes, {GS, '(', 'k', 3, 0, 49, 81, 48});  // print
    align(Align::Left);
}

void EscPosBuilder::raw(QByteArrayView bytes)
{
    m_bytes.append(kRawPrefix);
    m_bytes.append(bytes);
    m_printed.known = false;
}

void EscPosBuilder::append(QByteArrayView commands)
{
    m_bytes.append(commands);
    m_printed.known = false;
}

void EscPosBuilder::cut(CutMode mode) { m_bytes.append(mode == CutMode::Full ? kFullCut : kPartialCut); }

void EscPosBuilder::beep(int count)
{
    if (count < 1) return;
    appendCommand(m_bytes, {ESC, 'B', std::min(count, 9), 9});
}

void EscPosBuilder::drawerPulse() { m_bytes.append(kDrawerPulse); }

}  // namespace escpos
