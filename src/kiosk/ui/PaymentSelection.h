#pragma once
// The kiosk's payment choice (PaymentSelectionAsk), a full-screen page: the
// ways the terminal offers as tiles ("Pay with crypto" 3, "Pay at Counter" 2,
// "Pay by EFTPOS" 1) and "Cancel" (0). When the settings offer exactly one,
// the page closes with it by itself once it has been drawn. Closed any
// other way (the kiosk going back to its landing) it gives no code.
#include "kiosk/PaymentChoices.h"
#include "kiosk/ui/KioskPage.h"

class PaymentSelection : public KioskPage {
    Q_OBJECT
public:
    explicit PaymentSelection(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(int code);

    PaymentChoices m_choices;
    QWidget *m_card = nullptr;
    bool m_shown = false;
};
