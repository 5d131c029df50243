#include "shell/NetworkAddress.h"

#include "platform/NetworkInfo.h"
#include "shell/Pref.h"

#include <QtDebug>
#include <exception>

namespace {
std::shared_ptr<NetworkInfo> &infoSlot()
{
    static std::shared_ptr<NetworkInfo> info;
    return info;
}

std::shared_ptr<NetworkInfo> info()
{
    auto &slot = infoSlot();
    if (!slot) slot = NetworkInfo::system();
    return slot;
}

// Every address of every interface in the system's order, loopback and
// link-local left out; none when the list cannot be read.
QList<QHostAddress> usableAddresses()
{
    QList<QHostAddress> out;
    try {
        const auto interfaces = info()->interfaces();
        for (const auto &iface : interfaces) {
            for (const QHostAddress &address : iface.addresses) {
                if (!address.isNull() && !address.isLoopback() && !address.isLinkLocal()) out.append(address);
            }
        }
    } catch (const std::exception &e) {
        qWarning() << "network interface list failed:" << e.what();
        out.clear();
    } catch (...) {
        qWarning() << "network interface list failed";
        out.clear();
    }
    return out;
}

QString lastIPv4()
{
    QString last;
    for (const QHostAddress &address : usableAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) last = address.toString();
    }
    return last;
}

QString firstAddress()
{
    const QList<QHostAddress> all = usableAddresses();
    return all.isEmpty() ? QString() : all.first().toString();
}

// A Wi-Fi answer, or "" when it is unknown or the query failed.
QCoro::Task<QString> wifiAnswer(bool gateway)
{
    try {
        const auto inf = info();  // kept alive across the wait
        std::optional<QString> value;
        if (gateway)
            value = co_await inf->wifiGatewayIP();
        else
            value = co_await inf->wifiIP();
        co_return value.value_or(QString());
    } catch (const std::exception &e) {
        qWarning() << "Wi-Fi query failed:" << e.what();
    } catch (...) {
        qWarning() << "Wi-Fi query failed";
    }
    co_return QString();
}
}  // namespace

namespace Utils {
QCoro::Task<QString> staticGetIpAddress()
{
    const QString manual = Pref::getPref(QStringLiteral("MANUAL_IP"), QString());
    if (!manual.isEmpty()) co_return manual;
    const QString wifi = co_await wifiAnswer(false);
    if (!wifi.isEmpty()) co_return wifi;
    co_return co_await printgateway();
}

QCoro::Task<QString> defualtGateway()
{
    const QString gateway = co_await wifiAnswer(true);
    if (!gateway.isEmpty()) co_return gateway;
    co_return co_await printIps();
}

QCoro::Task<QString> printIps() { co_return lastIPv4(); }

// For an interface address the host text is the numeric address itself.
QCoro::Task<QString> printgateway() { co_return lastIPv4(); }

void setNetworkInfo(std::shared_ptr<NetworkInfo> replacement) { infoSlot() = std::move(replacement); }
}  // namespace Utils

namespace UiUtil {
QCoro::Task<QString> printIps() { co_return firstAddress(); }
}  // namespace UiUtil
