#pragma once
// The pager (or table) number prompt's own rules: the word it asks for, and
// what "Continue" accepts.
#include <QString>

namespace PagerPrompt {
inline const QString labelKey = QStringLiteral("PAGER_ON_KIOSK_LABEL");
inline const QString defaultLabel = QStringLiteral("Pager");

// The stored label; "Pager" when there is none or it is empty.
QString label();
// " Enter Your " and the label.
QString title(const QString &label);
// "Please enter the " + label + " no".
QString emptyMessage(const QString &label);
// Any text of at least one character, blanks included, exactly as typed.
bool accepts(const QString &text);
}  // namespace PagerPrompt
