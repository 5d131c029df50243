#include "support/FakeTransports.h"

using namespace print;

namespace {
class Fake final : public TcpConnector,
                   public UsbPrinters,
                   public BluetoothConnector,
                   public LocalPrintService,
                   public SpoolerConnector,
                   public IminConnector,
                   public ScalePrintConnector {
public:
    explicit Fake(FakeTransports *r) : m(r) {}
    FakeCall call(const QString &kind, const QString &target, const QByteArray &bytes)
    {
        m->order << kind + QLatin1Char(':') + target;
        FakeCall c;
        c.target = target;
        c.bytes = bytes;
        c.atMs = m->clock.elapsed();
        return c;
    }
    QCoro::Task<SendResult> send(TcpTarget target, QByteArray bytes, TcpOptions options) override
    {
        FakeCall c = call(QStringLiteral("tcp"), target.host, bytes);
        c.port = target.port;
        c.options = options;
        m->tcp << c;
        co_return m->tcpOutcome;
    }
    QList<UsbPrinter> list() override { return m->attachedUsb; }
    QCoro::Task<SendResult> send(UsbPrinter printer, QByteArray bytes) override
    {
        m->usb << call(QStringLiteral("usb"), printer.name, bytes);
        co_return m->usbOutcome;
    }
    QCoro::Task<SendResult> send(QString address, QByteArray bytes, std::chrono::milliseconds timeout) override
    {
        FakeCall c = call(QStringLiteral("bluetooth"), address, bytes);
        c.timeout = timeout;
        m->bluetooth << c;
        co_return m->bluetoothOutcome;
    }
    QCoro::Task<SendResult> post(QString ip, std::optional<QString> port, QByteArray bytes) override
    {
        FakeCall c = call(QStringLiteral("service"), ip, bytes);
        c.portText = port;
        m->service << c;
        co_return m->serviceOutcome;
    }
    QCoro::Task<QString> printRaw(QString printerName, QString jobName, QByteArray bytes) override
    {
        FakeCall c = call(QStringLiteral("spooler"), printerName, bytes);
        c.jobName = jobName;
        m->spooler << c;
        co_return m->spoolerAnswer;
    }
    QCoro::Task<SendResult> printAndCut(QByteArray bytes) override
    {
        m->imin << call(QStringLiteral("imin"), QString(), bytes);
        co_return m->iminOutcome;
    }
    QCoro::Task<SendResult> print(QByteArray bytes) override
    {
        m->scale << call(QStringLiteral("scale"), QString(), bytes);
        co_return m->scaleOutcome;
    }

private:
    FakeTransports *m;
};
}  // namespace

FakeTransports::FakeTransports() { clock.start(); }

PrinterTransports FakeTransports::transports()
{
    auto fake = std::make_shared<Fake>(this);
    return {fake, fake, fake, fake, fake, fake, fake};
}
