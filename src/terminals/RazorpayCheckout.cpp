#include "terminals/RazorpayCheckout.h"

#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QRegularExpression>
#include <cmath>

namespace {
const QString kKeyId = QStringLiteral("RAZORPAY_KEY_ID");
const QString kKeySecret = QStringLiteral("RAZORPAY_KEY_SECRET");
const QString kAccountId = QStringLiteral("RAZORPAY_ACCOUNT_ID");
const QString kLogo = QStringLiteral("RAZORPAY_LOGO_URL");
const QString kEmail = QStringLiteral("RAZORPAY_PREFILL_EMAIL");
const QString kPhone = QStringLiteral("RAZORPAY_PREFILL_PHONE");

std::string setting(const QString &key) { return Pref::getPref(key, QString()).toStdString(); }

// The first setting the checkout lacks, or "".
QString missingSetting()
{
    for (const QString &key : RazorpayCheckout::requiredSettings())
        if (Pref::getPref(key, QString()).trimmed().isEmpty()) return key;
    if (Config::hostSetting(QLatin1String(BackOfficeCalls::kRazorOrdersHostKey)).isEmpty())
        return QLatin1String(BackOfficeCalls::kRazorOrdersHostKey);
    if (!Config::acceptedHost(Pref::getPref(kLogo, QString()))) return kLogo;
    if (Config::endPoint().isEmpty()) return QStringLiteral("the API host");
    return {};
}
}  // namespace

QStringList RazorpayCheckout::requiredSettings() { return {kKeyId, kKeySecret, kAccountId, kLogo, kEmail, kPhone}; }

double RazorpayCheckout::paise(double amount) { return std::round(amount * 100.0); }

Json RazorpayCheckout::orderBody(double amount, const QString &ticketId, const QString &accountId)
{
    Json body = Json::object();
    body["amount"] = paise(amount);
    body["order_id"] = ticketId.toStdString();
    body["stripe_acc_id"] = accountId.toStdString();
    return body;
}

bool RazorpayCheckout::isOrderId(const QString &id)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return pattern.match(id).hasMatch();
}

Json RazorpayCheckout::checkoutOptions(double amount, const QString &providerOrderId)
{
    Json options = Json::object();
    options["key"] = setting(kKeyId);
    options["amount"] = paise(amount);
    options["currency"] = "INR";
    options["name"] = "123";
    options["description"] = "POS payment";
    options["image"] = setting(kLogo);
    options["order_id"] = providerOrderId.toStdString();
    options["theme"] = Json{{"color", "#3399cc"}};
    options["redirect"] = true;
    Json prefill = Json::object();
    prefill["name"] = "name";
    prefill["email"] = setting(kEmail);
    prefill["contact"] = setting(kPhone);
    options["prefill"] = std::move(prefill);
    options["handleback"] = true;
    options["escape"] = false;
    return options;
}

QString RazorpayCheckout::checkoutAddress(const QString &apiBase, const Json &options)
{
    QString base = apiBase;
    base.remove(QStringLiteral("api/"));
    const QByteArray encoded = QByteArray::fromStdString(options.dump()).toBase64();
    return base + QStringLiteral("razorpay2?page_data=") + QString::fromLatin1(encoded);
}

QCoro::Task<bool> RazorpayCheckout::initiatePayment(QString orderId, double amount)
{
    if (const QString missing = missingSetting(); !missing.isEmpty()) {
        qWarning().noquote() << "Razorpay: the checkout cannot start:" << missing << "is not set (or not an https address)";
        co_return false;
    }
    auto *sync = Get::find<SyncController>();
    auto *opener = Get::find<PaymentWebViewOpener>();
    if (!sync || !opener) {
        qWarning("Razorpay: no back-end client or no waiting page on this terminal");
        co_return false;
    }
    Json body = orderBody(amount, orderId, Pref::getPref(kAccountId, QString()));
    const ApiResult<Json> reply = co_await sync->backOffice().razorpayInit(std::move(body));
    if (!reply.ok()) {
        qWarning().noquote() << "Razorpay: the order request failed:" << reply.error().message;
        co_return false;
    }
    QString providerOrderId;
    if (reply->is_object()) {
        const auto id = reply->find("order_id");
        if (id != reply->end() && id->is_string()) providerOrderId = QString::fromStdString(id->get<std::string>());
    }
    if (!isOrderId(providerOrderId)) {
        qWarning("Razorpay: the order reply has no usable \"order_id\"");
        co_return false;
    }
    const QString address = checkoutAddress(Config::endPoint(), checkoutOptions(amount, providerOrderId));
    const std::optional<bool> paid = co_await opener->open(address, providerOrderId);
    co_return paid.value_or(false);
}
