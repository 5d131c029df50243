#pragma once
// A key of a PIN pad: pressing it calls the action with its caption.
#include "platform/ui/TouchButton.h"

#include <functional>

class KeyButton : public TouchButton {
    Q_OBJECT
public:
    enum class Shape {
        Digit,
        Square
    };
    KeyButton(const QString &caption, std::function<void(const QString &)> action, Shape shape = Shape::Digit,
        QWidget *parent = nullptr);
};
