#pragma once
// The Windcave cloud terminal as the payment screens' card provider: a
// Purchase request, then the status of the same `TxnRef` until the
// transaction is finished (WindcavePolling), read as a PaymentReturn. A sale
// whose outcome cannot be learned gives none, so its caller leaves the
// in-flight record "INCOMPLETE" for the recheck and the start-up recovery.
#include "payment/PaymentProviders.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class DialogLink;

namespace terminals {

class PaymentIntegration final : public ::PaymentIntegration {
public:
    // The sale of `amount` under `transactionReference` for the ticket
    // `ticketId` (the `MRef`, unless there is a cash-out); with `recheck` no
    // purchase is sent, only the status asked.
    QCoro::Task<std::optional<PaymentReturn>> paymentIntegration(QString ticketId, bool customerFacing,
        std::optional<double> cashOut, QString transactionReference, double amount, bool recheck = false) override;
    std::unique_ptr<::PaymentIntegration> fresh() const override;

    // The sale's status polling; the final status, or none.
    QCoro::Task<std::optional<Json>> pollPayment(QString ticketId, QString transactionReference,
        bool customerFacing = false);
    static QCoro::Task<void> buttonResponse(QString name, QString label, QString transactionReference);

private:
    // The terminal surcharge of an approved sale into its ticket.
    static QCoro::Task<void> takeOverSurcharge(QString ticketId, double cents);
    std::shared_ptr<DialogLink> openWaitingDialog(bool customerFacing);

    std::shared_ptr<DialogLink> m_waiting;
    std::optional<Json> m_lastStatus;
};

}  // namespace terminals
