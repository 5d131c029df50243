#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/TicketsObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/ui/SeatCount.h"
#include "tables/ui/TableDialog.h"
#include "tables/ui/TablePickerDialogs.h"
#include "tables/ui/TableSelector.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

// The picker, the move/merge dialog and the guest keypad, clicked offscreen.
class TestTableDialogsUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;
    DatabaseController *db = nullptr;
    qint64 floor = 0;

    qint64 addTable(const QString &name, qint64 seats, bool busy = false, const QString &status = {})
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        t.totalSeatCount = seats;
        if (!status.isEmpty()) t.status = status;
        const qint64 id = testBoxes(db).table->put(t);
        if (busy) {
            TicketsObject ticket;
            ticket.ticketId = "T" + name;
            ticket.tableId = id;
            ticket.ticketStatus = "UNPAID";
            ticket.guest = 2;
            ticket.subtotal = 12.5;
            testBoxes(db).tickets->put(ticket);
        }
        return id;
    }
    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return nav->findChild<W *>(name);
    }
    void tap(QWidget *w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(20);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        Get::put(new GlobalStateController());
        TableGroupObject f;
        f.floorname = "Ground";
        floor = testBoxes(db).tableGroup->put(f);
        TableGroupObject terrace;
        terrace.floorname = "Terrace";
        testBoxes(db).tableGroup->put(terrace);
        nav = std::make_unique<Navigator>();
        nav->resize(1100, 700);
        nav->show();
        ::spawn(nav->push(new Page("till")), "test");
        QTest::qWait(5);
    }
    void cleanup()
    {
        nav.reset();
        QTest::qWait(20);
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    // Ticket creation's picker closes with the tapped table only; a tap beside it or on an inactive table keeps it open.
    void pickTable_data()
    {
        QTest::addColumn<QString>("tapped");  // "active", "inactive", "beside"
        QTest::addColumn<bool>("closes");
        QTest::newRow("an active table") << "active" << true;
        QTest::newRow("an inactive table") << "inactive" << false;
        QTest::newRow("beside the picker") << "beside" << false;
    }
    void pickTable()
    {
        QFETCH(QString, tapped);
        QFETCH(bool, closes);
        const qint64 active = addTable("T1", 4);
        addTable("T2", 2, true);
        const qint64 inactive = addTable("T3", 4, false, "inactive");
        bool done = false;
        std::optional<qint64> picked;
        ::spawn([](bool &done, std::optional<qint64> &picked) -> QCoro::Task<void> {
            TablePickerDialogs seam;
            picked = co_await seam.pickTable();
            done = true;
        }(done, picked), "test");
        QTRY_VERIFY(find("tableSelector"));
        QTRY_VERIFY(find(QStringLiteral("tableTile.%1").arg(active)));
        QCOMPARE(find<QToolButton>("tableSelector.floor")->text(), "Ground");
        if (tapped == "beside") {
            auto *barrier = find("nav.barrier");
            QVERIFY(barrier);
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::qWait(20);
        } else {
            tap(find(QStringLiteral("tableTile.%1").arg(tapped == "active" ? active : inactive)));
        }
        QTest::qWait(30);
        QCOMPARE(done, closes);
        if (closes) {
            QCOMPARE(picked, std::optional<qint64>(active));
            return;
        }
        shoot(nav.get(), "tables-picker");
        tap(find("tableSelector.close"));
        QTRY_VERIFY(done);
        QCOMPARE(picked, std::optional<qint64>());
    }

    // The dialog lists the seats of the chosen table and offers Move or Merge by what was picked.
    void moveMerge_data()
    {
        QTest::addColumn<bool>("pickBusy");
        QTest::addColumn<bool>("mergeOffered");
        QTest::addColumn<int>("seats");     // listed after the pick
        QTest::addColumn<QString>("shown");  // "move", "merge" or ""
        QTest::newRow("free table") << false << true << 6 << "move";
        QTest::newRow("busy table, merge offered") << true << true << 3 << "merge";
        QTest::newRow("busy table, no merge") << true << false << 3 << "";
    }
    void moveMerge()
    {
        QFETCH(bool, pickBusy);
        QFETCH(bool, mergeOffered);
        QFETCH(int, seats);
        QFETCH(QString, shown);
        const qint64 current = addTable("T1", 4, true);
        const qint64 free = addTable("Window 6", 6);
        const qint64 busy = addTable("Bar 3", 3, true);
        std::optional<nlohmann::ordered_json> result;
        bool done = false;
        ::spawn([](qint64 current, bool merge, bool &done, std::optional<nlohmann::ordered_json> &result) -> QCoro::Task<void> {
            result = co_await TableDialog::open(nullptr, current, std::nullopt, merge);
            done = true;
        }(current, mergeOffered, done, result), "test");
        QTRY_VERIFY(find<TouchButton>("tableDialog.table") && find<TouchButton>("tableDialog.table")->isVisible());
        auto *seat = find<QComboBox>("tableDialog.seat");
        QCOMPARE(seat->count(), 4);
        QCOMPARE(seat->currentIndex(), -1);
        QCOMPARE(find<TouchButton>("tableDialog.table")->text(), "Select Table");
        QVERIFY(!find("tableDialog.move")->isVisible());
        if (!pickBusy && mergeOffered) shoot(nav.get(), "tables-move-merge");

        tap(find("tableDialog.table"));
        const qint64 target = pickBusy ? busy : free;
        QTRY_VERIFY(find(QStringLiteral("tableTile.%1").arg(target)));
        tap(find(QStringLiteral("tableTile.%1").arg(target)));
        QTRY_VERIFY(!find("tableSelector"));
        QTRY_COMPARE(find<TouchButton>("tableDialog.table")->text(), pickBusy ? "Bar 3" : "Window 6");
        QCOMPARE(seat->count(), seats);
        QCOMPARE(find("tableDialog.move")->isVisible(), shown == "move");
        QCOMPARE(find("tableDialog.merge")->isVisible(), shown == "merge");
        if (shown.isEmpty()) {
            tap(find("tableDialog.cancel"));
            QTRY_VERIFY(done);
            QVERIFY(!result);
            return;
        }
        seat->setCurrentIndex(1);
        emit seat->activated(1);
        tap(find("tableDialog." + shown));
        QTRY_VERIFY(done);
        QVERIFY(result);
        const nlohmann::ordered_json want = {{"tableId", target}, {"guest", 2}, {"action", shown == "move" ? "update" : "merge"}};
        QCOMPARE(QString::fromStdString(result->dump()), QString::fromStdString(want.dump()));
    }

    // The keypad hands ticket creation the typed count; a tap beside it does nothing.
    void guestCount_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<qint64>("count");
        QTest::newRow("1 2 Ok") << QStringList{"key.1", "key.2"} << qint64(12);
        QTest::newRow("nothing typed") << QStringList{} << qint64(1);
        QTest::newRow("5 Clear") << QStringList{"key.5", "clear"} << qint64(1);
        QTest::newRow("0") << QStringList{"key.0"} << qint64(0);
    }
    void guestCount()
    {
        QFETCH(QStringList, keys);
        QFETCH(qint64, count);
        bool done = false;
        std::optional<qint64> got;
        ::spawn([](bool &done, std::optional<qint64> &got) -> QCoro::Task<void> {
            TablePickerDialogs seam;
            got = co_await seam.askGuestCount();
            done = true;
        }(done, got), "test");
        QTRY_VERIFY(find("seatCount"));
        QTest::mouseClick(find("nav.barrier"), Qt::LeftButton, {}, QPoint(3, 3));
        for (const QString &k : keys) tap(find("seatCount." + k));
        QVERIFY(!done);
        if (keys.size() == 2 && count == 12) {
            QCOMPARE(find<QLineEdit>("seatCount.text")->text(), "12");
            shoot(nav.get(), "tables-seat-count");
        }
        tap(find("seatCount.ok"));
        QTRY_VERIFY(done);
        QCOMPARE(got, std::optional<qint64>(count));
    }
};

QTEST_MAIN(TestTableDialogsUi)
#include "tst_table_dialogs_ui.moc"
