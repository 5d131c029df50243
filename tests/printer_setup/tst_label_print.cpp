// Labels as the printers get them: the layout by size, lines and barcode
// kind, the printer the flag picks, the label printers' own labels with
// count and dates, and the price field's reading.
#include "LabelFixture.h"
#include "print/PrintController.h"
#include "print/ReceiptText.h"
#include "printer_setup/LabelPrintController.h"
#include "support/EscPosDecoder.h"

namespace {
constexpr int kNone = 0, kCode39 = 69, kCodabar = 71, kCode128 = 73;

QStringList texts(const DecodedSlip &slip)
{
    QStringList out;
    for (const DecodedLine &l : slip.lines)
        if (!l.texts().isEmpty()) out << l.texts();  // the cut's feed leaves empty lines
    return out;
}
}  // namespace

class TestLabelPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<LabelFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<LabelFixture>(); }
    void cleanup()
    {
        f->waitQueueIdle();
        f.reset();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("size");  // "LABEL_PRINT_SIZE", "-" unset
        QTest::addColumn<QString>("name");  // "-": none
        QTest::addColumn<double>("price");  // < 0: none
        QTest::addColumn<QString>("code");  // "-": none
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("symbology");

        QTest::newRow("unset") << "-" << "Cola" << 4.5 << "-" << "kg" << QStringList{"Cola", "$4.50/kg"} << 2 << 2 << kNone;
        QTest::newRow("Large") << "Large" << "Cola" << 4.5 << "-" << "kg" << QStringList{"Cola", "$4.50/kg"} << 2 << 2 << kNone;
        QTest::newRow("large, lower case") << "large" << "Cola" << 4.5 << "-" << "kg" << QStringList{"Cola", "$4.50/kg"} << 2 << 2 << kNone;
        QTest::newRow("Medium") << "Medium" << "Cola" << 10.0 << "-" << "l" << QStringList{"Cola", "$10.00/l"} << 1 << 2 << kNone;
        QTest::newRow("Small") << "Small" << "Cola" << 0.0 << "-" << "Liter" << QStringList{"Cola", "$0.00/Liter"} << 1 << 1 << kNone;
        QTest::newRow("name only") << "Small" << "Cola" << -1.0 << "-" << "kg" << QStringList{"Cola"} << 1 << 1 << kNone;
        QTest::newRow("price only") << "Small" << "-" << 1.5 << "-" << "ea" << QStringList{"$1.50/ea"} << 1 << 1 << kNone;
        QTest::newRow("code 39 digits") << "Small" << "-" << -1.0 << "12345" << "kg" << QStringList{} << 1 << 1 << kCode39;
        QTest::newRow("code 39") << "Small" << "-" << -1.0 << "ABC-12" << "kg" << QStringList{} << 1 << 1 << kCode39;
        QTest::newRow("codabar") << "Small" << "-" << -1.0 << "a1234a" << "kg" << QStringList{} << 1 << 1 << kCodabar;
        QTest::newRow("code 128") << "Small" << "-" << -1.0 << "{B12ab" << "kg" << QStringList{} << 1 << 1 << kCode128;
        QTest::newRow("no symbology takes it") << "Small" << "Cola" << -1.0 << "abc123" << "kg" << QStringList{"Cola"} << 1 << 1 << kNone;
        QTest::newRow("everything off") << "Large" << "-" << -1.0 << "-" << "kg" << QStringList{} << 2 << 2 << kNone;
        QTest::newRow("control characters") << "Small" << "Co\x01la" << -1.0 << "-" << "kg" << QStringList{"Co la"} << 1 << 1 << kNone;
    }
    void layout()
    {
        QFETCH(QString, size);
        QFETCH(QString, name);
        QFETCH(double, price);
        QFETCH(QString, code);
        QFETCH(QString, unit);
        QFETCH(QStringList, lines);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, symbology);
        if (size != "-") f->setText("LABEL_PRINT_SIZE", size);
        FakePrinter receipt;
        f->printerAt(receipt, "PRINTER_RECEIPT", "Till");
        const std::optional<QString> n = name == "-" ? std::nullopt : std::optional<QString>(name);
        const std::optional<double> p = price < 0 ? std::nullopt : std::optional<double>(price);
        const std::optional<QString> c = code == "-" ? std::nullopt : std::optional<QString>(code);
        runTask(LabelPrintController::printLabel(n, p, c, unit, true));
        QVERIFY(receipt.waitForClosed(1));
        KOVRA_DECODE(slip, receipt.connections().at(0).bytes, 558);
        QCOMPARE(texts(slip), lines);
        for (const DecodedLine &l : slip.lines)
            for (const DecodedSpan &s : l.spans) {
                QCOMPARE(s.width, width);
                QCOMPARE(s.height, height);
                QVERIFY(!s.bold && !s.underline && !s.reverse);
                QCOMPARE(s.cell, 0);
            }
        const QList<DecodedEvent> barcodes = slip.eventsOf(DecodedEvent::Barcode);
        QCOMPARE(barcodes.size(), symbology == kNone ? 0 : 1);
        if (symbology != kNone) {
            const DecodedEvent &b = barcodes.at(0);
            QCOMPARE(b.a, symbology);
            QCOMPARE(b.b, 5);
            QCOMPARE(b.c, 50);
            QCOMPARE(b.align, 1);
            QCOMPARE(b.hri, 2);
            QCOMPARE(b.text, code);
        }
        // Reset and font first, the feed and the cut last, whatever is on.
        QVERIFY(slip.events.size() >= 3);
        QCOMPARE(slip.events.first().kind, DecodedEvent::Reset);
        QVERIFY(!slip.eventsOf(DecodedEvent::Font).isEmpty());
        QCOMPARE(slip.events.last().kind, DecodedEvent::Cut);
        QVERIFY(receipt.connections().at(0).bytes.endsWith(utils::cutCommand()));
        receipt.saveJobs(QStringLiteral("label-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void printerByFlag_data()
    {
        QTest::addColumn<bool>("viaReceipt");
        QTest::newRow("receipt printer") << true;
        QTest::newRow("label printer") << false;
    }
    void printerByFlag()
    {
        QFETCH(bool, viaReceipt);
        FakePrinter receipt, label, secondLabel;
        f->printerAt(receipt, "PRINTER_RECEIPT", "Till");
        f->printerAt(label, "PRINTER_LABEL", "Shelf");
        f->printerAt(secondLabel, "PRINTER_LABEL", "Shelf 2");
        runTask(LabelPrintController::printLabel(QString("Cola"), 1.0, std::nullopt, "kg", viaReceipt));
        FakePrinter &chosen = viaReceipt ? receipt : label;
        QVERIFY(chosen.waitForClosed(1));
        f->waitQueueIdle();
        QTest::qWait(100);
        QCOMPARE(receipt.connections().size(), viaReceipt ? 1 : 0);
        QCOMPARE(label.connections().size(), viaReceipt ? 0 : 1);
        QCOMPARE(secondLabel.connections().size(), 0);
    }

    void noPrinterPrintsNothing()
    {
        FakePrinter label;
        f->printerAt(label, "PRINTER_LABEL", "Shelf");
        runTask(LabelPrintController::printLabel(QString("Cola"), 1.0, std::nullopt, "kg", true));
        f->waitQueueIdle();
        QCOMPARE(label.connections().size(), 0);
    }

    void labelPrinters_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("packed");
        QTest::addColumn<QVariant>("expiry");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QStringList>("lines");
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("two with both dates") << QVariant(2) << QVariant("01/02/2026") << QVariant("03/04/2026") << 2
                                             << QStringList{"Cola", "$4.50/kg", "Packed Date 01/02/2026", "Expiry Date 03/04/2026"};
        QTest::newRow("expiry only") << QVariant(1) << none << QVariant("03/04/2026") << 1
                                     << QStringList{"Cola", "$4.50/kg", "Expiry Date 03/04/2026"};
        QTest::newRow("no dates") << QVariant(1) << none << none << 1 << QStringList{"Cola", "$4.50/kg"};
        QTest::newRow("count missing") << QVariant() << none << none << 1 << QStringList{"Cola", "$4.50/kg"};
        QTest::newRow("count zero") << QVariant(0) << none << none << 0 << QStringList{};
    }
    void labelPrinters()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, packed);
        QFETCH(QVariant, expiry);
        QFETCH(int, labels);
        QFETCH(QStringList, lines);
        FakePrinter receipt, first, second;
        f->printerAt(receipt, "PRINTER_RECEIPT", "Till");
        f->printerAt(first, "PRINTER_LABEL", "Shelf");
        f->printerAt(second, "PRINTER_LABEL", "Shelf 2");
        QVariantMap map{{"name", true}, {"price", true}, {"barCode", true}, {"unit", "kg"}, {"packed", packed},
            {"expiery", expiry}};
        if (count.isValid()) map.insert("count", count);
        const bool printed = runTask(f->print->printLabel(f->stored(1), map));
        QCOMPARE(printed, labels > 0);
        for (FakePrinter *p : {&first, &second}) {
            if (labels) QVERIFY(p->waitForClosed(labels));
            f->waitQueueIdle();
            QCOMPARE(p->connections().size(), labels);
            for (const FakePrinter::Connection &c : p->connections()) {
                KOVRA_DECODE(slip, c.bytes, 558);
                QCOMPARE(texts(slip), lines);
                const QList<DecodedEvent> barcodes = slip.eventsOf(DecodedEvent::Barcode);
                QCOMPARE(barcodes.size(), 1);
                QCOMPARE(barcodes.at(0).a, kCode39);
            }
        }
        QCOMPARE(receipt.connections().size(), 0);
        if (labels) first.saveJobs(QStringLiteral("label-printer-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void labelPrinterFlagsOff()
    {
        FakePrinter label;
        f->printerAt(label, "PRINTER_LABEL", "Shelf");
        const QVariantMap map{{"name", false}, {"price", true}, {"barCode", false}, {"unit", "ea"}, {"count", 1}};
        QVERIFY(runTask(f->print->printLabel(f->stored(2), map)));
        QVERIFY(label.waitForClosed(1));
        KOVRA_DECODE(slip, label.connections().at(0).bytes, 558);
        QCOMPARE(texts(slip), QStringList{"$2.00/ea"});
        QVERIFY(slip.eventsOf(DecodedEvent::Barcode).isEmpty());
    }

    void priceField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("taken");
        QTest::newRow("decimal") << "5.25" << 5.25 << true;
        QTest::newRow("blanks around") << " 3 " << 3.0 << true;
        QTest::newRow("zero") << "0" << 0.0 << true;
        QTest::newRow("nan") << "nan" << 4.5 << false;
        QTest::newRow("inf") << "inf" << 4.5 << false;
        QTest::newRow("negative") << "-1" << 4.5 << false;
        QTest::newRow("trailing letter") << "4.5x" << 4.5 << false;
        QTest::newRow("empty") << "" << 4.5 << false;
    }
    void priceField()
    {
        QFETCH(QString, typed);
        QFETCH(double, price);
        QFETCH(bool, taken);
        ProductObject shown = f->stored(1);
        QCOMPARE(LabelPrintController::editPrice(shown, typed), taken);
        QCOMPARE(shown.salePrice, price);
        QTRY_COMPARE(f->stored(1).salePrice, price);
        QTest::qWait(20);
        QCOMPARE(f->stored(1).salePrice, price);
        QCOMPARE(f->stored(1).is_sync.value_or(-1), taken ? 0 : 1);
    }
};

QTEST_MAIN(TestLabelPrint)
#include "tst_label_print.moc"
