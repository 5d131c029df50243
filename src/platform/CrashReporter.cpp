#include "platform/CrashReporter.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace {
QString g_url;
QString g_key;
QNetworkAccessManager *manager()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam && QCoreApplication::instance()) nam = new QNetworkAccessManager(QCoreApplication::instance());
    return nam;
}

void post(const QString &message, const QString &place, const QVariantMap &hints)
{
    qWarning().noquote() << "error at" << place << ":" << message;
    if (g_url.isEmpty()) return;
    auto *nam = manager();
    if (!nam) return;
    QJsonObject body{{"message", message},
        {"place", place},
        {"hints", QJsonObject::fromVariantMap(hints)},
        {"timestamp", static_cast<double>(Clock::nowMs()) / 1000.0},
        {"application", QCoreApplication::applicationName()}};
    QNetworkRequest request{QUrl(g_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("X-Report-Key", g_key.toUtf8());
    request.setTransferTimeout(10000);
    QNetworkReply *reply = nam->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
}  // namespace

namespace CrashReporter {
QString reportUrl(const QString &dsn)
{
    const QUrl url(dsn.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.userName().isEmpty() || url.host().isEmpty()) return {};
    if (url.scheme() != "https" && url.scheme() != "http") return {};
    QString project = url.path();
    while (project.startsWith('/')) project.remove(0, 1);
    if (project.isEmpty()) return {};
    QUrl target;
    target.setScheme(url.scheme());
    target.setHost(url.host());
    if (url.port() > 0) target.setPort(url.port());
    target.setPath("/api/" + project + "/store/");
    return target.toString();
}

void start(const QString &dsn, double)
{
    g_url = reportUrl(dsn);
    g_key = g_url.isEmpty() ? QString() : QUrl(dsn.trimmed()).userName();
    if (!dsn.trimmed().isEmpty() && g_url.isEmpty()) qWarning() << "crash reports: the configured DSN is not usable; reports stay local";
}

bool isEnabled() { return !g_url.isEmpty(); }

void capture(const std::exception &error, const QString &place, const QVariantMap &hints)
{
    post(QString::fromUtf8(error.what()), place, hints);
}

void captureMessage(const QString &message, const QString &place, const QVariantMap &hints)
{
    post(message, place, hints);
}
}  // namespace CrashReporter
