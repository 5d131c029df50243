#include "shell/ui/UiUtil.h"

namespace KioskStyle {

QString idSelector(const QString &typeName, const QString &objectName)
{
    QString out = typeName + QLatin1Char('#');
    for (const QChar ch : objectName) {
        const bool plain = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
                           ch == u'_' || ch == u'-';
        if (!plain) out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

}  // namespace KioskStyle
