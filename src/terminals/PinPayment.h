#pragma once
// "Pay It Now": the customer scans a QR code with the service's app and the
// terminal asks the service every 3 s whether the payment has arrived. One
// payment polls at a time; its outcome is reported once (true: not paid).
#include "payment/PaymentProviders.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <optional>

class PinPaymentController : public QObject, public PinController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollPeriod{3000};
    static constexpr int kMaxPolls = 50;
    // How long "Payment Succesfull" stays before it closes itself.
    static constexpr std::chrono::milliseconds kSuccessShown{1000};
    static constexpr int kQrSize = 350;

    explicit PinPaymentController(QObject *parent = nullptr);
    ~PinPaymentController() override;

    QCoro::Task<bool> initiatePayment(QString amount) override;

    // The amount to two decimals (halves away from zero) with at least one
    // decimal: "12.5", "12.0", "12.35"; none when it is not a number.
    static std::optional<QString> amountText(const QString &amount);
    // The QR payload in the service's exact text and spacing; the merchant
    // key is escaped as a JSON string.
    static QString payload(const QString &merchant, const QString &amount, const QString &secret);

    bool isPolling() const;

private:
    class Payment;
    QPointer<Payment> m_current;
};
