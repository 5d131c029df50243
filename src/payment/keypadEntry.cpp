#include "payment/keypadEntry.h"

#include <cmath>

namespace keypadentry {

void incrementPay(Entry &entry, const QString &key)
{
    if (!entry.typing) {
        entry.typing = true;
        entry.text = key;
        return;
    }
    if (key == u"." && entry.text.contains(QLatin1Char('.'))) return;
    entry.text += key;
    if (entry.text.size() > 1 && entry.text.front() == QLatin1Char('0') && entry.text.at(1) != QLatin1Char('.'))
        entry.text.remove(0, 1);
}

void clear(Entry &entry) { entry.text = QStringLiteral("0"); }

void clearOneStep(Entry &entry)
{
    if (entry.text.size() <= 1) entry.text = QStringLiteral("0");
    else entry.text.chop(1);
}

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double shownValue(const QString &text) { return number(text).value_or(0); }

}  // namespace keypadentry

namespace countpad {
QString press(const QString &text, const QString &key)
{
    if (key == u"<") return text.left(text.size() - 1);
    if (key.size() != 1 || !key.at(0).isDigit()) return text;
    const QString longer = text + key;
    if (longer.toInt() > kMaxCount) return text;
    return longer;
}

std::optional<int> value(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}
}  // namespace countpad
