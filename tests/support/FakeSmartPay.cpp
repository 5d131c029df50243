#include "support/FakeSmartPay.h"

#include "platform/Clock.h"
#include "shell/Pref.h"

#include <QDateTime>
#include <QUrlQuery>

namespace {
QString stampOf(qint64 epochMs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
}
}  // namespace

FakeSmartPay::FakeSmartPay()
{
    m_server.answerWith(QStringLiteral("/POS/Transaction"), [this](const FakeBackend::Request &request) {
        QString type;
        for (const auto &[name, value] : fields(request))
            if (name == u"TransactionType") type = value;
        if (type == u"Journal.GetTransResult")
            return FakeBackend::Reply{Json{{"data", {{"TransactionResult", m_lastResult.toStdString()}}}}, m_lastStatus};
        if (m_losePurchase) return FakeBackend::Reply{Json(), 200, true};
        m_purchaseAt = Clock::nowMs();
        m_pollCount = 0;
        m_pollTimes.clear();
        m_sincePurchase.start();
        const QString url = m_pollingUrl.isEmpty() ? baseUrl() + pollPath() : m_pollingUrl;
        return FakeBackend::Reply{Json{{"data", {{"PollingUrl", url.toStdString()}}}}};
    });
    m_server.answerWith(pollPath(), [this](const FakeBackend::Request &) {
        ++m_pollCount;
        m_pollTimes << m_sincePurchase.elapsed();
        const bool done = m_pollCount >= m_finishAfter;
        const qint64 stamp = (m_stampFollowsClock ? Clock::nowMs() : m_purchaseAt) - qint64(m_stampAge) * 1000;
        Json body{{"transactionStatus", done ? "COMPLETED" : "PENDING"}, {"transactionTimeStamp", stampOf(stamp).toStdString()}};
        body["data"] = done ? Json{{"TransactionResult", m_result.toStdString()}, {"Receipt", m_receipt.toStdString()}}
                            : Json{{"TransactionResult", ""}};
        return FakeBackend::Reply{body};
    });
}

QCoro::Task<void> FakeSmartPay::configure() const
{
    co_await Pref::setPref(QStringLiteral("HOST_SMARTPAY"), m_server.baseUrl());
}

void FakeSmartPay::finishAfterPolls(int n, const QString &result, const QString &receipt)
{
    m_finishAfter = n;
    m_result = result;
    m_receipt = receipt;
}

void FakeSmartPay::answerPairing(const QString &key, int status)
{
    m_server.answerWith(QStringLiteral("/POS/Pairing/") + key, [status](const FakeBackend::Request &) {
        return FakeBackend::Reply{Json{{"message", status == 200 ? "Paired" : "Invalid pairing key"}}, status};
    });
}

void FakeSmartPay::answerLastTransaction(int status, const QString &result)
{
    m_lastStatus = status;
    m_lastResult = result;
}

QList<QPair<QString, QString>> FakeSmartPay::fields(const FakeBackend::Request &request)
{
    const QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
    QList<QPair<QString, QString>> out;
    for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded)) out.append({name, value});
    return out;
}

QList<FakeBackend::Request> FakeSmartPay::transactionsOfType(const QString &type) const
{
    QList<FakeBackend::Request> out;
    for (const FakeBackend::Request &r : m_server.requestsTo(QStringLiteral("/POS/Transaction")))
        for (const auto &[name, value] : fields(r))
            if (name == u"TransactionType" && value == type) out << r;
    return out;
}

QList<FakeBackend::Request> FakeSmartPay::purchases() const { return transactionsOfType(QStringLiteral("Card.Purchase")); }
QList<FakeBackend::Request> FakeSmartPay::lastTransactionRequests() const
{
    return transactionsOfType(QStringLiteral("Journal.GetTransResult"));
}
