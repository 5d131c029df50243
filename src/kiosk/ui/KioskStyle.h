#pragma once
// What the kiosk's style sheets share. Its colours are the theme's kiosk
// roles (UiUtil::ThemeColors).
#include <QString>

namespace KioskStyle {
// A style-sheet selector for the widget of that object name alone: the dots
// of the kiosk's names (and anything else outside letters, digits, '_' and
// '-') escaped, so that they do not read as class selectors.
QString idSelector(const QString &typeName, const QString &objectName);
}  // namespace KioskStyle
