#include "kiosk/ui/KioskStyle.h"

#include <QWidget>

namespace KioskStyle {

Colors colors()
{
    Colors c;
    c.dark = UiUtil::isDark();
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0, 0, 0);
    if (c.dark) {
        c.accent = QColor::fromRgba(0xFFF2B126);
        c.card = QColor::fromRgba(0xFF222222);
        c.bar = QColor::fromRgba(0xFF404040);
        c.barText = white;
        c.price = QColor::fromRgba(0xFFF3F8A9);
        c.text = white;
        c.selectedName = QColor::fromRgba(0xFFF2B126);
        c.selectedBorder = black;
        c.entryBackground = Qt::transparent;
        c.entrySelected = QColor::fromRgba(0xFF404040);
        c.banner = QColor::fromRgba(0xFFF2B126);
        c.bannerText = black;
        c.tagStrip = QColor::fromRgba(0xFF222222);
        c.tagText = white;
        c.placeholder = Qt::transparent;
    } else {
        c.accent = black;
        c.card = white;
        c.bar = black;
        c.barText = white;
        c.price = QColor::fromRgba(0xFF7C001F);
        c.text = black;
        c.selectedName = QColor::fromRgba(0xFFFF4800);
        c.selectedBorder = black;
        c.entryBackground = white;
        c.entrySelected = white;
        c.banner = QColor::fromRgba(0xFF7C001F);
        c.bannerText = white;
        c.tagStrip = QColor::fromRgba(0xFFF0F5F5);
        c.tagText = black;
        c.placeholder = QColor(0, 0, 0, 31);
    }
    return c;
}

void setGround(std::initializer_list<QWidget *> widgets)
{
    const QColor ground = colors().dark ? QColor(Qt::black) : QColor(0xF4, 0xF1, 0xEC);
    for (QWidget *w : widgets) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, ground);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

}  // namespace KioskStyle
