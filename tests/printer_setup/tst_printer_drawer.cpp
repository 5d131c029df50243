// The drawer page's settings (what a fresh terminal shows against what the
// kick uses, the exclusive checkboxes, the USB list, what "Save" stores and
// what the switches store at once) and the kitchen message, which prints on
// the kitchen printer as typed, an empty text too, and nothing when dismissed.
#include "PrinterSetupFixture.h"
#include "support/TestBoxes.h"
#include "printer_setup/DrawerSettingsController.h"
#include "printer_setup/KitchenMessage.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "support/FakePrinter.h"

using S = DrawerSettingsController::Switch;

class TestPrinterDrawer : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<PrinterSetupFixture>(); }
    void cleanup() { f.reset(); }

    void freshTerminalAndTheKick()
    {
        DrawerSettingsController c;
        QCOMPARE(c.ip(), QString("192.168.1.87"));
        QCOMPARE(c.port(), QString("9100"));
        QVERIFY(!c.inBuilt() && !c.usb());
        QVERIFY(c.isOn(S::ViaReceiptPrinter));
        QVERIFY(!c.isOn(S::IminCash));
        // The kick reads its own default until the page is saved.
        runTask(c.setSwitch(S::ViaReceiptPrinter, false));
        QCOMPARE(Pref::getPrefBool("CASH_DRAWER_VIA_RECEIPT_PRINTER", true), false);
        f->print->transports().tcp = f->fakes.transports().tcp;
        runTask(f->print->openDrawer(false));
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), 1);
        QCOMPARE(f->fakes.tcp.at(0).target, QString("192.168.0.30"));
    }

    void checkboxesUsbAndSave()
    {
        print::UsbPrinter attached;
        attached.name = "Drawer USB";
        attached.device = "/dev/null";
        f->fakes.attachedUsb = {attached};
        f->print->transports().usb = f->fakes.transports().usb;
        PrinterDiscovery::Sources sources = PrinterDiscovery::current();
        sources.usb = PrinterDiscovery::system().usb;
        PrinterDiscovery::setSources(sources);

        DrawerSettingsController c;
        c.setInBuilt(true);
        c.setUsb(true);
        QVERIFY(c.usb() && !c.inBuilt());
        c.setInBuilt(true);
        QVERIFY(c.inBuilt() && !c.usb());
        c.setInBuilt(false);
        QVERIFY(!c.inBuilt() && !c.usb());
        c.setUsb(true);
        c.discover();
        QCOMPARE(c.devices().size(), 1);
        c.chooseDevice(0);
        QCOMPARE(c.ip(), QString());
        c.setPort("  9101 ");
        // Leaving without "Save" stores none of the four.
        QCOMPARE(Pref::getPref("DRAWER_USB", "<none>"), QString("<none>"));
        runTask(c.save());
        QCOMPARE(Pref::getPref("DRAWER_IP", "<none>"), QString(""));
        QCOMPARE(Pref::getPref("DRAWER_PORT"), QString("9101"));
        QCOMPARE(Pref::getPrefBool("DRAWER_USB", false), true);
        QCOMPARE(Pref::getPrefBool("DRAWER_TYPE", true), false);
        DrawerSettingsController again;
        QCOMPARE(again.ip(), QString());
        QVERIFY(again.usb());
        c.setIp(" 10.0.0.8 ");
        runTask(c.save());
        QCOMPARE(Pref::getPref("DRAWER_IP"), QString("10.0.0.8"));
    }

    void kitchenMessage_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed") << true << "Table 4 waits";
        QTest::newRow("empty still prints") << true << "";
        QTest::newRow("dismissed") << false << "";
    }
    void kitchenMessage()
    {
        QFETCH(bool, send);
        QFETCH(QString, text);
        FakePrinter printer;
        PrinterObject kitchen;
        kitchen.printerName = "Grill";
        kitchen.printerMech = "IP";
        kitchen.ipAddress = " " + FakePrinter::host() + " ";
        kitchen.portNum = QString::number(printer.port());
        kitchen.printerType = "PRINTER_KITCHEN";
        kitchen.copies = "1";
        testBoxes(f->db).printerBox->put(kitchen);
        // Printed whatever "smart_pay_receipt" says.
        QCOMPARE(Pref::getPrefBool("smart_pay_receipt", false), false);
        if (send) f->dialogs->answer<KitchenMessageAsk>(text);
        else f->dialogs->dismiss<KitchenMessageAsk>();
        QCOMPARE(runTask(KitchenMessage::send()), send);
        if (!send) {
            QTest::qWait(200);
            f->waitQueueIdle();
            QCOMPARE(printer.connections().size(), 0);
            return;
        }
        QVERIFY(printer.waitForClosed(1));
        if (!text.isEmpty()) QVERIFY(printer.connections().at(0).bytes.contains(text.toUtf8()));
        printer.saveJobs(QStringLiteral("printer-kitchen-message"));
        f->waitQueueIdle();
    }
};

QTEST_MAIN(TestPrinterDrawer)
#include "tst_printer_drawer.moc"
