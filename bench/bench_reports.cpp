// The terminal report's reads over one busy day: 10,000 tickets, 30,000 order
// lines, 10,000 payment records (budget 200 ms for the summary and for the
// report's window queries, each). Beside each figure, the floor: raw SQLite
// stepping the same rows' blobs on the same file.
//
//   summary   DatabaseController::salesSummary over the day
//   windows   the report's set of window queries (tickets by status and pay
//             time, per terminal and for all, drawer openings, payments)
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "data/AdvancedReportMap.h"
#include "data/DatabaseController.h"
#include "data/ReportStore.h"
#include "sales/DrawerObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/StaffObject.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kTickets = 10000;
constexpr int kLinesPerTicket = 3;
constexpr int kTurns = 9;  // of a figure with its floor

// Steps the blobs of the rows whose column lies in the window: SQLite's own floor.
qint64 rawBlobs(sqlite3 *db, const char *sql, qint64 low, qint64 high)
{
    sqlite3_stmt *s = nullptr;
    // A column the store no longer keeps would make the floor nothing.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query refused: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_bind_int64(s, 1, low);
    sqlite3_bind_int64(s, 2, high);
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) bytes += sqlite3_column_bytes(s, 0);
    sqlite3_finalize(s);
    return bytes;
}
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
    const qint64 span = dayEnd.toMSecsSinceEpoch() - t0;

    std::vector<CategoryObject> cats;
    for (int c = 1; c <= 20; ++c) {
        CategoryObject cat;
        cat.catId = c;
        cat.catName = "Category " + QString::number(c);
        cats.push_back(cat);
    }
    std::vector<ProductObject> products;
    for (int p = 1; p <= 500; ++p) {
        ProductObject pr;
        pr.id = p;
        pr.name = "Product " + QString::number(p);
        pr.categoryId = 1 + p % 20;
        products.push_back(pr);
    }
    std::vector<StaffObject> staff(5);
    for (int s = 0; s < 5; ++s) {
        staff[s].id = s + 1;
        staff[s].name = "Staff " + QString::number(s + 1);
    }
    const char *statuses[] = {"PAID", "PAID", "PAID", "UNPAID", "VOID", "LATER", "REFUND", "HOLD"};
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
        t.ticketType = "DINE_IN";
        tickets.push_back(t);
        for (int l = 0; l < kLinesPerTicket; ++l) {
            OrderObject o;
            o.orderId = t.ticketId + "-" + QString::number(l);
            o.ticketId = t.ticketId;
            o.productId = 1 + (i * 7 + l) % 500;
            o.productCount = 1 + l;
            o.tempRate = 2.35 + (i % 40) * 0.25;
            o.rateOfDiscount = (i % 10 == 0) ? 10 : 0;
            o.discount_reason = QString("Staff");
            o.voidItem = (i % 25 == 0 && l == 0) ? 1 : 0;
            o.voidReason = QString("Wrong");
            o.createBy = 1 + i % 5;
            o.updateAt = at;
            lines.push_back(o);
        }
        PaymentRecordObject r;
        r.recordId = t.ticketId + "p";
        r.ticketId = t.ticketId;
        r.amount = 12.5;
        r.date = at + 60000;
        payments.push_back(r);
        if (i % 20 == 0) {
            DrawerObject d;
            d.drawerId = t.ticketId + "d";
            d.time = at;
            drawers.push_back(d);
        }
    }
    db->store().write([&] {
        testBoxes(db).categoryBox->putMany(cats);
        testBoxes(db).products->putMany(products);
        testBoxes(db).staff->putMany(staff);
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
        testBoxes(db).paymentRecord->putMany(payments);
        testBoxes(db).drawer->putMany(drawers);
    });

    std::size_t rows = 0;
    const auto windows = [&] {
        const QDateTime e = dayEnd, s = dayStart;
        std::size_t n = 0;
        for (const QStringList &st : {QStringList{"UNPAID", "PAID", "LATER", "HOLD"}, QStringList{"UNPAID", "HOLD"},
                 QStringList{"VOID"}, QStringList{"LATER"}})
            n += QCoro::waitFor(db->reports().filterTicketsByDate(e, s, st, 1)).size();
        const QStringList all{"UNPAID", "PAID", "LATER", "REFUND", "HOLD"};
        n += QCoro::waitFor(db->reports().filterTicketsByDateAllTickets(e, s, all)).size();
        n += QCoro::waitFor(db->reports().filterTicketsByDateAllTicketsDeffered(e, s, all)).size();
        for (const QStringList &st : {QStringList{"UNPAID", "HOLD"}, QStringList{"LATER"}, QStringList{"VOID"}})
            n += QCoro::waitFor(db->reports().filterTicketsByDateAllTickets(e, s, st)).size();
        n += QCoro::waitFor(db->reports().getDrawerRecord(e, s)).size();
        n += QCoro::waitFor(db->reports().filterPaymentsByDate(e, s)).size();
        return n;
    };
    std::size_t windowRows = 0;

    // Each figure in turns with its floor, on the same file through a
    // connection of its own.
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
        nullptr);
    const qint64 lo = dayStart.toMSecsSinceEpoch(), hi = dayEnd.toMSecsSinceEpoch();
    const auto [summary, summaryFloor] = bestInTurns(
        kTurns,
        [&] {
            const auto s = db->reports().salesSummary(dayStart, dayEnd);
            rows = s.value("productGrouped").size();
        },
        [&] { rawBlobs(raw, "SELECT data FROM \"OrderObject\" WHERE \"p28\" BETWEEN ?1 AND ?2", lo, hi); });
    // The window set reads the day's tickets nine times over, the drawers and payments once.
    const auto [window, windowFloor] = bestInTurns(
        kTurns, [&] { windowRows = windows(); },
        [&] {
            for (int i = 0; i < 9; ++i)
                rawBlobs(raw, "SELECT data FROM \"TicketsObject\" WHERE \"p22\" BETWEEN ?1 AND ?2", lo, hi);
            rawBlobs(raw, "SELECT data FROM \"DrawerObject\" WHERE \"p4\" BETWEEN ?1 AND ?2", lo, hi);
            rawBlobs(raw, "SELECT data FROM \"PaymentRecordObject\" WHERE \"p8\" BETWEEN ?1 AND ?2", lo, hi);
        });
    sqlite3_close(raw);

    std::printf("sales summary, %d lines (%zu product rows): %8.2f ms   floor: raw SQLite blobs %6.2f ms   ratio x%.2f "
                "(budget x2) %s; budget 200 ms %s\n",
        kTickets * kLinesPerTicket, rows, summary, summaryFloor, summary / summaryFloor,
        summary <= 2 * summaryFloor ? "ok" : "OVER", summary < 200 ? "ok" : "OVER");
    std::printf("report windows, %zu rows:            %8.2f ms   floor: raw SQLite blobs %6.2f ms   ratio x%.2f "
                "(budget x2) %s; budget 200 ms %s\n",
        windowRows, window, windowFloor, window / windowFloor, window <= 2 * windowFloor ? "ok" : "OVER",
        window < 200 ? "ok" : "OVER");
    db.reset();
    return 0;
}
