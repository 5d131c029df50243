#include "kiosk/PagerPrompt.h"

#include "shell/Pref.h"

namespace PagerPrompt {

QString label()
{
    const QString stored = Pref::getPref(labelKey, defaultLabel);
    return stored.isEmpty() ? defaultLabel : stored;
}

QString title(const QString &label) { return QStringLiteral(" Enter Your ") + label; }

QString emptyMessage(const QString &label) { return QStringLiteral("Please enter the ") + label + QStringLiteral(" no"); }

bool accepts(const QString &text) { return !text.isEmpty(); }

}  // namespace PagerPrompt
