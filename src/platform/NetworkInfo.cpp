#include "platform/NetworkInfo.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>

namespace {
class SystemNetworkInfo final : public NetworkInfo {
public:
    QCoro::Task<std::optional<QString>> wifiIP() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> wifiGatewayIP() override { co_return std::nullopt; }

    QList<Interface> interfaces() override
    {
        QList<Interface> result;
        const auto all = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : all) {
            Interface entry{iface.name(), {}};
            const auto entries = iface.addressEntries();
            for (const QNetworkAddressEntry &address : entries) entry.addresses.append(address.ip());
            result.append(entry);
        }
        return result;
    }
};
}  // namespace

std::unique_ptr<NetworkInfo> NetworkInfo::system() { return std::make_unique<SystemNetworkInfo>(); }
