#include "print/transports/HttpPrintService.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace print {

HttpPrintService::HttpPrintService(QUrl base, std::chrono::milliseconds timeout)
    : m_base(std::move(base)), m_timeout(timeout), m_network(std::make_unique<QNetworkAccessManager>())
{
    // The service listens on this machine; no proxy may stand between.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

HttpPrintService::~HttpPrintService() = default;

QByteArray HttpPrintService::body(const QString &ip, const std::optional<QString> &port, const QByteArray &bytes)
{
    nlohmann::ordered_json raw = nlohmann::ordered_json::array();
    for (const char byte : bytes) raw.push_back(static_cast<unsigned char>(byte));
    nlohmann::ordered_json map;
    map["raw"] = std::move(raw);
    map["port"] = port ? nlohmann::ordered_json(port->toStdString()) : nlohmann::ordered_json(nullptr);
    map["ip"] = ip.toStdString();
    return QByteArray::fromStdString(map.dump());
}

QCoro::Task<SendResult> HttpPrintService::post(QString ip, std::optional<QString> port, QByteArray bytes)
{
    QNetworkRequest request(m_base);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QByteArray payload = body(ip, port, bytes);
    std::unique_ptr<QNetworkReply> reply(m_network->post(request, payload));
    // One time-out for the whole exchange, on a precise timer: a print that
    // waits longer than promised holds its caller's dialog back.
    bool timedOut = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeout, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        timedOut = true;
        reply->abort();
    });
    timeout.start(m_timeout);
    co_await qCoro(reply.get()).waitForFinished();
    timeout.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString where = m_base.toString();
    if (status == 0) {
        const QString why = timedOut ? QStringLiteral("no answer within %1 ms").arg(m_timeout.count()) : reply->errorString();
        co_return SendResult::failed(SendFailure::ConnectFailed, QStringLiteral("%1: %2").arg(where, why));
    }
    if (status < 200 || status > 299)
        co_return SendResult::failed(SendFailure::Refused, QStringLiteral("%1 answered %2").arg(where).arg(status));
    co_return SendResult::sent();
}

}  // namespace print
