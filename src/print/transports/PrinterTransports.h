#pragma once
// The ways one copy of a print reaches a printer: one seam a connection kind,
// so the print controller's table of kinds runs against fakes in tests and
// each connection is tested against its own peer. Every send completes; none
// throws for a printer that is off, unplugged or refusing.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace print {

// Why a send failed; the 80 mm connection's callers report which.
enum class SendFailure {
    None,
    BadAddress,     // the record's address or port cannot be used
    NotFound,       // no attached printer answers to the address
    ConnectFailed,  // refused, unreachable, or no connection within the time-out
    WriteFailed,    // connected, but the bytes were not all written and flushed in time
    Refused,        // the printer or service answered, but not with success
    Unavailable,    // this terminal has no such bridge or stack
};

struct SendResult {
    SendFailure failure = SendFailure::None;
    QString detail;  // for the log; never the bytes
    bool ok() const { return failure == SendFailure::None; }
    static SendResult sent() { return {}; }
    static SendResult failed(SendFailure why, QString detail) { return {why, std::move(detail)}; }
};

// "IP", every kind not listed, and the 80 mm connection (drawer pulse, kitchen
// message, relay master).
struct TcpTarget {
    QString host;  // as stored, not trimmed
    quint16 port = 9100;
};

struct TcpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    // A stalled printer must not hold the print queue.
    std::chrono::milliseconds writeTimeout{10000};
    // The 80 mm connection starts with ESC @.
    bool initialise = false;
};

// The port of a printer record: 9100 when missing, empty or not a whole
// number; none (the print fails) for a whole number outside 1..65535.
std::optional<quint16> printerPort(const std::optional<QString> &portNum);

class TcpConnector {
public:
    virtual ~TcpConnector() = default;
    virtual QCoro::Task<SendResult> send(TcpTarget target, QByteArray bytes, TcpOptions options) = 0;
};

// "USB": the printers the kernel's printer class lists.
struct UsbPrinter {
    QString name;                      // product string, else the IEEE 1284 model
    std::optional<QString> productId;  // absent when discovery gives none
    QString device;                    // the character device found by the listing
};

class UsbPrinters {
public:
    virtual ~UsbPrinters() = default;
    virtual QList<UsbPrinter> list() = 0;
    virtual QCoro::Task<SendResult> send(UsbPrinter printer, QByteArray bytes) = 0;
};

// The printer that a record's "USB" address names among those listed: four
// parts at "|", "" and "null" absent; part 1 the product id, part 2 the name,
// parts 3 and 4 absent. None for any other address.
std::optional<UsbPrinter> findUsbPrinter(const QString &address, const QList<UsbPrinter> &attached);

// "BLUETOOTH", "BLUETOOTH_LE": completes after the connection and the
// finished write, or with the failure.
class BluetoothConnector {
public:
    virtual ~BluetoothConnector() = default;
    virtual QCoro::Task<SendResult> send(QString address, QByteArray bytes, std::chrono::milliseconds timeout) = 0;
};

// "WINDOWS_NETWORK": the local print service. Success only on a 2xx status.
class LocalPrintService {
public:
    virtual ~LocalPrintService() = default;
    virtual QCoro::Task<SendResult> post(QString ip, std::optional<QString> port, QByteArray bytes) = 0;
};

// "WINDOWS_USB": the spooler's answer, "OK" on success ("" where there is no spooler).
class SpoolerConnector {
public:
    virtual ~SpoolerConnector() = default;
    virtual QCoro::Task<QString> printRaw(QString printerName, QString jobName, QByteArray bytes) = 0;
};

// "IMIN_ANDROID": print, then a full cut.
class IminConnector {
public:
    virtual ~IminConnector() = default;
    virtual QCoro::Task<SendResult> printAndCut(QByteArray bytes) = 0;
};

// "SUSMI_PRINTER": the call "PRINT" on the scale channel.
class ScalePrintConnector {
public:
    virtual ~ScalePrintConnector() = default;
    virtual QCoro::Task<SendResult> print(QByteArray bytes) = 0;
};

// One connector a kind. The print controller takes a set; tests give fakes.
struct PrinterTransports {
    std::shared_ptr<TcpConnector> tcp;
    std::shared_ptr<UsbPrinters> usb;
    std::shared_ptr<BluetoothConnector> bluetooth;
    std::shared_ptr<LocalPrintService> windowsNetwork;
    std::shared_ptr<SpoolerConnector> windowsUsb;
    std::shared_ptr<IminConnector> imin;
    std::shared_ptr<ScalePrintConnector> scale;

    // This terminal's real connections.
    static PrinterTransports system();
};

}  // namespace print
