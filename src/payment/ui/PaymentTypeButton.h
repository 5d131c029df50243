#pragma once
// The tender buttons and keypad keys of every payment screen and pad:
//   PaymentTypeButton     framed tender button ("CASH", "EFTPOS")
//   PaymentTypeButton2    tender button without frame (quick cash, other actions)
//   PaymentNumberButton2  quick-amount key with an optional long press
//   PaymentNumberButton3  keypad key (digits, "00", ".")
//   PaymentOtherButton    coloured action key that locks itself after a tap
// None shows a selected state; their users give them their object names.
// Sizes follow the screen the button is shown on (the navigator's area),
// read when the button is shown.
#include "platform/ui/TouchButton.h"
#include "shell/ui/InactiveTextButton.h"

#include <QColor>
#include <functional>

using PaymentAction = std::function<void()>;

// The two tender buttons: a fixed width on a landscape screen, at most that otherwise.
class TenderButton : public TouchButton {
    Q_OBJECT
protected:
    // Without `onTap` the button is shown disabled.
    TenderButton(const QString &label, const PaymentAction &onTap, int height, int width, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    int m_width;
};

// In the light theme a thin frame surrounds it, in the dark theme none.
class PaymentTypeButton : public TenderButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kWidth = 146;
    explicit PaymentTypeButton(const QString &label, PaymentAction onTap = {}, QWidget *parent = nullptr);
};

class PaymentTypeButton2 : public TenderButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 55;
    static constexpr int kWidth = 105;
    explicit PaymentTypeButton2(const QString &label, PaymentAction onTap = {}, QWidget *parent = nullptr);
};

class PaymentNumberButton2 : public TouchButton {
    Q_OBJECT
public:
    // A long press runs `onLongPress` when one is given and does nothing otherwise.
    PaymentNumberButton2(const QString &label, PaymentAction onTap, PaymentAction onLongPress = {},
        QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

class PaymentNumberButton3 : public TouchButton {
    Q_OBJECT
public:
    PaymentNumberButton3(const QString &label, PaymentAction onTap, QWidget *parent = nullptr);
};

class PaymentOtherButton : public InactiveTextButton {
    Q_OBJECT
public:
    static constexpr int kDefaultLockSeconds = 3;
    PaymentOtherButton(const QString &label, PaymentAction onTap, const QColor &background,
        int inactiveDurationSeconds = kDefaultLockSeconds, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

namespace PaymentKeyColors {
// The keypads' key colour in the current theme, and the light theme's.
QColor key();
QColor lightKey();
// The white (dark theme) or black label of the keys.
QColor label();
}  // namespace PaymentKeyColors
