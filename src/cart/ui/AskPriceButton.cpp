#include "cart/ui/AskPriceButton.h"

#include "shell/ui/UiUtil.h"

AskPriceButton::AskPriceButton(const QString &label, std::function<void(const QString &)> onKey, QWidget *parent)
    : TouchButton(label, parent), m_label(label)
{
    UiUtil::getButtonStyle().applyTo(this);
    setFontPixelSize(24);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(kMaxHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QPushButton::clicked, this, [this, onKey = std::move(onKey)] {
        if (onKey) onKey(m_label);
    });
}
