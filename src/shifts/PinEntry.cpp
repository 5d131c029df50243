#include "shifts/PinEntry.h"

PinKeyEffect pressPinKey(QString &entered, const QString &caption, QLatin1String removeKey, QLatin1String checkKey)
{
    constexpr int kLength = 4;
    if (caption == removeKey) {
        if (entered.isEmpty()) return {};
        entered.chop(1);
        return {true, false};
    }
    if (caption == checkKey) return {false, true};
    const bool digit = caption.size() == 1 && caption[0] >= QLatin1Char('0') && caption[0] <= QLatin1Char('9');
    if (!digit || entered.size() >= kLength) return {};
    entered += caption;
    return {true, entered.size() == kLength};
}
