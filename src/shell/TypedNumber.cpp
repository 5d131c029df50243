#include "shell/TypedNumber.h"

#include <QLocale>
#include <cmath>

namespace TypedNumber {

std::optional<double> read(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);  // "1,5" is no number, not 15
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    // The C locale reads "nan" and "inf"; a typed amount never means them.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace TypedNumber
