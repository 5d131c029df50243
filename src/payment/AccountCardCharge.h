#pragma once
// An account settlement's card payment on the card tender: no ticket and no
// in-flight record, the Verifone-type terminal at "192.168.1.200" when no
// address is stored, PAYMENT_STATUS as the account's outcome table sets it.
#include "customers/AccountCardPayment.h"

class AccountCardCharge : public AccountCardPayment {
public:
    QCoro::Task<Outcome> charge(QString processingName, double amount) override;
};
