// Object store against raw SQLite doing the same rows in the same run: same
// table and indexes (copied from the store's own schema), same pragmas, the
// same blob bytes and column values.
//
//   putMany      10,000 ticket-like records (44 properties) in one transaction
//   single put   each record its own durable transaction
//   lookup       by the unique text key (indexed), giving the record
//   scan query   a condition on a property without an index, giving the records
//
// For reads, "raw" steps the same SQL and decodes the same blob into the same
// struct; "raw, bytes only" stops at the blob, the floor of SQLite itself.
#include "platform/objectstore/Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <set>
#include <sqlite3.h>

using namespace objectstore;

namespace {

struct BenchTicket {
    qint64 id = 0;
    QString ticketId, ticketStatus, ticketType, terminalId, staffName, customerName, customerId, tableName,
        orderNote, transId, createdAt, updatedAt, paymentType, currency, deviceName, shortId, orderState,
        discountType;
    qint64 userId = 0, staffId = 0, tableId = 0, covers = 0, isSync = 0, isDelete = 0, payAt = 0, createAt = 0,
           updateAt = 0, printCount = 0, voidCount = 0, itemCount = 0, shiftId = 0, drawerId = 0, kitchenState = 0;
    double total = 0, subTotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0;
    bool isTraining = false;
    QStringList readKds, writeKds, markOrder;
    static const EntityBinding<BenchTicket> &binding();
};

struct BenchTicket_ {
    static inline const StringProperty<BenchTicket> ticketId{2};
    static inline const StringProperty<BenchTicket> tableName{9};
};

const EntityDef &benchEntity()
{
    static const EntityDef e = [] {
        EntityDef d{{65, 650}, "BenchTicket", {44, 65044}, {}};
        std::uint32_t next = 1;
        auto add = [&](const char *name, PropertyType type, std::uint32_t flags = 0, std::uint32_t index = 0) {
            const std::uint32_t id = next++;
            d.properties.push_back({{id, 65000 + id}, name, type, flags, index ? IdUid{index, 69000 + index} : IdUid{},
                false});
        };
        add("id", PropertyType::Long, FlagId | FlagIdSelfAssignable);
        add("ticketId", PropertyType::String, FlagUniqueOnConflictReplace | FlagIndexHash | FlagUnique, 1);
        for (const char *n : {"ticketStatus"})
            add(n, PropertyType::String, FlagIndexHash, 2);
        for (const char *n : {"ticketType", "terminalId", "staffName", "customerName", "customerId", "tableName",
                 "orderNote", "transId", "createdAt", "updatedAt", "paymentType", "currency",
                 "deviceName", "shortId", "orderState", "discountType"})
            add(n, PropertyType::String);
        for (const char *n : {"userId", "staffId", "tableId", "covers"})
            add(n, PropertyType::Long);
        add("isSync", PropertyType::Long, FlagIndexed, 3);
        add("isDelete", PropertyType::Long);
        add("payAt", PropertyType::Long, FlagIndexed, 4);
        for (const char *n : {"createAt", "updateAt", "printCount", "voidCount", "itemCount", "shiftId", "drawerId",
                 "kitchenState"})
            add(n, PropertyType::Long);
        for (const char *n : {"total", "subTotal", "tax", "discount", "gratuity", "surcharge"})
            add(n, PropertyType::Double);
        add("isTraining", PropertyType::Bool);
        for (const char *n : {"readKds", "writeKds", "markOrder"})
            add(n, PropertyType::StringVector);
        return d;
    }();
    return e;
}

const EntityBinding<BenchTicket> &BenchTicket::binding()
{
    using T = BenchTicket;
    static const EntityBinding<T> b{
        &benchEntity(),
        {&T::id, &T::ticketId, &T::ticketStatus, &T::ticketType, &T::terminalId, &T::staffName,
            &T::customerName, &T::customerId, &T::tableName, &T::orderNote, &T::transId, &T::createdAt,
            &T::updatedAt, &T::paymentType, &T::currency, &T::deviceName, &T::shortId, &T::orderState,
            &T::discountType, &T::userId, &T::staffId, &T::tableId, &T::covers, &T::isSync,
            &T::isDelete, &T::payAt, &T::createAt, &T::updateAt, &T::printCount, &T::voidCount,
            &T::itemCount, &T::shiftId, &T::drawerId, &T::kitchenState, &T::total, &T::subTotal,
            &T::tax, &T::discount, &T::gratuity, &T::surcharge, &T::isTraining, &T::readKds,
            &T::writeKds, &T::markOrder},
        &T::id};
    return b;
}

BenchTicket makeTicket(int i)
{
    BenchTicket t;
    t.ticketId = QStringLiteral("T-%1-%2").arg(1700000000000LL + i).arg(i % 97);
    t.ticketStatus = i % 3 ? QStringLiteral("PAID") : QStringLiteral("UNPAID");
    t.ticketType = QStringLiteral("DINE_IN");
    t.terminalId = QStringLiteral("TERM-0042");
    t.staffName = QStringLiteral("Staff member %1").arg(i % 12);
    t.customerName = QStringLiteral("Customer %1").arg(i % 500);
    t.customerId = QStringLiteral("C-%1").arg(i % 500);
    t.tableName = QStringLiteral("Table %1").arg(i % 40);
    t.orderNote = i % 5 ? QString() : QStringLiteral("no onions, extra sauce on the side please");
    t.transId = QStringLiteral("TR-%1").arg(i);
    t.createdAt = QStringLiteral("2024-05-01T10:%1:00.000").arg(i % 60, 2, 10, QLatin1Char('0'));
    t.updatedAt = t.createdAt;
    t.paymentType = QStringLiteral("Cash");
    t.currency = QStringLiteral("EUR");
    t.deviceName = QStringLiteral("Front till");
    t.shortId = QString::number(i % 1000);
    t.orderState = QString();
    t.discountType = QStringLiteral("PERCENT");
    t.userId = 77;
    t.staffId = i % 12;
    t.tableId = i % 40;
    t.covers = 2 + i % 4;
    t.isSync = i % 2;
    t.payAt = 1700000000000LL + i * 1000;
    t.createAt = t.payAt - 600000;
    t.updateAt = t.payAt;
    t.printCount = 1;
    t.itemCount = 3 + i % 7;
    t.shiftId = 9;
    t.drawerId = 1;
    t.total = 12.35 + i % 50;
    t.subTotal = t.total / 1.2;
    t.tax = t.total - t.subTotal;
    t.discount = i % 10 ? 0.0 : 1.5;
    t.readKds = {QStringLiteral("KDS-1")};
    t.writeKds = {};
    t.markOrder = {QStringLiteral("1"), QStringLiteral("2")};
    return t;
}

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "raw %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3 *db, const char *sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql); }

// The raw side: the store's own table and indexes in a database of its own.
struct Raw {
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr, *lookup = nullptr, *scan = nullptr;
    std::vector<const PropertyDef *> columns;

    Raw(const QString &path, const QString &storeDb)
    {
        check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
        sqlite3_busy_timeout(db, 5000);
        exec(db, "PRAGMA journal_mode = WAL");
        exec(db, "PRAGMA synchronous = FULL");
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = 'BenchTicket'", -1, &s, nullptr);
        sqlite3_step(s);
        const bool exists = sqlite3_column_int(s, 0) > 0;
        sqlite3_finalize(s);
        sqlite3 *store = nullptr;
        sqlite3_open_v2(storeDb.toUtf8().constData(), &store, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(store,
            "SELECT sql FROM sqlite_master WHERE tbl_name = 'BenchTicket' AND sql IS NOT NULL "
            "ORDER BY type DESC",
            -1, &s, nullptr);
        while (!exists && sqlite3_step(s) == SQLITE_ROW)
            exec(db, reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        sqlite3_close(store);

        // The store keeps a typed column only where an index or a query needs
        // one: the floor writes the columns the store's table has, no more.
        std::set<std::string> tableColumns;
        sqlite3_prepare_v2(db, "PRAGMA table_info(BenchTicket)", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) tableColumns.insert(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
        std::string names = "id, data", marks = "?, ?";
        for (const PropertyDef &p : benchEntity().properties) {
            if ((p.flags & FlagId) || !tableColumns.count("p" + std::to_string(p.id.id)))
                continue;
            columns.push_back(&p);
            names += ", p" + std::to_string(p.id.id);
            marks += ", ?";
        }
        const std::string sql = "INSERT INTO BenchTicket(" + names + ") VALUES(" + marks + ")";
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), db, "prepare insert");
        check(sqlite3_prepare_v2(db, "SELECT id, data FROM BenchTicket WHERE p2 = ? ORDER BY id LIMIT 1", -1, &lookup,
                  nullptr),
            db, "prepare lookup");
        check(sqlite3_prepare_v2(db, "SELECT id, data FROM BenchTicket WHERE p9 = ? ORDER BY id", -1, &scan, nullptr),
            db, "prepare scan");
    }
    ~Raw()
    {
        sqlite3_finalize(insert);
        sqlite3_finalize(lookup);
        sqlite3_finalize(scan);
        sqlite3_close(db);
    }

    // One row: the record's column values, as a program on raw SQLite would bind them, and its blob.
    void insertRow(const BenchTicket &t, const QByteArray &blob)
    {
        const detail::ErasedBinding &b = detail::erasedBinding<BenchTicket>();
        void *rec = const_cast<BenchTicket *>(&t);
        QByteArray texts[48];
        sqlite3_bind_null(insert, 1);
        sqlite3_bind_blob(insert, 2, blob.constData(), int(blob.size()), SQLITE_STATIC);
        int i = 3;
        for (const PropertyDef *p : columns) {
            const detail::ErasedField &f = b.fields[p->id.id - 1];
            switch (p->type) {
            case PropertyType::String:
                texts[i] = f.in<QString>(rec)->toUtf8();
                sqlite3_bind_text(insert, i, texts[i].constData(), int(texts[i].size()), SQLITE_STATIC);
                break;
            case PropertyType::Double:
                sqlite3_bind_double(insert, i, *f.in<double>(rec));
                break;
            case PropertyType::Bool:
                sqlite3_bind_int(insert, i, *f.in<bool>(rec) ? 1 : 0);
                break;
            default:
                sqlite3_bind_int64(insert, i, *f.in<qint64>(rec));
                break;
            }
            ++i;
        }
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
};

double ms(qint64 ns) { return double(ns) / 1e6; }

template <class F>
qint64 best(int runs, F &&f)
{
    qint64 b = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        b = std::min(b, t.nsecsElapsed());
    }
    return b;
}

void report(const char *what, double ours, double raw, const char *unit, double aim)
{
    std::printf("%-34s store %10.3f %s   raw %10.3f %s   ratio %.2f (aim <= %.1f)\n", what, ours, unit, raw, unit,
        ours / raw, aim);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = 10000;
    const int singles = 200;
    const int lookups = 5000;
    QTemporaryDir tmp;
    std::vector<BenchTicket> records;
    records.reserve(n);
    for (int i = 0; i < n; ++i)
        records.push_back(makeTicket(i));
    std::vector<QByteArray> blobs;
    blobs.reserve(n);
    for (const BenchTicket &t : records)
        blobs.push_back(encodeRecord(t));
    std::printf("record: %d properties, blob %lld bytes\n", int(benchEntity().properties.size()),
        static_cast<long long>(blobs[0].size()));

    // The two queries below name these, as the program's handles name its own.
    const ModelDef model{{&benchEntity()}, {65, 650}, {4, 69004}, {{"BenchTicket", 2, 'S'}, {"BenchTicket", 9, 'S'}}};
    qint64 oursMany = std::numeric_limits<qint64>::max(), rawMany = oursMany;
    // The disk dominates and the machine may be shared: alternate the sides,
    // fresh files each round, and keep each side's best.
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        const QString dir = tmp.path() + QStringLiteral("/store%1").arg(round);
        auto ours = [&] {
            Store store(dir, model);
            auto &box = store.box<BenchTicket>();
            std::vector<BenchTicket> batch = records;
            QElapsedTimer t;
            t.start();
            box.putMany(batch);
            oursMany = std::min(oursMany, t.nsecsElapsed());
        };
        auto raw = [&] {
            if (!QFileInfo::exists(dir + QStringLiteral("/objects.db")))
                Store(dir, model);  // the schema to copy
            Raw raw(tmp.path() + QStringLiteral("/raw%1.db").arg(round), dir + QStringLiteral("/objects.db"));
            QElapsedTimer t;
            t.start();
            exec(raw.db, "BEGIN IMMEDIATE");
            for (int i = 0; i < n; ++i)
                raw.insertRow(records[std::size_t(i)], blobs[std::size_t(i)]);
            exec(raw.db, "COMMIT");
            rawMany = std::min(rawMany, t.nsecsElapsed());
        };
        if (round % 2) {
            raw();
            ours();
        } else {
            ours();
            raw();
        }
    }
    report("putMany 10,000 (one transaction)", ms(oursMany), ms(rawMany), "ms", 1.5);

    // Single puts and reads on the filled stores of round 0.
    const QString dir = tmp.path() + QStringLiteral("/store0");
    Store store(dir, model);
    auto &box = store.box<BenchTicket>();
    Raw raw(tmp.path() + QStringLiteral("/raw0.db"), dir + QStringLiteral("/objects.db"));

    // Interleaved put by put, so both sides meet the same disk.
    qint64 oursSingle = 0, rawSingle = 0;
    for (int i = 0; i < singles; ++i) {
        QElapsedTimer t;
        t.start();
        BenchTicket r = makeTicket(n + i);
        box.put(r);
        oursSingle += t.nsecsElapsed();
        t.restart();
        const BenchTicket q = makeTicket(n + i);
        const QByteArray blob = encodeRecord(q);
        exec(raw.db, "BEGIN IMMEDIATE");
        raw.insertRow(q, blob);
        exec(raw.db, "COMMIT");
        rawSingle += t.nsecsElapsed();
    }
    report("single put (durable, each)", ms(oursSingle) / singles, ms(rawSingle) / singles, "ms", 1.5);

    std::vector<QString> keys;
    for (int i = 0; i < lookups; ++i)
        keys.push_back(records[std::size_t((i * 7919) % n)].ticketId);
    const detail::ErasedBinding &binding = detail::erasedBinding<BenchTicket>();
    qint64 sink = 0;

    const qint64 oursLookup = best(3, [&] {
        for (const QString &k : keys)
            sink += box.query(BenchTicket_::ticketId.equals(k)).build().findFirst()->covers;
    });
    auto rawLookups = [&](bool decode) {
        return best(3, [&] {
            for (const QString &k : keys) {
                const QByteArray key = k.toUtf8();
                sqlite3_bind_text(raw.lookup, 1, key.constData(), int(key.size()), SQLITE_STATIC);
                if (sqlite3_step(raw.lookup) == SQLITE_ROW) {
                    const auto *p = static_cast<const std::uint8_t *>(sqlite3_column_blob(raw.lookup, 1));
                    const std::size_t size = std::size_t(sqlite3_column_bytes(raw.lookup, 1));
                    if (decode) {
                        BenchTicket t;
                        detail::decodeBlob(binding, p, size, &t);
                        sink += t.covers;
                    } else {
                        QByteArray copy(reinterpret_cast<const char *>(p), qsizetype(size));
                        sink += copy.size();
                    }
                }
                sqlite3_reset(raw.lookup);
            }
        });
    };
    const qint64 rawLookup = rawLookups(true);
    const qint64 rawLookupBytes = rawLookups(false);
    report("lookup by indexed text key", ms(oursLookup) * 1000 / lookups, ms(rawLookup) * 1000 / lookups, "us", 2.0);
    report("  (raw, bytes only)", ms(oursLookup) * 1000 / lookups, ms(rawLookupBytes) * 1000 / lookups, "us", 2.0);

    const QString table = QStringLiteral("Table 7");
    std::size_t oursFound = 0, rawFound = 0;
    const qint64 oursScan = best(5, [&] {
        oursFound = box.query(BenchTicket_::tableName.equals(table)).build().find().size();
    });
    const qint64 rawScan = best(5, [&] {
        const QByteArray key = table.toUtf8();
        std::vector<BenchTicket> out;
        sqlite3_bind_text(raw.scan, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        while (sqlite3_step(raw.scan) == SQLITE_ROW) {
            BenchTicket t;
            detail::decodeBlob(binding, static_cast<const std::uint8_t *>(sqlite3_column_blob(raw.scan, 1)),
                std::size_t(sqlite3_column_bytes(raw.scan, 1)), &t);
            t.id = sqlite3_column_int64(raw.scan, 0);
            out.push_back(std::move(t));
        }
        sqlite3_reset(raw.scan);
        rawFound = out.size();
    });
    std::printf("scan query matches: store %zu, raw %zu\n", oursFound, rawFound);
    report("query on a property without index", ms(oursScan), ms(rawScan), "ms", 2.0);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
