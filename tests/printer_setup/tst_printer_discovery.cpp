// Where the form finds printers: the USB printers of a device tree (their
// four-part text matched again by the USB transport), two FakePrinters on
// 127.0.0.x found by the network scan, no scan from a public own address,
// and the paired Bluetooth devices (a fake, the BlueZ answer's reading, and
// no bus at all).
#include "PrinterSetupFixture.h"
#include "print/transports/SysfsUsbPrinters.h"
#include "printer_setup/PrinterSettingController.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "support/FakePrinter.h"

#include <QTemporaryDir>

namespace {
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

struct FakePaired : PairedBluetooth {
    QList<Device> devices;
    int asked = 0;
    QCoro::Task<QList<Device>> paired() override
    {
        ++asked;
        co_return devices;
    }
};

QCoro::Task<QString> address(QString text) { co_return text; }
}  // namespace

class TestPrinterDiscovery : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<PrinterSetupFixture>(); }
    void cleanup() { f.reset(); }

    void usbFromTheDeviceTree()
    {
        QTemporaryDir dir;
        const QString classRoot = dir.filePath("sys/class/usbmisc");
        const QString device = dir.filePath("sys/devices/usb1/lp0");
        QDir().mkpath(device + "/1-1:1.0");
        QVERIFY(writeFile(device + "/product", "TM-T20\n"));
        QDir().mkpath(classRoot + "/lp0");
        QVERIFY(QFile::link(device + "/1-1:1.0", classRoot + "/lp0/device"));
        QVERIFY(writeFile(classRoot + "/lp0/uevent", "MAJOR=180\nMINOR=0\nDEVNAME=usb/lp0\n"));
        QVERIFY(writeFile(dir.filePath("dev/usb/lp0"), {}));
        auto usb = std::make_shared<print::SysfsUsbPrinters>(classRoot, dir.filePath("dev"));
        f->print->transports().usb = usb;
        PrinterDiscovery::Sources sources = PrinterDiscovery::current();
        sources.usb = PrinterDiscovery::system().usb;
        PrinterDiscovery::setSources(sources);

        PrinterSettingController c(std::nullopt, std::nullopt);
        c.chooseMech("USB");
        QTRY_COMPARE(c.devices().size(), 1);
        QCOMPARE(c.devices().at(0), (DiscoveredPrinter{"TM-T20", std::nullopt}));
        c.chooseDevice(0);
        QCOMPARE(c.form().address, QString("null|TM-T20|null|null"));
        QVERIFY(print::findUsbPrinter(c.form().address, usb->list()));
    }

    void networkFindsThePrintersOfTheSubnet()
    {
        FakePrinter first(QStringLiteral("127.0.0.5"), 0);
        FakePrinter second(QStringLiteral("127.0.0.9"), first.port());
        PrinterDiscovery::Sources sources = PrinterDiscovery::current();
        sources.ownAddress = [] { return address(QStringLiteral("127.0.0.1")); };
        sources.scanPrefix = [](const QString &) { return QStringLiteral("127.0.0"); };
        sources.port = first.port();
        PrinterDiscovery::setSources(sources);

        PrinterSettingController c(std::nullopt, std::nullopt);
        runTask(c.discover("IP"));
        QList<DiscoveredPrinter> found = c.devices();
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
        const QString port = QString::number(first.port());
        QCOMPARE(found, (QList<DiscoveredPrinter>{{"127.0.0.5:" + port, "127.0.0.5"}, {"127.0.0.9:" + port, "127.0.0.9"}}));
        const int at = c.devices().indexOf(DiscoveredPrinter{"127.0.0.9:" + port, "127.0.0.9"});
        c.chooseDevice(at);
        QCOMPARE(c.form().address, QString("127.0.0.9"));  // the host alone for "IP"
    }

    void noScanOfAPublicNetwork_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("public") << "8.8.8.8" << "";
        QTest::newRow("loopback") << "127.0.0.1" << "";
        QTest::newRow("none") << "" << "";
        QTest::newRow("192.168") << "192.168.1.23" << "192.168.1";
        QTest::newRow("10/8") << "10.2.3.4" << "10.2.3";
        QTest::newRow("172.16/12") << "172.20.1.1" << "172.20.1";
    }
    void noScanOfAPublicNetwork()
    {
        QFETCH(QString, own);
        QFETCH(QString, prefix);
        QCOMPARE(PrinterDiscovery::privatePrefix(own), prefix);
        if (!prefix.isEmpty()) return;
        PrinterDiscovery::Sources sources = PrinterDiscovery::current();
        sources.ownAddress = [own] { return address(own); };
        int scanned = 0;
        sources.scanPrefix = [&scanned](const QString &a) {
            ++scanned;
            return PrinterDiscovery::privatePrefix(a);
        };
        const QList<DiscoveredPrinter> found = runTask(PrinterDiscovery::network(sources, {}));
        QVERIFY(found.isEmpty());
        QCOMPARE(scanned, 1);
    }

    void pairedBluetoothFillsAddressAndPort()
    {
        auto paired = std::make_shared<FakePaired>();
        paired->devices = {{"Star BT", "00:11:22:33:44:55"}, {"Epson", "AA:BB:CC:DD:EE:FF"}};
        PrinterDiscovery::Sources sources = PrinterDiscovery::current();
        sources.bluetooth = paired;
        PrinterDiscovery::setSources(sources);
        PrinterSettingController c(std::nullopt, std::nullopt);
        c.setText(PrinterSettingController::Text::Port, "9100");
        f->dialogs->answer<BluetoothDeviceAsk>(1);
        runTask(c.selectBluetooth());
        QCOMPARE(f->dialogs->lastOf<BluetoothDeviceAsk>()->names, QStringList({"Star BT", "Epson"}));
        QCOMPARE(c.form().address, QString("AA:BB:CC:DD:EE:FF"));
        QCOMPARE(c.form().port, QString("Epson"));
        // Closed without a choice: nothing changes.
        f->dialogs->dismiss<BluetoothDeviceAsk>();
        runTask(c.selectBluetooth());
        QCOMPARE(c.form().port, QString("Epson"));
    }

    void bluezAnswerAndNoBus()
    {
        BluezPairedDevices::ManagedObjects objects;
        objects["/org/bluez/hci0"]["org.bluez.Adapter1"] = QVariantMap{{"Address", "11:11:11:11:11:11"}};
        objects["/org/bluez/hci0/dev_A"]["org.bluez.Device1"] = QVariantMap{{"Address", "AA:AA:AA:AA:AA:AA"}, {"Name", "Kitchen"}, {"Paired", true}};
        objects["/org/bluez/hci0/dev_B"]["org.bluez.Device1"] = QVariantMap{{"Address", "BB:BB:BB:BB:BB:BB"}, {"Name", "Phone"}, {"Paired", false}};
        objects["/org/bluez/hci0/dev_C"]["org.bluez.Device1"] = QVariantMap{{"Address", "CC:CC:CC:CC:CC:CC"}, {"Paired", true}};
        objects["/org/bluez/hci0/dev_D"]["org.bluez.Device1"] = QVariantMap{{"Name", "No address"}, {"Paired", true}};
        QCOMPARE(BluezPairedDevices::pairedOf(objects),
            (QList<PairedBluetooth::Device>{{"Kitchen", "AA:AA:AA:AA:AA:AA"}, {"CC:CC:CC:CC:CC:CC", "CC:CC:CC:CC:CC:CC"}}));
        QTemporaryDir dir;
        BluezPairedDevices nobody(QStringLiteral("unix:path=") + dir.filePath("no-bus"));
        QVERIFY(runTask(nobody.paired()).isEmpty());
    }
};

QTEST_MAIN(TestPrinterDiscovery)
#include "tst_printer_discovery.moc"
