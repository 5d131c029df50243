#pragma once
// The SmartPay cloud terminal: the till pairs once by a key from the card
// terminal, then each sale is a purchase in asynchronous mode followed by
// polling every 2 s until the service says the transaction has finished.
// Only a 200 carries a real outcome; where none can be had the client makes
// its own answer, status 201 with "FAILED" or "TIMEOUT".
//
// Requests go to the deployment's `HOST_SMARTPAY` only (https, http only on
// this machine), and the polling URL the service hands back is followed only
// on that same scheme, host and port.
#include "payment/PaymentProviders.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <chrono>
#include <memory>

class DialogLink;
class QNetworkAccessManager;

namespace terminals {

class SmartConnectController : public QObject, public ::SmartConnectController {
    Q_OBJECT
    Q_PROPERTY(double amount READ amount NOTIFY amountChanged)
public:
    static constexpr std::chrono::milliseconds kPollPause{2000};
    // One polling request without an answer for this long fails the purchase.
    static constexpr std::chrono::milliseconds kPollAnswerWithin{30'000};
    // A transaction this old by the service's stamp, or polled this long by
    // the till's own monotonic clock, has timed out.
    static constexpr int kTimeoutSeconds = 91;
    static inline const char *kHostKey = "HOST_SMARTPAY";
    static inline const char *kRegisterIdKey = "smartConnectApiUUid";

    explicit SmartConnectController(QObject *parent = nullptr);
    ~SmartConnectController() override;

    double amount() const { return m_amount; }
    void setAmount(double amount) override;

    QCoro::Task<SmartConnectResponse> initialiseTransaction(double amount, bool customerFacing = false) override;
    QCoro::Task<SmartConnectResponse> polling(QString url);
    QCoro::Task<SmartConnectResponse> lastTransaction() override;
    // Stores the new register id only when the service accepts it (200): a
    // mistyped key leaves a working pairing alone.
    QCoro::Task<SmartConnectResponse> pairTerminal(QString key);

    // The amount in cents as decimal digits, halves away from zero ("2550" for 25.5).
    static QString amountTotal(double amount);
    // {"data": {"TransactionResult": result}} with status 201.
    static SmartConnectResponse synthetic(const QString &result);
    // data.TransactionResult of a body; empty when it has none.
    static QString transactionResult(const QByteArray &body);
    // data.Receipt of a body; empty when it has none.
    static QString receipt(const QByteArray &body);

Q_SIGNALS:
    void amountChanged(double amount);

private:
    using Fields = QList<QPair<QString, QString>>;
    QCoro::Task<SmartConnectResponse> send(QByteArray method, QString url, QByteArray body);
    QCoro::Task<SmartConnectResponse> sendPurchase(QString url, QByteArray body);
    QCoro::Task<SmartConnectResponse> pollUntilDone(QString url);
    void closeLoading();
    static QByteArray formBody(const Fields &fields);
    static QString businessName();
    static bool sameOrigin(const QString &url, const QString &base);

    double m_amount = 0;
    QNetworkAccessManager *m_network = nullptr;
    std::shared_ptr<DialogLink> m_loading;
};

}  // namespace terminals
