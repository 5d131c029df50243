#include "print/transports/PrinterTransports.h"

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

namespace {

// Stands in for a connection this build does not have yet.
class Unavailable final : public TcpConnector,
                          public UsbPrinters,
                          public BluetoothConnector,
                          public LocalPrintService,
                          public SpoolerConnector,
                          public IminConnector,
                          public ScalePrintConnector {
public:
    static SendResult none() { return SendResult::failed(SendFailure::Unavailable, QStringLiteral("not available")); }
    QCoro::Task<SendResult> send(TcpTarget, QByteArray, TcpOptions) override { co_return none(); }
    QList<UsbPrinter> list() override { return {}; }
    QCoro::Task<SendResult> send(UsbPrinter, QByteArray) override { co_return none(); }
    QCoro::Task<SendResult> send(QString, QByteArray, std::chrono::milliseconds) override { co_return none(); }
    QCoro::Task<SendResult> post(QString, std::optional<QString>, QByteArray) override { co_return none(); }
    QCoro::Task<QString> printRaw(QString, QString, QByteArray) override { co_return QString(); }
    QCoro::Task<SendResult> printAndCut(QByteArray) override { co_return none(); }
    QCoro::Task<SendResult> print(QByteArray) override { co_return none(); }
};

}  // namespace

PrinterTransports PrinterTransports::system()
{
    auto none = std::make_shared<Unavailable>();
    return {none, none, none, none, none, none, none};
}

}  // namespace print
