#include "print/transports/PrinterTransports.h"

#include "print/transports/BridgeConnectors.h"
#include "print/transports/HttpPrintService.h"
#include "print/transports/RfcommConnector.h"
#include "print/transports/SocketConnector.h"
#include "print/transports/SysfsUsbPrinters.h"

#include <QStringList>

namespace print {

std::optional<quint16> printerPort(const std::optional<QString> &portNum)
{
    if (!portNum) return 9100;
    bool whole = false;
    const qlonglong port = portNum->toLongLong(&whole);
    if (!whole) return 9100;
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<quint16>(port);
}

std::optional<UsbPrinter> findUsbPrinter(const QString &address, const QList<UsbPrinter> &attached)
{
    const QStringList parts = address.split(QLatin1Char('|'));
    if (parts.size() != 4) return std::nullopt;
    const auto part = [&](int i) -> std::optional<QString> {
        const QString &p = parts.at(i);
        if (p.isEmpty() || p == QLatin1String("null")) return std::nullopt;
        return p;
    };
    if (part(2) || part(3)) return std::nullopt;
    const std::optional<QString> productId = part(0);
    const std::optional<QString> name = part(1);
    for (const UsbPrinter &printer : attached) {
        if (printer.productId == productId && std::optional<QString>(printer.name) == name) return printer;
    }
    return std::nullopt;
}

PrinterTransports PrinterTransports::system()
{
    return {std::make_shared<SocketConnector>(), std::make_shared<SysfsUsbPrinters>(), std::make_shared<RfcommConnector>(),
        std::make_shared<HttpPrintService>(), std::make_shared<SpoolerBridge>(), std::make_shared<IminBridge>(),
        std::make_shared<ScaleChannelPrint>()};
}

}  // namespace print
