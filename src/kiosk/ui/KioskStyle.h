#pragma once
// The menu tiles' colours in either theme: the kiosk's shared colours
// (UiUtil::kioskColors) and the few only the tiles use.
#include "shell/ui/UiUtil.h"

#include <QColor>

namespace KioskStyle {
struct Colors {
    bool dark = true;
    QColor accent;          // buttons and selected items
    QColor onAccent;        // text on them
    QColor card;            // tiles
    QColor bar;             // section bars, the bottom bar
    QColor barText;
    QColor barAction;       // the bottom bar's leading button (the accent is the bar's own colour in the light theme)
    QColor onBarAction;
    QColor price;           // prices and counts
    QColor text;
    QColor selectedName;    // a selected entry's name
    QColor selectedBorder;
    QColor entryBackground;
    QColor entrySelected;
    QColor banner;          // a product's banner badge
    QColor bannerText;
    QColor tagStrip;
    QColor tagText;
    QColor placeholder;     // a picture that cannot be shown
};
Colors colors();
// A style-sheet selector for the widget of that object name alone: the dots
// of the kiosk's names (and anything else outside letters, digits, '_' and
// '-') escaped, so that they do not read as class selectors.
QString idSelector(const QString &typeName, const QString &objectName);
}  // namespace KioskStyle
