#pragma once
// The terminal's one HTTP client. Callers pass complete URLs (an endpoint
// constant plus their query, see apiUrl); the client adds the headers, sends,
// and hands back the decoded answer or an ApiError. Every request has a
// connect, a receive and an overall time-out, so a hung back-end never holds
// a caller (or an up-sync lock) for ever. The settings are read at each
// request: a renewed token counts from the next request on.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>
#include <optional>

class QIODevice;
class QNetworkAccessManager;

// The raw answer of the card-terminal driver service.
struct DriverReply {
    int status = 0;
    QString body;
};

class NetworkUtil {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // Time-outs (scaled through Timing): no connection within kConnectTimeout,
    // no byte within kReceiveTimeout, or no end within kOverallTimeout ends
    // the request with ApiError::Kind::TimedOut.
    static constexpr std::chrono::milliseconds kConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kReceiveTimeout{30'000};
    static constexpr std::chrono::milliseconds kOverallTimeout{300'000};

    // The standard headers: "content-type": "application/json", and
    // "Authorization": "Bearer " + TOKEN when TOKEN is not empty.
    static Headers getHeader();

    // How a request goes. Pooled: on the shared connections, and the HTTP
    // client sends it again when its connection drops after it left and
    // before the answer came. Once, for a request that starts a payment or a
    // refund or books an account entry, which sent again would charge twice:
    // on a connection of its
    // own, over HTTP/1.1, following no redirect, with a body the client
    // cannot read a second time, so it reaches the service at most once; a
    // lost answer is a transport error like any other.
    enum class Sending { Pooled, Once };

    // GET; a success status and a JSON body give the decoded body. Any failure
    // is reported to the crash reporter ({"name": "Get Request"}) and returned.
    static QCoro::Task<ApiResult<Json>> get(QString url);
    // GET; the decoded body encoded again as JSON text.
    static QCoro::Task<ApiResult<QString>> getString(QString url);
    // GET; a success status gives the body as received, for a caller that
    // reads it in one pass (large downloads).
    static QCoro::Task<ApiResult<QByteArray>> getBytes(QString url);
    // POST of the map as JSON; the decoded body whatever the status (status()
    // tells it), so a JSON error body reaches the caller.
    static QCoro::Task<ApiResult<Json>> post(QString url, Json map, Sending sending = Sending::Pooled);
    // POST of URL-encoded form fields to the payment-completion check service
    // (host setting kPaymentCheckHostKey), no token.
    static QCoro::Task<ApiResult<Json>> postFormData(QList<QPair<QString, QString>> fields);
    // DELETE with the map as JSON and the standard headers plus "Auth" (setting
    // kDeleteAuthKey, default "token"); the body as text whatever the status.
    static QCoro::Task<ApiResult<QString>> deleteRequest(QString url, Json map);
    // POST of one file as the multipart part `partName` named `fileName`
    // (application/octet-stream), streamed from `body` with its length,
    // never read whole; the bearer token and `extra` headers. The body as
    // text whatever the status. Takes `body`.
    static QCoro::Task<ApiResult<QString>> postFile(QString url, QString partName, QString fileName, QIODevice *body,
        Headers extra = {});
    // The same for the file at `path`; a file that cannot be read sends nothing.
    static QCoro::Task<ApiResult<QString>> postFile(QString url, QString partName, QString path);
    // GET with the payment gateway's basic authentication in place of the bearer token.
    static QCoro::Task<ApiResult<Json>> getRazor(QString url);
    // POST of the map as JSON to the local card-terminal driver, with the
    // content type only; status and body as they came. With `answerWithin`,
    // the wait for the answer instead of the receive and overall time-outs.
    static QCoro::Task<ApiResult<DriverReply>> sendToDriver(QString url, Json map,
        std::optional<std::chrono::milliseconds> answerWithin = std::nullopt);

    // POST of `body` with exactly `headers` (never the bearer token) to a
    // service with credentials of its own; status and body as they came.
    static QCoro::Task<ApiResult<DriverReply>> postRaw(QString url, Headers headers, QByteArray body,
        std::optional<std::chrono::milliseconds> answerWithin = std::nullopt, Sending sending = Sending::Pooled);

    // base + path followed by the query, every value percent-encoded
    // (a "+" in a time zone survives). An empty base stays empty, so the
    // request fails as not configured.
    static QString apiUrl(const QString &baseAndPath, const QList<QPair<QString, QString>> &query = {});
    // One path segment made from stored or typed data, percent-encoded.
    static QString segment(const QString &value);

    // The URL as the log shows it: no user info, secret query values as "***".
    static QString redactedUrl(const QString &url);

    // Requests sent whose answer or failure has not come yet.
    static int requestsInFlight();

    // Settings of the deployment read here.
    static inline const char *kPaymentCheckHostKey = "HOST_PAYMENT_CHECK";
    static inline const char *kPaymentCheckPath = "api/checkPaymentComplete";
    static inline const char *kRazorSecretKey = "RAZORPAY_KEY_SECRET";
    static inline const char *kDeleteAuthKey = "DELETE_AUTH_HEADER";

private:
    static QNetworkAccessManager &manager();
};
