#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "sales/TicketsObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/TableDialogs.h"

#include "platform/Get.h"
#include "shell/Pref.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

// The picker, the move/merge dialog and the guest keypad over a real store.
class TestTableDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    TableController *plan = nullptr;

    qint64 addFloor(const QString &name)
    {
        TableGroupObject f;
        f.floorname = name;
        return testBoxes(db).tableGroup->put(f);
    }
    qint64 addTable(qint64 floor, const QString &name, qint64 seats = 4, bool busy = false)
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        t.totalSeatCount = seats;
        const qint64 id = testBoxes(db).table->put(t);
        if (busy) {
            TicketsObject ticket;
            ticket.ticketId = "T" + name;
            ticket.tableId = id;
            ticket.ticketStatus = "UNPAID";
            testBoxes(db).tickets->put(ticket);
        }
        return id;
    }
    TableDataModel entry(qint64 floor, qint64 tableId)
    {
        for (const TableDataModel &t : runTask(db->menu().getTableDataModelByGroup(floor)))
            if (t.table.id == tableId) return t;
        return {};
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        plan = TableController::registerIn();
    }
    void cleanup()
    {
        QTest::qWait(20);
        Get::reset();
        env.reset();
    }

    void pickerWithDontShowTables_data()
    {
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<bool>("tablesOnFirstFloor");
        QTest::addColumn<bool>("closesAtOnce");
        QTest::newRow("setting on, tables") << true << true << true;
        QTest::newRow("setting on, no table") << true << false << false;
        QTest::newRow("setting off") << false << true << false;
    }
    void pickerWithDontShowTables()
    {
        QFETCH(bool, dontShow);
        QFETCH(bool, tablesOnFirstFloor);
        const qint64 first = addFloor("Ground");
        const qint64 second = addFloor("Terrace");
        addTable(second, "T1");
        if (tablesOnFirstFloor) {
            addTable(first, "G1");
            addTable(first, "G2");
        }
        runTask(Pref::setPrefBool("DONT_SHOW_TABLES", dontShow));
        // The picker never opens on the remembered floor.
        runTask(Pref::setPref("LAST_SELECTED_TABLE", QString::number(second)));
        TableSelectorController picker;
        const auto answer = runTask(picker.open());
        QTEST(answer.has_value(), "closesAtOnce");
        if (answer) QCOMPARE(answer->table.name, QString("G1"));
        QCOMPARE(picker.shownFloor(), std::optional<qint64>(first));
        QCOMPARE(picker.floorLabel(), QString("Ground"));
    }

    void onlyTheFloorButtonRemembersAFloor()
    {
        const qint64 first = addFloor("Ground");
        const qint64 second = addFloor("Terrace");
        addTable(second, "T1");
        TableSelectorController picker;
        runTask(picker.open());
        picker.chooseChip(second);
        QTRY_COMPARE(plan->groupId(), std::optional<qint64>(second));
        QCOMPARE(Pref::getPref("LAST_SELECTED_TABLE"), QString());
        picker.selectGroup(db->people().getAllTableGroups().front());
        QTRY_COMPARE(plan->groupId(), std::optional<qint64>(first));
        QCOMPARE(Pref::getPref("LAST_SELECTED_TABLE"), QString::number(first));
        QCOMPARE(TableFloors::lastSelectedFloor(db->people().getAllTableGroups())->id, first);
    }

    void lastSelectedFloorFallsBackToTheFirst_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");  // index of the floor
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown id") << "999" << 0;
        QTest::newRow("unreadable") << "two" << 0;
        QTest::newRow("the second floor") << "@2" << 1;
    }
    void lastSelectedFloorFallsBackToTheFirst()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        const qint64 ids[] = {addFloor("Ground"), addFloor("Terrace")};
        if (stored == "@2") stored = QString::number(ids[1]);
        runTask(Pref::setPref("LAST_SELECTED_TABLE", stored));
        QCOMPARE(TableFloors::lastSelectedFloor(db->people().getAllTableGroups())->id, ids[expected]);
    }

    void anInactiveTableIsNotPicked()
    {
        TableSelectorController picker;
        TableDataModel t;
        QVERIFY(picker.accepts(t));
        t.table.status = "";
        QVERIFY(picker.accepts(t));
        t.table.status = "inactive";
        QVERIFY(!picker.accepts(t));
    }

    void moveAndMergeDialog_data()
    {
        QTest::addColumn<bool>("mergeOffered");
        QTest::addColumn<bool>("pickBusy");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<qint64>("seats");
        QTest::newRow("free table") << true << false << true << false << qint64(6);
        QTest::newRow("busy table, merge offered") << true << true << false << true << qint64(3);
        QTest::newRow("busy table, no merge") << false << true << false << false << qint64(3);
    }
    void moveAndMergeDialog()
    {
        QFETCH(bool, mergeOffered);
        QFETCH(bool, pickBusy);
        const qint64 floor = addFloor("Ground");
        const qint64 current = addTable(floor, "A1", 4);
        const qint64 free = addTable(floor, "A2", 6);
        const qint64 busy = addTable(floor, "A3", 3, true);
        TableDialogController dialog(current, std::nullopt, mergeOffered);
        QCOMPARE(dialog.getGuestCount(), qint64(1));  // nothing read yet
        runTask(dialog.load());
        QCOMPARE(dialog.getGuestCount(), qint64(4));
        QCOMPARE(dialog.tableBoxText(), QString("Select Table"));
        QVERIFY(!dialog.showsMove() && !dialog.showsMerge());

        dialog.pick(entry(floor, pickBusy ? busy : free));
        QTEST(dialog.showsMove(), "move");
        QTEST(dialog.showsMerge(), "merge");
        QTEST(dialog.getGuestCount(), "seats");
        QCOMPARE(dialog.tableBoxText(), QString(pickBusy ? "A3" : "A2"));
        // No count given or chosen: the map says so.
        const auto map = dialog.result("update");
        QCOMPARE(QString::fromStdString(map.dump()),
                 QString("{\"tableId\":%1,\"guest\":null,\"action\":\"update\"}").arg(pickBusy ? busy : free));
        dialog.chooseGuest(2);
        QCOMPARE(dialog.result("merge")["guest"], nlohmann::ordered_json(2));
    }

    void aChosenTableThatIsNotStoredOffersOneSeat()
    {
        TableDialogController dialog(424242, 3, false);
        runTask(dialog.load());
        QCOMPARE(dialog.getGuestCount(), qint64(1));
        QCOMPARE(dialog.chosenGuest(), std::optional<qint64>(3));
    }

    void seatCount_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<qint64>("count");
        QTest::newRow("1 2") << QStringList{"1", "2"} << qint64(12);
        QTest::newRow("nothing") << QStringList{} << qint64(1);
        QTest::newRow("5 then Clear") << QStringList{"5", "Clear"} << qint64(1);
        QTest::newRow("0") << QStringList{"0"} << qint64(0);
        QTest::newRow("25 digits") << QString("9").repeated(25).split("", Qt::SkipEmptyParts) << qint64(1);
    }
    void seatCount()
    {
        QFETCH(QStringList, keys);
        SeatCountController keypad;
        for (const QString &k : keys) {
            if (k == "Clear") keypad.clear();
            else keypad.setTextFieldValue(k);
        }
        QTEST(keypad.count(), "count");
    }
};

QTEST_GUILESS_MAIN(TestTableDialogs)
#include "tst_table_dialogs.moc"
