#include "shifts/ui/KeyButton.h"

#include "shell/ui/UiUtil.h"

KeyButton::KeyButton(const QString &caption, std::function<void(const QString &)> action, Shape shape, QWidget *parent)
    : TouchButton(caption, parent)
{
    const bool dark = UiUtil::isDarkTheme();
    // An outline over a 5 % white fill; digits have rounded corners and follow
    // the theme, "." and "<" are square and white.
    setBackground(UiUtil::withOpacity(UiUtil::Colors::white, 0.05));
    const QColor outline = dark ? UiUtil::color(UiUtil::Colors::white) : UiUtil::color(UiUtil::Colors::grey);
    setBorder(outline, 1);
    setPadding(QMargins(15, 15, 15, 15));
    setFontPixelSize(22);
    if (shape == Shape::Digit) {
        setRadius(5);
        setLabelColor(dark ? Qt::white : Qt::black);
    } else {
        setRadius(0);
        setLabelColor(dark ? Qt::white : UiUtil::color(UiUtil::Colors::grey700));
    }
    connect(this, &QPushButton::clicked, this, [caption, action = std::move(action)] {
        if (action) action(caption);
    });
}
