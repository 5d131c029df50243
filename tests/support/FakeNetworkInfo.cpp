#include "support/FakeNetworkInfo.h"

#include <QStringList>
#include <stdexcept>

QCoro::Task<std::optional<QString>> FakeNetworkInfo::wifiIP()
{
    ++wifiQueries;
    if (wifiFails) throw std::runtime_error("no Wi-Fi service");
    co_return ip;
}

QCoro::Task<std::optional<QString>> FakeNetworkInfo::wifiGatewayIP()
{
    ++wifiQueries;
    if (wifiFails) throw std::runtime_error("no Wi-Fi service");
    co_return gateway;
}

QList<NetworkInfo::Interface> FakeNetworkInfo::interfaces()
{
    if (listFails) throw std::runtime_error("no interface list");
    return list;
}

QList<NetworkInfo::Interface> FakeNetworkInfo::parseInterfaces(const QString &spec)
{
    QList<Interface> out;
    for (const QString &part : spec.split(u';', Qt::SkipEmptyParts)) {
        const QStringList nameAndAddresses = part.split(u'=');
        Interface iface{nameAndAddresses.at(0), {}};
        for (const QString &a : nameAndAddresses.value(1).split(u',', Qt::SkipEmptyParts)) iface.addresses.append(QHostAddress(a));
        out.append(iface);
    }
    return out;
}
