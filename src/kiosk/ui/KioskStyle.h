#pragma once
// The kiosk's own colours in either theme, read when a kiosk screen is drawn.
#include "shell/ui/UiUtil.h"

#include <QColor>
#include <initializer_list>

class QWidget;

namespace KioskStyle {
struct Colors {
    bool dark = true;
    QColor accent;          // buttons and selected items
    QColor card;            // tiles
    QColor bar;             // section bars, the bottom bar
    QColor barText;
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
// A kiosk page's ground behind `widgets`: black in the dark theme.
void setGround(std::initializer_list<QWidget *> widgets);
}  // namespace KioskStyle
