#include "support/FakeRazorpay.h"

#include "shell/Pref.h"
#include "sync/BackOfficeCalls.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <memory>

namespace {
QString ordersPath(const QString &orderId) { return QStringLiteral("/v1/orders/") + orderId; }
}  // namespace

FakeRazorpay::FakeRazorpay(QString keyId, QString keySecret) : m_keyId(std::move(keyId)), m_keySecret(std::move(keySecret)) {}

QCoro::Task<void> FakeRazorpay::configure() const
{
    co_await Pref::setPref(QLatin1String(BackOfficeCalls::kRazorOrdersHostKey), m_server.baseUrl());
    co_await Pref::setPref(QStringLiteral("RAZORPAY_KEY_ID"), m_keyId);
    co_await Pref::setPref(QLatin1String(NetworkUtil::kRazorSecretKey), m_keySecret);
}

void FakeRazorpay::script(const QString &orderId, const QStringList &statuses)
{
    auto next = std::make_shared<int>(0);
    const QByteArray expected = "Basic " + (m_keyId + ':' + m_keySecret).toUtf8().toBase64();
    m_server.answerWith(ordersPath(orderId), [this, orderId, statuses, next, expected](const FakeBackend::Request &request) {
        if (request.header("Authorization") != expected) {
            ++m_refused;
            return FakeBackend::Reply{Json{{"error", "unauthorised"}}, 401};
        }
        const QString status = statuses.isEmpty() ? QString() : statuses.at(qMin(*next, int(statuses.size()) - 1));
        ++*next;
        if (status.isEmpty()) return FakeBackend::Reply{Json{{"error", "unavailable"}}, 503};
        return FakeBackend::Reply{Json{{"id", orderId.toStdString()}, {"status", status.toStdString()}}};
    });
}

int FakeRazorpay::statusRequests(const QString &orderId) const { return int(m_server.requestsTo(ordersPath(orderId)).size()); }
