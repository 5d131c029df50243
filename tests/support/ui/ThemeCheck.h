#pragma once
// What a screen test reads of the theme on show: every colour role of the
// theme, the colours only one theme has, and the widgets under a page that
// still show the colours of a theme that is no longer on.
#include "shell/ui/UiUtil.h"

#include <QList>
#include <QSet>
#include <QStringList>

class QIcon;
class QWidget;

namespace ThemeCheck {
// Every role of UiUtil::ThemeColors.
const QList<UiUtil::Role> &roles();
// The colours (with their alpha) that some role has in `old` and none has in
// `now`; see-through ones left out.
QSet<QRgb> onlyIn(const UiUtil::ThemeColors &old, const UiUtil::ThemeColors &now);
// "<objectName> (<class>): <colour>" for each widget shown on `root` (itself
// included, and whether `root` is on top or under another page) that fills,
// writes, edges or styles itself in a colour of `stale`.
QStringList showing(QWidget *root, const QSet<QRgb> &stale);
// The colour of an icon's most opaque pixel at `side` pixels; invalid for none.
QColor ink(const QIcon &icon, int side = 28);
}  // namespace ThemeCheck
