#pragma once
// The loyalty points a customer has spent in the kiosk order under way. Each
// new kiosk menu registers a fresh one, so every order counts from 0.
#include <QObject>

class LoyaltyController : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 consumed READ consumed NOTIFY consumedChanged)
public:
    using QObject::QObject;

    qint64 consumed() const { return m_consumed; }
    // Adds the points redeemed for one product of the order.
    void loyaltyConsumed(qint64 points);
    // The cart's reset of its applied offers: the order counts from 0 again.
    void resetConsumed();

Q_SIGNALS:
    void consumedChanged(qint64 consumed);

private:
    qint64 m_consumed = 0;
};
