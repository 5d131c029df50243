#pragma once
// The card terminal as an account settlement uses it, found in the locator
// (payment/AccountCardCharge does it on the card tender). The account's
// payment belongs to no ticket: nothing of it is resumed at the next start.
#include <QCoro/QCoroTask>
#include <QString>

class AccountCardPayment {
public:
    enum class Outcome {
        Approved,
        Declined,       // the provider's own message was shown
        NeedsSettings,  // the terminal's address or port is not set up
    };
    virtual ~AccountCardPayment() = default;
    // `processingName`: the setting PAYMENT_TYPE ("smartConnect", "WINCAVE", "EFTPOS").
    virtual QCoro::Task<Outcome> charge(QString processingName, double amount) = 0;
};
