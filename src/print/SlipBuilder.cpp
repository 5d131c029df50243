#include "print/SlipBuilder.h"

#include "print/FontSize.h"
#include "print/PaperWidth.h"
#include "print/PrintError.h"
#include "shell/Pref.h"
#include "shell/PrintCodePage.h"
#include "shell/ReceiptText.h"
#include "store/PrinterObject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSlip, "kovra.print.slip")

namespace {
// ESC a 1, sent raw before the ticket barcode.
constexpr QByteArrayView kCentre("\x1b\x61\x01", 3);
}  // namespace

SlipBuilder::SlipBuilder(int columnGap, const PrinterGeometry &geometry, bool fromPrinter, bool reset)
    : m_builder(columnGap, geometry.width), m_ruleLength(geometry.ruleLength), m_fromPrinter(fromPrinter)
{
    if (reset) m_builder.reset();
    m_builder.fontA();
}

SlipBuilder::SlipBuilder(const PrinterObject &printer, int columnGap)
    : SlipBuilder(columnGap, PaperWidth::fromMetaData(printer.meta_data), true) {}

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

void SlipBuilder::rule() { m_builder.rule(ruleLength(), u'-', UiUtil::containsChineese()); }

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
    try {
        m_builder.barcode(escpos::Symbology::Codabar, ticketId, 5, 80);
    } catch (const PrintError &error) {
        qCInfo(lcSlip) << "ticket barcode left out:" << error.what();
    }
}

void SlipBuilder::end() { m_builder.append(utils::cutCommand()); }
