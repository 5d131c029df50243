#pragma once
// The card and online payment providers the payment screen charges through,
// one small interface each, found in the locator (Get::find<PaymentUtil>()).
// The terminals subsystem registers the real ones; a provider that is not
// registered is not on this terminal, and its tender is refused before any
// in-flight setting is written.
#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// The outcomes of the Verifone-type terminal, in this order: callers pick
// their messages by position. No exchange yields UNKNOWN_ERROR.
enum class PaymentStatus {
    TERMINAL_BUSY,
    PAYMENT_SUCCESS,
    PAYMENT_FAILED,
    TRANSACTION_CANCELLED,
    TRANSACTION_DECLINED,
    HOST_UNAVAILABLE,
    NO_RESPONSE,
    SYSTEM_ERROR,
    UNKNOWN_ERROR,
    APPROVED_WITH_SIGNATURE,
    SETTLEMENT_OK,
};

// The Verifone-type terminal.
class PaymentUtil {
public:
    virtual ~PaymentUtil() = default;
    // One purchase of `cents` (decimal text) under `reference`; with recheck,
    // the outcome of that purchase instead.
    virtual QCoro::Task<PaymentStatus> triggerPayment(QString cents, QString address, QString port, QString reference,
        std::optional<double> cashOut, bool cashOutOnly = false, bool customerFacing = false, bool recheck = false) = 0;
};

// A Windcave purchase's result: approved, and the amount approved.
struct PaymentReturn {
    bool status = false;
    double value = 0;
};

// The Windcave client.
class PaymentIntegration {
public:
    virtual ~PaymentIntegration() = default;
    // None when the purchase gave no outcome (no answer, a failed status request).
    virtual QCoro::Task<std::optional<PaymentReturn>> paymentIntegration(QString reference, bool animated,
        std::optional<double> cashOut, QString transactionReference, double amount, bool recheck = false) = 0;
    // A new client for the next purchase (its own XML converter, the same
    // store). Each Windcave tender replaces the registered client with one, so
    // nothing of an earlier purchase's exchange carries over.
    virtual std::unique_ptr<PaymentIntegration> fresh() const = 0;
};

// The Smartpay service's answer: the HTTP status and its JSON body.
struct SmartConnectResponse {
    int statusCode = 0;
    QByteArray body;
};

class SmartConnectController {
public:
    virtual ~SmartConnectController() = default;
    // The amount being charged, which other screens show.
    virtual void setAmount(double amount) = 0;
    virtual QCoro::Task<SmartConnectResponse> initialiseTransaction(double amount, bool customerFacing = false) = 0;
    virtual QCoro::Task<SmartConnectResponse> lastTransaction() = 0;
};

// "Pay It Now": true when the payment FAILED (not confirmed, no key, an error).
class PinController {
public:
    virtual ~PinController() = default;
    virtual QCoro::Task<bool> initiatePayment(QString amount) = 0;
};

// Razorpay web checkout: true only when the order ended paid.
class RazorpayController {
public:
    virtual ~RazorpayController() = default;
    virtual QCoro::Task<bool> initiatePayment(QString orderId, double amount) = 0;
};
