#pragma once
// The start-up recovery of a card payment whose outcome never reached the
// till: the in-flight record that CardTender wrote is still "INCOMPLETE".
// The Verifone-type terminal or the Windcave service is asked for the
// outcome of the recorded reference; an approval is booked once (an approval already stored is not
// stored again). Only a definite answer closes the record: one that says
// nothing of the transaction (busy, unreachable, silent) leaves it for the
// next start.
#include "payment/PaymentProviders.h"
#include "state/HomeController.h"

#include <QCoro/QCoroTask>
#include <QString>

class CardPaymentRecovery : public PaymentRecovery {
public:
    QCoro::Task<void> oldPaymentStatus() override;

private:
    QCoro::Task<void> verifone();
    // Polls the recorded reference to its end: approved books it, "User
    // Error" closes the record silently, anything else leaves it open.
    QCoro::Task<void> windcave();
    QCoro::Task<void> smartConnect();
    // Books the recorded payment unless it is stored already.
    static QCoro::Task<void> bookRecorded();
};
