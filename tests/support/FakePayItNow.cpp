#include "support/FakePayItNow.h"

#include "shell/Pref.h"
#include "sync/NetworkUtil.h"

#include <QUrlQuery>

FakePayItNow::FakePayItNow()
{
    m_server.answerWith(path(), [this](const FakeBackend::Request &) {
        if (m_paid) return FakeBackend::Reply{Json{{"data", {{"status", "complete"}}}, {"message", "Paid"}}};
        const QString message = m_message.isEmpty() ? QStringLiteral("Waiting") : m_message;
        return FakeBackend::Reply{Json{{"data", nullptr}, {"message", message.toStdString()}}};
    });
}

QCoro::Task<void> FakePayItNow::configure() const
{
    co_await Pref::setPref(QLatin1String(NetworkUtil::kPaymentCheckHostKey), m_server.baseUrl());
}

QString FakePayItNow::path() const { return QStringLiteral("/") + QLatin1String(NetworkUtil::kPaymentCheckPath); }

QList<FakePayItNow::Check> FakePayItNow::checks() const
{
    QList<Check> out;
    for (const FakeBackend::Request &request : m_server.requestsTo(path())) {
        const QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        out.append({form.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded),
            form.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded)});
    }
    return out;
}
