#pragma once
// One product label as printer bytes: the name line, the price line with its
// unit, a barcode of the first symbology that takes the product's code, any
// further lines, then the feed and the cut. The receipt printer's labels and
// the label printers' labels are both laid out here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace escpos {
enum class Symbology : quint8;
}

namespace label {

struct Content {
    std::optional<QString> name;
    std::optional<double> price;
    std::optional<QString> barcode;
    QString unit;
    QStringList extraLines;  // plain lines after the barcode
};

// "LABEL_PRINT_SIZE": "Large" 2x2, "Medium" 1 wide 2 high, "Small" 1x1,
// anything else 2x2. Read at every call.
struct CharSize {
    int width = 2;
    int height = 2;
};
CharSize sizeFromSetting();

// Code 39, then Codabar, then Code 128: the first the data reads in, or none.
std::optional<escpos::Symbology> symbologyFor(const QString &data);

// The label's bytes; "CONTAINS_CHINEESE" and "PAPER_CUT_COMMAND" are read now.
QByteArray bytes(const Content &content);

}  // namespace label
