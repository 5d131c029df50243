#pragma once
// The customer-facing wait of a card sale: a 400 x 400 spinner where the
// card-chip animation would be (its asset is not in the project), above
// "Please follow the eftpos machine to finish the payment..".
#include "terminals/PaymentWaitingView.h"

class QWidget;

class CardChipWaiting : public PaymentWaitingView {
public:
    QObject *customerFacingContent() override;
    static QWidget *make();
};
