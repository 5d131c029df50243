// The data gateway's hot paths on a store the size of a busy month.
//
//   ticket read   getTickets of a 30-line ticket (lines, modifiers, products,
//                 price tags), beside the bare read of its 30 line records
//   sent ticket   createTicket of a 20-line cart with 40 modifiers (ticket,
//                 lines, modifiers and their 62 audit rows in one transaction,
//                 the short order number from the settings), beside one
//                 durable commit of a single small record; and beside raw
//                 SQLite writing the very rows of each sent ticket (table rows
//                 and index entries, audit rows with their text) in one durable
//                 commit, into a copy of the four tables with their rows and
//                 indexes as they were before it (tables of the same size,
//                 growing send by send as the store's): the caller may wait
//                 that commit plus 2 ms; the CPU time of both, the WAL frames
//                 each writes per ticket, and the sends that met the store's
//                 checkpointer apart from the others
#include "catalogue/PriceTagObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"
#include "platform/objectstore/StoreCore.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "store/LoggerModel.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
// Under valgrind --tool=callgrind --collect-atstart=no only the timed sends and
// their floor are counted, the gateway's and the floor's in two dumps.
// Otherwise each send's floor runs right after it, so that both see the same
// machine: on a shared one the load moves between seconds.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

namespace {
using Json = nlohmann::ordered_json;

constexpr int kProducts = 2000;
constexpr int kTickets = 1000;
constexpr int kLinesPerTicket = 30;

double percentileMs(std::vector<qint64> ns, double share)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[std::min(ns.size() - 1, std::size_t(double(ns.size()) * share))]) / 1e6;
}

double medianMs(std::vector<qint64> ns) { return percentileMs(std::move(ns), 0.5); }

// The calling thread's CPU time: what the work itself cost, the waits for the disk aside.
qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

OrderObject line(const QString &ticketId, int t, int l)
{
    OrderObject o;
    o.orderId = QStringLiteral("O%1-%2").arg(t).arg(l);
    o.ticketId = ticketId;
    o.productId = 1 + (t * 31 + l) % kProducts;
    o.productCount = 1 + l % 3;
    o.tempRate = 4.5 + l;
    o.batch = QString::number(t);
    o.updateAt = 1'700'000'000'000 + t;
    o.tagId = (l % 5 == 0) ? std::optional<qint64>(1) : std::nullopt;
    return o;
}

OrderModifierObject modifier(const OrderObject &o, int m)
{
    OrderModifierObject r;
    r.ordermodifierId = o.orderId + "-m" + QString::number(m);
    r.orderId = o.orderId;
    r.modifierId = 10 + m;
    r.modifier = QStringLiteral("Extra %1").arg(m);
    r.modifierCount = 1;
    r.price = 0.5;
    return r;
}

// The tables one sent ticket writes to.
constexpr const char *kSentTables[] = {"TicketsObject", "OrderObject", "OrderModifierObject", "LoggerModel"};

qint64 maxId(sqlite3 *db, const char *table)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT max(id) FROM src.\"") + table + "\"").c_str(), -1, &s, nullptr);
    const qint64 id = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    return id;
}

// A scratch database with the four tables as they were before the timed
// sends (their rows up to the given ids, and their indexes) and the store
// attached as "src", durable as the store is.
sqlite3 *openFloorCopy(const QString &scratch, const QString &storeFile, const std::vector<qint64> &upTo)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(scratch.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    const std::string attach = "ATTACH '" + storeFile.toStdString() + "' AS src";
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < std::size(kSentTables); ++i) {
        const char *table = kSentTables[i];
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM src.sqlite_master WHERE tbl_name = ?1 AND sql IS NOT NULL ORDER BY type DESC",
            -1, &s, nullptr);
        sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            sqlite3_exec(db, reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), nullptr, nullptr, nullptr);
        sqlite3_finalize(s);
        const std::string copy = std::string("INSERT INTO main.\"") + table + "\" SELECT * FROM src.\"" + table
            + "\" WHERE id <= " + std::to_string(upTo[i]);
        sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr);
    }
    // Each send's rows wait here: read from the store before the timed commit,
    // which then holds no snapshot of the store that would keep its WAL from
    // starting over.
    sqlite3_exec(db, "ATTACH ':memory:' AS stage", nullptr, nullptr, nullptr);
    for (const char *table : kSentTables)
        sqlite3_exec(db, (std::string("CREATE TABLE stage.\"") + table + "\" AS SELECT * FROM src.\"" + table + "\" WHERE 0").c_str(),
            nullptr, nullptr, nullptr);
    return db;
}

// Empties the WAL of the database file (a checkpoint of everything, then a
// truncation), trying again while the store's own checkpointer is busy with it.
void emptyWal(sqlite3 *db, const char *schema)
{
    for (int i = 0; i < 100; ++i) {
        int frames = -1;
        if (sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_TRUNCATE, &frames, nullptr) == SQLITE_OK && frames == 0) return;
        QThread::msleep(10);
    }
}

// The frames the WAL holds now.
int walFrames(sqlite3 *db, const char *schema)
{
    int frames = -1;
    sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
    return frames;
}

// The highest id of each sent table.
std::vector<qint64> maxIds(sqlite3 *db)
{
    std::vector<qint64> ids;
    for (const char *table : kSentTables) ids.push_back(maxId(db, table));
    return ids;
}

// Writes the store's rows with ids in (above, upTo] of each table (one timed
// send's) in one durable commit: its tables grow as the store's did, send by
// send. Gives its time and adds its CPU time to cpu.
qint64 rawSend(sqlite3 *db, const std::vector<qint64> &above, const std::vector<qint64> &upTo, qint64 &rows,
    std::vector<qint64> &cpu)
{
    for (std::size_t i = 0; i < std::size(kSentTables); ++i) {
        const std::string table = std::string("\"") + kSentTables[i] + "\"";
        const std::string sql = "DELETE FROM stage." + table + "; INSERT INTO stage." + table + " SELECT * FROM src." + table
            + " WHERE id > " + std::to_string(above[i]) + " AND id <= " + std::to_string(upTo[i]);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    const qint64 before = sqlite3_total_changes64(db);
    QElapsedTimer timer;
    const qint64 cpuBefore = threadCpuNs();
    timer.start();
    CALLGRIND_TOGGLE_COLLECT;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const char *table : kSentTables) {
        const std::string sql = std::string("INSERT INTO main.\"") + table + "\" SELECT * FROM stage.\"" + table + "\"";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    CALLGRIND_TOGGLE_COLLECT;
    const qint64 ns = timer.nsecsElapsed();
    cpu.push_back(threadCpuNs() - cpuBefore);
    rows = sqlite3_total_changes64(db) - before;
    return ns;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    DatabaseController db;
    QCoro::waitFor(db.initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    std::vector<ProductObject> products(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        products[i].id = i + 1;
        products[i].name = QStringLiteral("Product %1").arg(i + 1);
        products[i].salePrice = 3.0 + i % 20;
    }
    PriceTagObject tag;
    tag.id = 1;
    db.store().write([&] {
        testBoxes(db).products->putMany(products);
        testBoxes(db).priceTags->put(tag);
        for (int t = 0; t < kTickets; ++t) {
            TicketsObject ticket;
            ticket.ticketId = QStringLiteral("T%1").arg(t);
            ticket.ticketStatus = QStringLiteral("PAID");
            testBoxes(db).tickets->put(ticket);
            std::vector<OrderObject> lines;
            std::vector<OrderModifierObject> mods;
            for (int l = 0; l < kLinesPerTicket; ++l) {
                lines.push_back(line(ticket.ticketId, t, l));
                mods.push_back(modifier(lines.back(), 0));
                mods.push_back(modifier(lines.back(), 1));
            }
            testBoxes(db).orders->putMany(lines);
            testBoxes(db).orderModifier->putMany(mods);
        }
    });

    constexpr int kRuns = 300;
    std::vector<qint64> read, floorRead;
    std::size_t sink = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        const QString id = QStringLiteral("T%1").arg((i * 7) % kTickets);
        timer.start();
        sink += db.tickets().getTickets(id).size();
        read.push_back(timer.nsecsElapsed());
        timer.start();
        sink += db.tickets().getOrdersByTicketIdsync(id).size();
        floorRead.push_back(timer.nsecsElapsed());
    }
    std::printf("ticket read (30 lines)        gateway %8.3f ms   line records alone %8.3f ms   ratio %.2f\n",
        medianMs(read), medianMs(floorRead), medianMs(read) / medianMs(floorRead));

    constexpr int kSends = 500;
    std::vector<qint64> sent, caller, callerCpu, commit;
    // The sends during which the store's checkpointer was copying the WAL (or had one to do).
    std::vector<qint64> besideCheckpoint, alone;
    std::vector<OrderModel> cart;
    for (int l = 0; l < 20; ++l) {
        OrderModel c;
        c.menu = products[l];
        c.count = 1 + l % 3;
        c.tempRate = 4.5 + l;
        for (int m = 0; m < 2; ++m) {
            ModifierModel mod;
            mod.id = 10 + m;
            mod.name = QStringLiteral("Extra %1").arg(m);
            mod.quantity = 1;
            mod.price = 0.5;
            c.modifiers.append(mod);
        }
        cart.push_back(c);
    }
    // Each timed send's rows by id, so that the floor writes the same ones
    // into tables grown as far as the store's were.
    sqlite3 *marks = nullptr;
    sqlite3_open_v2(":memory:", &marks, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(marks, ("ATTACH '" + QDir(env.dir()).filePath("obj/objects.db").toStdString() + "' AS src").c_str(), nullptr,
        nullptr, nullptr);
    std::vector<std::vector<qint64>> sentFrom, sentTo;
    const QString storeFile = QDir(env.dir()).filePath("obj/objects.db");
    sqlite3 *raw = openFloorCopy(QDir(env.dir()).filePath("floor.db"), storeFile, maxIds(marks));
    std::vector<qint64> rawRows, rawCpu;
    qint64 rowsWritten = 0;
    // The WAL's frames after each commit: an insert's own are the growth over the delete before it.
    std::vector<int> walAfter;
    sqlite3_wal_hook(
        raw, [](void *out, sqlite3 *, const char *, int frames) {
            static_cast<std::vector<int> *>(out)->push_back(frames);
            return SQLITE_OK;
        },
        &walAfter);
    const bool interleaved = !RUNNING_ON_VALGRIND;
    const int checkpointsBefore = objectstore::detail::StoreCore::checkpointsAsked();
    for (int s = 0; s < kSends; ++s) {
        CreateTicketOptions options;
        options.cartToken = QStringLiteral("cart-%1").arg(s);
        sentFrom.push_back(maxIds(marks));
        using objectstore::detail::StoreCore;
        const int finishedBefore = StoreCore::checkpointsFinished();
        const bool pending = StoreCore::checkpointsAsked() > finishedBefore;
        const qint64 cpuBefore = threadCpuNs();
        timer.start();
        CALLGRIND_TOGGLE_COLLECT;
        const auto created = QCoro::waitFor(db.tickets().createTicket({.createBy = 1,
            .guest = 1,
            .lines = cart,
            .tableId = 3,
            .terminalId = 1,
            .status = QStringLiteral("UNPAID"),
            .orderType = QStringLiteral("takeaway"),
            .total = 150.0 + s,
            .userId = 1,
            .options = options}));
        if (!created.created()) std::abort();
        CALLGRIND_TOGGLE_COLLECT;
        caller.push_back(timer.nsecsElapsed());
        (pending || StoreCore::checkpointsFinished() != finishedBefore ? besideCheckpoint : alone).push_back(caller.back());
        callerCpu.push_back(threadCpuNs() - cpuBefore);
        sentTo.push_back(maxIds(marks));
        // Anything still written behind the caller (nothing, when the audit rows share the commit).
        QCoro::waitFor(testBoxes(db).loggerModel->putAsync(LoggerModel{}));
        sent.push_back(timer.nsecsElapsed());

        VoidReasonObject tiny;
        tiny.id = 0;
        timer.start();
        testBoxes(db).voidReasons->put(tiny);
        commit.push_back(timer.nsecsElapsed());
        if (interleaved) rawRows.push_back(rawSend(raw, sentFrom[s], sentTo[s], rowsWritten, rawCpu));
    }
    const int checkpoints = objectstore::detail::StoreCore::checkpointsAsked() - checkpointsBefore;
    const qint64 walBytes = QFileInfo(storeFile + "-wal").size();
    CALLGRIND_DUMP_STATS_AT("gateway");
    // The floor of the rows themselves: each timed send's rows written again
    // by raw SQLite, in the same order, into copies of the tables as they were.
    sqlite3_close(marks);
    if (!interleaved)
        for (int s = 0; s < kSends; ++s) rawRows.push_back(rawSend(raw, sentFrom[s], sentTo[s], rowsWritten, rawCpu));
    const auto sendOne = [&](const QString &token) {
        CreateTicketOptions options;
        options.cartToken = token;
        const auto created = QCoro::waitFor(db.tickets().createTicket({.createBy = 1,
            .guest = 1,
            .lines = cart,
            .tableId = 3,
            .terminalId = 1,
            .status = QStringLiteral("UNPAID"),
            .orderType = QStringLiteral("takeaway"),
            .total = 1.0,
            .userId = 1,
            .options = options}));
        if (!created.created()) std::abort();
    };
    // The store's WAL frames per sent ticket: a few sent into an emptied WAL.
    constexpr int kFrameSends = 8;
    emptyWal(raw, "src");
    for (int s = 0; s < kFrameSends; ++s) sendOne(QStringLiteral("cart-frames-%1").arg(s));
    const int gatewayFrames = walFrames(raw, "src") / kFrameSends;
    sqlite3_close(raw);
    std::vector<int> rawFrameCounts;
    // One commit a run; a WAL started again after a checkpoint shows no
    // growth and is left out.
    constexpr std::size_t kCommitsPerRun = 1;
    for (std::size_t i = kCommitsPerRun; i < walAfter.size(); i += kCommitsPerRun)
        if (walAfter[i] > walAfter[i - 1]) rawFrameCounts.push_back(walAfter[i] - walAfter[i - 1]);
    std::sort(rawFrameCounts.begin(), rawFrameCounts.end());
    const int rawFrames = rawFrameCounts.empty() ? -1 : rawFrameCounts[rawFrameCounts.size() / 2];

    const double callerMs = medianMs(caller), commitMs = medianMs(commit), rowsMs = medianMs(rawRows);
    // A commit of one small record writes a page or two; the disk may take
    // longer for the ticket's fifty, which raw SQLite's commit of the same
    // rows pays too: that one is the durable commit the 2 ms stand beside.
    std::printf("sent ticket (20 lines, audit) caller waits %8.3f ms   a durable commit of one small record %8.3f ms   "
                "beyond it %.3f ms\n",
        callerMs, commitMs, callerMs - commitMs);
    const double ratio = callerMs / rowsMs;
    std::printf("  raw SQLite writing the same %lld rows into tables of the same size in one durable commit %.3f ms (floor)   "
                "the gateway beyond it %.3f ms (budget 2 ms) %s   ratio x%.2f (budget x1.5) %s\n",
        static_cast<long long>(rowsWritten), rowsMs, callerMs - rowsMs, callerMs - rowsMs < 2.0 ? "ok" : "OVER", ratio,
        ratio <= 1.5 ? "ok" : "OVER");
    const double p95 = percentileMs(caller, 0.95), p99 = percentileMs(caller, 0.99);
    std::printf("  the caller's slowest sends: 95th percentile %.3f ms (x%.2f the median), 99th %.3f ms (x%.2f, budget x3) %s\n",
        p95, p95 / callerMs, p99, p99 / callerMs, p99 <= 3 * callerMs ? "ok" : "OVER");
    // The disk's own tail on this machine now: the floor of the caller's.
    const double rawP95 = percentileMs(rawRows, 0.95), rawP99 = percentileMs(rawRows, 0.99);
    std::printf("  raw SQLite's slowest commits of the same rows: 95th percentile %.3f ms (x%.2f its median), 99th %.3f ms (x%.2f)\n",
        rawP95, rawP95 / rowsMs, rawP99, rawP99 / rowsMs);
    std::printf("  CPU time (the disk's waits aside): gateway %.3f ms, raw SQLite %.3f ms, ratio x%.2f\n",
        medianMs(callerCpu), medianMs(rawCpu), medianMs(callerCpu) / medianMs(rawCpu));
    // Both sides' tables and indexes grow by a ticket a send.
    std::printf("  WAL frames of one sent ticket: gateway %d, raw SQLite %d\n", gatewayFrames, rawFrames);
    std::printf("  checkpoints asked during the %d sends: %d (one per %.1f sends), the store's WAL after them %.1f MB\n", kSends,
        checkpoints, checkpoints ? double(kSends) / checkpoints : 0.0, double(walBytes) / 1e6);
    if (!besideCheckpoint.empty() && !alone.empty())
        std::printf("  the split: %zu sends beside a checkpoint, median %.3f ms, 95th %.3f ms; %zu alone, median %.3f ms, 95th %.3f ms\n",
            besideCheckpoint.size(), medianMs(besideCheckpoint), percentileMs(besideCheckpoint, 0.95), alone.size(),
            medianMs(alone), percentileMs(alone, 0.95));
    std::printf("  with a second commit after it %.3f ms\n", medianMs(sent));
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
