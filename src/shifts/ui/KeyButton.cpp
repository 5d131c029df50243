#include "shifts/ui/KeyButton.h"

#include "shell/ui/UiUtil.h"

KeyButton::KeyButton(const QString &caption, std::function<void(const QString &)> action, Shape shape, QWidget *parent)
    : TouchButton(caption, parent)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    // An outline over a 5 % white fill; digits have rounded corners and follow
    // the theme, "." and "<" are square and take the keys' label colour.
    setBackground(t.stripe);
    setBorder(t.digitEdge, 1);
    setPadding(QMargins(15, 15, 15, 15));
    setFontPixelSize(22);
    if (shape == Shape::Digit) {
        setRadius(5);
        setLabelColor(t.text);
    } else {
        setRadius(0);
        setLabelColor(t.keyLabel);
    }
    connect(this, &QPushButton::clicked, this, [caption, action = std::move(action)] {
        if (action) action(caption);
    });
}
