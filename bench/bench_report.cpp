// The terminal report over one busy day: 10,000 tickets over three
// terminals, 30,000 lines, 10,000 payment records and a few cash records.
// The screen's work for a period (one read for this terminal and the three
// panels, plus the sales summary) has a budget of 200 ms. Beside it, the
// floors: the window queries alone (whole records, as the gateway gives
// them), and raw SQLite reading the same rows;
// then the printout's build from those figures.
#include "catalogue/ProductObject.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/ReportStore.h"
#include "reports/Report.h"
#include "reports/TerminalReportPrint.h"
#include "store/PrinterObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"
#include "RawRead.h"

namespace {
constexpr int kTickets = 10000;
constexpr int kLinesPerTicket = 3;
constexpr int kRuns = 5;
constexpr int kTurns = 9;  // of a figure with its floors
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    auto db = std::make_unique<DatabaseController>();
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    const QDateTime dayStart(QDate(2026, 3, 3), QTime(0, 0));
    const QDateTime dayEnd(QDate(2026, 3, 3), QTime(23, 59, 59, 999));
    const qint64 t0 = dayStart.toMSecsSinceEpoch();
    const qint64 span = dayEnd.toMSecsSinceEpoch() - t0 - 120000;

    std::vector<ProductObject> products;
    for (int p = 1; p <= 500; ++p) {
        ProductObject pr;
        pr.id = p;
        pr.name = "Product " + QString::number(p);
        products.push_back(pr);
    }
    const char *statuses[] = {"PAID", "PAID", "PAID", "UNPAID", "VOID", "LATER", "REFUND", "HOLD"};
    const char *tenders[] = {"Cash", "EFTPOS", "Visa", "Cash"};
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    std::vector<PaymentRecordObject> payments;
    std::vector<DrawerObject> drawers;
    for (int i = 0; i < kTickets; ++i) {
        const qint64 at = t0 + span * i / kTickets;
        TicketsObject t;
        t.ticketId = "1" + QString::number(at) + QString::number(i);
        t.ticketStatus = QString(statuses[i % 8]);
        t.terminalId = 1 + i % 3;
        t.createAt = t.updateAt = at;
        t.payAt = at + 60000;
        t.subtotal = 20 + i % 30;
        t.surcharge = i % 5;
        t.paid = t.subtotal;
        tickets.push_back(t);
        for (int l = 0; l < kLinesPerTicket; ++l) {
            OrderObject o;
            o.orderId = t.ticketId + "-" + QString::number(l);
            o.ticketId = t.ticketId;
            o.productId = 1 + (i * 7 + l) % 500;
            o.productCount = 1 + l;
            o.tempRate = 2.35 + (i % 40) * 0.25;
            o.rateOfDiscount = (i % 10 == 0) ? 10 : 0;
            o.voidItem = (i % 25 == 0 && l == 0) ? 1 : 0;
            o.updateAt = at;
            lines.push_back(o);
        }
        PaymentRecordObject r;
        r.recordId = t.ticketId + "p";
        r.ticketId = t.ticketId;
        r.name = tenders[i % 4];
        r.terminalId = t.terminalId;
        r.amount = t.subtotal;
        r.date = at + 60000;
        payments.push_back(r);
        if (i % 50 == 0) {
            PaymentRecordObject c;
            c.recordId = "3234" + t.ticketId;
            c.name = "CashInRecord";
            c.amount = (i % 100 == 0) ? 20 : -10;
            c.date = at;
            payments.push_back(c);
        }
        if (i % 20 == 0) {
            DrawerObject d;
            d.drawerId = t.ticketId + "d";
            d.time = at;
            drawers.push_back(d);
        }
    }
    db->store().write([&] {
        testBoxes(db).products->putMany(products);
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
        testBoxes(db).paymentRecord->putMany(payments);
        testBoxes(db).drawer->putMany(drawers);
    });

    // This terminal and the three panels from one read, and the summary.
    ReportSet set;
    SalesSummaryMap summary;
    const double screen = bestMs(kRuns, [&] {
        set = QCoro::waitFor(Report(db.get()).getRecordsFor(dayStart, dayEnd, {2, 1, 2, 3}));
        summary = db->reports().salesSummary(dayStart, dayEnd);
    });

    // The report, in turns with its floors: the window queries as the gateway
    // gives them (whole records: the rows the report reads, which it reads
    // field by field, lines aside), and raw SQLite stepping over the same
    // rows (every stored ticket, line and payment of the day).
    double cash = 0;
    const QByteArray file = (QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8();
    const auto [report, windows, raw] = bestInTurns(
        kTurns,
        [&] {
            const ReportResult r = QCoro::waitFor(Report(db.get()).getRecords(dayStart, dayEnd, 2));
            cash = r.figures ? r.figures->terminalCash : -1;
        },
        [&] {
            const QDateTime e = dayEnd, s = dayStart;
            std::size_t n = 0;
            n += QCoro::waitFor(db->reports().filterTicketsByDateAllTickets(e, s, {"UNPAID", "PAID", "LATER", "REFUND", "HOLD", "VOID"})).size();
            n += QCoro::waitFor(db->reports().getDrawerRecord(e, s)).size();
            n += QCoro::waitFor(db->reports().filterPaymentsByDate(e, s)).size();
            n += db->tickets().withdrawCashRecord(s, e).size();
            return n;
        },
        [&] { return rawReadBytes(file, {"TicketsObject", "OrderObject", "PaymentRecordObject", "DrawerObject"}); });

    PrinterObject printer;
    printer.printerType = "PRINTER_RECEIPT";
    std::vector<TerminalObject> terminals(3);
    for (int i = 0; i < 3; ++i) {
        terminals[std::size_t(i)].id = i + 1;
        terminals[std::size_t(i)].name = "Till " + QString::number(i + 1);
    }
    std::vector<ReportFigures> blocks(set.figures.begin() + 1, set.figures.end());
    const TerminalReportInput input{dayStart, dayEnd, set.figures.front(), summary, ReportSections{true, true, true, true, true}};
    qsizetype printed = 0;
    const double print = bestMs(kRuns, [&] {
        printed = TerminalReportPrint::build(printer, db.get(), input, terminals, blocks).size();
    });

    std::printf("terminal report, %d tickets, %d lines (terminal cash %.2f): %8.2f ms   floor: its window queries %6.2f ms   "
                "ratio x%.2f (budget x1.6) %s\n",
        kTickets, kTickets * kLinesPerTicket, cash, report, windows, report / windows, report <= 1.6 * windows ? "ok" : "OVER");
    std::printf("  its window queries %6.2f ms   floor: raw SQLite reading the same tables %6.2f ms   ratio x%.2f (budget x2) %s\n",
        windows, raw, windows / raw, windows <= 2 * raw ? "ok" : "OVER");
    std::printf("screen work for a period (one read, four terminals, sales summary): %8.2f ms   budget 200 ms %s\n", screen,
        screen < 200 ? "ok" : "OVER");
    std::printf("printout with three blocks and five sections (%lld bytes): %8.3f ms\n", (long long)printed, print);
    db.reset();
    return 0;
}
