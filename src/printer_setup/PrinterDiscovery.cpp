#include "printer_setup/PrinterDiscovery.h"

#include "platform/Get.h"
#include "platform/SubnetScanner.h"
#include "print/PrintController.h"
#include "print/RelayFrame.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "shell/NetworkAddress.h"

#include <QPointer>

namespace {
std::optional<PrinterDiscovery::Sources> &injected()
{
    static std::optional<PrinterDiscovery::Sources> sources;
    return sources;
}
}  // namespace

PrinterDiscovery::Sources PrinterDiscovery::system()
{
    Sources s;
    s.usb = [] {
        auto *print = dynamic_cast<PrintController *>(Get::find<PrintService>());
        if (!print || !print->transports().usb) return QList<print::UsbPrinter>();
        return print->transports().usb->list();
    };
    s.ownAddress = [] { return Utils::printIps(); };
    s.bluetooth = std::make_shared<BluezPairedDevices>();
    return s;
}

PrinterDiscovery::Sources PrinterDiscovery::current() { return injected() ? *injected() : system(); }

void PrinterDiscovery::setSources(std::optional<Sources> sources) { injected() = std::move(sources); }

QString PrinterDiscovery::privatePrefix(const QString &ownAddress)
{
    if (!print::isPrivateIpv4(ownAddress)) return QString();
    return SubnetScanner::prefixOf(ownAddress);
}

QList<DiscoveredPrinter> PrinterDiscovery::usb(const Sources &sources)
{
    QList<DiscoveredPrinter> out;
    if (!sources.usb) return out;
    for (const print::UsbPrinter &p : sources.usb()) out.append({p.name, std::nullopt});
    return out;
}

QCoro::Task<QList<DiscoveredPrinter>> PrinterDiscovery::network(Sources sources,
    std::function<void(const DiscoveredPrinter &)> found)
{
    QList<DiscoveredPrinter> out;
    if (!sources.ownAddress || !sources.scanPrefix) co_return out;
    const QString own = co_await sources.ownAddress();
    const QString prefix = sources.scanPrefix(own);
    if (prefix.isEmpty()) {
        if (!own.isEmpty()) qInfo().noquote() << "printer search: no scan from the address" << own << "(not a private network)";
        co_return out;
    }
    SubnetScanner scanner;
    const quint16 port = sources.port;
    QObject::connect(&scanner, &SubnetScanner::found, &scanner, [&out, found, port](const QString &host) {
        const DiscoveredPrinter device{host + QLatin1Char(':') + QString::number(port), host};
        out.append(device);
        if (found) found(device);
    });
    SubnetScanner::Options options;
    options.prefix = prefix;
    options.port = port;
    options.firstHost = 1;
    options.lastHost = 255;
    options.timeout = sources.timeout;
    (void)co_await scanner.scan(options);
    co_return out;
}

QCoro::Task<QList<PairedBluetooth::Device>> PrinterDiscovery::bluetooth(Sources sources)
{
    if (!sources.bluetooth) co_return {};
    std::shared_ptr<PairedBluetooth> paired = sources.bluetooth;
    co_return co_await paired->paired();
}

QString PrinterDiscovery::addressFor(const QString &mech, const DiscoveredPrinter &device)
{
    if (mech == PrinterChoices::ip) return device.address.value_or(QString());
    const QString null = QStringLiteral("null");
    return device.address.value_or(null) + QLatin1Char('|') + device.name + QLatin1Char('|') + null + QLatin1Char('|') + null;
}
