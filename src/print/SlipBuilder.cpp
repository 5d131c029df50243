#include "print/SlipBuilder.h"

#include "print/FontSize.h"
#include "print/PaperWidth.h"
#include "print/PrintError.h"
#include "print/ReceiptText.h"
#include "shell/Pref.h"
#include "shell/PrintCodePage.h"
#include "store/PrinterObject.h"

#include <QLoggingCategory>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcSlip, "kovra.print.slip")

namespace {
// ESC a 1, sent raw before the ticket barcode.
constexpr QByteArrayView kCentre("\x1b\x61\x01", 3);

// The ticket barcode's module widths, widest first; 5 unless the paper is too narrow.
constexpr int kBarcodeModules[] = {5, 4, 3, 2};

bool codabarStop(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'D') || (u >= u'a' && u <= u'd');
}

// Codabar's printed width in dots at GS w `module`. Assumed: Epson's element
// widths for binary-level bar codes (narrow:wide 2:5, 3:8, 4:10, 5:13 dots) and
// one narrow space between characters. Of a character's seven elements two are
// wide for the digits, "-" and "$", three for the others.
int codabarDots(QStringView symbol, int module)
{
    static constexpr int kWide[] = {0, 0, 5, 8, 10, 13};  // by module
    int wide = 0;
    for (const QChar c : symbol) {
        const char16_t u = c.unicode();
        wide += (u >= u'0' && u <= u'9') || u == u'-' || u == u'$' ? 2 : 3;
    }
    const int narrow = 7 * int(symbol.size()) - wide + int(symbol.size()) - 1;
    return narrow * module + wide * kWide[module];
}
}  // namespace

SlipBuilder::SlipBuilder(int columnGap, const PrinterGeometry &geometry, bool fromPrinter, bool reset)
    : m_builder(columnGap, geometry.width), m_ruleLength(geometry.ruleLength), m_fromPrinter(fromPrinter)
{
    if (reset) m_builder.reset();
    m_builder.fontA();
}

SlipBuilder::SlipBuilder(const PrinterObject &printer, int columnGap)
    : SlipBuilder(columnGap, PaperWidth::fromMetaData(printer.meta_data), true) {}

SlipBuilder SlipBuilder::forPaper(int widthDots)
{
    return SlipBuilder(escpos::EscPosBuilder::kDefaultGap, PrinterGeometry{widthDots, std::nullopt}, false);
}

SlipBuilder::SlipBuilder(int columnGap, bool reset)
    : SlipBuilder(columnGap, PrinterGeometry{PaperWidth::lastSet(), std::nullopt}, false, reset) {}

void SlipBuilder::text(QStringView text, const escpos::TextStyle &style, int emptyLinesAfter)
{
    m_builder.text(text, style, UiUtil::containsChineese(), emptyLinesAfter);
}

void SlipBuilder::row(std::initializer_list<escpos::Column> columns)
{
    m_builder.row(std::span<const escpos::Column>(columns.begin(), columns.size()), UiUtil::containsChineese());
}

int SlipBuilder::ruleLength() const
{
    if (m_fromPrinter) return m_ruleLength.value_or(0);
    bool ok = false;
    const int length = Pref::getPref(QStringLiteral("HR_LENGTH"), QStringLiteral("null")).toInt(&ok, 10);
    return ok ? length : 0;
}

void SlipBuilder::rule(QChar ch) { m_builder.rule(ruleLength(), ch, UiUtil::containsChineese()); }

void SlipBuilder::categoryRule()
{
    const QString ch = Pref::getPref(QStringLiteral("HR_CHARACHTER"), QStringLiteral("-"));
    m_builder.rule(ruleLength(), ch.isEmpty() ? QChar(u'-') : ch.front(), UiUtil::containsChineese());
}

int SlipBuilder::kotSize(const QString &field)
{
    if (const auto size = FontSize::getKOTSize(field)) return *size;
    if (!m_sizeLogged) {
        qCWarning(lcSlip).noquote() << "printer size field" << field << "is not 1..8; printing at 1";
        m_sizeLogged = true;
    }
    return 1;
}

void SlipBuilder::logo(const QString &base64, LogoForm form)
{
    const escpos::RasterImage raster = LogoCache::raster(base64, form);
    if (!raster.isNull()) m_builder.image(raster);
}

void SlipBuilder::ticketBarcode(const QString &ticketId)
{
    m_builder.raw(kCentre);
    // Printers refuse or garble Codabar without its start and stop letters.
    QVarLengthArray<char16_t, 64> data;
    const bool bare = !ticketId.isEmpty() && !codabarStop(ticketId.front()) && !codabarStop(ticketId.back());
    if (bare) data.append(u'A');
    data.append(reinterpret_cast<const char16_t *>(ticketId.utf16()), ticketId.size());
    if (bare) data.append(u'A');
    const QStringView symbol(data.constData(), data.size());
    // A printer drops a barcode wider than its paper.
    const auto fits = std::find_if(std::begin(kBarcodeModules), std::end(kBarcodeModules),
        [&](int module) { return codabarDots(symbol, module) <= width(); });
    if (fits == std::end(kBarcodeModules)) {
        qCInfo(lcSlip) << "ticket barcode left out: wider than" << width() << "dots at every module width";
        return;
    }
    // Asked first: an id Codabar refuses is common enough (letters) that a
    // thrown error per bill shows in its time.
    if (!escpos::EscPosBuilder::accepts(escpos::Symbology::Codabar, symbol)) {
        qCInfo(lcSlip) << "ticket barcode left out: barcode data refused by its symbology";
        return;
    }
    try {
        m_builder.barcode(escpos::Symbology::Codabar, symbol, *fits, 80);
    } catch (const PrintError &error) {
        qCInfo(lcSlip) << "ticket barcode left out:" << error.what();
    }
}

void SlipBuilder::end() { m_builder.append(utils::cutCommand()); }
