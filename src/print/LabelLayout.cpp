#include "print/LabelLayout.h"

#include "print/ReceiptText.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/Pref.h"
#include "shell/PrintCodePage.h"

namespace label {

namespace {
// GS k carries the data's length in one byte.
constexpr qsizetype kMaxBarcodeChars = 255;
}  // namespace

CharSize sizeFromSetting()
{
    const QString size = Pref::getPref(QStringLiteral("LABEL_PRINT_SIZE"), QStringLiteral("NONE"));
    if (size == QLatin1String("Medium")) return {1, 2};
    if (size == QLatin1String("Small")) return {1, 1};
    return {2, 2};
}

std::optional<escpos::Symbology> symbologyFor(const QString &data)
{
    using escpos::Symbology;
    if (data.size() > kMaxBarcodeChars) return std::nullopt;
    for (Symbology s : {Symbology::Code39, Symbology::Codabar, Symbology::Code128})
        if (escpos::EscPosBuilder::accepts(s, data)) return s;
    return std::nullopt;
}

QByteArray bytes(const Content &content)
{
    const CharSize size = sizeFromSetting();
    const bool chinese = UiUtil::containsChineese();
    escpos::TextStyle style;
    style.width = size.width;
    style.height = size.height;

    escpos::EscPosBuilder b;
    b.reset();
    b.fontA();
    if (content.name) b.text(*content.name, style, chinese);
    if (content.price)
        b.text(QStringLiteral("$") + QString::number(*content.price, 'f', 2) + u'/' + content.unit, style, chinese);
    if (content.barcode) {
        if (const std::optional<escpos::Symbology> s = symbologyFor(*content.barcode))
            b.barcode(*s, *content.barcode, 5, 50);
    }
    for (const QString &line : content.extraLines) b.text(line, {}, chinese);
    b.append(utils::cutCommand());
    return b.take();
}

}  // namespace label
