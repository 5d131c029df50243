#include "printer_setup/PrinterSetupTexts.h"

QString PrinterChoices::typeLabel(const QString &type)
{
    QStringList words = type.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    std::reverse(words.begin(), words.end());
    return words.join(QLatin1Char(' '));
}
