#pragma once
// The SmartPay cloud service on a free loopback port: pairing by key, a
// purchase answered with a polling URL on itself, polls that finish after a
// set number of answers and carry a stamp taken from the test clock, and the
// last transaction's result. Every request is kept.
//
//     FakeSmartPay service;
//     runTask(service.configure());      // HOST_SMARTPAY points here
//     service.finishAfterPolls(3, "OK-ACCEPTED");
#include "support/FakeBackend.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <optional>

class FakeSmartPay {
public:
    FakeSmartPay();

    QCoro::Task<void> configure() const;
    QString baseUrl() const { return m_server.baseUrl(); }
    static QString pollPath() { return QStringLiteral("/POS/Poll"); }

    // The n-th poll (1-based) and every later one say "COMPLETED" with this
    // result and receipt; earlier ones say "PENDING".
    void finishAfterPolls(int n, const QString &result, const QString &receipt = QStringLiteral("CARD RECEIPT"));
    // The stamp of each poll: by default the test clock's time when the
    // purchase came (the transaction ages with the clock); with
    // stampFollowsClock the clock's time at each poll (it never ages).
    void setStampFollowsClock(bool follows) { m_stampFollowsClock = follows; }
    // The stamp this many seconds before that time (a transaction already old).
    void setStampAge(int seconds) { m_stampAge = seconds; }
    // The polling URL the purchase answers with; empty: the poll path here.
    void setPollingUrl(const QString &url) { m_pollingUrl = url; }
    // The pairing answer for one key (any other key: 404).
    void answerPairing(const QString &key, int status);
    // Purchases are read and their connections closed without an answer.
    void losePurchaseAnswer(bool lose = true) { m_losePurchase = lose; }
    // The last transaction: its status and data.TransactionResult.
    void answerLastTransaction(int status, const QString &result);
    void fail(const QString &path, FakeBackend::Failure failure) { m_server.fail(path, failure); }

    // Form fields of a request, decoded, in their order.
    static QList<QPair<QString, QString>> fields(const FakeBackend::Request &request);
    QList<FakeBackend::Request> purchases() const;
    QList<FakeBackend::Request> lastTransactionRequests() const;
    QList<FakeBackend::Request> polls() const { return m_server.requestsTo(pollPath()); }
    // When each poll came, in ms since the purchase came.
    const QList<qint64> &pollTimes() const { return m_pollTimes; }
    FakeBackend &server() { return m_server; }

private:
    QList<FakeBackend::Request> transactionsOfType(const QString &type) const;

    FakeBackend m_server;
    int m_finishAfter = 1;
    QString m_result = QStringLiteral("OK-ACCEPTED");
    QString m_receipt = QStringLiteral("CARD RECEIPT");
    bool m_stampFollowsClock = false;
    int m_stampAge = 0;
    QString m_pollingUrl;
    qint64 m_purchaseAt = 0;
    int m_pollCount = 0;
    QElapsedTimer m_sincePurchase;
    QList<qint64> m_pollTimes;
    bool m_losePurchase = false;
    int m_lastStatus = 200;
    QString m_lastResult = QStringLiteral("OK-ACCEPTED");
};
