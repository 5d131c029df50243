#include "kiosk/StringCasingExtension.h"

#include <QStringList>

namespace StringCasingExtension {

QString toCapitalized(const QString &text)
{
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString toTitleCase(const QString &text)
{
    QString single;
    single.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char(' ') || !single.endsWith(QLatin1Char(' '))) single.append(c);
    QStringList words = single.split(QLatin1Char(' '));
    for (QString &w : words) w = toCapitalized(w);
    return words.join(QLatin1Char(' '));
}

}  // namespace StringCasingExtension
