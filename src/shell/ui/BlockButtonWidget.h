#pragma once
// The pill-shaped main button of the login screen.
#include "platform/ui/DisplayText.h"
#include "platform/ui/TouchButton.h"

#include <functional>

class BlockButtonWidget : public TouchButton {
    Q_OBJECT
public:
    BlockButtonWidget(const QColor &background, const DisplayText &label, std::function<void()> onTap,
        QWidget *parent = nullptr);
};
