#include "catalogue/CategoryObject.h"
#include "data/StoreHolder.h"
#include "data/StoreModel.h"
#include "sales/TicketsObject.h"
#include "store/PrinterObject.h"
#include "store/TableModelObject.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

// The program's own model in a real store, as the terminal opens it.
class TestStoreHolder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<StoreHolder> holder;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        holder = runTask(StoreHolder::create());
    }
    void cleanup()
    {
        holder.reset();
        env.reset();
    }

    void opensAnEmptyStoreInObj()
    {
        QCOMPARE(holder->store->directory(), QDir(env->dir()).filePath("obj"));
        QCOMPARE(holder->store->box<TicketsObject>().count(), qint64(0));
        QCOMPARE(holder->store->box<CategoryObject>().count(), qint64(0));
        // Reopening the same folder keeps what was stored.
        TableModelObject table;
        table.name = "T1";
        holder->store->box<TableModelObject>().put(table);
        holder.reset();
        holder = runTask(StoreHolder::create());
        QCOMPARE(holder->store->box<TableModelObject>().getAll().size(), size_t(1));
    }

    void newRecordGetsAnIdAndAChosenIdIsKept()
    {
        auto &tables = holder->store->box<TableModelObject>();
        TableModelObject fresh;
        tables.put(fresh);
        QVERIFY(fresh.id > 0);
        TableModelObject chosen;
        chosen.id = 500;
        tables.put(chosen);
        QCOMPARE(chosen.id, qint64(500));
        QVERIFY(tables.get(500).has_value());
        TableModelObject next;
        tables.put(next);
        QVERIFY(next.id > 500);  // ids are never reused below a chosen one
    }

    void uniqueKeysReplaceTheStoredRecord()
    {
        auto &tickets = holder->store->box<TicketsObject>();
        TicketsObject a;
        a.ticketId = "T-1";
        a.ticketStatus = "UNPAID";
        tickets.put(a);
        TicketsObject b;
        b.ticketId = "T-1";
        b.ticketStatus = "PAID";
        tickets.put(b);
        const auto all = tickets.getAll();
        QCOMPARE(all.size(), size_t(1));
        QCOMPARE(all.front().ticketStatus, QString("PAID"));

        auto &printers = holder->store->box<PrinterObject>();
        PrinterObject p1, p2;
        p1.printerId = 7;
        p2.printerId = 7;
        printers.put(p1);
        printers.put(p2);
        QCOMPARE(printers.count(), qint64(1));
    }

    void categoriesAreStoredUnderCatId()
    {
        auto &categories = holder->store->box<CategoryObject>();
        CategoryObject a, b;
        a.id = 3;
        a.catId = 31;
        b.id = 3;
        b.catId = 32;
        categories.put(a);
        categories.put(b);
        QCOMPARE(categories.count(), qint64(2));
        QVERIFY(categories.get(31).has_value());
        QCOMPARE(categories.get(32)->catId, qint64(32));
        CategoryObject fresh;
        categories.put(fresh);
        QVERIFY(fresh.catId > 32);
        QCOMPARE(fresh.id, qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestStoreHolder)
#include "tst_store_holder.moc"
