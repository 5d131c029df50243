#pragma once
// The terminal's role (build flavour) and everything that follows from it:
// back-end addresses, branding, colours, order types. Computed on every read,
// so changing Config::appFlavor changes every later read.
//
// Deployment host names are never built in: each comes from a setting holding
// scheme and host (e.g. "https://api.example.com"); see Config::hostSettingKeys().
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QUrl;

enum class Flavor {
    KOVRA,
    KOVRA_RETAIL,
    KOVRA_DEV,
    KOVRA_RETAIL_DEV,
    KOVRA_PRO_DEV_,
    FENDO,
    KOVRA_ONLINE_ORDERING,
    KIOSK,
    STAGING,
    KDS,
    HAND_HELD,
    TIME_CLOCK,
};

QString flavorName(Flavor f);                               // "KOVRA_RETAIL"
QString toString(Flavor f);                                 // "Flavor.KOVRA_RETAIL"
std::optional<Flavor> flavorFromName(const QString &name);  // exact, case-sensitive
const QList<Flavor> &allFlavors();                          // declaration order

class Config {
public:
    // Must be set (main does) before any other member is read.
    static std::optional<Flavor> appFlavor;
    static Flavor flavor();

    static QString endPoint();     // REST API base, ends with "/"; "" when its host is not configured
    static QString kovraNode();    // second service base, ends with "/"; "" when not configured
    static QString eventServer();  // socket.io server, scheme and host only; "" when not configured
    // The setting whose absence leaves the current flavour's base unconfigured, or "".
    static QString missingHostSetting();
    // A host setting's scheme and host, or "" when it is empty or not usable:
    // https anywhere, http only on this machine (127.0.0.0/8, ::1, "localhost").
    static QString hostSetting(const QString &key);
    static bool acceptedHost(const QString &value);
    static bool isConfigured() { return missingHostSetting().isEmpty(); }

    static QString name();
    static QString splashText();
    static QString logo();
    static QString logosquare();
    static QString poweredBy();
    static QString currency();
    static QColor primaryColor();
    static QColor primaryColorDark();
    static QColor OnlineprimaryColor();
    static QColor OnlineprimaryColorDark();
    static QString razorKey();        // setting "RAZORPAY_KEY_ID"
    static QString crashReportDsn();  // setting "CRASH_REPORT_DSN"

    static QStringList getOrderTypes();  // a new list on each call

    static bool isRetail();
    static bool onlineOrdering();
    static bool isKDS();
    static bool isHandHeld();
    static bool timeSheet();

    // The settings that supply the deployment's hosts, in the README's order.
    static QStringList hostSettingKeys();
    // The machine's own configuration, set by its installer, never account
    // data: the hosts above, the crash-report DSN, the payment services' hosts
    // and keys, the delete call's header value, the LAN relay's key, the
    // cluster head's HTTP switch, the admin tools' access code, the login
    // page's demo account and the web administration's address. A logout
    // keeps them, a settings push never writes them, no upload carries them.
    static QStringList deploymentSettingKeys();
    // The card-terminal driver service: setting "PAYMENT_DRIVER_URL" when it is
    // an http(s) address on this machine, else "http://127.0.0.1:3000/paycheck".
    static QString paymentDriverUrl();
    // The account's back-office site, setting "WEB_ADMIN_URL", when it is an
    // http or https address with a host; else empty. Terminal registration
    // links it and the menus' "office" entries open it.
    static QUrl webAdminUrl();
};
