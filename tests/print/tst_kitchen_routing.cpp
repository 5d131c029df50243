// Kitchen routing on a real store: which printer takes which lines, the
// layout each gets, overlapping prints of one ticket, the reprint's kitchen
// display reset, the whole road to a capture printer, and the relayed order.
#include "KitchenFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "print/transports/SocketConnector.h"
#include "shell/Pref.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"
#include "support/SocketIoPeer.h"

using json = nlohmann::ordered_json;

namespace {
void setBool(const QString &key, bool value) { QCoro::waitFor(Pref::setPrefBool(key, value)); }
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }

const QStringList kNames{"Burger", "Steak", "Beer", "Cake", "Wrap", "GST"};

// What each printer's job shows: "A:Beer,Burger" per job, products and the
// priced layout's "GST" in a fixed order.
QStringList jobs(const QList<FakeCall> &calls, const QMap<QString, QString> &names)
{
    QStringList out;
    for (const FakeCall &call : calls) {
        const DecodedSlip slip = decodeEscPos(call.bytes);
        const QString text = slip.grids().join('\n');
        QStringList found;
        for (const QString &n : kNames)
            if (text.contains(n)) found << n;
        out << names.value(call.target) + ':' + found.join(',');
    }
    out.sort();
    return out;
}
}  // namespace

class TestKitchenRouting : public QObject {
    Q_OBJECT
    std::unique_ptr<KitchenFixture> f;
    QMap<QString, QString> names;

    void addPrinters(const QStringList &specs)
    {
        int n = 0;
        for (const QString &spec : specs) {
            const PrinterObject p = f->addKitchenPrinter(spec, ++n);
            names[p.ipAddress] = p.printerName;
        }
    }

    // Ticket K1 printed with `options`, once everything has reached the printers.
    QStringList printedJobs(const KitchenPrintOptions &options)
    {
        runTask(f->print->printToKitchen(QString("K1"), options));
        QTest::qWait(20);
        f->waitQueueIdle();
        return jobs(f->fakes.tcp, names);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<KitchenFixture>();
        Timing::setScale(1e-6);
        names.clear();
    }
    void cleanup() { f.reset(); }

    void routing_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QStringList>("lines");  // orderId;product[;v voided][;p printed]
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("expected");
        const QStringList abc{"A;[1];K", "B;[2];K", "C;-;K"};
        QTest::newRow("all printed before") << QStringList{"A;-;K"} << QStringList{"1;10;p", "2;20;p"} << QStringList() << false << false << "UNPAID" << QStringList();
        QTest::newRow("all printed before, reprint") << QStringList{"A;-;K"} << QStringList{"1;10;p", "2;20;p"} << QStringList() << true << false << "UNPAID" << QStringList{"A:Burger,Beer"};
        QTest::newRow("all printed before, online order") << QStringList{"A;-;K", "O;-;O"} << QStringList{"1;10;p"} << QStringList() << false << true << "UNPAID" << QStringList{"O:Burger,GST"};
        QTest::newRow("[1], [2] and none; a line on two printers") << abc << QStringList{"1;10", "2;20"} << QStringList() << false << false << "UNPAID" << QStringList{"A:Burger", "B:Beer", "C:Burger,Beer"};
        QTest::newRow("[3, x] with an UBER category") << QStringList{"A;[3, x];K"} << QStringList{"1;30", "2;90", "3;10"} << QStringList() << false << false << "UNPAID" << QStringList{"A:Cake,Wrap"};
        QTest::newRow("selected product 10 of category 1") << QStringList{R"(A;[1, 2];K;;{"selected_products": [10]})"} << QStringList{"1;10", "2;11", "3;20"} << QStringList() << false << false << "UNPAID" << QStringList{"A:Burger,Beer"};
        QTest::newRow("a selected product that was deleted") << QStringList{R"(A;[1, 2];K;;{"selected_products": [10, 999]})"} << QStringList{"1;10", "2;11", "3;20"} << QStringList() << false << false << "UNPAID" << QStringList{"A:Burger,Steak,Beer"};
        QTest::newRow("unreadable meta_data") << QStringList{"A;[1];K;;{selected"} << QStringList{"1;10", "2;11"} << QStringList() << false << false << "UNPAID" << QStringList{"A:Burger,Steak"};
        QTest::newRow("voided only: category printer skips, the other prints") << QStringList{"A;[1];K", "C;-;K"} << QStringList{"1;10;v"} << QStringList() << false << false << "UNPAID" << QStringList{"C:"};
        QTest::newRow("voided with PRINT_VOID_ORDER") << QStringList{"A;[1];K"} << QStringList{"1;10;v"} << QStringList{"PRINT_VOID_ORDER"} << false << false << "UNPAID" << QStringList{"A:Burger"};
        QTest::newRow("VOID ticket prints nothing") << abc << QStringList{"1;10", "2;20"} << QStringList() << false << false << "VOID" << QStringList();
        QTest::newRow("online order to PRINTER_ORDER, priced") << QStringList{"A;-;K", "O;-;O"} << QStringList{"1;10"} << QStringList() << false << true << "UNPAID" << QStringList{"O:Burger,GST"};
        QTest::newRow("online order, splitPrint") << QStringList{"A;-;K", "O;-;O;S"} << QStringList{"1;10"} << QStringList() << false << true << "UNPAID" << QStringList{"O:Burger"};
        QTest::newRow("online order on kitchen printers") << QStringList{"A;-;K", "O;-;O"} << QStringList{"1;10"} << QStringList{"PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER"} << false << true << "UNPAID" << QStringList{"A:Burger"};
        QTest::newRow("AlternativePricingInKitchen") << QStringList{"A;-;K"} << QStringList{"1;10"} << QStringList{"AlternativePricingInKitchen"} << false << false << "UNPAID" << QStringList{"A:Burger,GST"};
    }
    void routing()
    {
        QFETCH(QStringList, printers);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, settings);
        QFETCH(bool, reprint);
        QFETCH(bool, online);
        QFETCH(QString, status);
        QFETCH(QStringList, expected);
        for (const QString &s : settings) setBool(s, true);
        addPrinters(printers);
        for (const QString &l : lines) {
            const QStringList p = l.split(';');
            f->addLine(p[0], p[1].toLongLong(), 1, p.contains("v") ? 1 : 0, p.contains("p") ? 1 : 0);
        }
        TicketsObject t = *runTask(f->db->tickets().getTicketById("K1"));
        t.ticketStatus = status;
        testBoxes(f->db).tickets->put(t);
        KitchenPrintOptions options;
        options.reprintKot = reprint;
        options.fromOnlineOrder = online;
        QCOMPARE(printedJobs(options), expected);
        if (!expected.isEmpty() && !reprint && !online) QCOMPARE(f->kotOf("1"), 1);
        QCOMPARE(f->print->kitchenLinesInFlight(), 0);
    }

    void reprintClearsKitchenDisplayEvenWhenNothingPrints()
    {
        TicketsObject t = *runTask(f->db->tickets().getTicketById("K1"));
        t.marked_as_complete_by_kds = true;
        t.writeKds = QStringList{"kds1"};
        testBoxes(f->db).tickets->put(t);
        KitchenPrintOptions options;
        options.reprintKot = true;
        runTask(f->print->printToKitchen(QString("K1"), options));
        QTRY_VERIFY(runTask(f->db->tickets().getTicketById("K1"))->writeKds.isEmpty());
        QCOMPARE(runTask(f->db->tickets().getTicketById("K1"))->marked_as_complete_by_kds, std::optional<bool>(false));
        QCOMPARE(f->fakes.tcp.size(), 0);
    }

    // An online order's reprint, asked for by a tap, goes to the order
    // printers unless online orders print in the kitchen; with none of them it
    // says so instead of printing nothing in silence.
    void staffReprintWithoutItsPrinter_data()
    {
        QTest::addColumn<bool>("onKitchen");  // PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("order printers, none") << false << QStringList();
        QTest::newRow("kitchen printers") << true << QStringList{"A:Burger"};
    }
    void staffReprintWithoutItsPrinter()
    {
        QFETCH(bool, onKitchen);
        QFETCH(QStringList, expected);
        setBool("PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER", onKitchen);
        addPrinters({"A;-;K"});
        f->addLine("1", 10, 1, 0, 1);
        KitchenPrintOptions options;
        options.fromOnlineOrder = true;
        options.askedByStaff = true;
        QCOMPARE(printedJobs(options), expected);
        QStringList said;
        for (const auto &a : f->dialogs->asked) said << a.message;
        QCOMPARE(said, expected.isEmpty() ? QStringList{"No printer available."} : QStringList());
    }

    void invalidTicketId()
    {
        runTask(f->print->printToKitchen(std::nullopt, KitchenPrintOptions{}));
        QTRY_COMPARE(int(f->dialogs->asked.size()), 1);
        QCOMPARE(f->dialogs->asked.front().message, QString("Invalid Ticket id"));
    }

    void overlappingCallsPrintEachLineOncePerPrinter()
    {
        addPrinters({"A;-;K", "B;[2];K"});
        f->addLine("1", 10);
        f->addLine("2", 20);
        // A job ahead in the queue holds the kitchen jobs back.
        bool released = false;
        f->print->queue().add([&released]() -> QCoro::Task<void> {
            while (!released) co_await Timing::sleep(std::chrono::milliseconds(5));
        });
        // Both started at once: the second waits for the first, then finds its lines in flight.
        auto first = f->print->printToKitchen(QString("K1"), KitchenPrintOptions{});
        auto second = f->print->printToKitchen(QString("K1"), KitchenPrintOptions{});
        runTask(std::move(first));
        runTask(std::move(second));
        QCOMPARE(f->print->kitchenLinesInFlight(), 3);
        f->addLine("3", 20);  // sent meanwhile: only it is new
        runTask(f->print->printToKitchen(QString("K1"), KitchenPrintOptions{}));
        KitchenPrintOptions reprint;
        reprint.reprintKot = true;
        runTask(f->print->printToKitchen(QString("K1"), reprint));
        released = true;
        QTest::qWait(20);
        f->waitQueueIdle();
        QCOMPARE(jobs(f->fakes.tcp, names),
            (QStringList{"A:Beer", "A:Burger,Beer", "A:Burger,Beer", "B:Beer", "B:Beer", "B:Beer"}));
        QCOMPARE(f->kotOf("1"), 1);
        QCOMPARE(f->kotOf("3"), 1);
        QCOMPARE(f->print->kitchenLinesInFlight(), 0);
        // Marked now: nothing is left to print.
        runTask(f->print->printToKitchen(QString("K1"), KitchenPrintOptions{}));
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), 6);
    }

    void failedDeliveryLeavesLinesForTheNextCall()
    {
        addPrinters({"A;-;K"});
        f->addLine("1", 10);
        f->fakes.tcpOutcome = print::SendResult::failed(print::SendFailure::ConnectFailed, "off");
        KitchenPrintOptions quiet;
        quiet.autoPrint = true;
        runTask(f->print->printToKitchen(QString("K1"), quiet));
        f->waitQueueIdle();
        QCOMPARE(f->kotOf("1"), 0);
        QCOMPARE(f->print->kitchenLinesInFlight(), 0);
        f->fakes.tcpOutcome = print::SendResult::sent();
        runTask(f->print->printToKitchen(QString("K1"), quiet));
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), 2);
        QCOMPARE(f->kotOf("1"), 1);
    }

    void endToEndOnCapturePrinters()
    {
        FakePrinter grill, bar;
        f->print->transports().tcp = std::make_shared<print::SocketConnector>();
        PrinterObject a = f->addKitchenPrinter("Grill;[1];K", 1);
        a.ipAddress = FakePrinter::host();
        a.portNum = QString::number(grill.port());
        testBoxes(f->db).printerBox->put(a);
        PrinterObject b = f->addKitchenPrinter("Bar;[2];K;S", 2);
        b.ipAddress = FakePrinter::host();
        b.portNum = QString::number(bar.port());
        testBoxes(f->db).printerBox->put(b);
        f->addLine("1", 10, 2);
        f->addLine("2", 20);
        f->addLine("3", 20, 1.5);
        runTask(f->print->printToKitchen(QString("K1"), KitchenPrintOptions{}));
        QVERIFY(grill.waitForClosed(1));
        QVERIFY(bar.waitForClosed(1));
        grill.saveJobs("kitchen-grill");
        bar.saveJobs("kitchen-bar-per-line");
        KOVRA_DECODE(g, grill.connections().at(0).bytes, 558);
        const QString grillText = g.grids().join('\n');
        QVERIFY2(grillText.contains("DINE IN : 5"), qPrintable(grillText));
        QVERIFY(grillText.contains("2X"));
        QVERIFY(!grillText.contains("Beer"));
        KOVRA_DECODE(s, bar.connections().at(0).bytes, 558);
        QCOMPARE(s.eventsOf(DecodedEvent::Cut).size(), qsizetype(2));  // one slip a line, 1 + 1.5 items  // one slip a line
        QCOMPARE(s.grids().filter("Total Items 3").size(), qsizetype(2));
        f->waitQueueIdle();
        QTRY_COMPARE(f->kotOf("3"), 1);
        QCOMPARE(f->kotOf("1"), 1);
    }

    void relayedOrder_data()
    {
        QTest::addColumn<QString>("type");  // "-": no type
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<int>("expectedJobs");
        QTest::newRow("PRINTER_KITCHEN") << "PRINTER_KITCHEN" << false << 1;
        QTest::newRow("PRINTER_LABEL") << "PRINTER_LABEL" << false << 0;
        QTest::newRow("no type") << "-" << false << 0;
        QTest::newRow("malformed ticket") << "PRINTER_KITCHEN" << true << 0;
    }
    void relayedOrder()
    {
        QFETCH(QString, type);
        QFETCH(bool, malformed);
        QFETCH(int, expectedJobs);
        SocketIoPeer peer;
        QString error;
        if (!peer.start(error)) QSKIP(qPrintable(error));
        Timing::setScale(0);
        setText("HOST_EVENT_SERVER", peer.url().toString());
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        auto *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        Timing::setScale(1e-6);
        addPrinters({"A;-;K"});
        f->addLine("1", 10);
        f->addLine("2", 20, 1, 0, 1);
        TicketsObject relayed = *runTask(f->db->tickets().getTicketById("K1"));
        relayed.co_ref_note = "from the frame";
        json ticket = relayed.toJson();
        if (malformed) ticket["subtotal"] = "lots";
        json frame{{"data", ticket}};
        if (type != "-") frame["type"] = type.toStdString();
        const qsizetype ticketsBefore = testBoxes(f->db).tickets->count();
        if (malformed) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("relayed order dropped"));
        QVERIFY(control.say("12RO3", frame));
        QTest::qWait(300);
        f->waitQueueIdle();
        QCOMPARE(int(f->fakes.tcp.size()), expectedJobs);
        if (expectedJobs) {
            QCOMPARE(jobs(f->fakes.tcp, names), QStringList{"A:Burger"});
            QVERIFY(decodeEscPos(f->fakes.tcp.first().bytes).grids().join('\n').contains("Notes :from the frame"));
        }
        QCOMPARE(testBoxes(f->db).tickets->count(), ticketsBefore);
        QVERIFY(!runTask(f->db->tickets().getTicketById("K1"))->co_ref_note);  // nothing stored
    }
};

QTEST_MAIN(TestKitchenRouting)
#include "tst_kitchen_routing.moc"
