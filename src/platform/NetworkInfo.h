#pragma once
// Network information of this machine: the Wi-Fi address and gateway and the
// list of network interfaces with their addresses. Behind an interface so
// that tests give their own lists and never look at the real network.
#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class NetworkInfo {
public:
    struct Interface {
        QString name;
        QList<QHostAddress> addresses;
    };

    virtual ~NetworkInfo() = default;

    // The Wi-Fi interface's IPv4 address and gateway; nullopt when unknown.
    // May throw when the query fails.
    virtual QCoro::Task<std::optional<QString>> wifiIP() = 0;
    virtual QCoro::Task<std::optional<QString>> wifiGatewayIP() = 0;

    // Every interface with all its addresses, in the operating system's order
    // (loopback and link-local included). May throw when the query fails.
    virtual QList<Interface> interfaces() = 0;

    // The machine's own information. There is no Wi-Fi query on Linux: the
    // Wi-Fi address and gateway are unknown there.
    static std::unique_ptr<NetworkInfo> system();
};
