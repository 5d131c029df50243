#pragma once
// The page "Payment Terminal": "Settlement" in its title bar, a search field,
// and a floating "Save" that stores the provider's connection settings as the
// page found them and closes it. It renders PaymentSettingsScreenController.
// Names: "paymentTerminal", ".settlement", ".search", ".list", ".save".
#include "shell/ui/Page.h"

class PaymentSettingsScreenController;
class QLineEdit;
class TouchButton;

class PaymentSettingsScreen : public Page {
    Q_OBJECT
public:
    explicit PaymentSettingsScreen(QWidget *parent = nullptr);
    PaymentSettingsScreenController *controller() const { return m_controller; }

private:
    void render();

    PaymentSettingsScreenController *m_controller;
    QLineEdit *m_search = nullptr;
    TouchButton *m_save = nullptr;
};
