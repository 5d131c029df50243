#pragma once
// Reads receipt-printer command bytes back into what the paper shows, from the
// public ESC/POS command descriptions: the printed lines (text at its cells,
// with styles and sizes) and the other commands in order. Told the line width
// in dots, it turns ESC $ positions into cells (48 a line at size 1). An
// unknown or truncated command stops it with an error naming the offset.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

struct DecodedSpan {
    int dot = 0;     // where the span starts, in dots
    int cell = 0;    // the same, in cells of the 48-cell line
    QString text;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    int width = 1;
    int height = 1;
    bool chinese = false;  // sent in the printer's Chinese mode
};

struct DecodedLine {
    QList<DecodedSpan> spans;
    // The line's characters at their cells; a wide character shows once.
    QString grid() const;
    // The spans' texts, in order, joined by "|".
    QString texts() const;
};

struct DecodedEvent {
    enum Kind { Reset, Font, Line, Feed, Cut, RawCut, Beep, Pulse, Barcode, Qr, Image, ChineseOn, ChineseOff, Align };
    DecodedEvent(Kind kind, int a = 0, int b = 0, int c = 0) : kind(kind), a(a), b(b), c(c) {}
    Kind kind;
    int a = 0;  // Font: font; Line: line index; Feed: lines; Cut: 0 full / 1 partial; RawCut: the command letter;
                // Beep: count; Pulse: pin; Barcode: GS k system; Qr: module size; Image: width; Align: 0/1/2
    int b = 0;  // Beep: duration; Pulse: on time; Barcode: module width; Image: height
    int c = 0;  // Pulse: off time; Barcode: height
    int align = 0;  // the justification in force (barcodes, QR, images)
    int hri = 0;    // Barcode: GS H position
    // Barcode, Codabar: the symbol's width on paper in dots, from its bars and
    // spaces at Epson's element widths; -1 for a character or module it has none for.
    int dots = 0;
    QString text;   // Barcode data, QR text
    QImage image;
};

struct DecodedSlip {
    QList<DecodedLine> lines;
    QList<DecodedEvent> events;
    QString error;  // empty when every byte was understood

    QList<DecodedEvent> eventsOf(DecodedEvent::Kind kind) const;
    QStringList grids() const;  // every line's grid, trailing blanks dropped
};

DecodedSlip decodeEscPos(const QByteArray &bytes, int widthDots = 558);

// With KOVRA_SCREENSHOTS set: <folder>/<name>.png of the slip as printed and
// <name>.bin of its bytes. Nothing otherwise.
void saveSlip(const QByteArray &bytes, const DecodedSlip &slip, const QString &name, int widthDots = 558);

// Decodes into `slip`, failing the test (with the offset) when the bytes do not read.
#define KOVRA_DECODE(slip, bytes, width)                                  \
    const DecodedSlip slip = decodeEscPos((bytes), (width));             \
    QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error))
