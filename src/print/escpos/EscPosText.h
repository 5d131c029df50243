#pragma once
// Printed text as the printer receives it: one byte a cell in plain mode,
// GBK (a Chinese character two cells) in the printer's Chinese mode. A control
// character, or one the mode cannot print, becomes a space, so no text can
// reach the printer as a command.
#include <QByteArray>
#include <QStringView>
#include <QVarLengthArray>

namespace escpos {

// What a byte of encoded text is; a cell is one byte.
enum class Cell : quint8 {
    Single,  // a one-byte character
    Lead,    // first byte of a two-byte GBK character
    Trail,   // its second byte
};

struct EncodedText {
    QVarLengthArray<char, 256> bytes;
    QVarLengthArray<Cell, 256> cells;  // one per byte
    // A column in Chinese mode goes whole inside FS & .. FS .; a text only
    // around its two-byte characters.
    bool wholeChinese = false;
    // Some character took two bytes; without one a piece goes out as it is.
    bool twoByte = false;

    qsizetype size() const { return bytes.size(); }
    void clear()
    {
        bytes.clear();
        cells.clear();
        wholeChinese = false;
        twoByte = false;
    }
};

enum class TextKind {
    Text,    // a text line: runs above U+00FF go in Chinese mode, the rest plain
    Column,  // a row column: all of it in Chinese mode
};

// Appends `text` (one paragraph, no line break) to `out`. Plain (chineseFlag
// off): printable ASCII as it is, every other character a space; in columns
// a right quote or acute accent becomes ', a right guillemet " and a bullet '.'.
void encodeText(QStringView text, TextKind kind, bool chineseFlag, EncodedText &out);

// The shared GBK encoder can encode (the platform's converter knows GBK).
bool gbkAvailable();

}  // namespace escpos
