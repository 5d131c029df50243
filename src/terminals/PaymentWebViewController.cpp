#include "terminals/PaymentWebViewController.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/UrlLauncher.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace {
// The order's "status", or "" for any failure.
QCoro::Task<QString> orderStatus(QString orderId)
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return QString();
    const ApiResult<Json> answer = co_await sync->backOffice().checkPayment(orderId);
    if (!answer.ok() || !answer->is_object()) co_return QString();
    const auto status = answer->find("status");
    if (status == answer->end() || !status->is_string()) co_return QString();
    co_return QString::fromStdString(status->get<std::string>());
}
}  // namespace

PaymentWebViewController::PaymentWebViewController(QString address, QString orderId, QObject *parent)
    : QObject(parent), m_address(std::move(address)), m_orderId(std::move(orderId))
{
    m_poll.setTimerType(Qt::PreciseTimer);
    m_limit.setTimerType(Qt::PreciseTimer);
    m_limit.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &PaymentWebViewController::poll);
    connect(&m_limit, &QTimer::timeout, this, &PaymentWebViewController::endWithLastCheck);
}

void PaymentWebViewController::start()
{
    if (!UrlLauncher::current().open(QUrl(m_address, QUrl::StrictMode)))
        qWarning("Razorpay: the system browser did not open the checkout");
    m_poll.start(Timing::scaled(kPollPeriod));
    m_limit.start(Timing::scaled(kWaitLimit));
}

void PaymentWebViewController::back() { endWithLastCheck(); }

void PaymentWebViewController::poll()
{
    // Requests may overlap: one starts every second whatever the others do.
    QPointer<PaymentWebViewController> self(this);
    spawn([](QPointer<PaymentWebViewController> self, QString orderId) -> QCoro::Task<void> {
        const QString status = co_await orderStatus(orderId);
        if (!self || self->m_result) co_return;
        if (status == QLatin1String("paid")) self->finish(true);
    }(self, m_orderId),
        QStringLiteral("Razorpay status"));
}

void PaymentWebViewController::endWithLastCheck()
{
    if (m_ending || m_result) return;
    m_ending = true;
    m_poll.stop();
    m_limit.stop();
    QPointer<PaymentWebViewController> self(this);
    spawn([](QPointer<PaymentWebViewController> self, QString orderId) -> QCoro::Task<void> {
        const QString status = co_await orderStatus(orderId);
        if (self) self->finish(status == QLatin1String("paid"));
    }(self, m_orderId),
        QStringLiteral("Razorpay last status"));
}

void PaymentWebViewController::finish(bool paid)
{
    if (m_result) return;
    m_poll.stop();
    m_limit.stop();
    m_result = paid;
    emit finished(paid);
}
