// The bill end to end: a ticket and its lines on a real store, printed with
// printToPrinter on receipt printers at FakePrinters, read back from the bytes.
#include "BillFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "print/BillReceipt.h"

#include <QCryptographicHash>

class TestBillReceipt : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakePrinter> front;

    // The case's ticket and lines, stored.
    TicketsObject scenario(const QString &name)
    {
        TicketsObject t;
        t.ticketId = "B1";
        t.ticketType = "takeout";
        t.ticketStatus = "PAID";
        t.shortId = " #12 ";
        t.subtotal = 10;
        OrderObject coffee = f->addLine("B1", "L1", 1, 1, 10);
        if (name == "surcharge" || name == "tax 10") {
            t.subtotal = 115;
            t.surcharge = 10;
            coffee.tempRate = 115;
            if (name == "tax 10") {
                BillFixture::setBool("VARIABLE_TAX", true);
                BillFixture::setText("TAX_PERCENT", "10");
            }
        }
        if (name == "discount") {
            t.subtotal = 200;
            t.discount = 10;
            coffee.tempRate = 200;
        }
        if (name == "combos") {
            OrderObject a = f->addLine("B1", "C1", 2, 1, 10), b = f->addLine("B1", "C2", 3, 1, 5),
                        c = f->addLine("B1", "C3", 4, 1, 2);
            a.rateOfDiscount = 10;
            a.comboId = b.comboId = c.comboId = "7";
            a.comboBatchId = b.comboBatchId = "b1";
            c.comboBatchId = "b2";
            for (const OrderObject &l : {a, b, c}) f->put(l);
            coffee.productCount = 2;
            coffee.tempRate = 3.5;
            coffee.rateOfDiscount = 10;
            t.subtotal = 22;
        }
        if (name == "voided shown" || name == "voided left out") {
            if (name == "voided shown") BillFixture::setBool("DoNotPrintVoidOrderInReceipt", false);
            coffee.tempRate = 4.5;
            coffee.voidItem = 1;
            f->put(f->addLine("B1", "L2", 2, 1, 10));
        }
        if (name == "modifier") f->addModifier("L1", "Cheese", 2, 1);
        if (name == "customer credit") {
            f->addPayment("B1", "Customer", 6);
            f->addPayment("B1", "Customer Account", 4);
        }
        if (name == "cash out" || name.startsWith("paid ")) {
            t.subtotal = 50;
            coffee.tempRate = 50;
            if (name == "cash out") f->addPayment("B1", "EFTPOS", 50, 20);
            if (name == "paid 49.01") f->addPayment("B1", "Cash", 49.01);
            if (name == "paid 49.00") f->addPayment("B1", "Cash", 49);
        }
        if (name == "table pager") t.pagerNo = "T12";
        if (name == "pager") t.pagerNo = "12";
        if (name == "blank note") t.co_ref_note = "   ";
        if (name == "note") t.co_ref_note = "Leave at door";
        f->put(coffee);
        testBoxes(f->db).tickets->put(t);
        return t;
    }

    DecodedSlip printed(const TicketsObject &t, const QString &shot)
    {
        QCoro::waitFor(f->print->printToPrinter(t, std::nullopt));
        return BillFixture::onlyJob(*front, "bill-" + QString(shot).replace(' ', '-'));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        front = std::make_unique<FakePrinter>();
    }
    void cleanup()
    {
        front.reset();
        f.reset();
    }

    void amountsAndRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");  // in print order
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("surcharge") << "surcharge"
                                   << QStringList{"Subtotal", "$115.00", "Surcharge", "$11.50", "GST", "$15.00", "Total", "$126.50",
                                          "Remaining", "$126.50"}
                                   << QStringList{"Discount"};
        QTest::newRow("tax 10") << "tax 10" << QStringList{"GST", "$10.45", "Total", "$126.50"} << QStringList{"$15.00"};
        QTest::newRow("discount") << "discount"
                                  << QStringList{"Subtotal", "$200.00", "Discount", "$20.00", "GST", "$23.48", "Total", "$180.00"}
                                  << QStringList{"-$20.00"};
        // The plain line's 0.70 is the only item discount; combo parts print no prices.
        QTest::newRow("combos") << "combos"
                                << QStringList{"*Meal Deal", "14.00", "1", "Burger", "1", "Fries", "-------", "*Meal Deal", "2.00",
                                       "Cola", "-------", "2", "Coffee", "3.50", "7.00", "Discount", "-0.70", "-------",
                                       "Subtotal", "$23.00", "Item Discount", "$1.70"}
                                << QStringList{"10.00", "5.00", "-1.00"};
        QTest::newRow("voided left out") << "voided left out" << QStringList{"Burger", "10.00", "Subtotal", "$14.50"}
                                         << QStringList{"Coffee", "-4.50"};
        QTest::newRow("voided shown") << "voided shown"
                                      << QStringList{"Burger", "Coffee(Canceled)", "-4.50", "-4.50", "Subtotal", "$14.50"}
                                      << QStringList{};
        QTest::newRow("modifier") << "modifier" << QStringList{"Coffee", "10.00", "+ Cheese x 2", "1.00", "Subtotal", "$12.00"}
                                  << QStringList{"Item Discount"};
        QTest::newRow("customer credit") << "customer credit"
                                         << QStringList{"Customer Credit", "$6.00", "Customer Credit Account", "$4.00"}
                                         << QStringList{"Remaining"};
        QTest::newRow("cash out") << "cash out"
                                  << QStringList{"EFTPOS", "$50.00", "Eftpos Cashout", ": $20.00", "Total", "$70.00"}
                                  << QStringList{"Remaining"};
        QTest::newRow("paid 49.01") << "paid 49.01" << QStringList{"Total", "$50.00"} << QStringList{"Remaining", "Eftpos"};
        QTest::newRow("paid 49.00") << "paid 49.00" << QStringList{"Total", "$50.00", "Remaining", "$1.00"} << QStringList{};
        QTest::newRow("table pager") << "table pager" << QStringList{"Table : T12", "Order no", "#12"} << QStringList{"Pager"};
        QTest::newRow("pager") << "pager" << QStringList{"Pager : 12", "Order no"} << QStringList{"Table :"};
        QTest::newRow("blank note") << "blank note" << QStringList{"Thank you"} << QStringList{"Notes :"};
        QTest::newRow("note") << "note" << QStringList{"Notes : Leave at door", "Thank you"} << QStringList{};
    }
    void amountsAndRows()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        f->addAt(*front, "Front");
        const DecodedSlip slip = printed(scenario(name), name);
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        const QStringList grids = slip.grids();
        QString missing;
        QVERIFY2(inOrder(grids, expected, &missing), qPrintable(missing + " in\n" + grids.join('\n')));
        for (const QString &a : absent)
            for (const QString &g : grids) QVERIFY2(!g.contains(a), qPrintable(a + " in " + g));
        if (name == "voided shown") QVERIFY(spanWith(slip, "Coffee(Canceled)")->reverse);
    }

    // Height x width of the rows the printer's font sizes.
    void sizes_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("ticketId");
        QTest::addColumn<bool>("ultraBig");
        QTest::addColumn<QStringList>("expected");  // text=HxW
        QTest::newRow("font 5") << "5" << "B1" << false
                                << QStringList{"Kovra Cafe=1x1", "Order no=1x2", "#12=1x2", "Cash=1x2", "Total=1x2", "Subtotal=1x1"};
        QTest::newRow("font 7") << "7" << "B1" << false
                                << QStringList{"Kovra Cafe=2x1", "Order no=2x1", "#12=2x1", "Cash=2x1", "Total=2x1", "Subtotal=2x1"};
        QTest::newRow("not a number") << "big" << "B1" << false << QStringList{"Order no=1x1", "Total=1x1"};
        QTest::newRow("kiosk beats ultra big") << "5" << "kiosk-B1" << true << QStringList{"#12=3x2"};
        QTest::newRow("ultra big") << "5" << "B1" << true << QStringList{"#12=5x4"};
    }
    void sizes()
    {
        QFETCH(QString, font);
        QFETCH(QString, ticketId);
        QFETCH(bool, ultraBig);
        QFETCH(QStringList, expected);
        f->addAt(*front, "Front", "PRINTER_RECEIPT", font);
        BillFixture::setBool("ULTRA_BIG_ORDER_PRINT", ultraBig);
        TicketsObject t = scenario("plain");
        if (ticketId != t.ticketId) {
            testBoxes(f->db).tickets->query(TicketsObject_::ticketId.equals(t.ticketId)).build().remove();
            t.ticketId = ticketId;
            t.id = 0;
            testBoxes(f->db).tickets->put(t);
            OrderObject l = f->addLine(ticketId, "K1", 1, 1, 10);
            f->put(l);
        }
        f->addPayment(ticketId, "Cash", 10);
        const DecodedSlip slip = printed(t, QTest::currentDataTag());
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        for (const QString &e : expected) {
            const QString text = e.section('=', 0, 0);
            const DecodedSpan *span = spanWith(slip, text);
            QVERIFY2(span, qPrintable(text + " missing in\n" + slip.grids().join('\n')));
            QCOMPARE(QString("%1x%2").arg(span->height).arg(span->width), e.section('=', 1));
        }
    }

    // The exact bytes of whole bills, pinned: a faster layout path must not
    // move a byte. Cases where a shortcut could differ: wide sizes, names that
    // wrap in their column (with and without a blank to break at), the
    // currency sign, Chinese mode, characters plain mode turns into spaces or
    // substitutes, a voided line in reverse, pager and cash-out rows.
    void bytesStayPinned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("combos, modifiers, payments") << "combos" << QByteArray("99550c71f18ac6dff89e46b1821317f59074ed7f0178040b0894379b68620559");
        QTest::newRow("long names wrap") << "long" << QByteArray("e3f7304e4f98bd5c667a621d83f4a25045ef71f71625ede0ca8d2064e4c08d4d");
        QTest::newRow("font 6") << "font 6" << QByteArray("92a40e274e866a481928a218daf286c4e54d6db4d0769f96130f1c076453c460");
        QTest::newRow("font 7") << "font 7" << QByteArray("e372791e0bf6c1c9c6f07444d0226fe19ff03596c00347ddecbcbea4a8b96155");
        QTest::newRow("Chinese mode") << "chinese" << QByteArray("7119ee3849502ae7c29a4eaa06a5ab7a0c3aa0eb2c7a1a8e276756bc4cf86c04");
        QTest::newRow("plain mode symbols") << "symbols" << QByteArray("291edff2709c1098befce8d433a30180b243c0ff4516611cbf13e562dc9124b0");
        QTest::newRow("voided, pager, cash out") << "voided" << QByteArray("40c56274b0e9ce1c0f5a70015587ac4558a80c390e7756849b189d6d36a7ffa4");
    }
    void bytesStayPinned()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, sha256);
        const auto product = [&](qint64 id, const QString &text) {
            ProductObject p;
            p.id = id;
            p.name = text;
            testBoxes(f->db).products->put(p);
        };
        PrinterObject printer;
        printer.font = name.startsWith("font ") ? name.mid(5) : "5";
        printer.header = "Kovra Cafe";
        printer.footer = "Thank you";
        printer.customerDetailsVisibility = printer.orderTypeVisibility = printer.invoiceNumberVisibility = true;
        printer.barCodeVisibility = true;
        printer.meta_data = R"({"pw": "558", "hr": "", "beep_count": 2})";
        TicketsObject t;
        t.ticketId = "1207";
        t.ticketType = "takeout";
        t.ticketStatus = "PAID";
        t.shortId = "#7";
        t.subtotal = 40;
        t.surcharge = 5;
        QList<OrderObject> lines;
        for (int i = 0; i < 6; ++i) {
            OrderObject l = f->addLine("1207", QString("L%1").arg(i), 1 + i % 4, 1 + i % 3, 2.125 + i);
            if (i < 3) {
                l.comboId = "7";
                l.comboBatchId = i < 2 ? "b1" : "b2";
            }
            if (i == 4) l.rateOfDiscount = 12.5;
            if (i % 2) l.kitchenNote = "no ice";
            lines << l;
        }
        f->addModifier("L3", "Cheese", 2, 0.5);
        f->addPayment("1207", "Cash", 20);
        f->addPayment("1207", "Customer", 5.555);
        if (name == "long") {
            printer.meta_data = R"({"pw": "384", "hr": "32"})";
            printer.header = "Kovra Cafe on the Corner of Long Street and Wide Avenue\nOpen every day";
            product(1, "Extraordinarily Long Product Name With Many Words In It");
            product(2, "Supercalifragilisticexpialidocious-Deluxe-Edition");
            lines[3].kitchenNote = "please cut it into four pieces and wrap each of them separately";
            lines[5].productCount = 12.5;
            lines[5].tempRate = 1234567.89;
            t.discountReason = "a loyal customer of many years standing with a long reason";
        }
        if (name == "chinese" || name == "symbols") {
            if (name == "chinese") BillFixture::setBool("CONTAINS_CHINEESE", true);
            product(1, QString::fromUtf8("宫保鸡丁 Kung Pao"));
            product(2, QString::fromUtf8("Café crème € £ ’quoted» • ok"));
            product(3, QString::fromUtf8("Tea 🍵 and 中文很长的名字需要换行才能放得下"));
            lines[4].kitchenNote = QString::fromUtf8("少辣 less spicy");
            printer.header = QString::fromUtf8("好味餐厅 Kovra");
        }
        if (name == "voided") {
            BillFixture::setBool("DoNotPrintVoidOrderInReceipt", false);
            lines[4].voidItem = 1;
            t.pagerNo = "12";
            t.co_ref_note = "Leave at door";
            f->addPayment("1207", "EFTPOS", 10, 20);
        }
        for (const OrderObject &l : lines) f->put(l);
        testBoxes(f->db).tickets->put(t);
        OrderLines stored = f->db->tickets().getTickets("1207");
        const QByteArray bytes = QCoro::waitFor(BillReceipt::getBillReceipt(printer, t, stored, 45.5, 5.93, 1.1));
        const DecodedSlip slip = decodeEscPos(bytes, name == "long" ? 384 : 558);
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        saveSlip(bytes, slip, "bill-pinned-" + QString(name).replace(' ', '-'), name == "long" ? 384 : 558);
        // Whatever the font, the invoice line stays one line and every row
        // stands in its columns (a seven-figure price outgrows its column at
        // any size).
        QVERIFY2(slip.grids().contains("Invoice No : 1207"), qPrintable(slip.grids().join('\n')));
        const QString off = name == "long" ? QString() : misaligned(slip);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        QVERIFY2(hash == sha256, qPrintable(hash + " (the job is saved with KOVRA_SCREENSHOTS) for\n" + slip.grids().join('\n')));
    }

    void givenPrinterOnlyAndLinesMarked()
    {
        FakePrinter other;
        f->addAt(*front, "Front");
        const PrinterObject back = f->addAt(other, "Back", "PRINTER_KITCHEN");
        const TicketsObject t = scenario("combos");
        QCoro::waitFor(f->print->printToPrinter(t, back));
        QVERIFY(other.waitForClosed(1));
        QTest::qWait(100);
        QVERIFY(front->connections().isEmpty());
        const auto allMarked = [&] {
            for (const OrderModel &l : f->db->tickets().getTickets("B1"))
                if (l.printKot != 1) return false;
            return true;
        };
        QTRY_VERIFY(allMarked());
    }

    void everyReceiptPrinterAndNothingWithoutTheTicket()
    {
        FakePrinter other;
        f->addAt(*front, "Front");
        f->addAt(other, "Bar");
        TicketsObject missing;
        missing.ticketId = "NOPE";
        QCoro::waitFor(f->print->printToPrinter(missing, std::nullopt));
        QTest::qWait(100);
        QVERIFY(front->connections().isEmpty());
        const TicketsObject t = scenario("plain");
        QCoro::waitFor(f->print->printToPrinter(t, std::nullopt));
        QVERIFY(front->waitForClosed(1));
        QVERIFY(other.waitForClosed(1, 15000));
    }

    void unreadableTaxPrintsNothing()
    {
        f->addAt(*front, "Front");
        BillFixture::setBool("VARIABLE_TAX", true);
        BillFixture::setText("TAX_PERCENT", "ten");
        QTest::ignoreMessage(QtWarningMsg, "TAX_PERCENT is not a number while VARIABLE_TAX is on: no bill is printed");
        const TicketsObject t = scenario("plain");
        QCoro::waitFor(f->print->printToPrinter(t, std::nullopt));
        QCoro::waitFor(f->print->printToPrinter(t, std::nullopt));  // logged once
        QTest::qWait(100);
        QVERIFY(front->connections().isEmpty());
    }
};

QTEST_MAIN(TestBillReceipt)
#include "tst_bill_receipt.moc"
