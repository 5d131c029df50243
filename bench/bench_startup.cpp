// Start-up to the first frame: the store opened, the root screen built and
// the splash drawn, with an empty store and with 10,000 products and 30 days
// of tickets, beside a bare Qt window's first frame in the same process.
// Then the 30-day store's size in the older form (a typed column for every
// scalar) and in this one, and the one-time move from the older form.
#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "data/DataTestSupport.h"
#include "data/StoreModel.h"
#include "platform/objectstore/Store.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "state/GlobalStateController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <sqlite3.h>

namespace {
constexpr int kProducts = 10'000;
constexpr int kDays = 30;
constexpr int kTicketsPerDay = 200;
constexpr int kLinesPerTicket = 5;
constexpr qint64 kDayMs = 24LL * 3600 * 1000;

// Runs the event loop until `widget` has been painted once.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};
void waitForPaint(QWidget *widget)
{
    FirstPaint watch;
    widget->installEventFilter(&watch);
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
}

double bareWindow()
{
    QElapsedTimer timer;
    timer.start();
    QMainWindow window;
    auto *page = new QWidget();
    window.setCentralWidget(page);
    window.resize(1366, 768);
    window.show();
    waitForPaint(page);
    return timer.nsecsElapsed() / 1e6;
}

void fill(const QString &folder)
{
    DatabaseController db;
    runTask(db.initialiseDbsIn(folder));
    std::vector<ProductObject> products(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        products[i].id = i + 1;
        products[i].name = QStringLiteral("Product %1").arg(i + 1);
        products[i].categoryId = 1 + i % 40;
    }
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    const qint64 start = 1'765'000'000'000;
    for (int d = 0; d < kDays; ++d)
        for (int t = 0; t < kTicketsPerDay; ++t) {
            TicketsObject ticket;
            ticket.ticketId = QStringLiteral("T%1-%2").arg(d).arg(t);
            ticket.ticketStatus = QStringLiteral("PAID");
            ticket.updateAt = start + d * kDayMs + t * 60'000;
            tickets.push_back(ticket);
            for (int l = 0; l < kLinesPerTicket; ++l) {
                OrderObject line;
                line.orderId = ticket.ticketId + QStringLiteral("-%1").arg(l);
                line.ticketId = ticket.ticketId;
                line.productId = 1 + (t * kLinesPerTicket + l) % kProducts;
                line.productCount = 1;
                line.tempRate = 4.5;
                lines.push_back(line);
            }
        }
    db.store().write([&] {
        testBoxes(db).products->putMany(products);
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
    });
}

// The older form: every scalar property with a column, as if each were queried.
objectstore::ModelDef olderModel()
{
    using namespace objectstore;
    ModelDef m = getModelDefinition();
    m.queried.clear();
    for (const EntityDef *e : m.entities)
        for (const PropertyDef &p : e->properties) {
            if ((p.flags & FlagId) || p.type == PropertyType::StringVector) continue;
            const char kind = p.type == PropertyType::Double ? 'D' : p.type == PropertyType::Bool ? 'B'
                : p.type == PropertyType::String ? 'S' : 'I';
            m.queried.push_back({e->name, p.id.id, kind});
        }
    return m;
}

// The file's size once vacuumed, in KiB.
double vacuumedKiB(const QString &folder)
{
    const QByteArray file = (folder + QStringLiteral("/objects.db")).toUtf8();
    sqlite3 *db = nullptr;
    sqlite3_open(file.constData(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return double(QFile(QString::fromUtf8(file)).size()) / 1024.0;
}

// What fills a store file: every table and index by pages, payload and
// unused bytes (SQLite's dbstat), each table's blobs against its other
// columns, and the free pages.
void breakdown(const char *title, const QString &folder)
{
    const QByteArray file = (folder + QStringLiteral("/objects.db")).toUtf8();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto scalar = [&](const char *sql) {
        sqlite3_stmt *st = nullptr;
        qint64 v = 0;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    };
    const qint64 pageSize = scalar("PRAGMA page_size");
    std::printf("  %s: %lld pages of %lld bytes, %lld free\n", title, static_cast<long long>(scalar("PRAGMA page_count")),
        static_cast<long long>(pageSize), static_cast<long long>(scalar("PRAGMA freelist_count")));
    std::printf("    %-34s %9s %10s %10s %10s %10s\n", "table or index", "KiB", "payload", "unused", "blobs", "rows");
    sqlite3_stmt *st = nullptr;
    const char *sql = "SELECT d.name, m.type, m.tbl_name, count(*), sum(d.payload), sum(d.unused), "
                      "coalesce(substr(m.sql, instr(m.sql, '(')), '') FROM dbstat d "
                      "JOIN sqlite_schema m ON m.name = d.name GROUP BY d.name ORDER BY count(*) DESC";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::printf("    (no dbstat in this SQLite: %s)\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    int rowsShown = 0;
    while (sqlite3_step(st) == SQLITE_ROW && rowsShown++ < 14) {
        const bool table = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))) == "table";
        const QByteArray name = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        // An index by its table and columns: its own name is a number.
        const QByteArray shown = table ? name
                                       : reinterpret_cast<const char *>(sqlite3_column_text(st, 2)) + QByteArray(" ")
                + reinterpret_cast<const char *>(sqlite3_column_text(st, 6));
        qint64 blobs = 0, rows = 0;
        if (table) {
            const QByteArray q = "SELECT coalesce(sum(length(data)), 0), count(*) FROM \"" + name + "\"";
            sqlite3_stmt *b = nullptr;
            if (sqlite3_prepare_v2(db, q.constData(), -1, &b, nullptr) == SQLITE_OK && sqlite3_step(b) == SQLITE_ROW) {
                blobs = sqlite3_column_int64(b, 0);
                rows = sqlite3_column_int64(b, 1);
            }
            sqlite3_finalize(b);
        }
        std::printf("    %-34s %9.0f %10lld %10lld %10s %10s\n", shown.left(34).constData(),
            double(sqlite3_column_int64(st, 3) * pageSize) / 1024.0, static_cast<long long>(sqlite3_column_int64(st, 4)),
            static_cast<long long>(sqlite3_column_int64(st, 5)), table ? QByteArray::number(blobs).constData() : "",
            table ? QByteArray::number(rows).constData() : "");
    }
    sqlite3_finalize(st);
    // Inside the blobs of the three big tables: each FlatBuffers table's
    // vtable (two bytes a property), its inline fields, and the rest (texts,
    // their lengths and padding).
    for (const char *name : {"OrderObject", "TicketsObject", "ProductObject"}) {
        const QByteArray q = QByteArray("SELECT data FROM \"") + name + "\"";
        sqlite3_stmt *b = nullptr;
        qint64 vtables = 0, inlined = 0, rest = 0, rows = 0;
        if (sqlite3_prepare_v2(db, q.constData(), -1, &b, nullptr) == SQLITE_OK)
            while (sqlite3_step(b) == SQLITE_ROW) {
                const auto *d = static_cast<const uchar *>(sqlite3_column_blob(b, 0));
                const int size = sqlite3_column_bytes(b, 0);
                if (size < 8) continue;
                const quint32 table = qFromLittleEndian<quint32>(d);
                const qint64 vtable = qint64(table) - qFromLittleEndian<qint32>(d + table);
                if (table + 4 > quint32(size) || vtable < 0 || vtable + 4 > size) continue;
                const int vt = qFromLittleEndian<quint16>(d + vtable), in = qFromLittleEndian<quint16>(d + vtable + 2);
                vtables += vt;
                inlined += in;
                rest += size - vt - in;
                ++rows;
            }
        sqlite3_finalize(b);
        if (rows > 0)
            std::printf("    %s blobs: %lld bytes each on average: vtable %lld, inline fields %lld, texts and padding %lld\n", name,
                static_cast<long long>((vtables + inlined + rest) / rows), static_cast<long long>(vtables / rows),
                static_cast<long long>(inlined / rows), static_cast<long long>(rest / rows));
    }
    sqlite3_close(db);
}

void copyStore(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QFile::copy(from + QStringLiteral("/objects.db"), to + QStringLiteral("/objects.db"));
}

// What the terminal does from an opened settings file to the splash on screen.
double startToSplash(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    auto *db = Get::putReplaceable(new DatabaseController());
    runTask(db->initialiseDbsIn(folder));
    Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    auto root = std::make_unique<Kovra>();
    root->resize(1366, 768);
    root->start();
    root->show();
    QWidget *splash = root->navigator()->topRoute();
    waitForPaint(splash);
    const double ms = timer.nsecsElapsed() / 1e6;
    root.reset();
    Get::reset();
    return ms;
}
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<TestEnv> env = std::make_unique<TestEnv>();
    const QString empty = QDir(env->dir()).filePath(QStringLiteral("empty"));
    const QString full = QDir(env->dir()).filePath(QStringLiteral("full"));
    fill(full);

    const double bareCold = bareWindow();
    const double emptyMs = startToSplash(empty);
    const double fullMs = startToSplash(full);
    // The first start in a process also pays for fonts and styles once.
    const double emptyWarm = startToSplash(empty);
    const double bareWarm = bareWindow();
    std::printf("start-up to the splash's first frame\n");
    std::printf("  bare Qt window, first in the process %7.1f ms\n", bareCold);
    std::printf("  bare Qt window, again                %7.1f ms  (floor)\n", bareWarm);
    std::printf("  empty store, first in the process    %7.1f ms\n", emptyMs);
    std::printf("  empty store, again                   %7.1f ms  (budget 100 ms)\n", emptyWarm);
    std::printf("  %d products, %d days x %d tickets x %d lines  %7.1f ms  (budget 300 ms)\n", kProducts, kDays, kTicketsPerDay,
        kLinesPerTicket, fullMs);
    std::printf("  ratios to the bare window: empty x%.1f, full x%.1f\n", emptyWarm / bareWarm, fullMs / bareWarm);

    // The same 30 days in the older form, and in this one.
    const QString older = QDir(env->dir()).filePath(QStringLiteral("older"));
    const QString newer = QDir(env->dir()).filePath(QStringLiteral("newer"));
    const QString moved = QDir(env->dir()).filePath(QStringLiteral("moved"));
    copyStore(full, older);
    copyStore(full, newer);
    { objectstore::Store store(older, olderModel()); }
    copyStore(older, moved);
    QElapsedTimer timer;
    timer.start();
    { objectstore::Store store(moved, getModelDefinition()); }
    const double moveMs = timer.nsecsElapsed() / 1e6;
    breakdown("this form, as written", newer);
    const double olderKiB = vacuumedKiB(older), newerKiB = vacuumedKiB(newer);
    std::printf("store after the 30-day fixture: older form %.0f KiB, this form %.0f KiB (x%.2f); the one-time move at "
                "start-up %.1f ms\n",
        olderKiB, newerKiB, newerKiB / olderKiB, moveMs);
    breakdown("older form, vacuumed", older);
    breakdown("this form, vacuumed", newer);
    return emptyWarm < 100 && fullMs < 300 ? 0 : 1;
}
