#include "terminals/SmartConnectController.h"

#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "store/RecordJson.h"
#include "sync/NetworkUtil.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace terminals {

namespace {
constexpr int kLoadingTextSize = 24;
const QString kVendor = QStringLiteral("kovra pos vendor1");

QString textAt(const Json &body, const char *outer, const char *inner)
{
    if (!body.is_object()) return {};
    const auto o = body.find(outer);
    if (o == body.end() || !o->is_object()) return {};
    const auto i = o->find(inner);
    if (i == o->end() || !i->is_string()) return {};
    return QString::fromStdString(i->get<std::string>());
}

QString textOf(const Json &body, const char *key)
{
    if (!body.is_object()) return {};
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The service's 14-digit UTC stamp (yyyyMMddHHmmss) in epoch milliseconds.
std::optional<qint64> stampMs(const QString &stamp)
{
    if (stamp.size() != 14) return std::nullopt;
    // Date and time apart: read as one local time, an hour skipped by daylight saving would not parse.
    const QDate day = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(8), QStringLiteral("HHmmss"));
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    const QDateTime at(day, time, Qt::UTC);
    return at.toMSecsSinceEpoch();
}
}  // namespace

SmartConnectController::SmartConnectController(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

SmartConnectController::~SmartConnectController() { closeLoading(); }

void SmartConnectController::setAmount(double amount)
{
    if (amount == m_amount) return;
    m_amount = amount;
    emit amountChanged(amount);
}

QString SmartConnectController::amountTotal(double amount) { return QString::number(Money::toCents(amount)); }

SmartConnectResponse SmartConnectController::synthetic(const QString &result)
{
    const Json body{{"data", {{"TransactionResult", result.toStdString()}}}};
    return SmartConnectResponse{201, QByteArray::fromStdString(body.dump())};
}

QString SmartConnectController::transactionResult(const QByteArray &body)
{
    return textAt(Json::parse(body.toStdString(), nullptr, false), "data", "TransactionResult");
}

QString SmartConnectController::receipt(const QByteArray &body)
{
    return textAt(Json::parse(body.toStdString(), nullptr, false), "data", "Receipt");
}

QByteArray SmartConnectController::formBody(const Fields &fields)
{
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QString SmartConnectController::businessName()
{
    return Pref::getPrefDef(QStringLiteral("USER_NAME"), QStringLiteral("kovra pos"));
}

bool SmartConnectController::sameOrigin(const QString &url, const QString &base)
{
    const QUrl a(url, QUrl::StrictMode);
    const QUrl b(base, QUrl::StrictMode);
    if (!a.isValid() || !b.isValid()) return false;
    const QString scheme = b.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return a.scheme().toLower() == scheme && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort) == b.port(defaultPort) && a.userInfo().isEmpty();
}

void SmartConnectController::closeLoading()
{
    if (m_loading) m_loading->close();
    m_loading.reset();
}

QCoro::Task<SmartConnectResponse> SmartConnectController::send(QByteArray method, QString url, QByteArray body)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A redirect could lead anywhere: the service is asked on its own host only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(Timing::scaled(kPollAnswerWithin));
    QPointer<QNetworkReply> reply = m_network->sendCustomRequest(request, method, body);
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply) co_return SmartConnectResponse{};
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qWarning().noquote() << "SmartPay:" << method << "to" << QUrl(url).host() << "failed:" << reply->errorString();
        co_return SmartConnectResponse{};
    }
    co_return SmartConnectResponse{status.toInt(), reply->readAll()};
}

QCoro::Task<SmartConnectResponse> SmartConnectController::sendPurchase(QString url, QByteArray body)
{
    // Sent again it would charge twice: once, on a connection of its own; a
    // lost answer leaves the outcome to the last-transaction query.
    NetworkUtil::Headers headers{{QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")}};
    const ApiResult<DriverReply> reply = co_await NetworkUtil::postRaw(std::move(url), std::move(headers), std::move(body),
        kPollAnswerWithin, NetworkUtil::Sending::Once);
    if (!reply.ok()) {
        qWarning().noquote() << "SmartPay: the purchase got no answer:" << reply.error().message;
        co_return SmartConnectResponse{};
    }
    co_return SmartConnectResponse{reply->status, reply->body.toUtf8()};
}

QCoro::Task<SmartConnectResponse> SmartConnectController::initialiseTransaction(double amount, bool customerFacing)
{
    const QString base = Config::hostSetting(QLatin1String(kHostKey));
    const Fields fields{{QStringLiteral("POSRegisterID"), Pref::getPref(QLatin1String(kRegisterIdKey), QStringLiteral("1"))},
        {QStringLiteral("POSVendorName"), kVendor}, {QStringLiteral("POSBusinessName"), businessName()},
        {QStringLiteral("TransactionType"), QStringLiteral("Card.Purchase")},
        {QStringLiteral("TransactionMode"), QStringLiteral("ASYNC")}, {QStringLiteral("AmountTotal"), amountTotal(amount)}};
    closeLoading();
    const QString text = customerFacing ? QStringLiteral("Please follow the eftpos machine to finish the payment")
                                        : QStringLiteral("Please wait while we initiate payment transaction");
    m_loading = utils::showLoadingDialog(DisplayText(text, kLoadingTextSize));
    QPointer<SmartConnectController> self(this);
    if (base.isEmpty()) {
        qWarning().noquote() << "SmartPay: setting" << kHostKey << "is not configured; the purchase is not sent";
        closeLoading();
        co_return synthetic(QStringLiteral("FAILED"));
    }
    const SmartConnectResponse answer = co_await sendPurchase(base + QStringLiteral("/POS/Transaction"), formBody(fields));
    if (!self) co_return synthetic(QStringLiteral("FAILED"));
    const QString url = textAt(Json::parse(answer.body.toStdString(), nullptr, false), "data", "PollingUrl");
    if (answer.statusCode == 0 || url.isEmpty()) {
        qWarning().noquote() << "SmartPay: the purchase got no polling URL (status" << answer.statusCode << ")";
        closeLoading();
        co_return synthetic(QStringLiteral("FAILED"));
    }
    co_return co_await polling(url);
}

QCoro::Task<SmartConnectResponse> SmartConnectController::polling(QString url)
{
    QPointer<SmartConnectController> self(this);
    SmartConnectResponse result = co_await pollUntilDone(std::move(url));
    if (self) self->closeLoading();
    co_return result;
}

QCoro::Task<SmartConnectResponse> SmartConnectController::pollUntilDone(QString url)
{
    const QString base = Config::hostSetting(QLatin1String(kHostKey));
    if (base.isEmpty() || !sameOrigin(url, base)) {
        qWarning().noquote() << "SmartPay: the polling URL names the host" << QUrl(url).host()
                             << "and not the configured service; not followed";
        co_return synthetic(QStringLiteral("FAILED"));
    }
    // The service's stamp alone never ends the polling when the till's clock
    // is behind the service's: the till's own elapsed time ends it too.
    QElapsedTimer polled;
    polled.start();
    QPointer<SmartConnectController> self(this);
    for (;;) {
        const SmartConnectResponse answer = co_await send("GET", url, QByteArray());
        if (!self) co_return synthetic(QStringLiteral("FAILED"));
        const Json body = Json::parse(answer.body.toStdString(), nullptr, false);
        const std::optional<qint64> stamp = stampMs(textOf(body, "transactionTimeStamp"));
        if (answer.statusCode == 0 || !body.is_object() || !stamp) {
            qWarning().noquote() << "SmartPay: a polling answer is unreadable (status" << answer.statusCode << ")";
            co_return synthetic(QStringLiteral("FAILED"));
        }
        const qint64 ageSeconds = (Clock::nowMs() - *stamp) / 1000;
        if (ageSeconds >= kTimeoutSeconds) co_return synthetic(QStringLiteral("TIMEOUT"));
        if (textOf(body, "transactionStatus") == u"COMPLETED") co_return answer;
        if (polled.elapsed() >= Timing::scaled(qint64(kTimeoutSeconds) * 1000)) {
            qWarning("SmartPay: the transaction is still unfinished after 91 s on this till's clock");
            co_return synthetic(QStringLiteral("TIMEOUT"));
        }
        co_await Timing::sleep(kPollPause);
        if (!self) co_return synthetic(QStringLiteral("FAILED"));
    }
}

QCoro::Task<SmartConnectResponse> SmartConnectController::lastTransaction()
{
    const QString base = Config::hostSetting(QLatin1String(kHostKey));
    const Fields fields{{QStringLiteral("POSRegisterID"), Pref::getPref(QLatin1String(kRegisterIdKey), QStringLiteral("0"))},
        {QStringLiteral("POSVendorName"), kVendor}, {QStringLiteral("POSBusinessName"), businessName()},
        {QStringLiteral("TransactionType"), QStringLiteral("Journal.GetTransResult")}};
    if (base.isEmpty()) {
        qWarning().noquote() << "SmartPay: setting" << kHostKey << "is not configured; the last transaction is not asked";
        co_return SmartConnectResponse{};
    }
    closeLoading();
    m_loading = utils::showLoadingDialog(
        DisplayText(QStringLiteral("Please wait while we check result for incomplete  transaction"), kLoadingTextSize));
    QPointer<SmartConnectController> self(this);
    SmartConnectResponse answer = co_await send("POST", base + QStringLiteral("/POS/Transaction"), formBody(fields));
    if (self) self->closeLoading();
    co_return answer;
}

QCoro::Task<SmartConnectResponse> SmartConnectController::pairTerminal(QString key)
{
    const QString base = Config::hostSetting(QLatin1String(kHostKey));
    if (base.isEmpty()) {
        qWarning().noquote() << "SmartPay: setting" << kHostKey << "is not configured; the pairing is not sent";
        co_return SmartConnectResponse{};
    }
    const QString registerId = UiUtil::newTimeUuid();
    const Fields fields{{QStringLiteral("POSRegisterID"), registerId},
        {QStringLiteral("POSRegisterName"), QStringLiteral("kovra pos")}, {QStringLiteral("POSVendorName"), kVendor},
        {QStringLiteral("POSBusinessName"), businessName()}};
    const QString url = base + QStringLiteral("/POS/Pairing/") + QString::fromLatin1(QUrl::toPercentEncoding(key));
    SmartConnectResponse answer = co_await send("PUT", url, formBody(fields));
    if (answer.statusCode == 200) co_await Pref::setPref(QLatin1String(kRegisterIdKey), registerId);
    else qWarning().noquote() << "SmartPay: pairing refused with status" << answer.statusCode << "; the register id stays";
    co_return answer;
}

}  // namespace terminals
