#include "print/ReceiptFormat.h"

#include "print/ReceiptText.h"
#include "sales/Totals.h"
#include "shell/Constants.h"
#include "shell/Pref.h"

#include <cmath>

namespace ReceiptFormat {

QString money(double amount) { return Constants::CURRENCY() + utils::fixed2(amount); }

QString countNumber(double count)
{
    const bool whole = std::isfinite(count) && count == std::trunc(count) && std::fabs(count) < 9.0e15;
    return whole ? QString::number(static_cast<qint64>(count)) : utils::fixed2(count);
}

QString countText(double count) { return countNumber(count) + utils::itemMultiplierCharachter(); }

std::optional<double> printedGst(double subtotal, double discountPercent)
{
    const double d = subtotal - subtotal * discountPercent / 100;
    if (!Pref::getPrefBool(QStringLiteral("VARIABLE_TAX"), false)) return d * 3 / 23;
    bool ok = false;
    const double rate = Pref::getPref(QStringLiteral("TAX_PERCENT"), QStringLiteral("15")).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(rate)) return std::nullopt;
    const double gst = d - d / (1 + rate / 100);
    if (!std::isfinite(gst)) return std::nullopt;  // "-100": no price holds that tax
    return gst;
}

}  // namespace ReceiptFormat
