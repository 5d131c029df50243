// A wake-up answer of 1,000 tickets of 10 lines (a modifier per line, a
// payment per ticket): collecting it from the store and applying it on a
// second terminal's store, beside raw SQLite reading the same rows.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"

#include "data/WakeUpStore.h"
#include "shell/Pref.h"
#include "state/relay/ChunkedPayload.h"
#include "state/relay/RelayClient.h"
#include "state/relay/WakeUpExchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {
constexpr int kTickets = 1000;
constexpr int kLines = 10;

void fill(DatabaseController &db)
{
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    std::vector<OrderModifierObject> mods;
    std::vector<PaymentRecordObject> payments;
    for (int i = 0; i < kTickets; ++i) {
        const QString id = QStringLiteral("T%1").arg(i);
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = QStringLiteral("PAID");
        t.updateAt = 2000 + i;
        t.editedTerminal = 3;
        tickets.push_back(t);
        for (int l = 0; l < kLines; ++l) {
            OrderObject o;
            o.orderId = id + QStringLiteral("-%1").arg(l);
            o.ticketId = id;
            o.productId = 17;
            o.productCount = 1;
            o.tempRate = 4.5;
            lines.push_back(o);
            OrderModifierObject m;
            m.ordermodifierId = o.orderId + QStringLiteral("m");
            m.orderId = o.orderId;
            mods.push_back(m);
        }
        PaymentRecordObject p;
        p.recordId = id + QStringLiteral("p");
        p.ticketId = id;
        p.date = 2000 + i;
        payments.push_back(p);
    }
    db.store().write([&] {
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
        testBoxes(db).orderModifier->putMany(mods);
        testBoxes(db).paymentRecord->putMany(payments);
    });
}

double rawRead(const QString &dbFile)
{
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(dbFile.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    for (const char *table : {"TicketsObject", "OrderObject", "OrderModifierObject", "PaymentRecordObject"}) {
        sqlite3_stmt *stmt = nullptr;
        const std::string sql = std::string("SELECT data FROM \"") + table + "\"";
        sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(raw);
    return bytes > 0 ? ms : -1;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    runTask(Pref::setPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("3")));
    const QString sender = QDir(env.dir()).filePath(QStringLiteral("obj"));
    const QString receiver = QDir(env.dir()).filePath(QStringLiteral("other"));

    auto *db = Get::putReplaceable(new DatabaseController());
    runTask(db->initialiseDbsIn(sender));
    fill(*db);
    const double floorMs = rawRead(QDir(sender).filePath(QStringLiteral("objects.db")));

    QElapsedTimer timer;
    timer.start();
    const DatabaseController::Json records = WakeUpStore::collectWakeUpRecords(*db, 1000);
    const double collectMs = timer.nsecsElapsed() / 1e6;
    const DatabaseController::Json answer{{"you", 3}, {"ticketsData", records["tickets"]}, {"paymentRecords", records["payment_records"]},
        {"orderModifiers", records["order_modifiers"]}, {"ordersData", records["order"]}};
    timer.restart();
    const auto encoded = runTask(ChunkedPayload::encodeAsync(answer));
    const double encodeMs = timer.nsecsElapsed() / 1e6;

    // The receiving terminal: another store, the same terminal id so the answer is its own.
    Get::remove<DatabaseController>();
    auto *other = new DatabaseController();
    runTask(other->initialiseDbsIn(receiver));
    Get::putReplaceable<DatabaseController>(other);
    RelayClient client;
    timer.restart();
    runTask(client.wakeUp()._i_am_awake_response(encoded.value()));
    const double applyMs = timer.nsecsElapsed() / 1e6;

    const qint64 applied = testBoxes(other).orders->count();
    std::printf("wake-up answer of %d tickets x %d lines (%zu bytes of JSON)\n", kTickets, kLines, answer.dump().size());
    std::printf("  collect (one read)   %8.1f ms\n  raw SQLite read floor %7.1f ms (same rows)\n  ratio                 %7.2fx\n", collectMs,
        floorMs, collectMs / floorMs);
    std::printf("  compress + cut       %8.1f ms\n  decode + apply       %8.1f ms (%lld lines stored)\n", encodeMs, applyMs,
        static_cast<long long>(applied));
    return applied == kTickets * kLines ? 0 : 1;
}
