#pragma once
// The ESC/POS command builder every slip is made with: a value that appends
// commands to one byte array. Placement is on a 12-unit grid over the line's
// width in dots, with 48 character cells a line whatever the width: a column
// of n units starts at dot round(width * u / 12) (u the units before it) and
// holds 4n / w cells at text width w. Texts and rows always end in the plain
// style. Refused input throws PrintError.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <span>

class QImage;

namespace escpos {

enum class Align : quint8 {
    Left,
    Center,
    Right
};

struct TextStyle {
    bool bold = false;
    bool underline = false;
    bool reverse = false;  // white on black
    Align align = Align::Left;
    int height = 1;  // 1..8, multiples of the normal character
    int width = 1;   // 1..8
};

struct Column {
    int units = 12;  // 1..12; a row's columns add up to 12
    QString text;
    TextStyle style;
};

enum class Symbology : quint8 {
    UpcA,
    Code39,
    Codabar,
    Code128
};
enum class CutMode : quint8 {
    Full,
    Partial
};

// A 1-bit picture ready for GS v 0: rows of ceil(width / 8) bytes, the high
// bit leftmost, 1 printing black.
struct RasterImage {
    int width = 0;
    int height = 0;
    QByteArray bits;

    bool isNull() const { return width <= 0 || height <= 0; }
    // Transparency counts as white; grey below 128 prints black.
    static RasterImage fromImage(const QImage &image);
};

class EscPosBuilder {
public:
    static constexpr int kDefaultWidth = 558;  // dots of the 80 mm paper without a width set
    static constexpr int kCharsPerLine = 48;   // font A
    static constexpr int kUnits = 12;
    static constexpr int kDefaultGap = 5;  // dots kept free at a column's right edge
    static constexpr int kKitchenGap = 1;

    explicit EscPosBuilder(int columnGap = kDefaultGap, int widthDots = kDefaultWidth);

    int width() const { return m_width; }
    int columnGap() const { return m_gap; }
    const QByteArray &bytes() const { return m_bytes; }
    QByteArray take() { return std::move(m_bytes); }

    void reset();  // ESC @
    void fontA();  // ESC M 0

    // One text wrapped at 48 / width cells, each piece on its own line, then
    // `emptyLinesAfter` empty lines. A line break in the text starts a new line.
    void text(QStringView text, const TextStyle &style = {}, bool chinese = false, int emptyLinesAfter = 0);
    // Columns side by side: the first pieces of every column on one line, then
    // the second pieces, and so on.
    void row(std::span<const Column> columns, bool chinese = false);
    // `ch` repeated `length` times (48 when not positive), plain.
    void rule(int length = 0, QChar ch = u'-', bool chinese = false);

    void emptyLines(int count);  // LF x count
    void feed(int lines);        // ESC d n

    void image(const RasterImage &image, Align align = Align::Center);
    // Whether the symbology takes the data: Code 39, Codabar and Code 128 by
    // the label rules, UPC-A 11 or 12 digits.
    static bool accepts(Symbology symbology, QStringView data);
    // Centred, human-readable text below; the data goes out as given.
    void barcode(Symbology symbology, QStringView data, int moduleWidth, int height);
    // A printer-drawn QR code of the text (UTF-8), centred; module size 1..16.
    void qr(QStringView text, int moduleSize = 6);

    void raw(QByteArrayView bytes);  // FS ., then the bytes
    // Commands made elsewhere (utils::cutCommand), appended as they are.
    void append(QByteArrayView commands);
    void cut(CutMode mode = CutMode::Full);
    void beep(int count);  // nothing below 1; at most 9
    void drawerPulse();

private:
    struct Printed {
        bool known = true;  // false after raw bytes: anything may be set
        bool bold = false;
        bool underline = false;
        bool reverse = false;
        quint8 size = 0;  // GS ! byte
    };
    void applyStyle(const TextStyle &style);
    void position(int dot);
    void align(Align align);
    int unitDot(int units) const;
    int placeDot(int start, int end, qsizetype cells, int textWidth, Align align) const;

    QByteArray m_bytes;
    int m_gap;
    int m_width;
    Printed m_printed;
};

}  // namespace escpos
