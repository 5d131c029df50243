#pragma once
// The admin-tools access code dialog over AdminCodePad: four dots, the digit
// keys and "Enter" / "Clear". The digits themselves are never shown. Names:
// "admin.*".
#include "shell/ui/DialogCard.h"

#include <array>

class AdminCodePad;
class LockScreenDisplayIcon;

class LoginInfoDialog : public DialogCard {
    Q_OBJECT
public:
    explicit LoginInfoDialog(QWidget *parent = nullptr);
    AdminCodePad *pad() const { return m_pad; }

    // Filled dots, for tests and the drawing alike.
    int filledDots() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    AdminCodePad *m_pad = nullptr;
    std::array<LockScreenDisplayIcon *, 4> m_dots{};
};
