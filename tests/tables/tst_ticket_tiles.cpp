#include "tables/TicketTile.h"
#include "support/TestBoxes.h"
#include "tables/ui/Selector.h"
#include "tables/ui/SelectorScreen.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DatabaseHelper.h"
#include "sales/TicketsObject.h"
#include "shell/SnackBarAsk.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/SyncController.h"
#include "tables/TicketListWorld.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using Json = nlohmann::ordered_json;

// The ticket tile, its list and its kitchen menu, offscreen over a real store
// and the fake back-end.
class TestTicketTiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TicketListWorld> world;
    FakeBackend *backend = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;
    GlobalStateController *state = nullptr;
    // 1 May 2024, 10:15 local time.
    const qint64 kNow = QDateTime(QDate(2024, 5, 1), QTime(10, 15)).toMSecsSinceEpoch();

    TicketsObject ticket(const QString &id, const QString &type, std::optional<qint64> table = {}, const QString &status = "UNPAID")
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketType = type;
        t.tableId = table;
        t.ticketStatus = status;
        t.createAt = kNow;
        t.shortId = "#" + id;
        t.subtotal = 12.5;
        testBoxes(db).tickets->put(t);
        return t;
    }
    TicketsObject stored(const QString &id)
    {
        auto t = runTask(db->tickets().getTicketById(id));
        return t ? *t : TicketsObject{};
    }
    // Press, hold past the long press, lift: the menu opens at the finger.
    QMenu *openMenu(Selector *tile)
    {
        const QPoint at(tile->width() / 2, tile->height() / 2);
        QTest::mousePress(tile, Qt::LeftButton, {}, at);
        QTest::qWait(TouchButton::kLongPressMs * 2);  // well past the hold, on a loaded machine too
        QTest::mouseRelease(tile, Qt::LeftButton, {}, at);
        return tile->menu();
    }
    QAction *entry(QMenu *menu, const QString &text)
    {
        for (QAction *a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TicketListWorld>();
        backend = world->backend.get();
        dialogs = world->dialogs;
        db = world->db;
        state = world->state;
        Clock::setFixedMs(kNow);
    }
    void cleanup() { world.reset(); }

    void getName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("dining") << "dining" << "Dine In";
        QTest::newRow("online take away") << "ONLINE_TAKE_AWAY" << "Online take away";
        QTest::newRow("takeout") << "takeout" << "Takeout";
        QTest::newRow("pickup") << "PICKUP" << "Pickup";
        QTest::newRow("none") << "" << "";
    }
    void getName()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QCOMPARE(TicketTile::getName(type), name);
    }

    void tryParseDate_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half past midnight") << QTime(0, 30) << "12:30";
        QTest::newRow("afternoon") << QTime(13, 5) << "01:05";
        QTest::newRow("noon") << QTime(12, 0) << "12:00";
    }
    void tryParseDate()
    {
        QFETCH(QTime, at);
        QFETCH(QString, shown);
        QCOMPARE(TicketTile::tryParseDate(QDateTime(QDate(2024, 3, 9), at).toMSecsSinceEpoch()), shown);
        QCOMPARE(TicketTile::tryParseDate(std::numeric_limits<qint64>::max()), "-date error-");
    }

    // What the tile shows of the order type, the table and the status mark.
    void tile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("tableText");  // empty: no table label
        QTest::addColumn<QString>("mark");       // empty: none
        QTest::newRow("dining without table") << "dining" << false << "UNPAID" << "Dine In" << "--" << "";
        QTest::newRow("takeout with table") << "takeout" << true << "UNPAID" << "Takeout" << "T4" << "";
        QTest::newRow("takeout without table") << "takeout" << false << "PAID" << "Takeout" << "" << "";
        QTest::newRow("void") << "dining" << true << "VOID" << "Dine In" << "T4" << "selector.void";
        QTest::newRow("refund") << "PICKUP" << false << "REFUND" << "Pickup" << "" << "selector.refund";
    }
    void tile()
    {
        QFETCH(QString, type);
        QFETCH(bool, withTable);
        QFETCH(QString, status);
        QFETCH(QString, typeText);
        QFETCH(QString, tableText);
        QFETCH(QString, mark);
        TableModelObject table;
        table.name = "T4";
        const qint64 tableId = testBoxes(db).table->put(table);
        TicketsObject t = ticket("A1", type, withTable ? std::optional<qint64>(tableId) : std::nullopt, status);
        t.co_ref_note = "<b>no onion</b>";
        t.order_state = "ready";
        Selector tile(t, {}, false);
        tile.resize(600, 110);
        tile.show();
        QCOMPARE(tile.findChild<QLabel *>("selector.type")->text(), typeText);
        auto *tableLabel = tile.findChild<QLabel *>("selector.table");
        QCOMPARE(tableLabel != nullptr, !tableText.isEmpty());
        if (tableLabel) QTRY_COMPARE(tableLabel->text(), tableText);
        QCOMPARE(tile.findChild<QLabel *>("selector.time")->text(), "10:15");
        QCOMPARE(tile.findChild<QLabel *>("selector.shortId")->text(), "#A1");
        QCOMPARE(tile.findChild<QPushButton *>("selector.amount")->text(), "$0.00");
        auto *note = tile.findChild<QLabel *>("selector.note");
        QCOMPARE(note->text(), "<b>no onion</b>");
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QCOMPARE(tile.findChild<QLabel *>("selector.kitchenState")->text(), "ready");
        for (const char *name : {"selector.void", "selector.refund"})
            QCOMPARE(tile.findChild<QWidget *>(name) != nullptr, mark == name);
        shoot(&tile, "ticket-tile-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    // A selected tile keeps the flavour's primary colours in either theme.
    void selectedFill_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void selectedFill()
    {
        QFETCH(bool, dark);
        runTask(state->setTheme(dark));
        QCOMPARE(state->isDark(), dark);
        const auto [from, to] = Selector::fill(true, dark);
        QCOMPARE(from, Config::primaryColor());
        QCOMPARE(to, Config::primaryColorDark());
        QVERIFY(Selector::fill(false, dark).first != Config::primaryColor());
        std::vector<TicketsObject> list{ticket("A", "dining"), ticket("B", "takeout"), ticket("C", "PICKUP", {}, "VOID")};
        QStringList tapped;
        SelectorScreen screen(list, list[1], [&tapped](const TicketsObject &t) { tapped << t.ticketId; });
        screen.resize(600, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QList<Selector *> tiles = screen.tiles();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[1]->selected(), true);
        QCOMPARE(tiles[0]->selected() || tiles[2]->selected(), false);
        QTest::mouseClick(tiles[2], Qt::LeftButton);
        QTest::mouseClick(tiles[0], Qt::LeftButton);
        QCOMPARE(tapped, QStringList({"C", "A"}));
        shoot(&screen, QString("ticket-tiles-%1").arg(dark ? "dark" : "light"));
    }

    // "Ready" turns a completed ticket back to ready, tells the lists and the
    // back-end; "Completed" tells the lists only.
    void kitchenMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("backendCalls");
        QTest::newRow("ready over completed") << "Ready" << "ready" << 1;
        QTest::newRow("completed") << "Completed" << "completed" << 0;
    }
    void kitchenMenu()
    {
        QFETCH(QString, choice);
        QFETCH(QString, state);
        QFETCH(int, backendCalls);
        TicketsObject t = ticket("K1", "PICKUP");
        db->tickets().changeTicketStatus("K1", choice == "Ready" ? "completed" : "ready");
        backend->serve(FakeBackend::api("outfor"), Json{{"status", true}});
        int events = 0;
        QObject context;
        DatabaseHelper::databaseEvents().on<UIUPDATEEVENT>(&context, [&events](const UIUPDATEEVENT &) { ++events; });
        Selector tile(stored("K1"), {}, false);
        tile.resize(600, 110);
        tile.show();
        QMenu *menu = openMenu(&tile);
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QStringList entries;
        for (QAction *a : menu->actions()) entries << a->text();
        QCOMPARE(entries, QStringList({"Ready", "Completed", "Update Ready Time"}));
        const qint64 before = Clock::nowMs();
        Clock::setFixedMs(before + 60'000);
        entry(menu, choice)->trigger();
        QTRY_COMPARE(events, 1);
        const TicketsObject after = stored("K1");
        QCOMPARE(after.order_state.value_or(""), state);
        QCOMPARE(after.ticketStatus.value_or(""), "UNPAID");
        QCOMPARE(after.payAt.value_or(0), before + 60'000);
        if (backendCalls) QTRY_COMPARE(backend->requestsTo(FakeBackend::api("outfor")).size(), backendCalls);
        QTest::qWait(30);
        const auto calls = backend->requestsTo(FakeBackend::api("outfor"));
        QCOMPARE(calls.size(), backendCalls);
        if (backendCalls) QCOMPARE(calls[0].json().value("order_id", ""), "K1");
    }

    // Tapping beside the menu, or cancelling the time picker, leaves the ticket alone.
    void closedMenuChangesNothing()
    {
        ticket("N1", "PICKUP");
        db->tickets().changeTicketStatus("N1", "completed");
        const TicketsObject before = stored("N1");
        int events = 0;
        QObject context;
        DatabaseHelper::databaseEvents().on<UIUPDATEEVENT>(&context, [&events](const UIUPDATEEVENT &) { ++events; });
        Selector tile(before, {}, false);
        tile.resize(600, 110);
        tile.show();
        QMenu *menu = openMenu(&tile);
        QVERIFY(menu);
        menu->close();
        QTRY_VERIFY(!tile.menu());
        menu = openMenu(&tile);
        QVERIFY(menu);
        entry(menu, "Update Ready Time")->trigger();
        QDialog *picker = nullptr;
        QTRY_VERIFY((picker = tile.window()->findChild<QDialog *>("selector.timePicker")) != nullptr);
        QTest::mouseClick(picker->findChild<QPushButton *>("selector.timePicker.cancel"), Qt::LeftButton);
        QTest::qWait(50);
        const TicketsObject after = stored("N1");
        QCOMPARE(after.order_state, before.order_state);
        QCOMPARE(after.payAt, before.payAt);
        QCOMPARE(after.updateAt, before.updateAt);
        QCOMPARE(events, 0);
        QVERIFY(backend->requests().isEmpty());
        QVERIFY(dialogs->asked.empty());
    }

    // The picked time goes as today's time in UTC; the snack bar says how it went.
    void updateReadyTime_data()
    {
        QTest::addColumn<int>("failure");  // -1: answered
        QTest::addColumn<QString>("message");
        QTest::newRow("answered") << -1 << "Time Update Succesfully";
        QTest::newRow("error status") << int(FakeBackend::Failure::Status500) << "Something went wrong please try again";
        QTest::newRow("no JSON answer") << int(FakeBackend::Failure::Html) << "Something went wrong please try again";
    }
    void updateReadyTime()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        const bool answers = failure < 0;
        const QString path = FakeBackend::api("uber_order_ready_time");
        if (answers)
            backend->answerWith(path, [](const FakeBackend::Request &) { return FakeBackend::Reply{Json{{"status", true}}, 200}; });
        else
            backend->fail(path, FakeBackend::Failure(failure));
        Selector tile(ticket("R1", "ONLINE_PICKUP"), {}, false);
        tile.resize(600, 110);
        tile.show();
        QMenu *menu = openMenu(&tile);
        QVERIFY(menu);
        entry(menu, "Update Ready Time")->trigger();
        QDialog *picker = nullptr;
        QTRY_VERIFY((picker = tile.window()->findChild<QDialog *>("selector.timePicker")) != nullptr);
        auto *edit = picker->findChild<QTimeEdit *>("selector.timePicker.time");
        QCOMPARE(edit->time(), QTime(10, 15));  // starts at the current time
        edit->setTime(QTime(14, 45));
        QTest::mouseClick(picker->findChild<QPushButton *>("selector.timePicker.ok"), Qt::LeftButton);
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(1));
        const auto sent = backend->requestsTo(path);
        QCOMPARE(sent.size(), 1);
        const QString expected = QDateTime(QDate(2024, 5, 1), QTime(14, 45)).toUTC().toString(Qt::ISODateWithMs);
        QCOMPARE(QString::fromStdString(sent[0].json().value("ready_time", "")), expected);
        QCOMPARE(sent[0].json().value("order_id", ""), "R1");
        QVERIFY(dialogs->asked[0].is<SnackBarAsk>());
        const SnackBarAsk &snack = *dialogs->asked[0].as<SnackBarAsk>();
        QCOMPARE(snack.title.text, "Alert");
        QCOMPARE(snack.message.text, message);
        QCOMPARE(snack.textColor == QColor(0xF4, 0x43, 0x36), !answers);
    }
};

QTEST_MAIN(TestTicketTiles)
#include "tst_ticket_tiles.moc"
