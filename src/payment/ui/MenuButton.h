#pragma once
// An app-bar action of the payment screen: the label in normal weight on a
// translucent dark background with a thin light border, at least 50 x 35
// with 15 units around the label; a tap runs the callback.
#include "platform/ui/TouchButton.h"

#include <functional>

class MenuButton : public TouchButton {
    Q_OBJECT
public:
    MenuButton(const QString &label, std::function<void()> onTap, QWidget *parent = nullptr);
};
