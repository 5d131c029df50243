#pragma once
// Where the printer form and the drawer page find printers: the USB printers
// the print controller's transport lists, the hosts of this terminal's /24
// that take a connection on the printer port, and the paired Bluetooth
// devices. Each source is a function, so tests give fakes (a loopback prefix,
// a temporary device tree, a list of paired devices).
#include "platform/PairedBluetooth.h"
#include "print/transports/PrinterTransports.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct DiscoveredPrinter {
    QString name;
    std::optional<QString> address;
    bool operator==(const DiscoveredPrinter &) const = default;
};

class PrinterDiscovery {
public:
    static constexpr quint16 kPrinterPort = 9100;
    static constexpr std::chrono::milliseconds kHostTimeout{5000};

    struct Sources {
        std::function<QList<print::UsbPrinter>()> usb;
        // This terminal's IPv4 address ("" when it has none).
        std::function<QCoro::Task<QString>()> ownAddress;
        // The /24 to scan for an own address: "" for none.
        std::function<QString(const QString &ownAddress)> scanPrefix = &PrinterDiscovery::privatePrefix;
        quint16 port = kPrinterPort;
        std::chrono::milliseconds timeout = kHostTimeout;
        std::shared_ptr<PairedBluetooth> bluetooth;
    };

    // The terminal's own sources: the print controller's USB listing, the
    // address of Utils::printIps and BlueZ.
    static Sources system();
    // Sources set with setSources, else system().
    static Sources current();
    // Tests; nothing returns to system().
    static void setSources(std::optional<Sources> sources);

    // The three octets of a private IPv4 address; "" for any other address:
    // no public network is ever probed.
    static QString privatePrefix(const QString &ownAddress);

    // "USB": each printer with no address, named by its name.
    static QList<DiscoveredPrinter> usb(const Sources &sources);
    // "IP": each host that answered, "<host>:<port>", in the order found;
    // `found` is called for each as it answers.
    static QCoro::Task<QList<DiscoveredPrinter>> network(Sources sources, std::function<void(const DiscoveredPrinter &)> found);
    static QCoro::Task<QList<PairedBluetooth::Device>> bluetooth(Sources sources);

    // The address field's text for a chosen device: the address for "IP",
    // else the four-part device text ("null" for a part it has none of).
    static QString addressFor(const QString &mech, const DiscoveredPrinter &device);
};
