#include "print/FontSize.h"

std::optional<int> FontSize::getKOTSize(const QString &text)
{
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'8') return text[0].unicode() - u'0';
    return std::nullopt;
}

int FontSize::getSize(const QString &text) { return text == QLatin1String("7") ? 2 : 1; }
