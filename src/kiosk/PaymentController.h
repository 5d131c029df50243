#pragma once
// The kiosk's card payment: the customer pays a kiosk order without staff on
// the provider `PAYMENT_TYPE` names, through the payment subsystem's card
// tender, and the kiosk's cart hears the outcome through a callback (paid,
// amount). Before a provider is asked the in-flight record is written, so a
// payment whose outcome never arrives is finished at the next start. A path
// that leaves the callback uncalled leaves the cart as it was.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

class SmartConnectController;

class PaymentController : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(bool paid, double amount)>;

    // Finds the SmartPay client now, to show it the amount being charged.
    explicit PaymentController(QObject *parent = nullptr);

    // `ticketReference` is the order's fresh reference, `invoiceNo` the
    // ticket id the record names; dialogs open over `context`'s window.
    QCoro::Task<void> triggerPayment(QObject *context, QString ticketReference, Callback callback, QString invoiceNo,
        double amount);

private:
    SmartConnectController *m_smartConnect = nullptr;
};
