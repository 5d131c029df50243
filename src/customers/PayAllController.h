#pragma once
// The pay-all dialog's state: one payment into a customer's local account,
// spread over the tickets it was given in their order, the rest added to the
// customer's credit. Nothing is stored unless a card payment succeeded; the
// account record, the tickets and the credit are stored in one write.
#include "sales/CustomerObject.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class PayAllController : public ScreenController {
    Q_OBJECT
public:
    PayAllController(std::vector<TicketsObject> tickets, QString customerId, QObject *parent = nullptr);

    // The payment types, the total pending and the customer.
    QCoro::Task<void> loadData();

    double totalPending() const { return m_totalPending; }
    const std::vector<PaymentTypeObject> &paymentTypes() const { return m_paymentTypes; }
    const std::optional<CustomerObject> &customer() const { return m_customer; }
    // "$" and the credit's shortest decimal text ("0.0" without a customer).
    QString creditText() const;

    // The amount field's text.
    QString amountText;

    // Records a payment under `tender`; a card one runs paymentUpdateNew first.
    // Finishes the dialog once stored.
    QCoro::Task<void> paymentUpdate(QString tender, bool card = false);
    // The card payment: whether it succeeded.
    QCoro::Task<bool> paymentUpdateNew();

Q_SIGNALS:
    // The dialog closes with the customer's credit afterwards (none: nothing
    // to show, or no customer).
    void finished(std::optional<double> credit);
    // The card terminal is not set up: the payment settings screen opens.
    void paymentSettingsNeeded();

private:
    // The amount field as a finite number; none when empty or not one.
    std::optional<double> amount() const;
    QCoro::Task<void> announce(double credit);

    std::vector<TicketsObject> m_tickets;
    QString m_customerId;
    double m_totalPending = 0;
    std::vector<PaymentTypeObject> m_paymentTypes;
    std::optional<CustomerObject> m_customer;
    bool m_busy = false;
};
