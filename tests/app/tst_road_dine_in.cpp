// A dine-in order sent without a table on the assembled terminal: the routine
// main runs in this process against the fake back-end. The venue plans no
// tables, so staff open the till from the plan's "Dine In" tile, and Send asks
// for the table before anything is stored.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/ui/Navigator.h"
#include "platform/Get.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"
#include "tables/TableController.h"

#include <QTest>

class TestRoadDineIn : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    qint64 table = 0;

    static QString current() { return TerminalRoad::current(); }
    static DatabaseController *db() { return Get::find<DatabaseController>(); }

    // The venue's one floor with one table, as the picker lists them.
    void aFloorWithATable()
    {
        TableGroupObject floor;
        floor.floorname = "Ground";
        const qint64 floorId = testBoxes(db()).tableGroup->put(floor);
        TableModelObject t;
        t.name = "T4";
        t.tablesgroupId = floorId;
        t.totalSeatCount = 4;
        table = testBoxes(db()).table->put(t);
        runTask(Get::find<TableController>()->loadTableData(floorId));
    }
    // The flat white in the cart of a dine-in till opened without a table.
    void aDineInCart()
    {
        QVERIFY(venue->startAtTablePlan());
        aFloorWithATable();
        QVERIFY2(TerminalRoad::tap("table.tile.dining", 20'000), qPrintable(TerminalRoad::state()));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QVERIFY2(TerminalRoad::tapTileUntil("grid.tile.101", "Qty: 1"), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::tap("till.send"));
        QTRY_VERIFY2_WITH_TIMEOUT(TerminalRoad::shown(QStringLiteral("tableTile.%1").arg(table)),
            qPrintable(TerminalRoad::state()), 10'000);
    }

private Q_SLOTS:
    void init()
    {
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        venue->servePlainFlatWhites();
        runTask(Pref::setPrefBool("ENABLE_TABLE", false));
        runTask(Pref::setPrefBool("alt_table_option", true));
    }
    void cleanup() { venue.reset(); }

    // The tapped table is the ticket's, with one guest; the till closes.
    void thePickedTableIsTheTickets()
    {
        aDineInCart();
        if (QTest::currentTestFailed()) return;
        shoot(TerminalRoad::window(), "road-dine-in-picker");
        QCOMPARE(testBoxes(*db()).tickets->count(), qint64(0));
        QVERIFY(TerminalRoad::tap(QStringLiteral("tableTile.%1").arg(table)));
        QTRY_COMPARE_WITH_TIMEOUT(testBoxes(*db()).tickets->count(), qint64(1), 10'000);
        const TicketsObject ticket = testBoxes(*db()).tickets->getAll().front();
        QCOMPARE(ticket.ticketType, QString("dining"));
        QCOMPARE(ticket.tableId, std::optional<qint64>(table));
        QCOMPARE(ticket.guest, std::optional<qint64>(1));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);
    }

    // The picker closed without a table: "Something went wrong", nothing is
    // stored and the till stays with its line.
    void aClosedPickerStoresNothing()
    {
        aDineInCart();
        if (QTest::currentTestFailed()) return;
        QVERIFY(TerminalRoad::tap("tableSelector.close"));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::labelWithText("Something went wrong"), 10'000);
        QCOMPARE(testBoxes(*db()).tickets->count(), qint64(0));
        QCOMPARE(testBoxes(db()).orders->count(), qint64(0));
        shoot(TerminalRoad::window(), "road-dine-in-no-table");
        // The alert stands over the till, which kept its line.
        QVERIFY2(TerminalRoad::nav()->routeNames().contains("/ProductScreen"), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::labelWithText("Qty: 1"));
    }
};

QTEST_MAIN(TestRoadDineIn)
#include "tst_road_dine_in.moc"
