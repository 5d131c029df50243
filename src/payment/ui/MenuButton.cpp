#include "payment/ui/MenuButton.h"

#include "shell/ui/UiUtil.h"

MenuButton::MenuButton(const QString &label, std::function<void()> onTap, QWidget *parent) : TouchButton(label, parent)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    setBackground(t.dim);
    setLabelColor(t.onColour);
    setBorder(t.actionEdge, 1);
    setFontPixelSize(16);
    setPadding(QMargins(15, 15, 15, 15));
    setMinimumSize(50, 35);
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}
