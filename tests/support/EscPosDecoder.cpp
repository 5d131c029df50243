#include "support/EscPosDecoder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QStringDecoder>
#include <cmath>
#include <cstring>

// Command meanings follow the public ESC/POS reference (Epson's command
// descriptions); the decoder knows nothing of how our builder writes them.

namespace {

constexpr int kCells = 48;

// Codabar's characters as their seven elements (bar, space, bar, ...), 1 wide.
int codabarDots(const QByteArray &data, int module)
{
    static const char kChars[] = "0123456789-$:/.+ABCD";
    static const char *const kElements[] = {"0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001",
        "0100100", "0110000", "1001000", "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010",
        "0101001", "0001011", "0001110"};
    // GS w n: thin and thick elements in dots (Epson, binary-level bar codes).
    static const int kThick[] = {0, 0, 5, 8, 10, 13, 16};
    if (module < 2 || module > 6) return -1;
    int dots = (int(data.size()) - 1) * module;  // a narrow space between characters
    for (const char c : data) {
        const char upper = c >= 'a' && c <= 'd' ? char(c - 'a' + 'A') : c;  // the lower-case start and stop letters
        const char *at = c == '\0' ? nullptr : std::strchr(kChars, upper);
        if (!at) return -1;
        for (const char *e = kElements[at - kChars]; *e; ++e) dots += *e == '1' ? kThick[module] : module;
    }
    return dots;
}

class Decoder {
public:
    Decoder(const QByteArray &bytes, int width) : m_in(bytes), m_width(width > 0 ? width : 558) {}

    DecodedSlip run()
    {
        while (m_pos < m_in.size() && m_out.error.isEmpty()) step();
        if (m_out.error.isEmpty() && !m_line.spans.isEmpty()) endLine();  // printed at the cut or the end of the job
        return m_out;
    }

private:
    struct Style {
        bool bold = false, underline = false, reverse = false;
        int width = 1, height = 1;
        int align = 0;
    };

    bool need(qsizetype n, const char *what)
    {
        if (m_pos + n <= m_in.size()) return true;
        fail(QStringLiteral("truncated %1 at offset %2").arg(QLatin1String(what)).arg(m_start));
        return false;
    }
    void fail(const QString &why)
    {
        if (m_out.error.isEmpty()) m_out.error = why;
    }
    int byte(qsizetype at) const { return static_cast<uchar>(m_in[at]); }
    void event(DecodedEvent e)
    {
        e.align = m_style.align;
        m_out.events.append(std::move(e));
    }

    void endLine()
    {
        m_out.lines.append(m_line);
        DecodedEvent e{DecodedEvent::Line};
        e.a = int(m_out.lines.size() - 1);
        event(e);
        m_line = {};
        m_x = 0;
        m_spanOpen = false;
    }

    void put(const QString &ch, int cells)
    {
        const Style &s = m_style;
        DecodedSpan *span = m_spanOpen && !m_line.spans.isEmpty() ? &m_line.spans.last() : nullptr;
        if (!span || span->bold != s.bold || span->underline != s.underline || span->reverse != s.reverse ||
            span->width != s.width || span->height != s.height || span->chinese != m_chinese) {
            DecodedSpan fresh;
            fresh.dot = int(std::lround(m_x));
            fresh.cell = int(std::lround(m_x * kCells / m_width));
            fresh.bold = s.bold;
            fresh.underline = s.underline;
            fresh.reverse = s.reverse;
            fresh.width = s.width;
            fresh.height = s.height;
            fresh.chinese = m_chinese;
            m_line.spans.append(fresh);
            span = &m_line.spans.last();
            m_spanOpen = true;
        }
        span->text += ch;
        m_x += double(cells) * s.width * m_width / kCells;
    }

    void step()
    {
        m_start = m_pos;
        const int b = byte(m_pos++);
        if (b == 0x0a) return endLine();
        if (b == 0x0d) return;  // CR: ignored without automatic line feed
        if (b == 0x1b) return escape();
        if (b == 0x1d) return group();
        if (b == 0x1c) return fsCommand();
        if (b < 0x20 || b == 0x7f) return fail(QStringLiteral("unknown control byte 0x%1 at offset %2").arg(b, 2, 16, QLatin1Char('0')).arg(m_start));
        if (m_chinese && b >= 0x81 && b <= 0xfe) {
            if (!need(1, "GBK character")) return;
            const QByteArray pair = m_in.mid(m_start, 2);
            ++m_pos;
            QStringDecoder gbk("GBK");
            const QString ch = gbk.decode(pair);
            if (gbk.hasError()) return fail(QStringLiteral("bad GBK pair at offset %1").arg(m_start));
            return put(ch, 2);
        }
        put(QString(QChar(char16_t(b))), 1);  // Latin-1
    }

    void escape()
    {
        if (!need(1, "ESC")) return;
        const int c = byte(m_pos++);
        auto arg = [&](int i) { return byte(m_pos + i); };
        switch (c) {
        case '@':
            m_style = {};
            m_chinese = false;
            event({DecodedEvent::Reset});
            return;
        case 'M':
            if (!need(1, "ESC M")) return;
            event({DecodedEvent::Font, arg(0) & 1});
            ++m_pos;
            return;
        case 'E':
        case 'G':
            if (!need(1, "ESC E")) return;
            m_style.bold = arg(0) & 1;
            ++m_pos;
            return;
        case '-':
            if (!need(1, "ESC -")) return;
            m_style.underline = (arg(0) & 3) != 0 && arg(0) != '0';
            ++m_pos;
            return;
        case '!':
            if (!need(1, "ESC !")) return;
            m_style.bold = arg(0) & 0x08;
            m_style.height = arg(0) & 0x10 ? 2 : 1;
            m_style.width = arg(0) & 0x20 ? 2 : 1;
            m_style.underline = arg(0) & 0x80;
            ++m_pos;
            return;
        case 'a': {
            if (!need(1, "ESC a")) return;
            const int n = arg(0) >= '0' ? arg(0) - '0' : arg(0);
            ++m_pos;
            if (n < 0 || n > 2) return fail(QStringLiteral("bad ESC a at offset %1").arg(m_start));
            m_style.align = n;
            event({DecodedEvent::Align, n});
            return;
        }
        case '$':
            if (!need(2, "ESC $")) return;
            m_x = arg(0) + 256 * arg(1);
            m_spanOpen = false;
            m_pos += 2;
            return;
        case 'd':
            if (!need(1, "ESC d")) return;
            if (!m_line.spans.isEmpty()) endLine();
            event({DecodedEvent::Feed, arg(0)});
            ++m_pos;
            return;
        case 'm':
        case 'i':
            event({DecodedEvent::RawCut, c});
            return;
        case 'B':
            if (!need(2, "ESC B")) return;
            event({DecodedEvent::Beep, arg(0), arg(1)});
            m_pos += 2;
            return;
        case 'p':
            if (!need(3, "ESC p")) return;
            event({DecodedEvent::Pulse, arg(0), arg(1), arg(2)});
            m_pos += 3;
            return;
        case 't':
        case '3':
            if (!need(1, "ESC t/3")) return;
            ++m_pos;
            return;
        case '2':
            return;
        default:
            fail(QStringLiteral("unknown command ESC 0x%1 at offset %2").arg(c, 2, 16, QLatin1Char('0')).arg(m_start));
        }
    }

    void fsCommand()
    {
        if (!need(1, "FS")) return;
        const int c = byte(m_pos++);
        if (c == '&') {
            m_chinese = true;
            m_spanOpen = false;
            return event({DecodedEvent::ChineseOn});
        }
        if (c == '.') {
            m_chinese = false;
            m_spanOpen = false;
            return event({DecodedEvent::ChineseOff});
        }
        if (c == '!') {
            if (need(1, "FS !")) ++m_pos;
            return;
        }
        fail(QStringLiteral("unknown command FS 0x%1 at offset %2").arg(c, 2, 16, QLatin1Char('0')).arg(m_start));
    }

    void group()
    {
        if (!need(1, "GS")) return;
        const int c = byte(m_pos++);
        auto arg = [&](int i) { return byte(m_pos + i); };
        switch (c) {
        case '!':
            if (!need(1, "GS !")) return;
            m_style.width = ((arg(0) >> 4) & 7) + 1;
            m_style.height = (arg(0) & 7) + 1;
            ++m_pos;
            return;
        case 'B':
            if (!need(1, "GS B")) return;
            m_style.reverse = arg(0) & 1;
            ++m_pos;
            return;
        case 'V': {
            if (!need(1, "GS V")) return;
            const int m = arg(0);
            ++m_pos;
            if (!m_line.spans.isEmpty()) endLine();
            if (m == 0 || m == 48 || m == 1 || m == 49) return event({DecodedEvent::Cut, m & 1});
            if (m == 65 || m == 66) {
                if (!need(1, "GS V m n")) return;
                ++m_pos;
                return event({DecodedEvent::Cut, m - 65});
            }
            return fail(QStringLiteral("bad GS V at offset %1").arg(m_start));
        }
        case 'H':
        case 'h':
        case 'w':
        case 'f':
            if (!need(1, "GS H/h/w/f")) return;
            if (c == 'H') m_hri = arg(0) >= '0' ? arg(0) - '0' : arg(0);
            if (c == 'h') m_barHeight = arg(0);
            if (c == 'w') m_moduleWidth = arg(0);
            ++m_pos;
            return;
        case 'k':
            return barcode();
        case '(':
            return extended();
        case 'v':
            return raster();
        default:
            fail(QStringLiteral("unknown command GS 0x%1 at offset %2").arg(c, 2, 16, QLatin1Char('0')).arg(m_start));
        }
    }

    void barcode()
    {
        if (!need(1, "GS k")) return;
        const int m = byte(m_pos++);
        QByteArray data;
        if (m <= 6) {
            const qsizetype end = m_in.indexOf('\0', m_pos);
            if (end < 0) return fail(QStringLiteral("truncated GS k at offset %1").arg(m_start));
            data = m_in.mid(m_pos, end - m_pos);
            m_pos = end + 1;
        } else if (m >= 65 && m <= 73) {
            if (!need(1, "GS k length")) return;
            const int n = byte(m_pos++);
            if (!need(n, "GS k data")) return;
            data = m_in.mid(m_pos, n);
            m_pos += n;
        } else {
            return fail(QStringLiteral("unknown barcode system %1 at offset %2").arg(m).arg(m_start));
        }
        DecodedEvent e{DecodedEvent::Barcode, m, m_moduleWidth, m_barHeight};
        e.hri = m_hri;
        e.text = QString::fromLatin1(data);
        if (m == 6 || m == 71) e.dots = codabarDots(data, m_moduleWidth);
        event(e);
    }

    void extended()
    {
        if (!need(3, "GS (")) return;
        const int fn = byte(m_pos);
        const int length = byte(m_pos + 1) + 256 * byte(m_pos + 2);
        m_pos += 3;
        if (!need(length, "GS ( parameters")) return;
        const QByteArray p = m_in.mid(m_pos, length);
        m_pos += length;
        if (fn != 'k') return fail(QStringLiteral("unknown command GS ( 0x%1 at offset %2").arg(fn, 2, 16, QLatin1Char('0')).arg(m_start));
        if (p.size() < 2 || p[0] != '1') return fail(QStringLiteral("GS ( k for a symbol other than QR at offset %1").arg(m_start));
        switch (p[1]) {
        case 'A':  // model
        case 'E':  // error correction
            return;
        case 'C':
            if (p.size() >= 3) m_qrSize = static_cast<uchar>(p[2]);
            return;
        case 'P':
            m_qrData = p.mid(3);
            return;
        case 'Q': {
            DecodedEvent e{DecodedEvent::Qr, m_qrSize};
            e.text = QString::fromUtf8(m_qrData);
            return event(e);
        }
        default:
            fail(QStringLiteral("unknown QR function at offset %1").arg(m_start));
        }
    }

    void raster()
    {
        if (!need(6, "GS v 0")) return;
        if (byte(m_pos) != '0') return fail(QStringLiteral("unknown command GS v at offset %1").arg(m_start));
        const int xBytes = byte(m_pos + 2) + 256 * byte(m_pos + 3);
        const int rows = byte(m_pos + 4) + 256 * byte(m_pos + 5);
        m_pos += 6;
        const qsizetype size = qsizetype(xBytes) * rows;
        if (!need(size, "GS v 0 data")) return;
        QImage band(xBytes * 8, rows, QImage::Format_Mono);
        band.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        for (int y = 0; y < rows; ++y) memcpy(band.scanLine(y), m_in.constData() + m_pos + qsizetype(y) * xBytes, xBytes);
        m_pos += size;
        // Bands sent one after another are one picture.
        if (!m_out.events.isEmpty() && m_out.events.last().kind == DecodedEvent::Image && m_out.events.last().a == band.width()) {
            DecodedEvent &last = m_out.events.last();
            QImage joined(band.width(), last.b + rows, QImage::Format_Mono);
            joined.setColorTable(band.colorTable());
            for (int y = 0; y < last.b; ++y) memcpy(joined.scanLine(y), last.image.constScanLine(y), xBytes);
            for (int y = 0; y < rows; ++y) memcpy(joined.scanLine(last.b + y), band.constScanLine(y), xBytes);
            last.image = joined;
            last.b += rows;
            return;
        }
        DecodedEvent e{DecodedEvent::Image, band.width(), rows};
        e.image = band;
        event(e);
    }

    const QByteArray &m_in;
    int m_width;
    qsizetype m_pos = 0;
    qsizetype m_start = 0;
    DecodedSlip m_out;
    DecodedLine m_line;
    double m_x = 0;
    bool m_spanOpen = false;
    bool m_chinese = false;
    Style m_style;
    int m_hri = 0, m_barHeight = 162, m_moduleWidth = 3, m_qrSize = 3;
    QByteArray m_qrData;
};

}  // namespace

QString DecodedLine::grid() const
{
    QString cells;
    for (const DecodedSpan &span : spans) {
        int at = span.cell;
        for (const QChar ch : span.text) {
            if (cells.size() < at + 1) cells = cells.leftJustified(at + 1, u' ');
            cells[at] = ch;
            const int take = span.width * (span.chinese && ch.unicode() > 0xff ? 2 : 1);
            for (int i = 1; i < take; ++i) {
                if (cells.size() < at + i + 1) cells = cells.leftJustified(at + i + 1, u' ');
                cells[at + i] = QChar(0xfffe);
            }
            at += take;
        }
    }
    cells.remove(QChar(0xfffe));
    while (cells.endsWith(u' ')) cells.chop(1);
    return cells;
}

QString DecodedLine::texts() const
{
    QStringList parts;
    for (const DecodedSpan &span : spans) parts << span.text;
    return parts.join(u'|');
}

QList<DecodedEvent> DecodedSlip::eventsOf(DecodedEvent::Kind kind) const
{
    QList<DecodedEvent> out;
    for (const DecodedEvent &e : events)
        if (e.kind == kind) out << e;
    return out;
}

QStringList DecodedSlip::grids() const
{
    QStringList out;
    for (const DecodedLine &line : lines) out << line.grid();
    return out;
}

DecodedSlip decodeEscPos(const QByteArray &bytes, int widthDots) { return Decoder(bytes, widthDots).run(); }

void saveSlip(const QByteArray &bytes, const DecodedSlip &slip, const QString &name, int widthDots)
{
    const QString folder = qEnvironmentVariable("KOVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QFile bin(folder + u'/' + name + QStringLiteral(".bin"));
    if (bin.open(QIODevice::WriteOnly)) bin.write(bytes);

    // The paper at one pixel a dot; a cell is 1/48 of the line.
    const double cellPx = double(widthDots) / kCells;
    const int lineHeight = 24;
    int height = 16;
    for (const DecodedEvent &e : slip.events) {
        if (e.kind == DecodedEvent::Line) {
            int tallest = 1;
            for (const DecodedSpan &s : slip.lines[e.a].spans) tallest = std::max(tallest, s.height);
            height += lineHeight * tallest;
        }
        if (e.kind == DecodedEvent::Feed) height += lineHeight * e.a;
        if (e.kind == DecodedEvent::Image) height += e.b;
        if (e.kind == DecodedEvent::Barcode || e.kind == DecodedEvent::Qr) height += 90;
        if (e.kind == DecodedEvent::Cut || e.kind == DecodedEvent::RawCut) height += 12;
    }
    QImage paper(widthDots, height + 16, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter p(&paper);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    int y = 8;
    auto box = [&](const QString &label, int alignment) {
        const int w = std::min(widthDots - 8, 260);
        const int x = alignment == 1 ? (widthDots - w) / 2 : alignment == 2 ? widthDots - w - 4 : 4;
        p.setPen(Qt::black);
        p.drawRect(x, y + 4, w, 78);
        p.setFont(QFont(font.family(), 10));
        p.drawText(QRect(x, y + 4, w, 78), Qt::AlignCenter | Qt::TextWordWrap, label);
        y += 90;
    };
    for (const DecodedEvent &e : slip.events) {
        switch (e.kind) {
        case DecodedEvent::Line: {
            int tallest = 1;
            for (const DecodedSpan &s : slip.lines[e.a].spans) tallest = std::max(tallest, s.height);
            const int base = y + lineHeight * tallest - 5;
            for (const DecodedSpan &s : slip.lines[e.a].spans) {
                QFont f = font;
                f.setPixelSize(int(20 * s.height));
                f.setBold(s.bold);
                f.setUnderline(s.underline);
                p.save();
                p.translate(s.dot, base);
                // Stretch each character to its cells.
                const QFontMetricsF fm(f);
                const double natural = fm.horizontalAdvance(u'M');
                p.scale(cellPx * s.width / natural, 1.0);
                p.setFont(f);
                double x = 0;
                for (const QChar ch : s.text) {
                    const int cells = (s.chinese && ch.unicode() > 0xff) ? 2 : 1;
                    const double advance = natural * cells;
                    if (s.reverse) p.fillRect(QRectF(x, -20.0 * s.height + 4, advance, 20.0 * s.height), Qt::black);
                    p.setPen(s.reverse ? Qt::white : Qt::black);
                    p.drawText(QPointF(x + (advance - fm.horizontalAdvance(ch)) / 2, 0), QString(ch));
                    x += advance;
                }
                p.restore();
            }
            y += lineHeight * tallest;
            break;
        }
        case DecodedEvent::Feed:
            y += lineHeight * e.a;
            break;
        case DecodedEvent::Image: {
            const int x = e.align == 1 ? (widthDots - e.a) / 2 : e.align == 2 ? widthDots - e.a : 0;
            p.drawImage(x, y, e.image);
            y += e.b;
            break;
        }
        case DecodedEvent::Barcode:
            box(QStringLiteral("barcode %1, module %2, %3 dots\n%4").arg(e.a).arg(e.b).arg(e.c).arg(e.text), e.align);
            break;
        case DecodedEvent::Qr:
            box(QStringLiteral("QR, module %1\n%2").arg(e.a).arg(e.text), e.align);
            break;
        case DecodedEvent::Cut:
        case DecodedEvent::RawCut:
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawLine(0, y + 6, widthDots, y + 6);
            y += 12;
            break;
        default:
            break;
        }
    }
    p.end();
    paper.save(folder + u'/' + name + QStringLiteral(".png"));
}
