#pragma once
// This terminal's local IP address and default gateway, with fallbacks. Every
// function here finishes with a text, never an error: the last fallback is "".
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class NetworkInfo;

namespace Utils {
// "MANUAL_IP" when set; else the Wi-Fi address; else printgateway().
QCoro::Task<QString> staticGetIpAddress();
// The Wi-Fi gateway; else printIps() (a local address, not a gateway).
QCoro::Task<QString> defualtGateway();
// The last IPv4 address of all interfaces, loopback and link-local left out.
QCoro::Task<QString> printIps();
// The same search as printIps(), giving the address's host text.
QCoro::Task<QString> printgateway();

// The network information used from now on; nullptr returns to the machine's
// own, made at the next call and then kept.
void setNetworkInfo(std::shared_ptr<NetworkInfo> info);
}  // namespace Utils

namespace UiUtil {
// The address members reach the cluster head at: the first address of the
// first interface that has one, in the system's order, IPv4 or IPv6.
// Loopback and link-local addresses do not count (no other till can use
// them); "" when there is none or the list cannot be read.
QCoro::Task<QString> printIps();
}  // namespace UiUtil
