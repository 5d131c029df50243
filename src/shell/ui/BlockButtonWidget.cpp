#include "shell/ui/BlockButtonWidget.h"

#include "shell/ui/UiUtil.h"

BlockButtonWidget::BlockButtonWidget(const QColor &background, const DisplayText &label, std::function<void()> onTap,
    QWidget *parent)
    : TouchButton(label.text, parent)
{
    setObjectName(QStringLiteral("blockButton.") + label.text);
    setBackground(background);
    setLabelColor(label.color.isValid() ? label.color : UiUtil::theme().text);
    setFontPixelSize(label.fontSize > 0 ? label.fontSize : 20);
    setBold(label.bold);
    setBorder(QColor(), 0);
    setRadius(-1);
    setPadding(QMargins(66, 14, 66, 14));
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}
