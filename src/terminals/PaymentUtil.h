#pragma once
// The Verifone-type terminal as the payment screens' card provider. The link
// is plain TCP without log-in, as the terminal speaks it: every exchange opens
// its own connection to the configured `IP` and `PORT` only and closes it at
// its end. Frames are in VerifoneFrame, one exchange in VerifoneExchange.
#include "payment/PaymentProviders.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QObject;

namespace terminals {

class PaymentUtil final : public ::PaymentUtil {
public:
    // One card transaction: a purchase of `cents`, with `cashOut` a purchase
    // with cash-out, with `cashOutOnly` as well a cash-out alone; with
    // `recheck` only the status of the transaction `reference`. Once a start
    // request has left (or on a recheck), an exchange that learns no result
    // ends with NO_RESPONSE: the terminal may still approve it.
    QCoro::Task<PaymentStatus> triggerPayment(QString cents, QString address, QString port, QString reference,
        std::optional<double> cashOut, bool cashOutOnly = false, bool customerFacing = false,
        bool recheck = false) override;

    // The status of the transaction in flight when the terminal stopped, for
    // the start-up recovery: its dialog opens on `context` after connecting.
    // NO_RESPONSE whenever no result code comes, a failed connection included.
    static QCoro::Task<PaymentStatus> checkPaymentRequestStatus(QObject *context, QString address, QString port,
        QString reference);

    // A transaction reference: the last seven digits of an epoch millisecond
    // no other id of this process has (IdSource).
    static QString newReference();
};

}  // namespace terminals
