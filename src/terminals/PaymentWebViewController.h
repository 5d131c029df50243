#pragma once
// The wait of a web checkout, GUI-free: the checkout opens in the system
// browser, Razorpay is asked every second whether the order is paid, and the
// page ends after 60 s at the latest. An order can still be paid after a
// failed attempt, so only "paid" ends the wait early; before answering "not
// paid" (time-out or back) one last status request is made.
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

class PaymentWebViewController : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollPeriod{1000};
    static constexpr std::chrono::milliseconds kWaitLimit{60000};

    PaymentWebViewController(QString address, QString orderId, QObject *parent = nullptr);

    const QString &address() const { return m_address; }
    const QString &orderId() const { return m_orderId; }
    std::optional<bool> result() const { return m_result; }

    // Opens the browser and starts both timers.
    void start();
    // The back button: one last status request, then the result.
    void back();

Q_SIGNALS:
    void finished(bool paid);

private:
    void poll();
    void endWithLastCheck();
    void finish(bool paid);

    QString m_address;
    QString m_orderId;
    QTimer m_poll;
    QTimer m_limit;
    bool m_ending = false;
    std::optional<bool> m_result;
};
