#include "shell/Config.h"

#include "platform/HostRule.h"
#include "shell/Pref.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QUrl>
#include <cstdlib>

std::optional<Flavor> Config::appFlavor;

namespace {
// The bases, each a host setting plus the path the base ends with.
struct Base {
    const char *hostKey;
    const char *path;
};
constexpr Base kProductionApi{"HOST_API", "/public/api/"};
constexpr Base kDevelopmentApi{"HOST_DEV_API", "/dev_server/public/api/"};
constexpr Base kCopyApi{"HOST_WEB", "/kovra_server3_copy/public/api/"};
constexpr Base kStagingApi{"HOST_WEB", "/kovra_server_live/public/api/"};
constexpr Base kSecondApi{"HOST_WEB", "/kovra_server2/public/api/"};
constexpr Base kBrandApi{"HOST_BRAND_WEB", "/kovra-backend/public/api/"};
constexpr Base kProductionNode{"HOST_NODE", "/"};
constexpr Base kDevelopmentNode{"HOST_DEV_NODE", "/"};
constexpr Base kBrandNode{"HOST_BRAND_NODE", "/"};
constexpr Base kMainEventServer{"HOST_EVENT_SERVER", ""};
constexpr Base kBrandEventServer{"HOST_BRAND_EVENT_SERVER", ""};

QString hostOf(const Base &b) { return Config::hostSetting(QLatin1String(b.hostKey)); }

QString join(const Base &b)
{
    const QString host = hostOf(b);
    return host.isEmpty() ? QString() : host + QLatin1String(b.path);
}

const Base &apiBase(Flavor f)
{
    switch (f) {
    case Flavor::KOVRA_DEV:
    case Flavor::KOVRA_RETAIL_DEV: return kDevelopmentApi;
    case Flavor::KOVRA_PRO_DEV_: return kCopyApi;
    case Flavor::FENDO: return kBrandApi;
    case Flavor::STAGING: return kStagingApi;
    default: return kProductionApi;
    }
}

const Base &nodeBase(Flavor f)
{
    switch (f) {
    case Flavor::KOVRA_DEV:
    case Flavor::KOVRA_RETAIL_DEV: return kDevelopmentNode;
    case Flavor::KOVRA_PRO_DEV_: return kCopyApi;
    case Flavor::FENDO: return kBrandNode;
    case Flavor::KDS: return kSecondApi;
    default: return kProductionNode;
    }
}

const Base &eventBase(Flavor f) { return f == Flavor::FENDO ? kBrandEventServer : kMainEventServer; }

const char *const kNames[] = {"KOVRA", "KOVRA_RETAIL", "KOVRA_DEV", "KOVRA_RETAIL_DEV", "KOVRA_PRO_DEV_", "FENDO",
    "KOVRA_ONLINE_ORDERING", "KIOSK", "STAGING", "KDS", "HAND_HELD", "TIME_CLOCK"};
}  // namespace

QString flavorName(Flavor f) { return QLatin1String(kNames[static_cast<int>(f)]); }
QString toString(Flavor f) { return QStringLiteral("Flavor.") + flavorName(f); }

const QList<Flavor> &allFlavors()
{
    static const QList<Flavor> all = [] {
        QList<Flavor> list;
        for (int i = 0; i <= static_cast<int>(Flavor::TIME_CLOCK); ++i) list << static_cast<Flavor>(i);
        return list;
    }();
    return all;
}

std::optional<Flavor> flavorFromName(const QString &name)
{
    for (Flavor f : allFlavors())
        if (flavorName(f) == name) return f;
    return std::nullopt;
}

Flavor Config::flavor()
{
    if (!appFlavor) {
        // A programming error: main sets the flavour before anything reads it.
        qCritical("Config read before the flavour was set");
        std::abort();
    }
    return *appFlavor;
}

QString Config::endPoint() { return join(apiBase(flavor())); }
QString Config::kovraNode() { return join(nodeBase(flavor())); }
QString Config::eventServer() { return hostOf(eventBase(flavor())); }

bool Config::acceptedHost(const QString &value) { return HostRule::acceptedHost(value); }

QString Config::hostSetting(const QString &key) { return HostRule::usableHost(key, Pref::getPref(key, QString())); }

QString Config::missingHostSetting()
{
    const Flavor f = flavor();
    for (const Base *b : {&apiBase(f), &nodeBase(f), &eventBase(f)})
        if (hostOf(*b).isEmpty()) return QLatin1String(b->hostKey);
    return {};
}

QString Config::name()
{
    switch (flavor()) {
    case Flavor::FENDO: return QStringLiteral("Fendo");
    case Flavor::KOVRA_RETAIL: return QStringLiteral("Kovra Retail");
    case Flavor::KIOSK: return QStringLiteral("Kovra Self Kiosk");
    case Flavor::KDS: return QStringLiteral("KDS");
    default: return QStringLiteral("Kovra");
    }
}

QString Config::splashText()
{
    return flavor() == Flavor::FENDO ? QStringLiteral("Kia Ora ! Fendo") : QStringLiteral("Kia Ora ! Kovra Cloud POS");
}

QString Config::logo()
{
    return flavor() == Flavor::FENDO ? QStringLiteral("assets/images/fendo.png") : QStringLiteral("assets/images/kovralogo2@4x.png");
}

QString Config::logosquare()
{
    return flavor() == Flavor::FENDO ? QStringLiteral("assets/images/fendo_small.png") : QStringLiteral("assets/images/kovralogo.png");
}

QString Config::poweredBy() { return QStringLiteral("Kovra"); }
QString Config::currency() { return QStringLiteral("$"); }
QColor Config::primaryColor() { return QColor(254, 191, 1); }
QColor Config::primaryColorDark() { return QColor::fromRgba(0xFFFF8100); }
QColor Config::OnlineprimaryColor() { return QColor::fromRgba(0xFFF9AC00); }
QColor Config::OnlineprimaryColorDark() { return QColor::fromRgba(0xFFFD1E26); }
QString Config::razorKey() { return Pref::getPref(QStringLiteral("RAZORPAY_KEY_ID"), QString()); }
QString Config::crashReportDsn() { return Pref::getPref(QStringLiteral("CRASH_REPORT_DSN"), QString()); }

QStringList Config::getOrderTypes()
{
    return {QStringLiteral("dining"), QStringLiteral("delivery"), QStringLiteral("bar"), QStringLiteral("takeout"), QStringLiteral("PICKUP")};
}

bool Config::isRetail() { return flavor() == Flavor::KOVRA_RETAIL || flavor() == Flavor::KOVRA_RETAIL_DEV; }
bool Config::onlineOrdering() { return flavor() == Flavor::FENDO || flavor() == Flavor::KOVRA_ONLINE_ORDERING; }
bool Config::isKDS() { return flavor() == Flavor::KDS; }
bool Config::isHandHeld() { return flavor() == Flavor::HAND_HELD; }
bool Config::timeSheet() { return flavor() == Flavor::TIME_CLOCK; }

QStringList Config::hostSettingKeys()
{
    return {"HOST_API", "HOST_DEV_API", "HOST_WEB", "HOST_BRAND_WEB", "HOST_NODE", "HOST_DEV_NODE", "HOST_BRAND_NODE",
        "HOST_EVENT_SERVER", "HOST_BRAND_EVENT_SERVER"};
}

QStringList Config::deploymentSettingKeys()
{
    return hostSettingKeys() + QStringList{QStringLiteral("RAZORPAY_KEY_ID"), QStringLiteral("RAZORPAY_KEY_SECRET"), QStringLiteral("HOST_PAYMENT_CHECK"), QStringLiteral("HOST_RAZORPAY_API"), QStringLiteral("DELETE_AUTH_HEADER"), QStringLiteral("CRASH_REPORT_DSN"), QStringLiteral("local_sync_key"),
        QStringLiteral("ADMIN_ACCESS_CODE"), QStringLiteral("DEMO_LOGIN_EMAIL"), QStringLiteral("DEMO_LOGIN_PASSWORD"), QStringLiteral("CALL_NOTICE_AVATAR"), QStringLiteral("CLUSTER_HEAD_HTTP"), QStringLiteral("WEB_ADMIN_URL"),
        QStringLiteral("RAZORPAY_ACCOUNT_ID"), QStringLiteral("RAZORPAY_LOGO_URL"), QStringLiteral("RAZORPAY_PREFILL_EMAIL"), QStringLiteral("RAZORPAY_PREFILL_PHONE"),
        QStringLiteral("PAYMENT_DRIVER_URL"), QStringLiteral("HOST_WINDCAVE"), QStringLiteral("WINDCAVE_AUTHORIZATION"), QStringLiteral("HOST_SMARTPAY"),
        QStringLiteral("KOT_SOUND_URL"), QStringLiteral("PLACES_API_KEY"), QStringLiteral("HOST_PLACES"), QStringLiteral("SUPPORT_CHAT_URL"),
        QStringLiteral("HOST_UPDATE"), QStringLiteral("KDS_VERIFICATION_CODE"),
        QStringLiteral("DIAGNOSIS_INTERNET_HOST"), QStringLiteral("REMOTE_SUPPORT_URL"), QStringLiteral("SUPPORT_TOOLS_URL")};
}

QString Config::paymentDriverUrl()
{
    static const QString fallback = QStringLiteral("http://127.0.0.1:3000/paycheck");
    const QString value = Pref::getPref(QStringLiteral("PAYMENT_DRIVER_URL"), QString()).trimmed();
    if (value.isEmpty()) return fallback;
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QHostAddress address(url.host());
    const bool local = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || (!address.isNull() && address.isLoopback());
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && local) return value;
    // The frame names the card terminal: it goes to this machine's driver only.
    qWarning() << "setting PAYMENT_DRIVER_URL is not an address on this machine; using" << fallback;
    return fallback;
}

QUrl Config::webAdminUrl()
{
    const QUrl url(Pref::getPref(QStringLiteral("WEB_ADMIN_URL"), QString()).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a web address opens: never a file, a program or a custom scheme.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    return url;
}
