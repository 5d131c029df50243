#include "data/DataSeams.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "data/NewTicket.h"
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"

#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

// The one table list over a real store: which floor it shows, how reloads
// share their query, and that ticket writes reach it on their own.
class TestTableController : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;

    struct CountingKitchen : KitchenDisplayReload {
        int loads = 0;
        void loadData() override { ++loads; }
    };

    void openStore(Flavor flavor = Flavor::KOVRA)
    {
        env = std::make_unique<TestEnv>(flavor);
        Timing::setScale(1e-3);
        Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
    }
    qint64 addTable(qint64 floor, const QString &name, qint64 isDelete = 0)
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        t.isDelete = isDelete;
        t.totalSeatCount = 4;
        return testBoxes(db).table->put(t);
    }
    QString addTicket(qint64 tableId, const QString &status = "UNPAID")
    {
        static int n = 0;
        TicketsObject t;
        t.ticketId = "T" + QString::number(++n);
        t.tableId = tableId;
        t.ticketStatus = status;
        t.ticketType = "dining";
        testBoxes(db).tickets->put(t);
        return t.ticketId;
    }
    static QStringList names(const TableController &c)
    {
        QStringList out;
        for (const TableDataModel &t : c.tables()) out << t.table.name + ":" + QString::number(t.tickets.size());
        return out;
    }
    void settle() { QTest::qWait(30); }

private Q_SLOTS:
    void cleanup()
    {
        settle();
        Get::reset();
        db = nullptr;
        env.reset();
    }

    void reloadBeforeAnyLoadLeavesTheList_data()
    {
        QTest::addColumn<bool>("kitchenDisplay");
        QTest::addColumn<int>("kitchenLoads");
        QTest::newRow("till") << false << 0;
        QTest::newRow("kitchen display") << true << 1;
    }
    void reloadBeforeAnyLoadLeavesTheList()
    {
        QFETCH(bool, kitchenDisplay);
        QFETCH(int, kitchenLoads);
        openStore(kitchenDisplay ? Flavor::KDS : Flavor::KOVRA);
        auto *kitchen = static_cast<CountingKitchen *>(Get::put<KitchenDisplayReload>(new CountingKitchen));
        addTicket(addTable(1, "A1"));
        auto *plan = TableController::registerIn();
        QSignalSpy changed(plan, &TableController::tablesChanged);
        runTask(plan->reloadTables());
        QVERIFY(!plan->groupId());
        QVERIFY(plan->tables().isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(kitchen->loads, kitchenLoads);
    }

    void theNextReloadReadsTheFloorLoadedLast()
    {
        openStore();
        addTable(1, "A1");
        const qint64 b1 = addTable(2, "B1");
        addTable(2, "B2");
        auto *plan = TableController::registerIn();
        runTask(plan->loadTableData(1));
        runTask(plan->loadTableData(2));
        QCOMPARE(plan->groupId(), std::optional<qint64>(2));
        addTicket(b1);
        addTicket(b1, "PAID");
        addTicket(b1, "HOLD");
        runTask(plan->reloadTables());
        QCOMPARE(names(*plan), QStringList({"B1:2", "B2:0"}));
    }

    void aFloorWhoseTablesAreAllDeletedIsEmpty()
    {
        openStore();
        addTable(1, "A1");
        addTable(2, "B1", 1);
        auto *plan = TableController::registerIn();
        runTask(plan->loadTableData(1));
        QCOMPARE(plan->tables().size(), 1);
        QSignalSpy changed(plan, &TableController::tablesChanged);
        runTask(plan->loadTableData(2));
        QVERIFY(plan->tables().isEmpty());
        QCOMPARE(changed.count(), 1);
    }

    // Whatever order the queries end in, the list ends as the floor asked for last.
    void overlappingLoadsEndOnTheLastRequested_data()
    {
        QTest::addColumn<int>("firstMs");
        QTest::addColumn<int>("secondMs");
        QTest::addColumn<bool>("reloadBetween");
        QTest::newRow("slow first floor") << 80 << 5 << false;
        QTest::newRow("slow second floor") << 5 << 80 << false;
        QTest::newRow("slow first, a reload meanwhile") << 80 << 5 << true;
    }
    void overlappingLoadsEndOnTheLastRequested()
    {
        QFETCH(int, firstMs);
        QFETCH(int, secondMs);
        QFETCH(bool, reloadBetween);
        openStore();
        addTable(1, "A1");
        addTable(2, "B1");
        QMap<qint64, int> delay{{1, firstMs}, {2, secondMs}};
        TableController plan([this, &delay](qint64 floor) -> QCoro::Task<std::vector<TableDataModel>> {
            auto rows = co_await db->menu().getTableDataModelByGroup(floor);
            co_await QCoro::sleepFor(std::chrono::milliseconds(delay.value(floor)));
            co_return rows;
        });
        auto first = plan.loadTableData(1);
        auto second = plan.loadTableData(2);
        if (reloadBetween) {
            delay[2] = 40;
            runTask(plan.reloadTables());
        }
        runTask(std::move(first));
        runTask(std::move(second));
        QTest::qWait(120);
        QCOMPARE(plan.groupId(), std::optional<qint64>(2));
        QCOMPARE(names(plan), QStringList({"B1:0"}));
    }

    // A ticket created and then paid through the gateway shows on the table
    // and leaves it, with no call from here.
    void ticketWritesReachTheListOnTheirOwn()
    {
        openStore();
        const qint64 a1 = addTable(1, "A1");
        auto *plan = TableController::registerIn();
        runTask(plan->loadTableData(1));
        QSignalSpy changed(plan, &TableController::tablesChanged);

        OrderModel line;
        line.menu.id = 1;
        line.tempRate = 4.5;
        line.count = 1;
        const auto created = runTask(db->tickets().createTicket({.createBy = 5,
            .guest = 2,
            .lines = {line},
            .tableId = a1,
            .terminalId = 3,
            .status = "UNPAID",
            .orderType = "dining",
            .total = 4.5,
            .userId = 77}));
        QVERIFY(created.created());
        QTRY_COMPARE(names(*plan), QStringList({"A1:1"}));
        QCOMPARE(plan->tables().first().tickets.first().ticketId, *created.ticketId);

        const auto stored = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(*created.ticketId)).build().findFirst();
        QVERIFY(stored);
        runTask(db->tickets().updateTicketStatus(std::nullopt, "PAID", *stored));
        QTRY_COMPARE(names(*plan), QStringList({"A1:0"}));
        QVERIFY(changed.count() >= 2);
    }

    // A burst of writes in one go shares its floor queries.
    void aBurstOfMovesRunsOneOrTwoQueries()
    {
        openStore();
        const qint64 a1 = addTable(1, "A1");
        const qint64 a2 = addTable(1, "A2");
        const QString ticket = addTicket(a1);
        int queries = 0;
        auto *plan = new TableController([this, &queries](qint64 floor) -> QCoro::Task<std::vector<TableDataModel>> {
            ++queries;
            co_return co_await db->menu().getTableDataModelByGroup(floor);
        });
        Get::put<TablePlanReload>(plan);
        runTask(plan->loadTableData(1));
        queries = 0;
        for (int i = 0; i < 20; ++i) runTask(db->tickets().updateTicketTicketTypeAndTableIdAndSeatCount(2, i % 2 ? a1 : a2, ticket, "dining"));
        // An awaited reload ends after a query that started after it was asked.
        runTask(plan->reloadTables());
        QVERIFY2(queries >= 1 && queries <= 2, qPrintable(QString::number(queries)));
        QCOMPARE(names(*plan), QStringList({"A1:1", "A2:0"}));
    }

    // The store opened before the table list existed still reaches it.
    void aListRegisteredAfterTheStoreOpenedIsReloaded()
    {
        openStore();
        const qint64 a1 = addTable(1, "A1");
        const QString ticket = addTicket(a1);
        auto *plan = TableController::registerIn();
        runTask(plan->loadTableData(1));
        QCOMPARE(names(*plan), QStringList({"A1:1"}));
        const auto stored = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(ticket)).build().findFirst();
        runTask(db->tickets().updateTicketStatus(std::nullopt, "PAID", *stored));
        QTRY_COMPARE(names(*plan), QStringList({"A1:0"}));
    }
};

QTEST_GUILESS_MAIN(TestTableController)
#include "tst_table_controller.moc"
