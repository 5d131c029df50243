// The object store engine: ids, put modes, unique keys, transactions, change
// signals, asynchronous puts and reads, attach from a second thread, damaged
// rows, and the model check on open.
#include "platform/objectstore/FieldSubset.h"
#include "platform/objectstore/RowsFound.h"
#include "platform/objectstore/Store.h"
#include "platform/objectstore/StoreCore.h"
#include "helper_store_model.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <sqlite3.h>

using namespace objectstore;
using namespace storetest;

namespace {

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void captureWarnings(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("object store:")))
        g_warnings << msg;
    else if (g_previousHandler)
        g_previousHandler(type, ctx, msg);
}

// Runs SQL on the store's file through a connection of its own.
void rawExec(const QString &dir, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open((dir + "/objects.db").toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}

QByteArray rawBlob(const QString &dir, const char *table, qint64 id)
{
    sqlite3 *db = nullptr;
    sqlite3_open((dir + "/objects.db").toUtf8().constData(), &db);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("SELECT data FROM \"") + table + "\" WHERE id = ?").constData(), -1, &s,
                       nullptr);
    sqlite3_bind_int64(s, 1, id);
    QByteArray out;
    if (sqlite3_step(s) == SQLITE_ROW)
        out = QByteArray(static_cast<const char *>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

StoreError::Kind errorOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const StoreError &e) {
        return e.kind();
    }
    return StoreError::Kind(-1);
}

// QCoro::waitFor never returns for a task that throws: catch inside a task.
QCoro::Task<int> errorOfTask(QCoro::Task<qint64> task)
{
    try {
        co_await task;
    } catch (const StoreError &e) {
        co_return int(e.kind());
    }
    co_return -1;
}

using TicketCondition = std::function<Condition<Ticket>()>;

}  // namespace

Q_DECLARE_METATYPE(TicketCondition)
Q_DECLARE_METATYPE(PutMode)

class TestObjectStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sameBoxEachTime();
    void newIdsAreWrittenBack();
    void idsMoveUpAndAreNeverReused();
    void putModes_data();
    void putModes();
    void uniqueKeyReplacesStoredRecord();
    void putManyStoresAsOnePutAfterAnother();
    void objectIdAsSecondProperty();
    void queryOperators_data();
    void queryOperators();
    void readingOnlyNamedFields();
    void readingRowsFieldByField();
    void defaultOrderIsAscendingId();
    void indexedMatchesComeInIdOrder_data();
    void indexedMatchesComeInIdOrder();
    void rowsFoundBeforeTheFirst();
    void orderOffsetLimit();
    void queryRemoveAndCount();
    void queryRejectsForeignProperty();
    void transactionsRollBackAndJoin();
    void changedSignalAfterCommit();
    void putAsyncKeepsWriteOrder();
    void findAsyncReadsOnWorker();
    void asyncResultReleasesItsStateOnce();
    void attachedThreadReadsCommitted();
    void walReachesTheDatabaseBehindTheWriter();
    void steadyWritesAskForFewCheckpoints();
    void damagedRowReadsAsAbsent();
    void damagedRowWithAGoodRowsVtable_data();
    void damagedRowWithAGoodRowsVtable();
    void modelEvolutionKeepsRows();
    void conflictingModelRefused_data();
    void conflictingModelRefused();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Store> m_store;
    // The query table, filled once for every row of queryOperators.
    std::unique_ptr<QTemporaryDir> m_queryDir;
    std::unique_ptr<Store> m_queryStore;
    QString path() const { return m_dir->path() + "/obj"; }
    void reopen(const ModelDef &m = model())
    {
        m_store.reset();
        m_store = std::make_unique<Store>(path(), m);
    }
    // Opened on first use: most rows of the query table need no store of their own.
    Store &store()
    {
        if (!m_store)
            m_store = std::make_unique<Store>(path(), model());
        return *m_store;
    }
    Box<Ticket> &tickets() { return store().box<Ticket>(); }
};

void TestObjectStore::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(captureWarnings);

    struct R {
        const char *key, *status;
        double total;
        qint64 isDelete;
        bool paid;
        std::optional<QString> note;
        std::optional<qint64> seats;
    };
    const R rows[] = {
        {"Émile", "UNPAID", 1.5, 0, false, std::nullopt, std::nullopt},
        {"émile", "PAID", 2.5, 0, true, QString(), 2},
        {"100%off", "HOLD", 5.0, 0, false, QStringLiteral("abc"), 0},
        {"10_percent", "VOID", 10.0, 1, false, std::nullopt, std::nullopt},
        {"OOT-1", "PAID", 20.0, 0, true, QStringLiteral("x"), 4},
        {"oot-2", "UNPAID", 30.0, 1, false, QStringLiteral("Bob"), 9},
        {"back\\", "HOLD", 0.0, 0, false, std::nullopt, std::nullopt},
    };
    std::vector<Ticket> ts;
    for (const R &r : rows) {
        Ticket t = ticket(QString::fromUtf8(r.key), QString::fromUtf8(r.status), r.total);
        t.isDelete = r.isDelete;
        t.paid = r.paid;
        t.note = r.note;
        t.seats = r.seats;
        ts.push_back(t);
    }
    m_queryDir = std::make_unique<QTemporaryDir>();
    m_queryStore = std::make_unique<Store>(m_queryDir->path(), model());
    m_queryStore->box<Ticket>().putMany(ts);  // ids 1..7
}

void TestObjectStore::init()
{
    g_warnings.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestObjectStore::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestObjectStore::cleanupTestCase()
{
    m_queryStore.reset();
    m_queryDir.reset();
}

void TestObjectStore::sameBoxEachTime()
{
    QCOMPARE(&store().box<Ticket>(), &store().box<Ticket>());
    QVERIFY(static_cast<void *>(&store().box<Ticket>()) != static_cast<void *>(&store().box<Printer>()));
    QCOMPARE(store().box<Printer>().count(), qint64(0));
}

void TestObjectStore::newIdsAreWrittenBack()
{
    Ticket t = ticket("A");
    QCOMPARE(decodeRecord<Ticket>(encodeRecord(t))->id, qint64(0));  // the writer's own output holds 0

    const qint64 id = tickets().put(t);
    QCOMPARE(id, qint64(1));
    QCOMPARE(t.id, id);
    // The stored blob carries the assigned id in its id slot, not the 0 it was written with.
    const auto stored = decodeRecord<Ticket>(rawBlob(m_dir->path() + "/obj", "Ticket", id));
    QVERIFY(stored);
    QCOMPARE(stored->id, id);
    QCOMPARE(tickets().get(id)->id, id);

    std::vector<Ticket> many{ticket("B"), ticket("C")};
    const auto ids = tickets().putMany(many);
    QCOMPARE(ids, (std::vector<qint64>{2, 3}));
    QCOMPARE(many[0].id, qint64(2));
    QCOMPARE(many[1].id, qint64(3));

    const auto got = tickets().getMany({3, 99, 1});
    QCOMPARE(got.size(), std::size_t(3));
    QCOMPARE(got[0]->ticketId, QStringLiteral("C"));
    QVERIFY(!got[1]);
    QCOMPARE(got[2]->ticketId, QStringLiteral("A"));
    QVERIFY(!tickets().get(99));
}

void TestObjectStore::idsMoveUpAndAreNeverReused()
{
    Ticket a = ticket("A");
    a.id = 100;  // self-assigned, above the sequence
    QCOMPARE(tickets().put(a), qint64(100));
    Ticket b = ticket("B");
    QCOMPARE(tickets().put(b), qint64(101));

    QVERIFY(tickets().remove(101));
    QVERIFY(!tickets().remove(101));
    Ticket c = ticket("C");
    QCOMPARE(tickets().put(c), qint64(102));

    QCOMPARE(tickets().removeAll(), qint64(2));
    reopen();
    Ticket d = ticket("D");
    QCOMPARE(tickets().put(d), qint64(103));

    Ticket low = ticket("L");
    low.id = 5;  // below the sequence: stored as given, the sequence stays
    QCOMPARE(tickets().put(low), qint64(5));
    Ticket e = ticket("E");
    QCOMPARE(tickets().put(e), qint64(104));
    QCOMPARE(tickets().removeMany({5, 104, 999}), qint64(2));
    QCOMPARE(tickets().count(), qint64(1));
}

void TestObjectStore::putModes_data()
{
    QTest::addColumn<PutMode>("mode");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("error");  // -1: none
    QTest::addColumn<qint64>("countAfter");

    // Stored before each row: id 1 "A", id 2 "B".
    QTest::newRow("insert new, id 0") << PutMode::Insert << qint64(0) << QStringLiteral("N") << -1 << qint64(3);
    QTest::newRow("insert new, own id") << PutMode::Insert << qint64(7) << QStringLiteral("N") << -1 << qint64(3);
    QTest::newRow("insert taken id") << PutMode::Insert << qint64(2) << QStringLiteral("N") << int(StoreError::IdTaken) << qint64(2);
    // The failed insert must not have removed the record holding key "A".
    QTest::newRow("insert taken id, other's key") << PutMode::Insert << qint64(2) << QStringLiteral("A") << int(StoreError::IdTaken)
                                                  << qint64(2);
    QTest::newRow("update stored") << PutMode::Update << qint64(2) << QStringLiteral("B2") << -1 << qint64(2);
    QTest::newRow("update missing") << PutMode::Update << qint64(9) << QStringLiteral("N") << int(StoreError::NotFound) << qint64(2);
    QTest::newRow("update id 0") << PutMode::Update << qint64(0) << QStringLiteral("N") << int(StoreError::NotFound) << qint64(2);
    QTest::newRow("put overwrites") << PutMode::Put << qint64(2) << QStringLiteral("B2") << -1 << qint64(2);
    QTest::newRow("negative id") << PutMode::Put << qint64(-3) << QStringLiteral("N") << int(StoreError::InvalidId) << qint64(2);
}

void TestObjectStore::putModes()
{
    QFETCH(PutMode, mode);
    QFETCH(qint64, id);
    QFETCH(QString, key);
    QFETCH(int, error);
    QFETCH(qint64, countAfter);

    tickets().putMany(std::vector<Ticket>{ticket("A"), ticket("B")});
    Ticket t = ticket(key);
    t.id = id;
    const int got = int(errorOf([&] { tickets().put(t, mode); }));
    QCOMPARE(got, error);
    QCOMPARE(tickets().count(), countAfter);
    if (error >= 0) {
        QCOMPARE(tickets().get(1)->ticketId, QStringLiteral("A"));
        QCOMPARE(tickets().get(2)->ticketId, QStringLiteral("B"));
        QCOMPARE(t.id, id);  // nothing written back
    } else {
        QCOMPARE(tickets().get(t.id)->ticketId, key);
    }
}

void TestObjectStore::uniqueKeyReplacesStoredRecord()
{
    // Text key.
    Ticket first = ticket("T-1", "UNPAID", 5.0);
    tickets().put(first);
    Ticket again = ticket("T-1", "PAID", 9.0);
    const qint64 newId = tickets().put(again);
    QVERIFY(newId != first.id);  // the new record keeps its own (new) id
    QCOMPARE(tickets().count(), qint64(1));
    QVERIFY(!tickets().get(first.id));
    QCOMPARE(tickets().get(newId)->status, QStringLiteral("PAID"));

    Ticket own = ticket("T-1", "HOLD");
    own.id = 50;
    tickets().put(own);
    QCOMPARE(tickets().count(), qint64(1));
    QCOMPARE(tickets().query(Ticket_::ticketId.equals("T-1")).build().findIds(), (std::vector<qint64>{50}));

    // Within one putMany: the last one stays.
    tickets().putMany(std::vector<Ticket>{ticket("T-2", "A"), ticket("T-2", "B"), ticket("T-3")});
    const auto t2 = tickets().query(Ticket_::ticketId.equals("T-2")).build().find();
    QCOMPARE(t2.size(), std::size_t(1));
    QCOMPARE(t2[0].status, QStringLiteral("B"));

    // Integer key.
    auto &printers = store().box<Printer>();
    Printer p{0, 7, QStringLiteral("kitchen")};
    printers.put(p);
    Printer q{0, 7, QStringLiteral("bar")};
    printers.put(q);
    Printer other{0, 8, QStringLiteral("front")};
    printers.put(other);
    QCOMPARE(printers.count(), qint64(2));
    const auto seven = printers.query(Printer_::printerId.equals(7)).build().find();
    QCOMPARE(seven.size(), std::size_t(1));
    QCOMPARE(seven[0].name, QStringLiteral("bar"));
    QCOMPARE(seven[0].id, q.id);
}

void TestObjectStore::putManyStoresAsOnePutAfterAnother()
{
    // New records enough for several statements, keys repeating across them
    // and a stored record giving way; then a batch with explicit ids among new
    // ones (one id taken twice, one an earlier record was given).
    std::vector<Ticket> fresh;
    for (int i = 0; i < 75; ++i) {
        fresh.push_back(ticket(QStringLiteral("K-%1").arg(i % 47), QStringLiteral("S%1").arg(i), i));
        if (i % 3 == 0) fresh.back().note = QStringLiteral("n%1").arg(i);
        fresh.back().tags = {QStringLiteral("t%1").arg(i)};
    }
    fresh[74].ticketId = QStringLiteral("STORED");
    std::vector<Ticket> mixed;
    for (int i = 0; i < 9; ++i) mixed.push_back(ticket(QStringLiteral("K-%1").arg(i * 5), QStringLiteral("M%1").arg(i)));
    mixed[1].id = 500;
    mixed[6].id = 500;
    mixed[3].id = 3;

    QTemporaryDir oneByOneDir;
    Store oneByOne(oneByOneDir.path() + "/obj", model());
    for (Store *s : {&store(), &oneByOne}) {
        Ticket stored = ticket("STORED", "OLD");
        s->box<Ticket>().put(stored);
    }
    for (const std::vector<Ticket> *batch : {&fresh, &mixed}) {
        std::vector<Ticket> many = *batch;
        const std::vector<qint64> ids = tickets().putMany(many);
        std::vector<qint64> expectedIds;
        for (Ticket t : *batch)
            expectedIds.push_back(oneByOne.box<Ticket>().put(t));
        QCOMPARE(ids, expectedIds);
        for (std::size_t i = 0; i < many.size(); ++i)
            QCOMPARE(many[i].id, expectedIds[i]);
    }

    const std::vector<Ticket> got = tickets().getAll();
    const std::vector<Ticket> want = oneByOne.box<Ticket>().getAll();
    QCOMPARE(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].id, want[i].id);
        QCOMPARE(encodeRecord(got[i]), encodeRecord(want[i]));
        QCOMPARE(rawBlob(path(), "Ticket", got[i].id), rawBlob(oneByOneDir.path() + "/obj", "Ticket", want[i].id));
    }
    // The key columns agree with the blobs: each key is found once, on its record.
    for (const Ticket &t : got)
        QCOMPARE(tickets().query(Ticket_::ticketId.equals(t.ticketId)).build().findIds(), std::vector<qint64>{t.id});
}

void TestObjectStore::objectIdAsSecondProperty()
{
    auto &cats = store().box<Category>();
    Category a{5, 0, QStringLiteral("Drinks")};
    Category b{5, 0, QStringLiteral("Food")};  // same plain id, different object id
    cats.put(a);
    cats.put(b);
    QCOMPARE(a.catId, qint64(1));
    QCOMPARE(b.catId, qint64(2));
    QCOMPARE(a.id, qint64(5));  // the plain field is untouched
    QCOMPARE(cats.count(), qint64(2));
    QCOMPARE(cats.get(2)->name, QStringLiteral("Food"));
    QCOMPARE(cats.get(2)->id, qint64(5));

    Category c{9, 40, QStringLiteral("Own")};
    cats.put(c);
    QCOMPARE(cats.get(40)->id, qint64(9));
    QCOMPARE(cats.query(Category_::id.equals(5)).build().count(), qint64(2));
    QCOMPARE(cats.query(Category_::catId.greater(1)).build().findIds(), (std::vector<qint64>{2, 40}));
}

void TestObjectStore::queryOperators_data()
{
    QTest::addColumn<TicketCondition>("condition");
    QTest::addColumn<QList<qint64>>("ids");

    using T = Ticket_;
    auto row = [](const char *name, TicketCondition c, QList<qint64> ids) { QTest::newRow(name) << c << ids; };
    // The table (ids 1..7) is filled in initTestCase().
    row("equals text", [] { return T::status.equals("PAID"); }, {2, 5});
    row("equals is case-sensitive", [] { return T::ticketId.equals("émile"); }, {2});
    row("equals ignoring case, Unicode", [] { return T::ticketId.equals("émile", Case::Insensitive); }, {1, 2});
    row("equals ignoring case, upper input", [] { return T::ticketId.equals("ÉMILE", Case::Insensitive); }, {1, 2});
    row("notEquals text", [] { return T::status.notEquals("PAID"); }, {1, 3, 4, 6, 7});
    row("equals integer", [] { return T::isDelete.equals(0); }, {1, 2, 3, 5, 7});
    row("equals 0 skips null", [] { return T::seats.equals(0); }, {3});
    row("notEquals integer", [] { return T::isDelete.notEquals(0); }, {4, 6});
    row("less", [] { return T::seats.less(4); }, {2, 3});
    row("lessOrEqual", [] { return T::seats.lessOrEqual(4); }, {2, 3, 5});
    row("greater", [] { return T::seats.greater(4); }, {6});
    row("greaterOrEqual", [] { return T::seats.greaterOrEqual(4); }, {5, 6});
    row("between inclusive", [] { return T::seats.between(2, 4); }, {2, 5});
    row("oneOf", [] { return T::seats.oneOf({0, 9}); }, {3, 6});
    row("oneOf empty", [] { return T::seats.oneOf(std::vector<qint64>{}); }, {});
    row("notOneOf", [] { return T::id.notOneOf({1, 2, 3}); }, {4, 5, 6, 7});
    row("notOneOf empty excludes nothing", [] { return T::seats.notOneOf(std::vector<qint64>{}); },
        {1, 2, 3, 4, 5, 6, 7});
    row("isNull", [] { return T::seats.isNull(); }, {1, 4, 7});
    row("notNull", [] { return T::note.notNull(); }, {2, 3, 5, 6});
    row("double less", [] { return T::total.less(2.5); }, {1, 7});
    row("double between", [] { return T::total.between(2.5, 10.0); }, {2, 3, 4});
    row("double equals", [] { return T::total.equals(10.0); }, {4});
    row("double greaterOrEqual", [] { return T::total.greaterOrEqual(20.0); }, {5, 6});
    row("bool true", [] { return T::paid.equals(true); }, {2, 5});
    row("bool false", [] { return T::paid.equals(false); }, {1, 3, 4, 6, 7});
    row("bool notEquals", [] { return T::paid.notEquals(true); }, {1, 3, 4, 6, 7});
    row("text oneOf", [] { return T::status.oneOf({"HOLD", "VOID"}); }, {3, 4, 7});
    row("text oneOf ignoring case", [] { return T::status.oneOf({"hold"}, Case::Insensitive); }, {3, 7});
    row("text notOneOf", [] { return T::status.notOneOf({"UNPAID", "PAID"}); }, {3, 4, 7});
    row("text notOneOf empty", [] { return T::status.notOneOf({}); }, {1, 2, 3, 4, 5, 6, 7});
    row("startsWith", [] { return T::ticketId.startsWith("OOT"); }, {5});
    row("startsWith ignoring case", [] { return T::ticketId.startsWith("oot", Case::Insensitive); }, {5, 6});
    row("endsWith", [] { return T::ticketId.endsWith("mile"); }, {1, 2});
    row("endsWith longer than text", [] { return T::ticketId.endsWith("xxOOT-9"); }, {});
    row("contains", [] { return T::note.contains("B"); }, {6});
    row("contains ignoring case", [] { return T::note.contains("B", Case::Insensitive); }, {3, 6});
    row("contains empty matches non-null", [] { return T::note.contains(""); }, {2, 3, 5, 6});
    row("percent is literal", [] { return T::ticketId.contains("%"); }, {3});
    row("underscore is literal", [] { return T::ticketId.startsWith("10_"); }, {4});
    row("percent as prefix", [] { return T::ticketId.startsWith("100%"); }, {3});
    row("backslash is literal", [] { return T::ticketId.endsWith("\\"); }, {7});
    row("quote is literal", [] { return T::ticketId.equals("it's"); }, {});
    row("text less", [] { return T::status.less("PAID"); }, {3, 7});
    row("text greaterOrEqual", [] { return T::status.greaterOrEqual("UNPAID"); }, {1, 4, 6});
    row("and", [] { return T::status.equals("PAID") & T::seats.greater(2); }, {5});
    row("or", [] { return T::status.equals("VOID") | T::seats.equals(9); }, {4, 6});
    row("and binds as written", [] { return (T::paid.equals(true) | T::isDelete.equals(1)) & T::total.less(15.0); },
        {2, 4});
}

void TestObjectStore::queryOperators()
{
    QFETCH(TicketCondition, condition);
    QFETCH(QList<qint64>, ids);

    auto &box = m_queryStore->box<Ticket>();
    const auto found = box.query(condition()).build().find();
    QList<qint64> got;
    for (const Ticket &t : found)
        got << t.id;
    QCOMPARE(got, ids);
    QCOMPARE(box.query(condition()).build().count(), qint64(ids.size()));

    // The same matches read one by one, and found through another index.
    QList<qint64> visited;
    box.query(condition()).build().forEach([&](const Ticket &t) { visited << t.id; });
    QCOMPARE(visited, ids);
    got.clear();
    for (const Ticket &t : box.query(condition()).viaIndexOf(Ticket_::isDelete).build().find())
        got << t.id;
    QCOMPARE(got, ids);
}

void TestObjectStore::readingOnlyNamedFields()
{
    auto &box = m_queryStore->box<Ticket>();
    const auto query = box.query(Ticket_::isDelete.equals(0)).build();
    const std::vector<Ticket> whole = query.find();
    std::vector<Ticket> partial, inside;
    forEachReading(query, [&](const Ticket &t) {
        partial.push_back(t);
        // A read of the same kind made from inside the pass is whole.
        inside.push_back(*box.get(t.id));
    }, &Ticket::total, &Ticket::note, &Ticket::seats);
    QCOMPARE(partial.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        Ticket expected;
        expected.id = whole[i].id;
        expected.total = whole[i].total;
        expected.note = whole[i].note;
        expected.seats = whole[i].seats;
        QCOMPARE(partial[i].id, expected.id);
        QCOMPARE(partial[i].total, expected.total);
        // A null following a value in the reused record is read as null.
        QCOMPARE(partial[i].note, expected.note);
        QCOMPARE(partial[i].seats, expected.seats);
        QCOMPARE(partial[i].ticketId, QString());
        QCOMPARE(partial[i].status, QString());
        QCOMPARE(inside[i].ticketId, whole[i].ticketId);
        QCOMPARE(inside[i].status, whole[i].status);
    }
    // Once the pass is over, reads are whole again.
    QCOMPARE(box.query(Ticket_::isDelete.equals(0)).build().findFirst()->ticketId, whole.front().ticketId);
}

void TestObjectStore::readingRowsFieldByField()
{
    auto &box = m_queryStore->box<Ticket>();
    const auto query = box.query().build();
    const std::vector<Ticket> whole = query.find();
    // Texts that come back from row to row read as each row stores them.
    QStringList statuses;
    for (const Ticket &t : whole)
        statuses << t.status;
    QCOMPARE(statuses, (QStringList{"UNPAID", "PAID", "HOLD", "VOID", "PAID", "UNPAID", "HOLD"}));

    const Field status(&Ticket::status);
    const Field note(&Ticket::note);
    const Field seats(&Ticket::seats);
    const Field total(&Ticket::total);
    std::vector<Ticket> records;
    QStringList texts, inside;
    std::vector<std::optional<QString>> notes;
    std::vector<std::optional<qint64>> seatCounts;
    std::vector<double> totals;
    std::vector<bool> hasNote;
    forEachRow(query, [&](const RowView<Ticket> &row) {
        texts << row.get(status) + "/" + QString::fromUtf8(row.utf8(status).data(), qsizetype(row.utf8(status).size()));
        notes.push_back(row.get(note));
        hasNote.push_back(row.has(note));
        seatCounts.push_back(row.get(seats));
        totals.push_back(row.get(total));
        records.push_back(row.record());
        // A read of the same kind made from inside the pass is whole.
        inside << box.get(row.id())->ticketId;
    });
    QCOMPARE(records.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        QCOMPARE(texts[qsizetype(i)], whole[i].status + "/" + whole[i].status);
        QCOMPARE(notes[i], whole[i].note);
        QCOMPARE(bool(hasNote[i]), whole[i].note.has_value());
        QCOMPARE(seatCounts[i], whole[i].seats);
        QCOMPARE(totals[i], whole[i].total);
        QCOMPARE(records[i].id, whole[i].id);
        QCOMPARE(records[i].ticketId, whole[i].ticketId);
        QCOMPARE(records[i].note, whole[i].note);
        QCOMPARE(records[i].tags, whole[i].tags);
        QCOMPARE(inside[qsizetype(i)], whole[i].ticketId);
    }
}

void TestObjectStore::defaultOrderIsAscendingId()
{
    for (qint64 id : {30, 10, 20}) {
        Ticket t = ticket(QString::number(id));
        t.id = id;
        tickets().put(t);
    }
    // status has an index; the matches must still come in id order.
    const auto q = tickets().query(Ticket_::status.equals("UNPAID")).build();
    QCOMPARE(q.findIds(), (std::vector<qint64>{10, 20, 30}));
    QCOMPARE(q.findFirst()->id, qint64(10));
    QCOMPARE(tickets().getAll().front().id, qint64(10));
    QVERIFY(!tickets().query(Ticket_::status.equals("none")).build().findFirst());
}

void TestObjectStore::indexedMatchesComeInIdOrder_data()
{
    QTest::addColumn<TicketCondition>("condition");
    QTest::addColumn<bool>("viaSeats");
    QTest::addColumn<QList<qint64>>("ids");

    using T = Ticket_;
    auto row = [](const char *name, TicketCondition c, bool via, QList<qint64> ids) {
        QTest::newRow(name) << c << via << ids;
    };
    // Ids 1..6 whose status and isDelete run against the id order (filled in the test).
    row("list of statuses", [] { return T::status.oneOf({"PAID", "HOLD", "VOID"}); }, false, {1, 2, 3, 4, 5});
    row("range of an index", [] { return T::isDelete.between(1, 5); }, false, {1, 2, 3, 4, 5});
    row("or", [] { return T::status.equals("VOID") | T::isDelete.equals(2); }, false, {1, 4});
    row("range with a list", [] { return T::status.oneOf({"PAID", "HOLD"}) & T::isDelete.greater(1); }, false,
        {2, 3, 4});
    row("via another property", [] { return T::status.oneOf({"PAID", "HOLD"}) & T::isDelete.greater(1); }, true,
        {2, 3, 4});
    // More than two values that only filter: compared one by one, not through a table of them.
    row("long list via another property",
        [] { return T::status.oneOf({"PAID", "HOLD", "UNPAID"}) & T::isDelete.greater(0); }, true, {2, 3, 4, 5});
    row("no index use", [] { return T::status.notEquals("UNPAID"); }, false, {1, 2, 3, 4, 5});
}

void TestObjectStore::indexedMatchesComeInIdOrder()
{
    QFETCH(TicketCondition, condition);
    QFETCH(bool, viaSeats);
    QFETCH(QList<qint64>, ids);

    const char *statuses[] = {"VOID", "PAID", "HOLD", "PAID", "HOLD", "UNPAID"};
    std::vector<Ticket> ts;
    for (int i = 0; i < 6; ++i) {
        Ticket t = ticket(QString::number(i + 1), statuses[i]);
        t.isDelete = 5 - i;  // 5, 4, .. 0
        t.seats = i;
        ts.push_back(t);
    }
    tickets().putMany(ts);

    auto builder = tickets().query(condition());
    if (viaSeats) builder.viaIndexOf(Ticket_::seats);
    const auto query = builder.build();
    QList<qint64> got;
    for (const Ticket &t : query.find())
        got << t.id;
    QCOMPARE(got, ids);
    QCOMPARE(query.findIds(), std::vector<qint64>(ids.begin(), ids.end()));
    QCOMPARE(query.findFirst()->id, ids.front());
    QCOMPARE(query.count(), qint64(ids.size()));
}

void TestObjectStore::rowsFoundBeforeTheFirst()
{
    std::vector<Ticket> ts;
    for (int i = 0; i < 6; ++i) {
        Ticket t = ticket(QString::number(i + 1), i % 2 ? "PAID" : "VOID");
        t.isDelete = 5 - i;
        ts.push_back(t);
    }
    tickets().putMany(ts);

    // Matches put in id order are all read first: their number is known at the first.
    std::size_t atFirst = 0, calls = 0;
    {
        const RowsFound found;
        tickets().query(Ticket_::isDelete.between(1, 4)).build().forEach([&](const Ticket &) {
            if (calls++ == 0) atFirst = found.count();
            // A query run from a row's callback tells the scope nothing.
            QCOMPARE(tickets().query(Ticket_::isDelete.between(0, 5)).build().find().size(), std::size_t(6));
        });
        QCOMPARE(found.count(), std::size_t(4));
    }
    QCOMPARE(calls, std::size_t(4));
    QCOMPARE(atFirst, std::size_t(4));

    // Matches read straight through tell nothing.
    const RowsFound found;
    QCOMPARE(tickets().query(Ticket_::status.equals("PAID")).build().find().size(), std::size_t(3));
    QCOMPARE(found.count(), std::size_t(0));
}

void TestObjectStore::orderOffsetLimit()
{
    const double totals[] = {3, 1, 2, 1, 3};
    std::vector<Ticket> ts;
    for (double t : totals)
        ts.push_back(ticket(QString::number(ts.size()), "UNPAID", t));
    tickets().putMany(ts);  // ids 1..5

    auto ids = [&](QueryBuilder<Ticket> b) { return b.build().findIds(); };
    QCOMPARE(ids(tickets().query().order(Ticket_::total)), (std::vector<qint64>{2, 4, 3, 1, 5}));  // ties by id
    QCOMPARE(ids(tickets().query().order(Ticket_::total, Order::Descending)), (std::vector<qint64>{1, 5, 3, 2, 4}));
    QCOMPARE(ids(tickets().query().order(Ticket_::total).order(Ticket_::id, Order::Descending)),
             (std::vector<qint64>{4, 2, 3, 5, 1}));
    QCOMPARE(ids(tickets().query().order(Ticket_::total).offset(1).limit(3)), (std::vector<qint64>{4, 3, 1}));
    QCOMPARE(ids(tickets().query().offset(3)), (std::vector<qint64>{4, 5}));
    QCOMPARE(ids(tickets().query().limit(2)), (std::vector<qint64>{1, 2}));
    QCOMPARE(tickets().query().order(Ticket_::total, Order::Descending).build().findFirst()->id, qint64(1));
    QCOMPARE(tickets().query().order(Ticket_::total).offset(2).build().findFirst()->id, qint64(3));
    QCOMPARE(tickets().query().offset(1).limit(2).build().count(), qint64(2));
    QCOMPARE(tickets().query().order(Ticket_::ticketId, Order::Descending).limit(1).build().find()[0].id, qint64(5));
}

void TestObjectStore::queryRemoveAndCount()
{
    std::vector<Ticket> ts{ticket("a", "PAID"), ticket("b", "UNPAID"), ticket("c", "PAID"), ticket("d", "PAID")};
    tickets().putMany(ts);
    QCOMPARE(tickets().query(Ticket_::status.equals("PAID")).build().count(), qint64(3));
    QCOMPARE(tickets().query(Ticket_::status.equals("PAID")).order(Ticket_::id, Order::Descending).limit(1).build().remove(),
             qint64(1));
    QCOMPARE(tickets().query(Ticket_::status.equals("PAID")).build().findIds(), (std::vector<qint64>{1, 3}));
    QCOMPARE(tickets().query(Ticket_::status.equals("PAID")).build().remove(), qint64(2));
    QCOMPARE(tickets().count(), qint64(1));
}

void TestObjectStore::queryRejectsForeignProperty()
{
    // A handle whose id the entity lacks, and one of the wrong type.
    const IntegerProperty<Ticket> missing{42};
    const IntegerProperty<Ticket> wrongType{2};  // ticketId is text
    const IntegerProperty<Ticket> list{9};       // tags cannot be queried
    QCOMPARE(int(errorOf([&] { tickets().query(missing.equals(1)).build(); })), int(StoreError::InvalidQuery));
    QCOMPARE(int(errorOf([&] { tickets().query(wrongType.equals(1)).build(); })), int(StoreError::InvalidQuery));
    QCOMPARE(int(errorOf([&] { tickets().query(list.isNull()).build(); })), int(StoreError::InvalidQuery));
}

void TestObjectStore::transactionsRollBackAndJoin()
{
    auto &printers = store().box<Printer>();
    // An exception rolls back every box written in the transaction.
    QCOMPARE(int(errorOf([&] {
                 store().write([&] {
                     tickets().put(ticket("A"));
                     printers.put(Printer{0, 1, "p"});
                     throw StoreError(StoreError::Sql, "stop");
                 });
             })),
             int(StoreError::Sql));
    QCOMPARE(tickets().count(), qint64(0));
    QCOMPARE(printers.count(), qint64(0));

    // A nested failure that the outer scope catches undoes only the inner part.
    const qint64 n = store().write([&] {
        tickets().put(ticket("B"));
        try {
            store().write([&] {
                tickets().put(ticket("C"));
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error &) {
        }
        // A put that fails halfway (the holder of its key removed, then the
        // insert refused) leaves nothing behind either.
        Ticket z = ticket("Z");
        z.id = 11;
        tickets().put(z);
        Ticket clash = ticket("B");
        clash.id = 11;
        if (errorOf([&] { tickets().put(clash, PutMode::Insert); }) != StoreError::IdTaken)
            throw std::logic_error("the insert should have failed");
        return tickets().count();
    });
    QCOMPARE(n, qint64(2));
    QCOMPARE(tickets().count(), qint64(2));
    QCOMPARE(tickets().getAll()[0].ticketId, QStringLiteral("B"));
    QCOMPARE(tickets().getAll()[1].ticketId, QStringLiteral("Z"));

    // A read transaction sees one state and refuses writes.
    store().read([&] {
        QCOMPARE(tickets().count(), qint64(2));
        QCOMPARE(int(errorOf([&] { tickets().put(ticket("D")); })), int(StoreError::Sql));
    });
}

// No commit runs the checkpoint itself: the store's checkpointer copies the
// WAL into the database while the store stays open, and nothing is lost.
void TestObjectStore::walReachesTheDatabaseBehindTheWriter()
{
    const QString file = path() + "/objects.db";
    const QString note(3000, QChar('n'));  // about a page a row
    const int rows = 2 * detail::StoreCore::kCheckpointFrames;
    store().write([&] {
        for (int i = 0; i < rows; ++i) {
            Ticket t = ticket(QString::number(i));
            t.note = note;
            tickets().put(t);
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > qint64(rows) * note.size(), 10000);
    tickets().put(ticket("after"));
    QCOMPARE(tickets().count(), qint64(rows + 1));
    m_store.reset();
    QCOMPARE(store().box<Ticket>().count(), qint64(rows + 1));
    QCOMPARE(*store().box<Ticket>().get(rows)->note, note);
}

// Commits one after another seldom leave the checkpointer a moment in which
// the WAL could start over: a checkpoint is still asked for only once per
// kCheckpointFrames new frames, not beside every commit while the WAL is long.
void TestObjectStore::steadyWritesAskForFewCheckpoints()
{
    const QString note(3000, QChar('n'));
    constexpr int kCommits = 400;
    constexpr int kRowsPerCommit = 10;  // some ten pages a commit
    const int askedBefore = detail::StoreCore::checkpointsAsked();
    for (int c = 0; c < kCommits; ++c) {
        std::vector<Ticket> rows;
        for (int r = 0; r < kRowsPerCommit; ++r) {
            Ticket t = ticket(QStringLiteral("%1-%2").arg(c).arg(r));
            t.note = note;
            rows.push_back(t);
        }
        tickets().putMany(rows);
    }
    const int asked = detail::StoreCore::checkpointsAsked() - askedBefore;
    // About 4,000 frames: a few checkpoints, one for at most every twentieth commit.
    QVERIFY2(asked >= 1 && asked <= kCommits / 20, qPrintable(QStringLiteral("%1 checkpoints asked").arg(asked)));
    m_store.reset();
    QCOMPARE(store().box<Ticket>().count(), qint64(kCommits * kRowsPerCommit));
}

void TestObjectStore::changedSignalAfterCommit()
{
    QSignalSpy spy(&store(), &Store::changed);
    tickets().put(ticket("A"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toUInt(), 10u);

    store().write([&] {
        tickets().put(ticket("B"));
        store().box<Printer>().put(Printer{0, 1, "p"});
        QCOMPARE(spy.count(), 0);  // nothing inside the transaction
    });
    QCOMPARE(spy.count(), 2);
    spy.clear();

    errorOf([&] {
        store().write([&] {
            tickets().put(ticket("C"));
            throw StoreError(StoreError::Sql, "stop");
        });
    });
    QCOMPARE(spy.count(), 0);  // rolled back: nothing changed
    QVERIFY(!tickets().remove(999));
    QCOMPARE(spy.count(), 0);
}

void TestObjectStore::putAsyncKeepsWriteOrder()
{
    QSignalSpy spy(&store(), &Store::changed);
    Ticket first = ticket("K", "v1");
    Ticket second = ticket("K", "v2");  // same unique key: the later one must win
    Ticket own = ticket("O");
    own.id = 40;
    Ticket clash = ticket("X");
    clash.id = 40;

    auto a = tickets().putAsync(first);
    auto b = tickets().putAsync(second);
    auto c = tickets().putAsync(own);
    auto d = tickets().putAsync(clash, PutMode::Insert);  // fails on its own
    auto e = tickets().putAsync(ticket("E"));
    QCOMPARE(tickets().count(), qint64(0));  // nothing written yet

    const qint64 ida = QCoro::waitFor(std::move(a));
    const qint64 idb = QCoro::waitFor(std::move(b));
    QCOMPARE(QCoro::waitFor(std::move(c)), qint64(40));
    QCOMPARE(QCoro::waitFor(errorOfTask(std::move(d))), int(StoreError::IdTaken));
    const qint64 ide = QCoro::waitFor(std::move(e));
    QVERIFY(ida < idb);
    QCOMPARE(ide, qint64(41));
    QCOMPARE(tickets().count(), qint64(3));
    QCOMPARE(tickets().query(Ticket_::ticketId.equals("K")).build().findFirst()->status, QStringLiteral("v2"));
    QCOMPARE(tickets().get(40)->ticketId, QStringLiteral("O"));
    QCOMPARE(spy.count(), 1);  // one commit for the whole batch
}

void TestObjectStore::findAsyncReadsOnWorker()
{
    tickets().putMany(std::vector<Ticket>{ticket("a", "PAID"), ticket("b", "UNPAID"), ticket("c", "PAID")});
    auto q = tickets().query(Ticket_::status.equals("PAID")).order(Ticket_::id, Order::Descending).build();
    const auto found = QCoro::waitFor(q.findAsync());
    QCOMPARE(found.size(), std::size_t(2));
    QCOMPARE(found[0].ticketId, QStringLiteral("c"));
    QCOMPARE(found[1].id, qint64(1));
    const auto first = QCoro::waitFor(tickets().query(Ticket_::status.equals("UNPAID")).build().findFirstAsync());
    QCOMPARE(first->ticketId, QStringLiteral("b"));
    QVERIFY(!QCoro::waitFor(tickets().query(Ticket_::status.equals("none")).build().findFirstAsync()));
}

// A result state released once too often was freed while the reader's
// callback still held it (heap corruption on the next read).
void TestObjectStore::asyncResultReleasesItsStateOnce()
{
    auto state = std::make_shared<objectstore::detail::AsyncState<int>>();
    const auto extra = state;  // keeps the count above zero even if it is wrong
    {
        auto task = objectstore::detail::awaitState(state);
        QTimer::singleShot(0, [state] { state->succeed(7); });
        QCOMPARE(QCoro::waitFor(std::move(task)), 7);
    }
    QCOMPARE(state.use_count(), 2L);

    tickets().putMany(std::vector<Ticket>{ticket("a", "PAID")});
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(QCoro::waitFor(tickets().query(Ticket_::status.equals("PAID")).build().findAsync()).size(), std::size_t(1));
        QVERIFY(tickets().query(Ticket_::status.equals("PAID")).build().findFirst());
        QVERIFY(!QCoro::waitFor(tickets().query(Ticket_::status.equals("none")).build().findFirstAsync()));
    }
}

void TestObjectStore::attachedThreadReadsCommitted()
{
    tickets().putMany(std::vector<Ticket>{ticket("a"), ticket("b", "PAID"), ticket("c")});
    const StoreRef ref = StoreRef::fromBytes(store().reference().toBytes());

    struct Seen {
        qint64 count = -1;
        QStringList paid;
        int readOnlyError = -1;
        QString failure;
    };
    auto readOnThread = [&] {
        Seen seen;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            try {
                auto attached = Store::attach(ref, model());
                auto &box = attached->box<Ticket>();
                seen.count = box.count();
                for (const Ticket &t : box.query(Ticket_::status.equals("PAID")).build().find())
                    seen.paid << t.ticketId;
                seen.readOnlyError = int(errorOf([&] { box.put(ticket("z")); }));
            } catch (const std::exception &e) {
                seen.failure = QString::fromUtf8(e.what());
            }
        }));
        thread->start();
        thread->wait();
        return seen;
    };

    Seen seen = readOnThread();
    QCOMPARE(seen.failure, QString());
    QCOMPARE(seen.count, qint64(3));
    QCOMPARE(seen.paid, QStringList{"b"});
    QCOMPARE(seen.readOnlyError, int(StoreError::ReadOnly));

    // What the first thread has not committed yet is not seen.
    store().write([&] {
        tickets().put(ticket("d", "PAID"));
        const Seen during = readOnThread();
        QCOMPARE(during.count, qint64(3));
    });
    QCOMPARE(readOnThread().paid, (QStringList{"b", "d"}));

    // A reference of no open store is refused.
    StoreRef stale = ref;
    stale.directory += "-gone";
    QCOMPARE(int(errorOf([&] { Store::attach(stale, model()); })), int(StoreError::Open));
    // The attaching thread owns its store; another thread may not use it.
    auto attached = Store::attach(ref, model());
    auto &box = attached->box<Ticket>();
    QCOMPARE(box.count(), qint64(4));
    int error = -1;
    std::unique_ptr<QThread> other(QThread::create([&] { error = int(errorOf([&] { box.count(); })); }));
    other->start();
    other->wait();
    QCOMPARE(error, int(StoreError::WrongThread));
}

void TestObjectStore::damagedRowReadsAsAbsent()
{
    tickets().putMany(std::vector<Ticket>{ticket("a"), ticket("b"), ticket("c")});
    rawExec(path(), "UPDATE \"Ticket\" SET data = x'0c000000080008000000040008000000ffffff7f' WHERE id = 2");

    QVERIFY(!tickets().get(2));
    QVERIFY(tickets().get(1));
    std::vector<qint64> all;
    for (const Ticket &t : tickets().getAll())
        all.push_back(t.id);
    QCOMPARE(all, (std::vector<qint64>{1, 3}));
    QCOMPARE(tickets().query(Ticket_::status.equals("UNPAID")).build().find().size(), std::size_t(2));
    QCOMPARE(tickets().query(Ticket_::ticketId.greaterOrEqual("b")).build().findFirst()->id, qint64(3));
    QCOMPARE(QCoro::waitFor(tickets().query().build().findAsync()).size(), std::size_t(2));
    std::vector<qint64> partial;
    forEachReading(tickets().query().build(), [&](const Ticket &t) { partial.push_back(t.id); }, &Ticket::total);
    QCOMPARE(partial, (std::vector<qint64>{1, 3}));
    std::vector<qint64> rows;
    forEachRow(tickets().query().build(), [&](const RowView<Ticket> &row) { rows.push_back(row.id()); });
    QCOMPARE(rows, (std::vector<qint64>{1, 3}));
    // Reported once, naming the entity and the id.
    QCOMPARE(g_warnings.size(), 1);
    QVERIFY(g_warnings[0].contains("Ticket"));
    QVERIFY(g_warnings[0].contains("id 2"));
}

// Rows written alike share their vtable's bytes, and a pass works out what
// those say once. A damaged row whose vtable is byte for byte the good rows'
// beside it is still skipped: where its table lies is checked row by row.
void TestObjectStore::damagedRowWithAGoodRowsVtable_data()
{
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("table moved off its alignment") << false;
    QTest::newRow("table moved past its fields' room") << true;
}

void TestObjectStore::damagedRowWithAGoodRowsVtable()
{
    QFETCH(bool, toTheEnd);
    tickets().putMany(std::vector<Ticket>{ticket("a"), ticket("b"), ticket("c")});
    const QByteArray good = rawBlob(path(), "Ticket", 2);
    const auto u32 = [](const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const quint32 root = u32(good, 0);
    const quint32 vtable = root - u32(good, root);
    QByteArray bad;
    if (toTheEnd)  // a table header at the very end that points at the same vtable
        bad = le32(quint32(good.size())) + good.mid(4) + le32(quint32(good.size()) - vtable) + QByteArray(4, '\0');
    else  // every field moved by 4 bytes, the vtable with them
        bad = le32(root + 4) + QByteArray(4, '\0') + good.mid(4);
    rawExec(path(), "UPDATE \"Ticket\" SET data = x'" + bad.toHex() + "' WHERE id = 2");

    std::vector<qint64> all;
    for (const Ticket &t : tickets().getAll())
        all.push_back(t.id);
    QCOMPARE(all, (std::vector<qint64>{1, 3}));
    std::vector<qint64> rows;
    forEachRow(tickets().query().build(), [&](const RowView<Ticket> &row) { rows.push_back(row.id()); });
    QCOMPARE(rows, (std::vector<qint64>{1, 3}));
    QVERIFY(!tickets().get(2));
    QCOMPARE(g_warnings.size(), 1);
    QVERIFY(g_warnings[0].contains("id 2"));
}

void TestObjectStore::modelEvolutionKeepsRows()
{
    Ticket t = ticket("old", "PAID", 4.5);
    t.tags = {"x", "y"};
    tickets().put(t);
    reopen(modelV2());

    auto &v2 = store().box<TicketV2>();
    const auto old = v2.get(t.id);
    QVERIFY(old);
    QCOMPARE(old->ticketId, QStringLiteral("old"));
    QCOMPARE(old->tags, (QStringList{"x", "y"}));
    QCOMPARE(old->course, qint64(0));        // new property: its default
    QCOMPARE(old->table, std::optional<QString>());
    // The new column agrees with the blob for rows stored before it existed.
    QCOMPARE(v2.query(TicketV2_::course.equals(0)).build().count(), qint64(1));
    QCOMPARE(v2.query(TicketV2_::table.isNull()).build().count(), qint64(1));

    TicketV2 n;
    n.ticketId = "new";
    n.course = 2;
    n.table = "T4";
    v2.put(n);
    QCOMPARE(v2.query(TicketV2_::course.equals(2)).build().findFirst()->table, std::optional<QString>("T4"));

    // Opening the same model again changes nothing and keeps both rows.
    reopen(modelV2());
    QCOMPARE(store().box<TicketV2>().count(), qint64(2));
    QCOMPARE(store().box<TicketV2>().get(n.id)->course, qint64(2));
}

void TestObjectStore::conflictingModelRefused_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("entity id with another uid") << 0;
    QTest::newRow("property type changed") << 1;
    QTest::newRow("property id with another uid") << 2;
    QTest::newRow("entity uid with another id") << 3;
    QTest::newRow("property uid with another id") << 4;
    QTest::newRow("uid used twice") << 5;
}

void TestObjectStore::conflictingModelRefused()
{
    QFETCH(int, change);
    tickets().put(ticket("keep"));
    m_store.reset();

    EntityDef e = ticketEntity();
    switch (change) {
    case 0: e.id.uid = 999; break;                                  // same id 10, new uid
    case 1: e.properties[3].type = PropertyType::Long; break;       // total: double -> integer
    case 2: e.properties[4].id.uid = 9999; break;                   // isDelete: same id 5, new uid
    case 3: e.id.id = 13; break;                                    // same uid, new id
    case 4: std::swap(e.properties[2].id.uid, e.properties[3].id.uid); break;
    case 5: e.properties[6].id.uid = e.properties[5].id.uid; break;
    }
    const ModelDef changed{{&e, &printerEntity(), &categoryEntity()}, {13, 300}, {16, 2902}, {}};
    QString message;
    try {
        Store s(path(), changed);
        QFAIL("opened");
    } catch (const StoreError &err) {
        QCOMPARE(int(err.kind()), int(StoreError::ModelConflict));
        message = err.message();
    }
    QVERIFY(!message.isEmpty());

    // Nothing was changed by the refused open.
    reopen();
    QCOMPARE(tickets().count(), qint64(1));
    QCOMPARE(tickets().getAll()[0].ticketId, QStringLiteral("keep"));
}

QTEST_GUILESS_MAIN(TestObjectStore)
#include "tst_objectstore.moc"
