// The print-failure dialog on the real window, by object name: "Try Reprint"
// with and without a ticket, the close button, and a backup copy with its
// header (and both headers when the backup fails too).
#include "PrintFixture.h"
#include "support/TestBoxes.h"
#include "app/MainWindow.h"
#include "app/WidgetDialogHost.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "print/PrinterDialog.h"
#include "shell/ui/NavigatorRoutes.h"
#include "state/GlobalStateController.h"
#include "support/EscPosDecoder.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>

using namespace print;

class TestPrintFailedDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<MainWindow> window;
    PrinterObject grill, bar;

    QWidget *dialog() { return window->findChild<QWidget *>("dlg.printFailed"); }
    void tap(const QString &name)
    {
        auto *b = window->findChild<QAbstractButton *>(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A USB print to Grill, which is not attached.
    void failOnGrill(std::optional<TicketsObject> ticket)
    {
        spawn(f->print->sentPrintFinal(grill, QByteArray("\x1b@KOT"), PrintFixture::lines(), ticket, false), "test");
        QTRY_VERIFY(dialog());
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>(new WidgetDialogHost());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Get::put<WindowRoutes>(new NavigatorRoutes());
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        grill = f->addPrinter("Grill", "USB", "null|Grill|null|null", "PRINTER_KITCHEN");
        bar = f->addPrinter("Bar", "USB", "null|Bar|null|null", "PRINTER_KITCHEN");
        f->fakes.attachedUsb = {{"Bar", std::nullopt, "/dev/usb/lp1"}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: no attached USB printer"));
    }
    void cleanup()
    {
        window.reset();
        f.reset();
    }

    void reprintWithoutATicketStaysOpen()
    {
        failOnGrill(std::nullopt);
        ::shoot(window.get(), "printFailed-noTicket");
        QVERIFY(window->findChild<QWidget *>("dlg.printFailed.backup." + QString::number(bar.id)));
        QVERIFY(!window->findChild<QWidget *>("dlg.printFailed.backup." + QString::number(grill.id)));
        tap("dlg.printFailed.retry");
        QTest::qWait(50);
        QVERIFY(dialog());
        tap("dlg.printFailed.close");
        QTRY_VERIFY(!dialog());
        QVERIFY(f->fakes.usb.isEmpty());
    }

    void reprintStartsTheRetryOfItsPrinterType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("entryPoint");
        QTest::newRow("kitchen") << "PRINTER_KITCHEN" << "printToKitchen";
        QTest::newRow("receipt") << "PRINTER_RECEIPT" << "printToPrinter";
    }
    void reprintStartsTheRetryOfItsPrinterType()
    {
        QFETCH(QString, type);
        QFETCH(QString, entryPoint);
        grill.printerType = type;
        testBoxes(f->db).printerBox->put(grill);
        TicketsObject ticket;
        ticket.ticketId = "T1";
        failOnGrill(ticket);
        // The print runs for real: the printers are back and take the stored ticket's line.
        testBoxes(f->db).tickets->put(ticket);
        f->fakes.attachedUsb = {{"Grill", std::nullopt, "/dev/usb/lp0"}, {"Bar", std::nullopt, "/dev/usb/lp1"}};
        tap("dlg.printFailed.retry");
        QTRY_VERIFY(!dialog());
        // Both kitchen printers, or the bill on Grill, the one receipt printer.
        QTRY_COMPARE(f->fakes.usb.size(), entryPoint == "printToKitchen" ? 2 : 1);
        QTRY_COMPARE(f->kotPrint(), 1);
    }

    void backupCopyCarriesTheHeader()
    {
        failOnGrill(std::nullopt);
        tap("dlg.printFailed.backup." + QString::number(bar.id));
        QTRY_COMPARE(f->fakes.usb.size(), 1);
        QVERIFY(!dialog());
        const QByteArray sent = f->fakes.usb.first().bytes;
        QCOMPARE(sent, PrinterDialog::backupHeader(grill) + QByteArray("\x1b@KOT"));
        const DecodedSlip slip = decodeEscPos(sent);
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        saveSlip(sent, slip, "printFailed-backup");
        QString header;
        for (const DecodedLine &line : slip.lines) {
            for (const DecodedSpan &span : line.spans) {
                if (span.text.contains("KOT")) continue;
                header += span.text + QLatin1Char(' ');
                QVERIFY(span.bold);
                QCOMPARE(span.width, 2);
                QCOMPARE(span.height, 2);
            }
        }
        QCOMPARE(header.simplified(), QString("Grill copy print as Backup Copy"));
        // Centred: the first header line does not start at the left edge.
        QVERIFY(slip.lines.first().spans.first().cell > 0);
        QTRY_COMPARE(f->kotPrint(), 1);  // the backup carried the lines
    }

    void failingBackupCarriesBothHeaders()
    {
        f->fakes.usbOutcome = SendResult::failed(SendFailure::WriteFailed, "jammed");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: jammed"));
        failOnGrill(std::nullopt);
        tap("dlg.printFailed.backup." + QString::number(bar.id));
        QTRY_COMPARE(f->fakes.usb.size(), 1);
        QTRY_VERIFY(dialog());
        ::shoot(window.get(), "printFailed-backupFailed");
        // Grill back up on the last one: the bytes it gets hold both headers.
        f->fakes.usbOutcome = SendResult::sent();
        f->fakes.attachedUsb << UsbPrinter{"Grill", std::nullopt, "/dev/usb/lp0"};
        tap("dlg.printFailed.backup." + QString::number(grill.id));
        QTRY_COMPARE(f->fakes.usb.size(), 2);
        QCOMPARE(f->fakes.usb.at(1).bytes, PrinterDialog::backupHeader(bar) + PrinterDialog::backupHeader(grill) + QByteArray("\x1b@KOT"));
    }
};

QTEST_MAIN(TestPrintFailedDialog)
#include "tst_print_failed_dialog.moc"
