#pragma once
// The Razorpay web checkout: the back-end makes a Razorpay order for the
// ticket, the system browser opens the back-end's checkout page, and the
// waiting page asks Razorpay every second whether the order is paid.
#include "payment/PaymentProviders.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

// Opens the waiting page and completes with its result: true paid, false
// not, none when it closed another way.
class PaymentWebViewOpener {
public:
    virtual ~PaymentWebViewOpener() = default;
    virtual QCoro::Task<std::optional<bool>> open(QString address, QString orderId) = 0;
};

class RazorpayCheckout : public RazorpayController {
public:
    // The settings a checkout cannot run without, checked before any request.
    static QStringList requiredSettings();

    QCoro::Task<bool> initiatePayment(QString orderId, double amount) override;

    // The amount in whole paise, still a real number (19.99 gives 1999.0).
    static double paise(double amount);
    static Json orderBody(double amount, const QString &ticketId, const QString &accountId);
    // Letters, digits and "_" only: anything else could change the address.
    static bool isOrderId(const QString &id);
    static Json checkoutOptions(double amount, const QString &providerOrderId);
    // The API base without any "api/", "razorpay2?page_data=" and the options'
    // UTF-8 JSON in standard Base64, unescaped (the page reads that form).
    static QString checkoutAddress(const QString &apiBase, const Json &options);
};
