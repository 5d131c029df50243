// How often one payment opens the cash drawer, counted as drawer pulses at a
// capture printer on loopback: the receipt printer the drawer hangs on, fed by
// the real print controller and its queue. Each drawer rule that applies to a
// payment opens it once, however many of the drawer rules apply to it: a
// second pulse seconds later springs open a drawer the cashier has just shut.
#include "payment/PaymentScreenState.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "print/PrintFixture.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "support/FakePrinter.h"
#include "till/TillTestSupport.h"

namespace {
const QByteArray kPulse("\x1b\x70\x30\x33\x30", 5);

int pulses(const FakePrinter &printer)
{
    int n = 0;
    for (const FakePrinter::Connection &c : printer.connections()) n += int(c.bytes.count(kPulse));
    return n;
}

// Waits until every drawer request made so far has reached the printer. The
// payment hands its drawer requests over before it completes, and the queue
// runs them in order: one more request, made now, comes out last.
int pulsesOfThePayment(FakePrinter &printer, PrintController &print)
{
    runTask(print.openDrawer(false));
    const auto marked = [&] {
        const QList<FakePrinter::Connection> &all = printer.connections();
        return !all.isEmpty() && all.back().closedAt >= 0 && all.back().bytes.contains(kPulse) && !print.queue().isRunning();
    };
    if (!QTest::qWaitFor(marked, 15000)) return -1;
    return pulses(printer) - 1;
}

void setBool(const QString &key, bool on) { runTask(Pref::setPrefBool(key, on)); }

// The till's print service, with its drawer on the real print controller.
struct DrawerOnPrinter : TicketListPrints {
    PrintController *print = nullptr;
    QCoro::Task<void> openDrawer(bool log) override
    {
        ++drawers;
        co_await print->openDrawer(log);
    }
};
}  // namespace

class TestCashDrawerPulses : public QObject {
    Q_OBJECT
    std::unique_ptr<FakePrinter> printer;

    void addReceiptPrinter(DatabaseController &db)
    {
        PrinterObject p;
        p.printerName = "Receipt";
        p.printerMech = "IP";
        p.ipAddress = FakePrinter::host();
        p.portNum = QString::number(printer->port());
        p.printerType = "PRINTER_RECEIPT";
        p.copies = "1";
        testBoxes(db).printerBox->put(p);
    }

private Q_SLOTS:
    void init() { printer = std::make_unique<FakePrinter>(); }
    void cleanup() { printer.reset(); }

    void paymentScreen_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("onlyWhenPaid");  // OpenDrawerOnlyOnFullyPaid
        QTest::addColumn<bool>("onEftpos");      // checkDrawerOnEftPosPayment
        QTest::addColumn<bool>("cashOut");
        QTest::addColumn<int>("expected");
        QTest::newRow("cash in full") << "Cash" << "20" << false << false << false << 1;
        QTest::newRow("cash in full, drawer only when paid") << "Cash" << "20" << true << false << false << 1;
        QTest::newRow("cash in part") << "Cash" << "10" << false << false << false << 1;
        QTest::newRow("cash in part, drawer only when paid") << "Cash" << "10" << true << false << false << 0;
        QTest::newRow("cash with a cash-out") << "Cash" << "20" << false << false << true << 1;
        QTest::newRow("EFTPOS, no drawer asked") << "EFTPOS" << "17.75" << false << false << false << 0;
        QTest::newRow("EFTPOS with the drawer on card payments") << "EFTPOS" << "17.75" << false << true << false << 1;
        QTest::newRow("EFTPOS, both rules") << "EFTPOS" << "17.75" << true << true << false << 1;
    }
    void paymentScreen()
    {
        QFETCH(QString, tender);
        QFETCH(QString, entry);
        QFETCH(bool, onlyWhenPaid);
        QFETCH(bool, onEftpos);
        QFETCH(bool, cashOut);
        QFETCH(int, expected);
        PrintFixture f(nullptr, /*realTcp=*/true);
        Timing::setScale(1e-3);
        addReceiptPrinter(*f.db);
        setBool("OpenDrawerOnlyOnFullyPaid", onlyWhenPaid);
        setBool("checkDrawerOnEftPosPayment", onEftpos);
        TicketsObject t;
        t.ticketId = "T2";
        t.ticketStatus = "UNPAID";
        t.ticketType = "dining";
        testBoxes(f.db).tickets->put(t);
        OrderObject line;
        line.orderId = "T2-1";
        line.ticketId = "T2";
        line.tempRate = 17.75;
        line.productCount = 1;
        line.kotPrint = 1;
        testBoxes(f.db).orders->put(line);

        PaymentScreenState s("T2", false);
        runTask(s.loadData());
        s.tenderName = tender;
        s.amountEntry = entry;
        if (cashOut) s.cashOut = 20;
        runTask(s.paymentUpdate(tender));
        QCOMPARE(testBoxes(f.db).tickets->query(TicketsObject_::ticketId.equals(QString("T2"))).build().findFirst()->ticketStatus,
            std::optional<QString>(entry == "10" ? "UNPAID" : "PAID"));
        QCOMPARE(pulsesOfThePayment(*printer, *f.print), expected);
        printer->saveJobs(QStringLiteral("drawer-pulses-") + QTest::currentDataTag());
    }

    void tillFastCash_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("onlyWhenPaid");
        QTest::addColumn<bool>("onEftpos");
        QTest::addColumn<int>("expected");
        QTest::newRow("drawer on every cash tender") << "Cash" << false << false << 1;
        QTest::newRow("drawer only when paid") << "Cash" << true << false << 1;
        QTest::newRow("EFTPOS, no drawer asked") << "EFTPOS" << false << false << 0;
        QTest::newRow("EFTPOS, both rules") << "EFTPOS" << true << true << 1;
    }
    void tillFastCash()
    {
        QFETCH(QString, kind);
        QFETCH(bool, onlyWhenPaid);
        QFETCH(bool, onEftpos);
        QFETCH(int, expected);
        auto *prints = new DrawerOnPrinter();
        TillWorld w(true, prints);
        print::PrinterTransports transports;
        transports.tcp = std::make_shared<print::SocketConnector>();
        PrintController print(transports);
        runTask(print.init());
        prints->print = &print;
        Timing::setScale(1e-3);
        addReceiptPrinter(*w.db);
        setBool("OpenDrawerOnlyOnFullyPaid", onlyWhenPaid);
        setBool("checkDrawerOnEftPosPayment", onEftpos);
        w.catalogue->product(1, 12.30);
        auto till = w.till(TillWorld::dining(3, 2));
        runTask(till->cart().addToUnorderedList(*w.db->menu().getFoodById(1)));
        runTask(till->makePayment(kind, kind == "Cash" ? 20.0 : 12.30));
        QCOMPARE(w.tickets().front().ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(pulsesOfThePayment(*printer, print), expected);
    }
};

QTEST_MAIN(TestCashDrawerPulses)
#include "tst_cash_drawer_pulses.moc"
