// The daily sales purge over 30 days of tickets (300 a day, 5 lines with a
// modifier each and one payment per ticket), keeping 7 days, against raw
// SQLite deleting the same rows by id in one transaction on an identical copy.
#include "data/DataTestSupport.h"
#include "data/UpkeepStore.h"
#include "support/TestBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
constexpr int kDays = 30;
constexpr int kTicketsPerDay = 300;
constexpr int kLines = 5;

void fill(DatabaseController &db, qint64 now)
{
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    std::vector<OrderModifierObject> mods;
    std::vector<PaymentRecordObject> payments;
    for (int d = 0; d < kDays; ++d) {
        for (int i = 0; i < kTicketsPerDay; ++i) {
            const qint64 at = now - d * kDay - i * 1000;
            const QString id = QStringLiteral("T%1-%2").arg(d).arg(i);
            TicketsObject t;
            t.ticketId = id;
            t.ticketStatus = QStringLiteral("PAID");
            t.updateAt = at;
            t.isSync = 1;
            tickets.push_back(t);
            for (int l = 0; l < kLines; ++l) {
                OrderObject o;
                o.orderId = id + QStringLiteral("-%1").arg(l);
                o.ticketId = id;
                o.updateAt = at;
                o.isSync = 1;
                lines.push_back(o);
                OrderModifierObject m;
                m.ordermodifierId = o.orderId + QStringLiteral("m");
                m.orderId = o.orderId;
                m.createAt = at;
                m.isSync = 1;
                mods.push_back(m);
            }
            PaymentRecordObject p;
            p.recordId = id + QStringLiteral("p");
            p.ticketId = id;
            p.date = at;
            p.isSync = 1;
            payments.push_back(p);
        }
    }
    db.store().write([&] {
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
        testBoxes(db).orderModifier->putMany(mods);
        testBoxes(db).paymentRecord->putMany(payments);
    });
}

template <class T, class Old>
std::vector<qint64> idsOf(objectstore::Box<T> &box, Old old)
{
    std::vector<qint64> ids;
    for (const T &r : box.getAll())
        if (old(r)) ids.push_back(r.id);
    return ids;
}

double rawDelete(const QString &dbFile, const std::vector<std::pair<const char *, std::vector<qint64>>> &rows)
{
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(dbFile.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto &[table, ids] : rows) {
        sqlite3_stmt *stmt = nullptr;
        const std::string sql = std::string("DELETE FROM \"") + table + "\" WHERE id = ?";
        sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
        for (qint64 id : ids) {
            sqlite3_bind_int64(stmt, 1, id);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(raw);
    return ms;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;  // before the clock is fixed: it restores the system clock
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    Clock::setFixedMs(now);
    const qint64 cutoff = now - 7 * kDay;
    const QString gatewayDir = QDir(env.dir()).filePath(QStringLiteral("obj"));
    const QString rawDir = QDir(env.dir()).filePath(QStringLiteral("raw"));

    std::vector<std::pair<const char *, std::vector<qint64>>> rows;
    {
        // The floor's copy: the same records, their old rows listed by id.
        DatabaseController copy;
        runTask(copy.initialiseDbsIn(rawDir));
        fill(copy, now);
        rows.push_back({"OrderModifierObject", idsOf(*testBoxes(copy).orderModifier, [&](auto &m) { return m.createAt < cutoff; })});
        rows.push_back({"OrderObject", idsOf(*testBoxes(copy).orders, [&](auto &o) { return o.updateAt < cutoff; })});
        rows.push_back({"PaymentRecordObject", idsOf(*testBoxes(copy).paymentRecord, [&](auto &p) { return p.date < cutoff; })});
        rows.push_back({"TicketsObject", idsOf(*testBoxes(copy).tickets, [&](auto &t) { return t.updateAt < cutoff; })});
    }
    const double floorMs = rawDelete(QDir(rawDir).filePath(QStringLiteral("objects.db")), rows);

    DatabaseController db;
    runTask(db.initialiseDbsIn(gatewayDir));
    fill(db, now);
    QElapsedTimer timer;
    timer.start();
    const UpkeepStore::SalesPurge purged = runTask(db.upkeep().purgeOldSales(7));
    const double ms = timer.nsecsElapsed() / 1e6;

    std::printf("sales purge, %d days of %d tickets, keep 7: %lld tickets, %lld lines, %lld modifiers, %lld payments\n",
        kDays, kTicketsPerDay, static_cast<long long>(purged.tickets), static_cast<long long>(purged.orders),
        static_cast<long long>(purged.modifiers), static_cast<long long>(purged.payments));
    std::printf("  gateway purge   %8.1f ms\n  raw SQLite floor %7.1f ms (same rows by id)\n  ratio            %7.2fx (at most 1.50x)\n",
        ms, floorMs, ms / floorMs);
    Clock::reset();
    return purged.tickets == static_cast<qint64>(rows.back().second.size()) ? 0 : 1;
}
