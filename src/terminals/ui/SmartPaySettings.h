#pragma once
// The SmartPay pairing page: a framed box with the pairing key field and
// "Pair" in the middle of the page. It shows SmartPaySettingsController and
// follows the way on it answers.
#include "shell/ui/Page.h"

class QLineEdit;
class SmartPaySettingsController;
class TouchButton;

class SmartPaySettings : public Page {
    Q_OBJECT
public:
    explicit SmartPaySettings(QWidget *parent = nullptr);
    SmartPaySettingsController *controller() const { return m_controller; }

private:
    void pair();
    void render();

    SmartPaySettingsController *m_controller = nullptr;
    QLineEdit *m_key = nullptr;
    TouchButton *m_pair = nullptr;
};
