#pragma once
// Scripted fakes of every printer connector: each answers with its `outcome`
// (sent unless a test sets a failure) and records what it was asked, so the
// print controller's table of kinds is read without connecting anywhere.
// Swapping the fake TCP connector for the real one (with tests/support's
// capture printer) is one line: transports.tcp = std::make_shared<...>().
#include "print/transports/PrinterTransports.h"

#include <QElapsedTimer>
#include <QList>

struct FakeCall {
    QString target;   // host, USB name, Bluetooth address, spooler printer, service ip
    quint16 port = 0;  // TCP
    std::optional<QString> portText;  // local print service
    print::TcpOptions options;        // TCP
    std::chrono::milliseconds timeout{0};  // Bluetooth
    QString jobName;                       // spooler
    QByteArray bytes;
    qint64 atMs = 0;  // since the fakes were made
};

class FakeTransports {
public:
    FakeTransports();
    // Fakes for every kind, sharing this recorder.
    print::PrinterTransports transports();

    // What each kind answers next; sent by default.
    print::SendResult tcpOutcome, usbOutcome, bluetoothOutcome, serviceOutcome, iminOutcome, scaleOutcome;
    QString spoolerAnswer = QStringLiteral("OK");
    QList<print::UsbPrinter> attachedUsb;

    QList<FakeCall> tcp, usb, bluetooth, service, spooler, imin, scale;
    // Every call of any kind, in order: "<kind>:<target>".
    QStringList order;
    int calls() const { return static_cast<int>(order.size()); }

    QElapsedTimer clock;
};
