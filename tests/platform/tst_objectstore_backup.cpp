#include "helper_store_model.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace storetest;

// The store's snapshot: one committed state, written as a single SQLite file
// that opens as a store of its own.
class TestObjectStoreBackup : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->path() + "/" + name; }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void copyOpensWithTheCommittedRows()
    {
        Store store(path("live"), model());
        std::vector<Ticket> rows{ticket("A"), ticket("B", "PAID", 12.5)};
        store.box<Ticket>().putMany(rows);
        QVERIFY(QDir().mkpath(path("copy")));
        const QString file = path("copy") + "/objects.db";
        store.backupTo(file);
        // Written after the snapshot: not in it.
        store.box<Ticket>().put(ticket("C"));

        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(file + "-wal"));
        QVERIFY(!QFile::exists(file + ".part"));
        Store copy(path("copy"), model());
        const auto tickets = copy.box<Ticket>().getAll();
        QCOMPARE(tickets.size(), size_t(2));
        QCOMPARE(tickets[1].ticketId, QString("B"));
        QCOMPARE(tickets[1].total, 12.5);
        QCOMPARE(copy.box<Ticket>().query(Ticket_::status.equals("PAID")).build().count(), qint64(1));
    }

    void refusedInsideAWrite()
    {
        Store store(path("live"), model());
        bool refused = false;
        store.write([&] {
            store.box<Ticket>().put(ticket("A"));
            try {
                store.backupTo(path("copy.db"));
            } catch (const StoreError &) {
                refused = true;
            }
        });
        QVERIFY(refused);
        QVERIFY(!QFile::exists(path("copy.db")));
    }

    void failedCopyKeepsThePreviousFile()
    {
        Store store(path("live"), model());
        store.box<Ticket>().put(ticket("A"));
        const QString file = path("backup.db");
        store.backupTo(file);
        const QByteArray before = [&] {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QVERIFY(!before.isEmpty());
        // A folder where the next copy's scratch file should go: it cannot be written.
        QVERIFY(QDir().mkpath(file + ".part"));
        store.box<Ticket>().put(ticket("B"));
        QVERIFY_THROWS_EXCEPTION(StoreError, store.backupTo(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

QTEST_GUILESS_MAIN(TestObjectStoreBackup)
#include "tst_objectstore_backup.moc"
