#include "sync/NetworkUtil.h"

#include "platform/CrashReporter.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <cstring>
#include <optional>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcApi, "kovra.api")

QString apiErrorKindName(ApiError::Kind kind)
{
    switch (kind) {
    case ApiError::Kind::NotConfigured: return QStringLiteral("not configured");
    case ApiError::Kind::InvalidRequest: return QStringLiteral("invalid request");
    case ApiError::Kind::Transport: return QStringLiteral("transport error");
    case ApiError::Kind::TimedOut: return QStringLiteral("timed out");
    case ApiError::Kind::HttpStatus: return QStringLiteral("error status");
    case ApiError::Kind::NotJson: return QStringLiteral("not JSON");
    case ApiError::Kind::BadAnswer: return QStringLiteral("unexpected answer");
    }
    return {};
}

namespace {
const QByteArray kJson = "application/json";

bool isSecretName(const QString &name)
{
    const QString n = name.toLower();
    return n.contains(QLatin1String("token")) || n.contains(QLatin1String("secret")) || n.contains(QLatin1String("password")) || n == QLatin1String("pin") || n == QLatin1String("key") || n.endsWith(QLatin1String("_key")) || n.endsWith(QLatin1String("apikey"))
        || n == QLatin1String("voucher_code") || n == QLatin1String("verification_code")
        // A customer's id identifies a person: it stays out of the log.
        || n == QLatin1String("customer_id");
}

ApiError makeError(ApiError::Kind kind, QString message, int status = 0)
{
    return ApiError{kind, status, std::move(message)};
}

// One request on the wire and what came back.
struct Exchange {
    std::optional<ApiError> error;  // no usable answer (not sent, transport, time-out)
    int status = 0;
    QByteArray body;
};

QString describe(const QByteArray &method, const QString &url) { return QString::fromLatin1(method) + ' ' + NetworkUtil::redactedUrl(url); }

// Why a URL cannot be sent, or nothing when it can.
std::optional<ApiError> checkUrl(const QString &url, const QUrl &parsed)
{
    if (url.trimmed().isEmpty() || parsed.host().isEmpty()) {
        QString missing;
        if (Config::appFlavor) missing = Config::missingHostSetting();
        if (url.trimmed().isEmpty() || parsed.scheme().isEmpty())
            return makeError(ApiError::Kind::NotConfigured,
                missing.isEmpty() ? QStringLiteral("the back-end address is not configured")
                                  : QStringLiteral("the back-end address is not configured (setting %1 is empty or not https)").arg(missing));
        return makeError(ApiError::Kind::InvalidRequest, QStringLiteral("not a complete URL: %1").arg(NetworkUtil::redactedUrl(url)));
    }
    if (!parsed.isValid() || (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https")))
        return makeError(ApiError::Kind::InvalidRequest, QStringLiteral("not an http(s) URL: %1").arg(NetworkUtil::redactedUrl(url)));
    return std::nullopt;
}

// The three time-outs of one reply. It lives on the reply and aborts it.
class Watchdog : public QObject {
public:
    explicit Watchdog(QNetworkReply *reply, std::optional<std::chrono::milliseconds> answerWithin = std::nullopt)
        : QObject(reply), m_reply(reply)
    {
        // A request may wait in the manager's queue behind others (a full sync
        // sends many at once), so the connect and receive time-outs start only
        // when its socket starts connecting or it is sent (a pooled
        // connection); each byte restarts the receive one. The overall one
        // counts from the start, queue included.
        arm(m_connect, NetworkUtil::kConnectTimeout, "no connection within %1 ms");
        arm(m_receive, answerWithin.value_or(NetworkUtil::kReceiveTimeout), "no data within %1 ms");
        arm(m_overall, answerWithin.value_or(NetworkUtil::kOverallTimeout), "no complete answer within %1 ms");
        m_overall.start();
        auto progress = [this] {
            m_connect.stop();
            m_receive.start();
        };
        connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] {
            m_connect.start();
            m_receive.start();
        });
        connect(reply, &QNetworkReply::requestSent, this, progress);
        connect(reply, &QNetworkReply::metaDataChanged, this, progress);
        connect(reply, &QNetworkReply::readyRead, this, progress);
        connect(reply, &QNetworkReply::uploadProgress, this, progress);
        connect(reply, &QNetworkReply::downloadProgress, this, progress);
    }
    const QString &reason() const { return m_reason; }

private:
    void arm(QTimer &timer, std::chrono::milliseconds real, const char *text)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(Timing::scaled(real));
        connect(&timer, &QTimer::timeout, this, [this, text, ms = real.count()] {
            if (!m_reason.isEmpty() || !m_reply || m_reply->isFinished()) return;
            m_reason = QString::fromLatin1(text).arg(ms);
            m_reply->abort();
        });
    }
    QPointer<QNetworkReply> m_reply;
    QTimer m_connect, m_receive, m_overall;
    QString m_reason;
};

QString networkErrorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// A request body that can be read once. To send a request again the client
// rewinds its body; this one refuses, and the request ends with
// ContentReSendError instead.
class OnceBody : public QIODevice {
public:
    OnceBody(QByteArray bytes, QObject *parent) : QIODevice(parent), m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_at + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_at >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = qMin<qint64>(max, m_bytes.size() - m_at);
        if (n <= 0) return -1;
        memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

using Sending = NetworkUtil::Sending;

int g_inFlight = 0;

// Sends one request and waits for its end. Writes the request's one log line.
QCoro::Task<Exchange> send(QNetworkAccessManager &pooled, QByteArray method, QString url, NetworkUtil::Headers headers, QByteArray body,
    std::optional<std::chrono::milliseconds> answerWithin = std::nullopt, Sending sending = Sending::Pooled,
    QHttpMultiPart *multipart = nullptr)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (auto problem = checkUrl(url, parsed)) {
        qCWarning(lcApi).noquote() << "API CALL" << describe(method, url) << "not sent:" << problem->message;
        delete multipart;
        co_return Exchange{std::move(problem), 0, {}};
    }

    QNetworkRequest request(parsed);
    for (const auto &[name, value] : headers) request.setRawHeader(name, value);
    // A redirect elsewhere must not carry the bearer token away.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QElapsedTimer elapsed;
    elapsed.start();
    ++g_inFlight;
    const auto counted = qScopeGuard([] { --g_inFlight; });
    QNetworkReply *reply = nullptr;
    // Deleted with its reply; the app owns it should this frame never end.
    QNetworkAccessManager *own = nullptr;
    if (sending == Sending::Once) {
        // No pooled connection that the peer may have closed meanwhile; the
        // HTTP/1.1 path, whose resending the body below stops; a redirect
        // is an answer like any other.
        own = new QNetworkAccessManager(QCoreApplication::instance());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // Streamed as it is: a buffered copy is one the client can rewind.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        auto *once = new OnceBody(body, own);
        reply = own->sendCustomRequest(request, method, once);
        once->setParent(reply);  // read by the reply until its end
    } else if (multipart) {
        reply = pooled.sendCustomRequest(request, method, multipart);
        multipart->setParent(reply);  // read by the reply until its end
    } else {
        reply = method == "GET" && body.isEmpty() ? pooled.get(request) : pooled.sendCustomRequest(request, method, body);
    }
    auto *watchdog = new Watchdog(reply, answerWithin);
    co_await qCoro(reply).waitForFinished();

    Exchange result;
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    result.body = reply->readAll();
    const QString what = describe(method, url);
    if (!watchdog->reason().isEmpty()) {
        result.error = makeError(ApiError::Kind::TimedOut, what + ": " + watchdog->reason());
        result.status = 0;
    } else if (result.status == 0 && reply->error() == QNetworkReply::ContentReSendError) {
        result.error = makeError(ApiError::Kind::Transport, what + ": the connection dropped before the answer; not sent again");
    } else if (result.status == 0) {
        result.error = makeError(ApiError::Kind::Transport, what + ": " + networkErrorName(reply->error()));
    }
    reply->deleteLater();
    if (own) own->deleteLater();

    qCInfo(lcApi).noquote() << "API CALL" << what << "->"
                            << (result.error ? apiErrorKindName(result.error->kind) : QString::number(result.status))
                            << QStringLiteral("sent %1 B, received %2 B, %3 ms").arg(body.size()).arg(result.body.size()).arg(elapsed.elapsed());
    co_return result;
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

std::optional<Json> decode(const QByteArray &body)
{
    Json value = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<QByteArray> encode(const Json &map)
{
    try {
        return QByteArray::fromStdString(map.dump());
    } catch (const Json::exception &) {
        return std::nullopt;  // a text that is not UTF-8
    }
}

ApiError notEncodable(const QByteArray &method, const QString &url)
{
    return makeError(ApiError::Kind::InvalidRequest, describe(method, url) + ": the body cannot be encoded as JSON");
}

// A GET whose answer must be a success; the body as received.
QCoro::Task<ApiResult<QByteArray>> getOk(QNetworkAccessManager &nam, QString url, NetworkUtil::Headers headers)
{
    Exchange ex = co_await send(nam, "GET", url, std::move(headers), QByteArray());
    if (ex.error) co_return *ex.error;
    if (!isSuccess(ex.status))
        co_return makeError(ApiError::Kind::HttpStatus, QStringLiteral("%1: HTTP %2").arg(describe("GET", url)).arg(ex.status), ex.status);
    co_return ApiResult<QByteArray>(std::move(ex.body), ex.status);
}

// A GET whose answer must be a success with a JSON body.
QCoro::Task<ApiResult<Json>> getJson(QNetworkAccessManager &nam, QString url, NetworkUtil::Headers headers)
{
    const ApiResult<QByteArray> body = co_await getOk(nam, url, std::move(headers));
    if (!body.ok()) co_return body.error();
    auto value = decode(body.value());
    if (!value) co_return makeError(ApiError::Kind::NotJson, describe("GET", url) + ": the answer is not JSON", body.status());
    co_return ApiResult<Json>(std::move(*value), body.status());
}

QByteArray formEncode(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}
}  // namespace

int NetworkUtil::requestsInFlight() { return g_inFlight; }

QNetworkAccessManager &NetworkUtil::manager()
{
    // Connections are pooled; nothing of a request's own survives it.
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) nam = new QNetworkAccessManager(QCoreApplication::instance());
    return *nam;
}

NetworkUtil::Headers NetworkUtil::getHeader()
{
    Headers headers{{"content-type", kJson}};
    const QString token = Pref::getPref(QStringLiteral("TOKEN"), QString());
    if (!token.isEmpty()) headers.append({"Authorization", "Bearer " + token.toUtf8()});
    return headers;
}

QCoro::Task<ApiResult<Json>> NetworkUtil::get(QString url)
{
    ApiResult<Json> result = co_await getJson(manager(), url, getHeader());
    if (!result.ok() && result.error().kind != ApiError::Kind::NotConfigured && result.error().kind != ApiError::Kind::InvalidRequest)
        CrashReporter::captureMessage(result.error().message, QStringLiteral("NetworkUtil.get"), {{QStringLiteral("name"), QStringLiteral("Get Request")}});
    co_return result;
}

QCoro::Task<ApiResult<QString>> NetworkUtil::getString(QString url)
{
    ApiResult<Json> result = co_await getJson(manager(), url, getHeader());
    if (!result.ok()) {
        qCWarning(lcApi).noquote() << result.error().message;
        co_return result.error();
    }
    co_return ApiResult<QString>(QString::fromStdString(result.value().dump()), result.status());
}

QCoro::Task<ApiResult<QByteArray>> NetworkUtil::getBytes(QString url)
{
    ApiResult<QByteArray> result = co_await getOk(manager(), url, getHeader());
    if (!result.ok()) qCWarning(lcApi).noquote() << result.error().message;
    co_return result;
}

QCoro::Task<ApiResult<Json>> NetworkUtil::post(QString url, Json map, Sending sending)
{
    const auto body = encode(map);
    if (!body) co_return notEncodable("POST", url);
    Exchange ex = co_await send(manager(), "POST", url, getHeader(), *body, std::nullopt, sending);
    if (ex.error) co_return *ex.error;
    // The map sent is not logged: it may hold a customer's data or a secret.
    if (!isSuccess(ex.status)) qCWarning(lcApi).noquote() << describe("POST", url) << "answered with HTTP" << ex.status;
    auto value = decode(ex.body);
    if (!value)
        co_return makeError(ApiError::Kind::NotJson, QStringLiteral("%1: the answer (HTTP %2) is not JSON").arg(describe("POST", url)).arg(ex.status), ex.status);
    co_return ApiResult<Json>(std::move(*value), ex.status);
}

QCoro::Task<ApiResult<Json>> NetworkUtil::postFormData(QList<QPair<QString, QString>> fields)
{
    const QString host = Config::hostSetting(QLatin1String(kPaymentCheckHostKey));
    if (host.isEmpty())
        co_return makeError(ApiError::Kind::NotConfigured,
            QStringLiteral("the payment check service is not configured (setting %1 is empty or not https)").arg(QLatin1String(kPaymentCheckHostKey)));
    const QString url = host + '/' + QLatin1String(kPaymentCheckPath);
    Headers headers;
    headers.append({QByteArray("content-type"), QByteArray("application/x-www-form-urlencoded")});
    Exchange ex = co_await send(manager(), "POST", url, std::move(headers), formEncode(fields));
    if (ex.error) co_return *ex.error;
    auto value = decode(ex.body);
    if (!value) co_return makeError(ApiError::Kind::NotJson, describe("POST", url) + ": the answer is not JSON", ex.status);
    co_return ApiResult<Json>(std::move(*value), ex.status);
}

QCoro::Task<ApiResult<QString>> NetworkUtil::deleteRequest(QString url, Json map)
{
    const auto body = encode(map);
    if (!body) co_return notEncodable("DELETE", url);
    Headers headers = getHeader();
    headers.append({QByteArray("Auth"), Pref::getPref(QLatin1String(kDeleteAuthKey), QStringLiteral("token")).toUtf8()});
    Exchange ex = co_await send(manager(), "DELETE", url, std::move(headers), *body);
    if (ex.error) co_return *ex.error;
    co_return ApiResult<QString>(QString::fromUtf8(ex.body), ex.status);
}

QCoro::Task<ApiResult<QString>> NetworkUtil::postFile(QString url, QString partName, QString fileName, QIODevice *body, Headers extra)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->setParent(multipart);
    // A name from outside must not end the header it stands in.
    const auto quoted = [](QString text) {
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return text.replace(QLatin1Char('"'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    };
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(quoted(partName), quoted(fileName)));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setBodyDevice(body);
    multipart->append(part);
    // The multipart body sets its own content type, with its boundary.
    Headers headers;
    for (const auto &header : getHeader())
        if (header.first.compare("content-type", Qt::CaseInsensitive) != 0) headers.append(header);
    headers.append(extra);
    Exchange ex = co_await send(manager(), "POST", url, std::move(headers), QByteArray(), std::nullopt, Sending::Pooled, multipart);
    if (ex.error) co_return *ex.error;
    co_return ApiResult<QString>(QString::fromUtf8(ex.body), ex.status);
}

QCoro::Task<ApiResult<QString>> NetworkUtil::postFile(QString url, QString partName, QString path)
{
    auto *file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString reason = file->errorString();
        delete file;
        co_return makeError(ApiError::Kind::InvalidRequest, describe("POST", url) + ": the file cannot be read: " + reason);
    }
    const QString name = QFileInfo(path).fileName();
    Headers none;
    co_return co_await postFile(url, partName, name, file, std::move(none));
}

QCoro::Task<ApiResult<Json>> NetworkUtil::getRazor(QString url)
{
    const QString keyId = Config::appFlavor ? Config::razorKey() : QString();
    const QString secret = Pref::getPref(QLatin1String(kRazorSecretKey), QString());
    if (keyId.isEmpty() || secret.isEmpty())
        co_return makeError(ApiError::Kind::NotConfigured, QStringLiteral("the payment gateway's key id or key secret is not configured"));
    Headers headers;
    for (const auto &header : getHeader())
        if (header.first.compare("Authorization", Qt::CaseInsensitive) != 0) headers.append(header);
    headers.append({QByteArray("Authorization"), "Basic " + (keyId + ':' + secret).toUtf8().toBase64()});
    co_return co_await getJson(manager(), url, std::move(headers));
}

QCoro::Task<ApiResult<DriverReply>> NetworkUtil::sendToDriver(QString url, Json map, std::optional<std::chrono::milliseconds> answerWithin)
{
    const auto body = encode(map);
    if (!body) co_return notEncodable("POST", url);
    // The driver is whatever listens on a local port: it never gets the bearer token.
    const Headers headers{{"content-type", kJson}};
    co_return co_await postRaw(std::move(url), headers, *body, answerWithin);
}

QCoro::Task<ApiResult<DriverReply>> NetworkUtil::postRaw(QString url, Headers headers, QByteArray body,
    std::optional<std::chrono::milliseconds> answerWithin, Sending sending)
{
    Exchange ex = co_await send(manager(), "POST", url, std::move(headers), std::move(body), answerWithin, sending);
    if (ex.error) co_return *ex.error;
    co_return ApiResult<DriverReply>(DriverReply{ex.status, QString::fromUtf8(ex.body)}, ex.status);
}

QString NetworkUtil::apiUrl(const QString &baseAndPath, const QList<QPair<QString, QString>> &query)
{
    if (baseAndPath.isEmpty()) return {};
    QString url = baseAndPath;
    QChar separator = url.contains('?') ? '&' : '?';
    for (const auto &[name, value] : query) {
        url += separator + QString::fromLatin1(QUrl::toPercentEncoding(name)) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
        separator = '&';
    }
    return url;
}

QString NetworkUtil::segment(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

QString NetworkUtil::redactedUrl(const QString &url)
{
    QUrl parsed(url);
    if (!parsed.isValid()) return QStringLiteral("<unreadable URL>");
    parsed.setUserInfo(QString());
    if (parsed.hasQuery()) {
        QUrlQuery query(parsed);
        auto items = query.queryItems(QUrl::FullyEncoded);
        for (auto &item : items)
            if (isSecretName(item.first)) item.second = QStringLiteral("***");
        QUrlQuery redacted;
        redacted.setQueryItems(items);
        parsed.setQuery(redacted.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return parsed.toString(QUrl::FullyEncoded);
}
