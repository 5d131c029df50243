// The table plan after a ticket write: a floor of 60 tables with 200 open
// tickets (among 2,000 closed ones) read again, its bookings and unsent lines
// read once each, and every button's state derived. Beside it, raw SQLite
// stepping the rows of the same four queries on the same file.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/OrderObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/TableState.h"

#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kTables = 60;
constexpr int kOpenTickets = 200;
constexpr int kClosedTickets = 2000;
constexpr int kLinesPerTicket = 4;
constexpr int kRuns = 200;

qint64 rawBlobs(sqlite3 *db, const QByteArray &sql, const QList<QVariant> &args = {})
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s (%s)\n", sql.constData(), sqlite3_errmsg(db));
        std::abort();
    }
    int i = 1;
    for (const QVariant &a : args) {
        if (a.typeId() == QMetaType::QString) {
            const QByteArray text = a.toString().toUtf8();
            sqlite3_bind_text(s, i++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, i++, a.toLongLong());
        }
    }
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
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    const qint64 now = QDateTime(QDate(2026, 3, 3), QTime(20, 0)).toMSecsSinceEpoch();

    std::vector<TableModelObject> tables;
    for (int i = 0; i < kTables * 2; ++i) {
        TableModelObject t;
        t.name = "T" + QString::number(i + 1);
        t.tablesgroupId = i < kTables ? 1 : 2;
        t.alerttime = 20;
        tables.push_back(t);
    }
    testBoxes(db).table->putMany(tables);
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    for (int i = 0; i < kOpenTickets + kClosedTickets; ++i) {
        TicketsObject t;
        t.ticketId = "3" + QString::number(now) + QString::number(i);
        t.ticketStatus = i < kOpenTickets ? (i % 5 ? "UNPAID" : "HOLD") : "PAID";
        t.tableId = tables[i % kTables].id;
        t.guest = 2;
        t.subtotal = 12.5;
        t.createAt = now - 60'000 * (i % 90);
        t.ticketType = "dining";
        tickets.push_back(t);
        for (int l = 0; l < kLinesPerTicket; ++l) {
            OrderObject o;
            o.orderId = t.ticketId + "-" + QString::number(l);
            o.ticketId = t.ticketId;
            o.kotPrint = (i + l) % 7 ? 1 : 0;
            lines.push_back(o);
        }
    }
    testBoxes(db).tickets->putMany(tickets);
    testBoxes(db).orders->putMany(lines);
    std::vector<TableBookingObject> bookings;
    for (int i = 0; i < 40; ++i) {
        TableBookingObject b;
        b.tableId = tables[i % kTables].id;
        b.reservationDate = "2026-03-03";
        b.reservationFrom = now + 60'000 * (i - 20);
        b.reservationStatus = i % 3 ? "ACCEPT" : "PENDING";
        bookings.push_back(b);
    }
    testBoxes(db).tableBookingObjects->putMany(bookings);

    TableController plan;
    int busy = 0;
    const double reload = bestMs(kRuns, [&] {
        QCoro::waitFor(plan.loadTableData(1));
        const FloorFacts facts = TableStates::readFloorFacts(*db, plan.tables(), now);
        busy = 0;
        for (const TableDataModel &t : plan.tables()) busy += TableStates::derive(t, facts).busy ? 1 : 0;
    });

    QStringList firstTickets;
    for (int i = 0; i < kTables; ++i) firstTickets << tickets[i].ticketId;
    QByteArray inList;
    for (int i = 0; i < firstTickets.size(); ++i) inList += (i ? ",?" : "?") + QByteArray::number(i + 1);
    QList<QVariant> ticketArgs(firstTickets.begin(), firstTickets.end());
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
        nullptr);
    const double floor = bestMs(kRuns, [&] {
        rawBlobs(raw, R"(SELECT data FROM "TicketsObject" WHERE "p10" IN ('UNPAID', 'HOLD'))");
        rawBlobs(raw, R"(SELECT data FROM "TableModelObject" WHERE "p12" = 0 AND "p10" = ?1)", {1});
        rawBlobs(raw, R"(SELECT data FROM "TableBookingObject" WHERE "p7" = ?1 AND "p15" BETWEEN ?2 AND ?3 AND "p13" = 'ACCEPT')",
            {QStringLiteral("2026-03-03"), now - 900'000, now + 900'000});
        rawBlobs(raw, R"(SELECT data FROM "OrderObject" WHERE "p4" IN ()" + inList + R"() AND "p20" = 0)", ticketArgs);
    });
    sqlite3_close(raw);

    std::printf("table plan reload, %d tables (%d busy), %d open tickets: %7.3f ms   (raw SQLite %6.3f ms, x%.1f, aim: within x3) %s\n",
        kTables, busy, kOpenTickets, reload, floor, reload / floor, reload / floor <= 3 ? "ok" : "OVER");
    Get::reset();
    return 0;
}
