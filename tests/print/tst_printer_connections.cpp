// Each printer connection against its own peer: the TCP printer against the
// capture printer in every mode, USB on a device tree of the test's own, the
// local print service against a loopback HTTP server, Bluetooth where this
// machine has no stack, and the native bridges as this build answers them.
#include "print/escpos/EscPosCommands.h"
#include "print/transports/BridgeConnectors.h"
#include "print/transports/HttpPrintService.h"
#include "print/transports/PrinterTransports.h"
#include "print/transports/RfcommConnector.h"
#include "print/transports/SocketConnector.h"
#include "print/transports/SysfsUsbPrinters.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/FakePrinter.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace print;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<quint16>)
Q_DECLARE_METATYPE(print::SendFailure)

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A device tree as the kernel lays out usblp printers: the class entry
// lp<n>, its "device" link to the USB interface (with the IEEE 1284 id), the
// USB device above it (with the product string), and the node under /dev.
struct UsbTree {
    QTemporaryDir dir;
    QString classRoot() const { return dir.filePath("sys/class/usbmisc"); }
    QString deviceRoot() const { return dir.filePath("dev"); }

    void add(const QString &entry, const QByteArray &product, const QByteArray &deviceId, const QByteArray &devName)
    {
        const QString usbDevice = dir.filePath("sys/devices/usb1/" + entry);
        const QString interface = usbDevice + "/1-1:1.0";
        QDir().mkpath(interface);
        if (!product.isEmpty()) writeFile(usbDevice + "/product", product + "\n");
        if (!deviceId.isEmpty()) writeFile(interface + "/ieee1284_id", deviceId + "\n");
        const QString classEntry = classRoot() + "/" + entry;
        QDir().mkpath(classEntry);
        QFile::link(interface, classEntry + "/device");
        writeFile(classEntry + "/uevent", "MAJOR=180\nMINOR=0\nDEVNAME=" + devName + "\n");
        if (!devName.contains("..")) writeFile(deviceRoot() + "/" + QString::fromUtf8(devName), {});
    }
};

}  // namespace

class TestPrinterConnections : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    // --- the record's port and USB address --------------------------------

    void printerPort_data()
    {
        QTest::addColumn<std::optional<QString>>("portNum");
        QTest::addColumn<std::optional<quint16>>("port");
        QTest::newRow("missing") << std::optional<QString>() << std::optional<quint16>(9100);
        QTest::newRow("empty") << std::optional<QString>("") << std::optional<quint16>(9100);
        QTest::newRow("abc") << std::optional<QString>("abc") << std::optional<quint16>(9100);
        QTest::newRow("not whole") << std::optional<QString>("9100.5") << std::optional<quint16>(9100);
        QTest::newRow("9101") << std::optional<QString>("9101") << std::optional<quint16>(9101);
        QTest::newRow("1") << std::optional<QString>("1") << std::optional<quint16>(1);
        QTest::newRow("65535") << std::optional<QString>("65535") << std::optional<quint16>(65535);
        // Outside 1..65535 fails rather than being cut to another port.
        QTest::newRow("0") << std::optional<QString>("0") << std::optional<quint16>();
        QTest::newRow("65536") << std::optional<QString>("65536") << std::optional<quint16>();
        QTest::newRow("74636 (9100 + 65536)") << std::optional<QString>("74636") << std::optional<quint16>();
        QTest::newRow("-1") << std::optional<QString>("-1") << std::optional<quint16>();
    }
    void printerPort()
    {
        QFETCH(std::optional<QString>, portNum);
        QFETCH(std::optional<quint16>, port);
        QCOMPARE(print::printerPort(portNum), port);
    }

    void findUsbPrinter_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("device");  // "" when none matches
        QTest::newRow("four parts with the name") << "null|TM-T20|null|null"
                                                  << "/dev/usb/lp0";
        QTest::newRow("empty parts count as absent") << "|TM-T20||"
                                                     << "/dev/usb/lp0";
        QTest::newRow("the name alone (one part)") << "TM-T20"
                                                   << "";
        QTest::newRow("three parts") << "null|TM-T20|null"
                                     << "";
        QTest::newRow("no such name") << "null|TM-T88|null|null"
                                      << "";
        QTest::newRow("name is case-sensitive") << "null|tm-t20|null|null"
                                                << "";
        QTest::newRow("product id and name") << "0e15|Kitchen|null|null"
                                             << "/dev/usb/lp1";
        QTest::newRow("absent product id is not a present one") << "null|Kitchen|null|null"
                                                                << "";
        QTest::newRow("product id given, printer has none") << "0e15|TM-T20|null|null"
                                                            << "";
        QTest::newRow("part 3 set") << "null|TM-T20|x|null"
                                    << "";
        QTest::newRow("part 4 set") << "null|TM-T20|null|y"
                                    << "";
        QTest::newRow("a path is only a name") << "null|../../etc/passwd|null|null"
                                               << "";
    }
    void findUsbPrinter()
    {
        QFETCH(QString, address);
        QFETCH(QString, device);
        const QList<UsbPrinter> attached{{"TM-T20", std::nullopt, "/dev/usb/lp0"}, {"Kitchen", QString("0e15"), "/dev/usb/lp1"}};
        const std::optional<UsbPrinter> found = print::findUsbPrinter(address, attached);
        QCOMPARE(found ? found->device : QString(), device);
    }

    // --- "IP" and the 80 mm connection ---------------------------------------

    void tcpSendsTheBytesAsTheyAre_data()
    {
        QTest::addColumn<bool>("initialise");
        QTest::addColumn<QByteArray>("received");
        const QByteArray job = everyByte();
        QTest::newRow("as they are") << false << job;
        QTest::newRow("ESC @ first when initialising") << true << (escpos::kReset.toByteArray() + job);
    }
    void tcpSendsTheBytesAsTheyAre()
    {
        QFETCH(bool, initialise);
        QFETCH(QByteArray, received);
        FakePrinter printer;
        SocketConnector tcp;
        TcpOptions options;
        options.initialise = initialise;
        const qint64 before = FakePrinter::now();
        const SendResult result = runTask(tcp.send({printer.host(), printer.port()}, everyByte(), options));
        QVERIFY2(result.ok(), qPrintable(result.detail));
        QVERIFY(printer.waitForClosed(1));
        QCOMPARE(printer.connections().size(), 1);
        const FakePrinter::Connection &job = printer.connections().at(0);
        QCOMPARE(job.bytes, received);
        QVERIFY(job.openedAt >= before);
        QVERIFY(job.closedAt >= job.openedAt);
    }

    void tcpLargeJobArrivesWhole()
    {
        FakePrinter printer;
        SocketConnector tcp;
        QByteArray job(200 * 1024, Qt::Uninitialized);
        QRandomGenerator random(19);
        for (char &b : job) b = static_cast<char>(random.bounded(256));
        const SendResult result = runTask(tcp.send({printer.host(), printer.port()}, job, TcpOptions{}));
        QVERIFY2(result.ok(), qPrintable(result.detail));
        QVERIFY(printer.waitForClosed(1));
        QCOMPARE(printer.connections().size(), 1);
        QCOMPARE(printer.connections().at(0).bytes.size(), job.size());
        QVERIFY(printer.connections().at(0).bytes == job);
    }

    // Some printers hang up as soon as the job is in: that is a delivery, not a failure.
    void tcpPrinterClosingAfterTheLastByteIsASuccess()
    {
        const QByteArray job(200 * 1024, 'k');
        QTcpServer printer;
        QVERIFY(printer.listen(QHostAddress::LocalHost, 0));
        QByteArray received;
        connect(&printer, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = printer.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                received += socket->readAll();
                if (received.size() >= job.size()) socket->close();
            });
        });
        SocketConnector tcp;
        const SendResult result = runTask(tcp.send({"127.0.0.1", printer.serverPort()}, job, TcpOptions{}));
        QVERIFY2(result.ok(), qPrintable(result.detail));
        // Delivered means the printer's side took every byte; this process
        // reads them from its socket after the send has answered.
        QTRY_COMPARE(received.size(), job.size());
        QCOMPARE(received, job);
    }

    void tcpRefusedPortFails()
    {
        FakePrinter printer(FakePrinter::Mode::Refuse);
        SocketConnector tcp;
        const SendResult result = runTask(tcp.send({printer.host(), printer.port()}, "x", TcpOptions{}));
        QCOMPARE(result.failure, SendFailure::ConnectFailed);
        QVERIFY(result.detail.contains(QString::number(printer.port())));
    }

    // The real 5 s: a printer that does not answer holds one job that long, no longer.
    void tcpHangingListenerFailsAfterTheConnectTimeout()
    {
        FakePrinter printer(FakePrinter::Mode::Hang);
        SocketConnector tcp;
        QCOMPARE(TcpOptions{}.connectTimeout, 5000ms);
        const qint64 before = FakePrinter::now();
        const SendResult result = runTask(tcp.send({printer.host(), printer.port()}, "x", TcpOptions{}));
        QCOMPARE(result.failure, SendFailure::ConnectFailed);
        QVERIFY(FakePrinter::now() - before >= 5000);
        QVERIFY(result.detail.contains("5000 ms"));
    }

    // Connected, but the printer stops taking bytes: the job ends at the write
    // time-out instead of holding the queue, and says it was not delivered.
    void tcpStalledPrinterFailsAfterTheWriteTimeout()
    {
        FakePrinter printer(FakePrinter::Mode::Stall);
        SocketConnector tcp;
        TcpOptions options;
        options.writeTimeout = 300ms;
        const qint64 before = FakePrinter::now();
        const SendResult result = runTask(tcp.send({printer.host(), printer.port()}, QByteArray(1 << 20, 'x'), options));
        QCOMPARE(result.failure, SendFailure::WriteFailed);
        QVERIFY(FakePrinter::now() - before >= 300);
    }

    void tcpUnusableAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("no host") << "" << 9100;
        QTest::newRow("port 0") << "127.0.0.1" << 0;
    }
    void tcpUnusableAddress()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        SocketConnector tcp;
        const SendResult result = runTask(tcp.send({host, static_cast<quint16>(port)}, "x", TcpOptions{}));
        QCOMPARE(result.failure, SendFailure::BadAddress);
    }

    // --- "USB" ---------------------------------------------------------------

    void usbListsAndPrintsToTheDeviceFound()
    {
        UsbTree tree;
        tree.add("lp0", "TM-T20II Receipt", "MFG:EPSON;MDL:TM-T20II;", "usb/lp0");
        tree.add("lp1", {}, "MFG:Acme;CMD:ESC/POS;MDL:Kitchen 80;CLS:PRINTER;", "usb/lp1");
        tree.add("lp2", {}, "MFG:Acme;CLS:PRINTER;", "usb/lp2");        // no name at all
        tree.add("lp3", "Escapee", {}, "../../outside");                 // a node outside /dev
        QVERIFY(writeFile(tree.dir.filePath("outside"), {}));
        SysfsUsbPrinters usb(tree.classRoot(), tree.deviceRoot());

        const QList<UsbPrinter> attached = usb.list();
        QCOMPARE(attached.size(), 2);
        QCOMPARE(attached.at(0).name, "TM-T20II Receipt");
        QCOMPARE(attached.at(0).device, tree.deviceRoot() + "/usb/lp0");
        QCOMPARE(attached.at(1).name, "Kitchen 80");
        QCOMPARE(attached.at(1).productId, std::nullopt);

        // The printer form's address finds it by name.
        const std::optional<UsbPrinter> kitchen = print::findUsbPrinter("null|Kitchen 80|null|null", attached);
        QVERIFY(kitchen);
        const SendResult result = runTask(usb.send(*kitchen, everyByte()));
        QVERIFY2(result.ok(), qPrintable(result.detail));
        QCOMPARE(readFile(tree.deviceRoot() + "/usb/lp1"), everyByte());
        QCOMPARE(readFile(tree.deviceRoot() + "/usb/lp0"), QByteArray());
        QCOMPARE(readFile(tree.dir.filePath("outside")), QByteArray());
    }

    // Only a device the listing shows now is ever opened.
    void usbNeverOpensADeviceTheListingDidNotGive_data()
    {
        QTest::addColumn<QString>("device");  // relative to the tree
        QTest::addColumn<int>("failure");
        QTest::newRow("../ out of the tree") << "dev/usb/../../outside" << int(SendFailure::NotFound);
        QTest::newRow("a file outside") << "outside" << int(SendFailure::NotFound);
        QTest::newRow("another node of /dev") << "dev/usb/lp9" << int(SendFailure::NotFound);
        QTest::newRow("unplugged since listed") << "dev/usb/lp0" << int(SendFailure::NotFound);
    }
    void usbNeverOpensADeviceTheListingDidNotGive()
    {
        QFETCH(QString, device);
        QFETCH(int, failure);
        UsbTree tree;
        tree.add("lp0", "TM-T20II", {}, "usb/lp0");
        QVERIFY(writeFile(tree.dir.filePath("outside"), {}));
        QVERIFY(writeFile(tree.deviceRoot() + "/usb/lp9", {}));
        if (QByteArray(QTest::currentDataTag()).startsWith("unplugged")) QVERIFY(QDir(tree.classRoot() + "/lp0").removeRecursively());
        SysfsUsbPrinters usb(tree.classRoot(), tree.deviceRoot());
        const SendResult result = runTask(usb.send(UsbPrinter{"TM-T20II", std::nullopt, tree.dir.filePath(device)}, "x"));
        QCOMPARE(int(result.failure), failure);
        for (const QString &path : {tree.dir.filePath("outside"), tree.deviceRoot() + "/usb/lp9", tree.deviceRoot() + "/usb/lp0"})
            QCOMPARE(readFile(path), QByteArray());
    }

    // Listed, but its node is gone: the write fails and creates nothing.
    void usbMissingNodeFails()
    {
        UsbTree tree;
        tree.add("lp0", "TM-T20II", {}, "usb/lp0");
        QVERIFY(QFile::remove(tree.deviceRoot() + "/usb/lp0"));
        SysfsUsbPrinters usb(tree.classRoot(), tree.deviceRoot());
        const QList<UsbPrinter> attached = usb.list();
        QCOMPARE(attached.size(), 1);
        const SendResult result = runTask(usb.send(attached.at(0), "x"));
        QCOMPARE(result.failure, SendFailure::WriteFailed);
        QVERIFY(!QFile::exists(tree.deviceRoot() + "/usb/lp0"));
    }

    // A printer that stops taking bytes (out of paper, off) holds only its own
    // send, and only until the time-out: the device is a pipe nobody reads.
    void usbStalledPrinterFailsAfterTheWriteTimeout()
    {
        UsbTree tree;
        tree.add("lp0", "TM-T20II", {}, "usb/lp0");
        const QByteArray node = QFile::encodeName(tree.deviceRoot() + "/usb/lp0");
        QVERIFY(QFile::remove(QString::fromLocal8Bit(node)));
        QCOMPARE(::mkfifo(node.constData(), 0600), 0);
        const int reader = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        SysfsUsbPrinters usb(tree.classRoot(), tree.deviceRoot(), 200ms);
        const QList<UsbPrinter> attached = usb.list();
        QCOMPARE(attached.size(), 1);
        const qint64 before = FakePrinter::now();
        const SendResult result = runTask(usb.send(attached.at(0), QByteArray(1 << 20, 'x')));
        ::close(reader);
        QCOMPARE(result.failure, SendFailure::WriteFailed);
        QVERIFY(FakePrinter::now() - before >= 200);
    }

    // A printer that takes its bytes slowly, a few at a time, is waited for
    // each time its device has room again, and gets every byte.
    void usbSlowPrinterGetsEveryByte()
    {
        UsbTree tree;
        tree.add("lp0", "TM-T20II", {}, "usb/lp0");
        const QByteArray node = QFile::encodeName(tree.deviceRoot() + "/usb/lp0");
        QVERIFY(QFile::remove(QString::fromLocal8Bit(node)));
        QCOMPARE(::mkfifo(node.constData(), 0600), 0);
        const int reader = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QByteArray taken;
        QSocketNotifier readable(reader, QSocketNotifier::Read);
        connect(&readable, &QSocketNotifier::activated, this, [&] {
            char chunk[4096];
            const ssize_t n = ::read(reader, chunk, sizeof chunk);
            if (n > 0) taken.append(chunk, n);
        });
        SysfsUsbPrinters usb(tree.classRoot(), tree.deviceRoot(), 60s);
        const QList<UsbPrinter> attached = usb.list();
        QCOMPARE(attached.size(), 1);
        const QByteArray bytes = everyByte().repeated(1024);  // several times what the pipe holds
        const SendResult result = runTask(usb.send(attached.at(0), bytes));
        QVERIFY2(result.ok(), qPrintable(result.detail));
        QTRY_COMPARE(taken.size(), bytes.size());
        QCOMPARE(taken, bytes);
        readable.setEnabled(false);
        ::close(reader);
    }

    void usbModelOfDeviceId_data()
    {
        QTest::addColumn<QByteArray>("deviceId");
        QTest::addColumn<QString>("model");
        QTest::newRow("MDL") << QByteArray("MFG:EPSON;CMD:ESC/POS;MDL:TM-T88V;CLS:PRINTER;") << "TM-T88V";
        QTest::newRow("MODEL, spaced") << QByteArray("MANUFACTURER:Star; MODEL: TSP100 ;") << "TSP100";
        QTest::newRow("none") << QByteArray("MFG:EPSON;CLS:PRINTER;") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void usbModelOfDeviceId()
    {
        QFETCH(QByteArray, deviceId);
        QFETCH(QString, model);
        QCOMPARE(SysfsUsbPrinters::modelOf(deviceId), model);
    }

    // --- "WINDOWS_NETWORK" ---------------------------------------------------

    void localPrintService_data()
    {
        QTest::addColumn<std::optional<QString>>("port");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QByteArray>("body");
        const QByteArray withPort = R"({"raw":[27,64,0,255],"port":"9100","ip":"192.168.0.30"})";
        QTest::newRow("200") << std::optional<QString>("9100") << 200 << int(SendFailure::None) << withPort;
        QTest::newRow("204") << std::optional<QString>("9100") << 204 << int(SendFailure::None) << withPort;
        QTest::newRow("no port") << std::optional<QString>() << 200 << int(SendFailure::None)
                                 << QByteArray(R"({"raw":[27,64,0,255],"port":null,"ip":"192.168.0.30"})");
        QTest::newRow("404") << std::optional<QString>("9100") << 404 << int(SendFailure::Refused) << withPort;
        QTest::newRow("500") << std::optional<QString>("9100") << 500 << int(SendFailure::Refused) << withPort;
    }
    void localPrintService()
    {
        QFETCH(std::optional<QString>, port);
        QFETCH(int, status);
        QFETCH(int, failure);
        QFETCH(QByteArray, body);
        runTask(Pref::setPref("TOKEN", "secret-bearer"));  // must never reach the service
        FakeBackend service;
        service.serve("/", Json::object(), status);
        HttpPrintService local(QUrl(service.baseUrl()));
        const SendResult result = runTask(local.post("192.168.0.30", port, QByteArray("\x1b\x40\x00\xff", 4)));
        QCOMPARE(int(result.failure), failure);
        QCOMPARE(service.requests().size(), 1);
        const FakeBackend::Request &request = service.requests().at(0);
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.body, body);
        QCOMPARE(request.header("content-type"), "application/json");
        QVERIFY(request.headerValues("authorization").isEmpty());
        QVERIFY(!request.body.contains("secret-bearer"));
    }

    void localPrintServiceNotRunning()
    {
        FakePrinter nothing(FakePrinter::Mode::Refuse);
        HttpPrintService local(QUrl(QString("http://127.0.0.1:%1").arg(nothing.port())));
        const SendResult result = runTask(local.post("10.0.0.9", QString("9100"), "x"));
        QCOMPARE(result.failure, SendFailure::ConnectFailed);
    }

    void localPrintServiceNoAnswer()
    {
        FakeBackend service;
        service.fail("/", FakeBackend::Failure::NoAnswer);
        HttpPrintService local(QUrl(service.baseUrl()), 300ms);
        const qint64 before = FakePrinter::now();
        const SendResult result = runTask(local.post("10.0.0.9", QString("9100"), "x"));
        QCOMPARE(result.failure, SendFailure::ConnectFailed);
        QVERIFY(FakePrinter::now() - before >= 300);
        QVERIFY2(result.detail.contains("300 ms"), qPrintable(result.detail));
    }

    void localPrintServiceDefaultAddress() { QCOMPARE(QString(HttpPrintService::kDefaultBase), "http://127.0.0.1:4014"); }

    // --- "BLUETOOTH" and the native bridges ----------------------------------

    // No Bluetooth stack here (nor on CI): the send fails, and never later
    // than its time-out; an address that is none fails at once.
    void bluetoothFailsWithoutAStack_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("failure");
        QTest::newRow("an address") << "00:11:22:33:44:55" << int(SendFailure::ConnectFailed);
        QTest::newRow("not an address") << "printer" << int(SendFailure::BadAddress);
    }
    void bluetoothFailsWithoutAStack()
    {
        QFETCH(QString, address);
        QFETCH(int, failure);
        RfcommConnector bluetooth;
        QElapsedTimer elapsed;
        elapsed.start();
        const SendResult result = runTask(bluetooth.send(address, "x", 2000ms));
        QCOMPARE(int(result.failure), failure);
        QVERIFY2(elapsed.elapsed() < 2000 + 1000, qPrintable(QString::number(elapsed.elapsed())));
    }

    void nativeBridgesAnswerAsATerminalWithoutThem()
    {
        QCOMPARE(runTask(SpoolerBridge().printRaw("POS-80", "POS_PRINT", "x")), QString());
        const SendResult imin = runTask(IminBridge().printAndCut("x"));
        QCOMPARE(imin.failure, SendFailure::Unavailable);
        QVERIFY(imin.detail.contains("not available"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"PRINT\" on the scale channel failed"));
        const SendResult scale = runTask(ScaleChannelPrint().print("x"));
        QCOMPARE(scale.failure, SendFailure::Unavailable);
        QVERIFY(scale.detail.contains("channel error"));
    }

    void systemTransportsAreTheRealConnectors()
    {
        const PrinterTransports system = PrinterTransports::system();
        QVERIFY(dynamic_cast<SocketConnector *>(system.tcp.get()));
        QVERIFY(dynamic_cast<SysfsUsbPrinters *>(system.usb.get()));
        QVERIFY(dynamic_cast<RfcommConnector *>(system.bluetooth.get()));
        QVERIFY(dynamic_cast<HttpPrintService *>(system.windowsNetwork.get()));
        QVERIFY(dynamic_cast<SpoolerBridge *>(system.windowsUsb.get()));
        QVERIFY(dynamic_cast<IminBridge *>(system.imin.get()));
        QVERIFY(dynamic_cast<ScaleChannelPrint *>(system.scale.get()));
    }
};

QTEST_GUILESS_MAIN(TestPrinterConnections)
#include "tst_printer_connections.moc"
