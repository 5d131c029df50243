#pragma once
// The kiosk's card payment: the customer pays a kiosk order without staff on
// the provider `PAYMENT_TYPE` names, and the kiosk's cart hears the outcome
// through a callback (paid, amount). Before a provider is asked the in-flight
// record is written, so a payment whose outcome never arrives is finished at
// the next start. A path that leaves the callback uncalled leaves the cart as
// it was.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

class PrintService;
class SmartConnectController;

class PaymentController : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(bool paid, double amount)>;

    // Finds the SmartPay client and the print controller now.
    explicit PaymentController(QObject *parent = nullptr);

    // `ticketReference` is the order's fresh reference, `invoiceNo` the
    // ticket id the record names; dialogs open over `context`'s window.
    QCoro::Task<void> triggerPayment(QObject *context, QString ticketReference, Callback callback, QString invoiceNo,
        double amount);

private:
    QCoro::Task<void> smartConnect(QString ticketReference, Callback callback, QString invoiceNo, double amount);
    QCoro::Task<void> windcave(QString ticketReference, Callback callback, QString invoiceNo, double amount);
    QCoro::Task<void> verifone(Callback callback, QString invoiceNo, double amount);

    SmartConnectController *m_smartConnect = nullptr;
    PrintService *m_print = nullptr;
};
