#include "payment/ui/MenuButton.h"

MenuButton::MenuButton(const QString &label, std::function<void()> onTap, QWidget *parent) : TouchButton(label, parent)
{
    setBackground(QColor(0, 0, 0, 90));
    setLabelColor(Qt::white);
    setBorder(QColor(255, 255, 255, 120), 1);
    setFontPixelSize(16);
    setPadding(QMargins(15, 15, 15, 15));
    setMinimumSize(50, 35);
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}
