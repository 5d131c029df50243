#pragma once
// Razorpay's orders service on a free loopback port: "/v1/orders/<id>"
// answers {"id", "status"} from a scripted status sequence (the last one
// repeats; "" answers status 503), and 401
// unless the Basic credential is the configured key id and secret.
#include "support/FakeBackend.h"

#include <QString>
#include <QStringList>

class FakeRazorpay {
public:
    FakeRazorpay(QString keyId, QString keySecret);

    // HOST_RAZORPAY_API, RAZORPAY_KEY_ID and RAZORPAY_KEY_SECRET point here.
    QCoro::Task<void> configure() const;

    void script(const QString &orderId, const QStringList &statuses);
    // Status requests received for an order, and those refused for their credential.
    int statusRequests(const QString &orderId) const;
    int refused() const { return m_refused; }

    FakeBackend &server() { return m_server; }

private:
    FakeBackend m_server;
    QString m_keyId;
    QString m_keySecret;
    int m_refused = 0;
};
