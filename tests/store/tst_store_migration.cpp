// A store of the older form, where every scalar property had a typed column,
// opened by this program: each table moves to the form with columns only for
// the queried and indexed properties, in a transaction of its own. A process
// killed in the middle leaves every table whole in one form or the other, and
// the next open finishes the move with every record and id kept.
#include "catalogue/ProductObject.h"
#include "data/StoreModel.h"
#include "platform/objectstore/Store.h"
#include "sales/CustomerObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <sqlite3.h>

using namespace objectstore;

namespace {

using Snapshot = std::map<QString, std::map<qint64, QByteArray>>;

bool storable(const PropertyDef &p) { return !(p.flags & FlagId) && p.type != PropertyType::StringVector; }

char handleKind(PropertyType t)
{
    switch (t) {
    case PropertyType::Double: return 'D';
    case PropertyType::Bool: return 'B';
    case PropertyType::String: return 'S';
    default: return 'I';
    }
}

// The older form: a column for every scalar, as if every property were queried.
ModelDef olderModel()
{
    ModelDef m = getModelDefinition();
    m.queried.clear();
    for (const EntityDef *e : m.entities)
        for (const PropertyDef &p : e->properties)
            if (storable(p))
                m.queried.push_back({e->name, p.id.id, handleKind(p.type)});
    return m;
}

QSet<QString> columnsIn(const ModelDef &m, const EntityDef &e)
{
    QSet<QString> cols;
    for (const PropertyDef &p : e.properties) {
        const bool indexed = (p.flags & (FlagIndexed | FlagIndexHash | FlagUnique | FlagUniqueOnConflictReplace)) != 0;
        const bool queried = std::any_of(m.queried.begin(), m.queried.end(),
            [&](const QueriedProperty &q) { return std::strcmp(q.entity, e.name) == 0 && q.propertyId == p.id.id; });
        if (storable(p) && (indexed || queried))
            cols.insert(QStringLiteral("p%1").arg(p.id.id));
    }
    return cols;
}

class Db {
public:
    explicit Db(const QString &dir) { sqlite3_open((dir + "/objects.db").toUtf8().constData(), &m_db); }
    ~Db() { sqlite3_close(m_db); }
    QStringList column(const QString &sql, const QString &arg = {})
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr);
        const QByteArray a = arg.toUtf8();
        if (!arg.isNull())
            sqlite3_bind_text(s, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        QStringList out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return out;
    }
    QSet<QString> columns(const QString &table)
    {
        QSet<QString> cols;
        for (const QString &c : column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), table))
            if (c != QLatin1String("id") && c != QLatin1String("data"))
                cols.insert(c);
        return cols;
    }

private:
    sqlite3 *m_db = nullptr;
};

template <class T>
void take(Store &store, Snapshot &snap)
{
    auto &rows = snap[QString::fromUtf8(T::binding().entity->name)];
    for (const T &r : store.box<T>().getAll())
        rows[r.id] = encodeRecord(r);
}

Snapshot snapshot(Store &store)
{
    Snapshot snap;
    take<TicketsObject>(store, snap);
    take<OrderObject>(store, snap);
    take<LoggerModel>(store, snap);
    take<ProductObject>(store, snap);
    take<CustomerObject>(store, snap);
    return snap;
}

template <class T, class F>
void fill(Store &store, int n, F &&make)
{
    std::vector<T> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(make(i));
    auto &box = store.box<T>();
    box.putMany(rows);
    // Gaps: ids are kept as they are, not renumbered.
    for (int i = 0; i < n; i += 7)
        box.remove(rows[std::size_t(i)].id);
}

}  // namespace

class TestStoreMigration : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_tmp;
    Snapshot m_before;
    QString dir() const { return m_tmp->path() + QStringLiteral("/obj"); }

private Q_SLOTS:
    void init();
    void killedMigrationLeavesEachTableWhole_data();
    void killedMigrationLeavesEachTableWhole();
};

void TestStoreMigration::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    {
        Store store(dir(), olderModel());
        fill<TicketsObject>(store, 400, [](int i) {
            TicketsObject t;
            t.ticketId = QStringLiteral("T-%1").arg(i);
            t.ticketStatus = i % 3 ? QStringLiteral("PAID") : QStringLiteral("UNPAID");
            t.shortId = QStringLiteral("window %1").arg(i);
            t.subtotal = 10.25 * i;
            return t;
        });
        fill<OrderObject>(store, 800, [](int i) {
            OrderObject o;
            o.orderId = QStringLiteral("O-%1").arg(i);
            o.ticketId = QStringLiteral("T-%1").arg(i / 2);
            o.kitchenNote = QStringLiteral("no sugar %1").arg(i);
            o.productCount = 1 + i % 4;
            return o;
        });
        fill<LoggerModel>(store, 400, [](int i) {
            LoggerModel l;
            l.action = QStringLiteral("Insert");
            l.rawData = QStringLiteral("{\"ticket_id\":\"T-%1\",\"total\":%2}").arg(i).arg(i * 1.5);
            l.time = 1700000000000LL + i;
            return l;
        });
        fill<ProductObject>(store, 200, [](int i) {
            ProductObject p;
            p.name = QStringLiteral("Product %1").arg(i);
            p.salePrice = 2.5 + i;
            return p;
        });
        fill<CustomerObject>(store, 100, [](int i) {
            CustomerObject c;
            c.customerId = QStringLiteral("C-%1").arg(i);
            return c;
        });
        m_before = snapshot(store);
    }
    Db(dir()).column(QStringLiteral("PRAGMA user_version = 1"));
}

void TestStoreMigration::killedMigrationLeavesEachTableWhole_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::newRow("in the model's own changes") << 1;
    QTest::newRow("in the first table") << 2;
    QTest::newRow("after a few tables") << 9;
    QTest::newRow("after most tables") << 40;
    QTest::newRow("not killed") << 0;
}

void TestStoreMigration::killedMigrationLeavesEachTableWhole()
{
    QFETCH(int, stopAt);
    const ModelDef older = olderModel();
    const ModelDef now = getModelDefinition();

    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/helper_store_migration"),
        {dir(), QString::number(stopAt)});
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains('\n') && waited.elapsed() < 60000) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    if (stopAt > 0) {
        QVERIFY2(out.startsWith("stopped"), out.constData());
        child.kill();  // SIGKILL inside the commit: no unwinding, no close
        QVERIFY(child.waitForFinished(10000));
    } else {
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(out.startsWith("done"), out.constData());
        // Every kill row above must land inside the migration.
        QVERIFY2(out.mid(5).trimmed().toInt() > 40, out.constData());
    }

    int moved = 0, notYet = 0;
    {
        Db db(dir());
        for (const EntityDef *e : now.entities) {
            const QSet<QString> cols = db.columns(QString::fromUtf8(e->name));
            const QSet<QString> before = columnsIn(older, *e), after = columnsIn(now, *e);
            QVERIFY2(cols == before || cols == after, e->name);
            if (before != after)
                (cols == after ? moved : notYet) += 1;
        }
    }
    if (stopAt == 9) {
        QVERIFY(moved > 0);
        QVERIFY(notYet > 0);
    }

    Store store(dir(), now);
    QCOMPARE(snapshot(store), m_before);
    Db db(dir());
    QCOMPARE(db.column(QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("2")});
    for (const EntityDef *e : now.entities)
        QVERIFY2(db.columns(QString::fromUtf8(e->name)) == columnsIn(now, *e), e->name);
    // The audit row's text lives in its blob alone.
    QVERIFY(!db.columns(QStringLiteral("LoggerModel")).contains(QStringLiteral("p9")));

    // Queries read the kept columns and the blobs alike; new ids go on from the old ones.
    auto &tickets = store.box<TicketsObject>();
    QCOMPARE(tickets.query(TicketsObject_::ticketId.equals(QStringLiteral("T-5"))).build().count(), 1);
    const StringProperty<LoggerModel> rawData{9};
    QCOMPARE(store.box<LoggerModel>().query(rawData.contains(QStringLiteral("\"T-12\""))).build().count(), 1);
    TicketsObject fresh;
    fresh.ticketId = QStringLiteral("T-new");
    QVERIFY(tickets.put(fresh) > m_before[QStringLiteral("TicketsObject")].rbegin()->first);
}

QTEST_GUILESS_MAIN(TestStoreMigration)
#include "tst_store_migration.moc"
