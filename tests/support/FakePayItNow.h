#pragma once
// The QR payment service's completion check on a free loopback port: answers
// {"message": "Waiting"} until the test says the payment arrived, then
// {"data": {...}}; fails on demand (no answer, HTML, status 500) and keeps
// every check's form fields.
//
//     FakePayItNow service;
//     runTask(service.configure());   // HOST_PAYMENT_CHECK points here
//     service.setPaid(true);
#include "support/FakeBackend.h"

#include <QString>

class FakePayItNow {
public:
    struct Check {
        QString address;
        QString secret;
    };

    FakePayItNow();

    QCoro::Task<void> configure() const;
    QString path() const;

    void setPaid(bool paid) { m_paid = paid; }
    // A "message" other than "Waiting" while not paid; empty: "Waiting".
    void setMessage(const QString &message) { m_message = message; }
    void fail(FakeBackend::Failure failure) { m_server.fail(path(), failure); }
    void clearFailure() { m_server.clearFailure(path()); }

    QList<Check> checks() const;
    FakeBackend &server() { return m_server; }

private:
    FakeBackend m_server;
    bool m_paid = false;
    QString m_message;
};
