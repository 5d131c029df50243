#pragma once
// "USB" through the kernel's printer class (usblp): the printers are the
// entries of /sys/class/usbmisc named "lp<n>", each named by its USB product
// string, else by the model ("MDL") of its IEEE 1284 device id; a print is
// written to the character device the listing found under /dev. Both roots
// can be moved, so tests build a device tree of their own.
#include "print/transports/PrinterTransports.h"

namespace print {

class SysfsUsbPrinters final : public UsbPrinters {
public:
    static constexpr std::chrono::milliseconds kWriteTimeout{10000};

    explicit SysfsUsbPrinters(QString classRoot = QStringLiteral("/sys/class/usbmisc"), QString deviceRoot = QStringLiteral("/dev"),
        std::chrono::milliseconds writeTimeout = kWriteTimeout);

    QList<UsbPrinter> list() override;
    // Only to a device the listing shows now: a printer unplugged since it was
    // found, or a device no listing gave, fails as NotFound.
    QCoro::Task<SendResult> send(UsbPrinter printer, QByteArray bytes) override;

    // The model of an IEEE 1284 device id ("MFG:x;MDL:y;..."), "" when it names none.
    static QString modelOf(const QByteArray &deviceId);

private:
    QString m_classRoot;
    QString m_deviceRoot;
    std::chrono::milliseconds m_writeTimeout;
};

}  // namespace print
