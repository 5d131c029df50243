#pragma once
// Network information as a test gives it: interfaces and Wi-Fi answers set by
// hand, failures on request; nothing is read from the machine.
#include "platform/NetworkInfo.h"

#include <QString>

class FakeNetworkInfo final : public NetworkInfo {
public:
    QList<Interface> list;
    std::optional<QString> ip, gateway;
    bool wifiFails = false, listFails = false;
    int wifiQueries = 0;

    QCoro::Task<std::optional<QString>> wifiIP() override;
    QCoro::Task<std::optional<QString>> wifiGatewayIP() override;
    QList<Interface> interfaces() override;

    // "eth0=10.0.0.5,fe80::1;lo=127.0.0.1"; "wlan0=" is an interface without addresses.
    static QList<Interface> parseInterfaces(const QString &spec);
};
