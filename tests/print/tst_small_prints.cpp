// The small prints on a real store: report, message, kitchen message, labels
// and the card terminals' receipts, with and without their printers.
#include "BillFixture.h"
#include "support/TestBoxes.h"
#include "support/AskedTexts.h"

using namespace print;

namespace {
int alerts(const ScriptedDialogHost &host, const QString &text)
{
    return int(dialogMessages(host).count(text));
}
}  // namespace

class TestSmallPrints : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakePrinter> printer;

    DecodedSlip only(const QString &shot) { return BillFixture::onlyJob(*printer, shot); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        printer = std::make_unique<FakePrinter>();
    }
    void cleanup()
    {
        printer.reset();
        f.reset();
    }

    void withoutAReceiptPrinter_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("noPrinterDialogs");
        QTest::newRow("report") << "report" << 0;
        QTest::newRow("message") << "message" << 1;
        QTest::newRow("smartpay") << "smartpay" << 0;
        QTest::newRow("windcave") << "windcave" << 0;
        QTest::newRow("kitchen message") << "kitchen" << 0;
    }
    void withoutAReceiptPrinter()
    {
        QFETCH(QString, entry);
        QFETCH(int, noPrinterDialogs);
        BillFixture::setBool("smart_pay_receipt", true);
        // A kitchen printer does not stand in for a receipt printer, nor the other way round.
        f->addAt(*printer, "Grill", entry == "kitchen" ? "PRINTER_RECEIPT" : "PRINTER_KITCHEN");
        if (entry == "report") QCoro::waitFor(f->print->reportPrint("\x1b@report", true));
        if (entry == "message") QCoro::waitFor(f->print->messagePrint("Staff meeting at 5"));
        if (entry == "smartpay") QCoro::waitFor(f->print->printSmartPosReceipt("APPROVED"));
        if (entry == "windcave") QCoro::waitFor(f->print->printWincavePosReceipt("APPROVED"));
        if (entry == "kitchen") QCoro::waitFor(f->print->sendMessageToKitchen("Table 4 waiting"));
        QTest::qWait(200);
        QVERIFY(printer->connections().isEmpty());
        QCOMPARE(alerts(*f->dialogs, "No printer available."), noPrinterDialogs);
        QCOMPARE(f->failureDialogs(), 0);
    }

    void reportGoesOutAsGiven_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::newRow("receipt printer") << true;
        QTest::newRow("label printer") << false;
    }
    void reportGoesOutAsGiven()
    {
        QFETCH(bool, receipt);
        FakePrinter other;
        f->addAt(receipt ? *printer : other, "Front", "PRINTER_RECEIPT");
        f->addAt(receipt ? other : *printer, "Labels", "PRINTER_LABEL");
        QCoro::waitFor(f->print->reportPrint("\x1b@Z report\n", receipt));
        QVERIFY(printer->waitForClosed(1));
        QCOMPARE(printer->connections().at(0).bytes, QByteArray("\x1b@Z report\n"));
        QTest::qWait(100);
        QVERIFY(other.connections().isEmpty());
    }

    void messageUnderTheHeader()
    {
        BillFixture::setText("HR_LENGTH", "20");
        f->addAt(*printer, "Front", "PRINTER_RECEIPT", "7");
        QCoro::waitFor(f->print->messagePrint("Staff meeting at 5"));
        const DecodedSlip slip = only("message");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(slip.grids().size(), 3);
        const DecodedSpan *header = spanWith(slip, "Kovra Cafe");
        QVERIFY(header && header->bold);
        QCOMPARE(header->height, 2);
        QCOMPARE(slip.grids().at(1), QString(20, '-'));
        QCOMPARE(slip.grids().at(2), QString("Staff meeting at 5"));
        QVERIFY(slip.eventsOf(DecodedEvent::Cut).isEmpty());
    }

    void kitchenMessageDefaultPort_data()
    {
        QTest::addColumn<QString>("portNum");  // "-": none
        QTest::addColumn<int>("port");         // 0: nothing sent
        QTest::newRow("missing") << "-" << 9100;
        QTest::newRow("empty") << "" << 9100;
        QTest::newRow("blanks around") << " 9200 " << 9200;
        QTest::newRow("not a number") << "91a" << 0;
    }
    void kitchenMessageDefaultPort()
    {
        QFETCH(QString, portNum);
        QFETCH(int, port);
        f.reset();
        f = std::make_unique<BillFixture>(false);
        PrinterObject kitchen = f->addAt(*printer, "Grill", "PRINTER_KITCHEN");
        kitchen.ipAddress = " 10.0.0.9 ";  // scripted connector: nothing is dialled
        kitchen.portNum = portNum == "-" ? std::nullopt : std::optional<QString>(portNum);
        testBoxes(f->db).printerBox->put(kitchen);
        if (port == 0) QTest::ignoreMessage(QtWarningMsg, "kitchen message not sent: Grill has no usable port");
        QCoro::waitFor(f->print->sendMessageToKitchen("Table 4 waiting"));
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), port == 0 ? 0 : 1);
        if (port == 0) return;
        const FakeCall &call = f->fakes.tcp.first();
        QCOMPARE(call.target, QString("10.0.0.9"));
        QCOMPARE(int(call.port), port);
        QVERIFY(call.options.initialise);
        const DecodedSlip slip = decodeEscPos(call.bytes);
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(slip.grids().first(), QString("Table 4 waiting"));
        QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), 1);
    }

    void kitchenMessageRefusedOpensTheFailureDialog()
    {
        FakePrinter refusing(FakePrinter::Mode::Refuse);
        f->addAt(refusing, "Grill", "PRINTER_KITCHEN");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kitchen message to Grill failed"));
        QCoro::waitFor(f->print->sendMessageToKitchen("Table 4 waiting"));
        QTRY_COMPARE(f->failureDialogs(), 1);
        QCOMPARE(f->dialogs->lastOf<PrintFailedAsk>()->message.text, QString("Error. Printer connection timeout"));
        QCOMPARE(f->dialogs->lastOf<PrintFailedAsk>()->retry, false);
    }

    void kitchenMessageDelivered()
    {
        f->addAt(*printer, "Grill", "PRINTER_KITCHEN");
        QCoro::waitFor(f->print->sendMessageToKitchen("Table 4 waiting"));
        const DecodedSlip slip = only("kitchen-message");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(slip.grids().first(), QString("Table 4 waiting"));
        // The connection's own reset, then the slip's.
        QCOMPARE(slip.eventsOf(DecodedEvent::Reset).size(), 2);
        QCOMPARE(f->failureDialogs(), 0);
    }

    void terminalReceipts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("printed");  // of the same text twice
        QTest::newRow("windcave once") << "windcave" << true << 1;
        QTest::newRow("smartpay each time") << "smartpay" << true << 2;
        QTest::newRow("setting off") << "smartpay" << false << 0;
    }
    void terminalReceipts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, setting);
        QFETCH(int, printed);
        BillFixture::setBool("smart_pay_receipt", setting);
        f->addAt(*printer, "Front");
        for (int i = 0; i < 2; ++i) {
            if (kind == "windcave") QCoro::waitFor(f->print->printWincavePosReceipt("CARD APPROVED"));
            else QCoro::waitFor(f->print->printSmartPosReceipt("CARD APPROVED"));
        }
        if (printed) QVERIFY(printer->waitForClosed(printed, 15000));
        f->waitQueueIdle();
        QCOMPARE(printer->connections().size(), printed);
        if (!printed) return;
        const DecodedSlip slip = decodeEscPos(printer->connections().at(0).bytes);
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(slip.grids().first(), QString("CARD APPROVED"));
    }

    // Each label printer prints the label itself; the layout's rows are the printer setup's tests.
    void labelsOnEveryLabelPrinter()
    {
        f->addAt(*printer, "Labels", "PRINTER_LABEL");
        FakePrinter second;
        f->addAt(second, "Labels 2", "PRINTER_LABEL");
        ProductObject coffee;
        coffee.name = "Coffee";
        coffee.salePrice = 3.5;
        QVERIFY(QCoro::waitFor(f->print->printLabel(coffee, {{"name", true}, {"price", true}, {"unit", "ea"}, {"count", 1}})));
        QVERIFY(printer->waitForClosed(1) && second.waitForClosed(1));
        for (FakePrinter *p : {printer.get(), &second}) {
            QCOMPARE(p->connections().size(), 1);
            const QByteArray bytes = p->connections().at(0).bytes;
            QVERIFY(bytes.contains("Coffee") && bytes.contains("$3.50/ea"));
        }
    }
};

QTEST_MAIN(TestSmallPrints)
#include "tst_small_prints.moc"
