#include "kiosk/ui/KioskStyle.h"


namespace KioskStyle {

Colors colors()
{
    // The shared kiosk colours, and what only the menu's tiles need beside them.
    const UiUtil::KioskColors base = UiUtil::kioskColors();
    Colors c;
    c.dark = base.dark;
    c.accent = base.button;
    c.onAccent = base.onButton;
    c.card = base.card;
    c.bar = base.sectionBar;
    c.barText = base.onSection;
    c.barAction = c.dark ? c.accent : QColor::fromRgba(0xFFFF4800);
    c.onBarAction = c.dark ? c.onAccent : QColor(Qt::white);
    c.price = base.price;
    c.text = base.text;
    c.selectedName = base.selected;
    c.selectedBorder = Qt::black;
    if (c.dark) {
        c.entryBackground = Qt::transparent;
        c.entrySelected = base.sectionBar;
        c.banner = QColor::fromRgba(0xFFF2B126);
        c.bannerText = Qt::black;
        c.tagStrip = QColor::fromRgba(0xFF222222);
        c.tagText = Qt::white;
        c.placeholder = Qt::transparent;
    } else {
        c.entryBackground = Qt::white;
        c.entrySelected = Qt::white;
        c.banner = QColor::fromRgba(0xFF7C001F);
        c.bannerText = Qt::white;
        c.tagStrip = QColor::fromRgba(0xFFF0F5F5);
        c.tagText = Qt::black;
        c.placeholder = QColor(0, 0, 0, 31);
    }
    return c;
}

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
