#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"
#include "shell/ui/FutureTable.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/TableState.h"
#include "tables/ui/TableButton.h"
#include "tables/ui/TableGrid.h"

#include "customers/ui/FutureCustomer.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/ui/FutureStaff.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

using Json = nlohmann::ordered_json;

// The table grid, its buttons and the table labels, offscreen over a real store
// and the fake back-end's terminal list.
class TestTableWidgets : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<Navigator> nav;
    DatabaseController *db = nullptr;
    TableController *plan = nullptr;
    GlobalStateController *state = nullptr;
    qint64 floor = 0;
    static constexpr qint64 kNow = 1'750'000'000'000;

    qint64 addTable(const QString &name, const QString &status = {})
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        t.totalSeatCount = 4;
        if (!status.isEmpty()) t.status = status;
        return testBoxes(db).table->put(t);
    }
    void addTicket(qint64 tableId, const QString &id, std::optional<qint64> guests, double subtotal, qint64 ageMs,
        std::optional<qint64> lockedBy = {}, std::optional<qint64> staff = {}, std::optional<QString> customer = {})
    {
        TicketsObject ticket;
        ticket.ticketId = id;
        ticket.tableId = tableId;
        ticket.ticketStatus = "UNPAID";
        ticket.guest = guests;
        ticket.subtotal = subtotal;
        ticket.createAt = kNow - ageMs;
        ticket.locked_by = lockedBy;
        ticket.createBy = staff;
        ticket.customerId = customer;
        testBoxes(db).tickets->put(ticket);
    }
    // The floor in a page as the plan shows it.
    TableGrid *showFloor(TableGrid::Inputs inputs, const QSize &size = {1000, 620})
    {
        runTask(plan->loadTableData(floor));
        inputs.tables = plan->tables();
        auto *page = new Page("tables");
        auto *grid = new TableGrid(std::move(inputs), page->content());
        auto *column = new QVBoxLayout(page->content());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(grid);
        nav->resize(size);
        ::spawn(nav->push(page), "test");
        QTest::qWait(5);
        return grid;
    }
    // The handle moves with the box, so the finger's screen point is what counts.
    static void send(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
    {
        const QPointF local = w->mapFromGlobal(QPointF(global));
        QMouseEvent e(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        plan = TableController::registerIn();
        state = Get::put(new GlobalStateController());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        Clock::setFixedMs(kNow);
        TableGroupObject f;
        f.floorname = "Ground";
        floor = testBoxes(db).tableGroup->put(f);
        nav = std::make_unique<Navigator>();
        nav->show();
    }
    void cleanup()
    {
        nav.reset();
        QTest::qWait(20);
        Clock::reset();
        Get::reset();
        backend.reset();
        env.reset();
        Timing::setScale(0);
    }

    // The overlay names the terminal that holds the ticket, from the back-end's list.
    void lockedTable_data()
    {
        QTest::addColumn<std::optional<qint64>>("lockedBy");
        QTest::addColumn<QString>("shown");  // empty: no overlay
        QTest::newRow("not open anywhere") << std::optional<qint64>() << QString();
        QTest::newRow("open here") << std::optional<qint64>(3) << QString();
        QTest::newRow("open on terminal 7") << std::optional<qint64>(7) << QStringLiteral("Opened in \n Patio");
        QTest::newRow("terminal not listed") << std::optional<qint64>(9) << QStringLiteral("Opened in \n ");
    }
    void lockedTable()
    {
        QFETCH(std::optional<qint64>, lockedBy);
        QFETCH(QString, shown);
        // The terminal list's time-outs in 200 ms and 600 ms: room for its
        // loopback answer on a loaded machine.
        Timing::setScale(2e-2);
        const auto row = [](qint64 id, const char *name) {
            return Json{{"id", id}, {"user_id", 42}, {"name", name}, {"fcm_id", nullptr}, {"device_id", "dev"},
                {"created_at", "2024-05-01T10:00:00.000Z"}, {"updated_at", "2024-05-02 11:30:00"}};
        };
        backend->serve(FakeBackend::api("getallterminal"), Json{{"status", true}, {"data", {row(3, "Till"), row(7, "Patio")}}});
        const qint64 table = addTable("T1");
        addTicket(table, "A", 2, 10, 60'000, lockedBy);
        TableGrid *grid = showFloor({});
        QVERIFY(grid->findChild<TableButton *>(QStringLiteral("tableButton.%1").arg(table)));
        auto *overlay = grid->findChild<QLabel *>(QStringLiteral("tableButton.%1.locked").arg(table));
        QCOMPARE(overlay != nullptr, !shown.isEmpty());
        if (!overlay) return;
        QTRY_COMPARE(overlay->text(), shown);
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Scaled down to fit the button.
        QVERIFY(overlay->font().pixelSize() <= 40);
        QVERIFY(QFontMetrics(overlay->font()).boundingRect(overlay->rect(), Qt::AlignCenter, shown).width() <= overlay->width());
    }

    // Every move of a handle writes the four edges at once and reports the change.
    void freeLayoutHandle_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<QRectF>("edges");  // left, top, right, bottom as stored
        QTest::addColumn<int>("flip");
        QTest::newRow("corner") << "handle.bottomRight" << QPoint(30, 20) << QRectF(QPointF(5, 5), QPointF(280, 220)) << int(TableFlip::none);
        QTest::newRow("side") << "handle.top" << QPoint(50, 15) << QRectF(QPointF(5, 20), QPointF(250, 200)) << int(TableFlip::none);
        QTest::newRow("whole box") << "move" << QPoint(7, 3) << QRectF(QPointF(12, 8), QPointF(257, 203)) << int(TableFlip::none);
        QTest::newRow("past the other edge") << "handle.left" << QPoint(300, 0) << QRectF(QPointF(305, 5), QPointF(250, 200)) << int(TableFlip::horizontal);
    }
    void freeLayoutHandle()
    {
        QFETCH(QString, handle);
        QFETCH(QPoint, drag);
        QFETCH(QRectF, edges);
        QFETCH(int, flip);
        const qint64 table = addTable("T1");
        addTable("T2");
        int changes = 0;
        TableGrid::Inputs inputs;
        inputs.freeLayout = true;
        inputs.mode = tableGrid::Move;
        inputs.onChange = [&changes] { ++changes; };
        TableGrid *grid = showFloor(std::move(inputs));
        auto *tile = grid->findChild<QWidget *>(QStringLiteral("tableTile.%1").arg(table));
        QVERIFY(tile);
        QCOMPARE(tile->geometry(), QRect(5, 5, 245, 195));  // never placed
        auto *h = grid->findChild<QWidget *>(QStringLiteral("tableGrid.%1.%2").arg(table).arg(handle));
        QVERIFY2(h, qPrintable(handle));
        const QPoint at = h->mapToGlobal(QPoint(h->width() / 2, h->height() / 2));
        send(h, QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(h, QEvent::MouseMove, at + QPoint(drag.x() / 2, drag.y() / 2), Qt::LeftButton);
        send(h, QEvent::MouseMove, at + drag, Qt::LeftButton);
        send(h, QEvent::MouseButtonRelease, at + drag, Qt::NoButton);
        QCOMPARE(changes, 2);
        const auto stored = [table](const char *edge) { return Pref::getPref(QString::number(table) + edge).toDouble(); };
        QCOMPARE(stored("LEFT"), edges.left());
        QCOMPARE(stored("TOP"), edges.top());
        QCOMPARE(stored("RIGHT"), edges.right());
        QCOMPARE(stored("BOTTOM"), edges.bottom());
        QCOMPARE(int(grid->tables().first().flip), flip);
        QCOMPARE(tile->geometry(), edges.normalized().toRect());
        // Without edit mode the boxes have no handles.
        TableGrid still(TableGrid::Inputs{plan->tables(), {}, {}, "auto", false, true, tableGrid::None});
        QVERIFY(still.findChildren<QWidget *>(QRegularExpression("^tableGrid\\.\\d+\\.")).isEmpty());
    }

    // A cell still on screen after the wait stores where it stood; one gone by then stores nothing.
    void capture_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("cell shown") << false;
        QTest::newRow("cell gone") << true;
    }
    void capture()
    {
        QFETCH(bool, gone);
        const qint64 table = addTable("T1");
        TableGrid::Inputs inputs;
        inputs.capture = true;
        // The grid must be gone before the wait ends, however slow the machine.
        if (gone) Timing::setScale(0.1);
        TableGrid *grid = showFloor(std::move(inputs));
        QWidget *tile = grid->findChild<QWidget *>(QStringLiteral("tableTile.%1").arg(table));
        QVERIFY(tile);
        const QRect global(tile->mapToGlobal(QPoint(0, 0)), tile->size());
        if (gone) delete grid;
        QTest::qWait(gone ? 300 : 30);
        const QString left = Pref::getPref(QString::number(table) + "LEFT");
        if (gone) {
            QVERIFY(left.isEmpty());
            return;
        }
        QCOMPARE(left.toDouble(), double(global.left()));
        QCOMPARE(Pref::getPref(QString::number(table) + "BOTTOM").toDouble(), double(global.top() + global.height()));
    }

    // A single tap opens an active table once the double-tap wait is over; an inactive one never.
    void singleTap_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("doubleTap");
        QTest::addColumn<int>("taps");
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("active") << "active" << false << 1 << false;
        QTest::newRow("no status") << "" << false << 1 << false;
        QTest::newRow("inactive") << "inactive" << false << 0 << false;
        QTest::newRow("double tap is no single tap") << "active" << true << 0 << false;
        // A reload (a ticket synced, a relayed change) draws the tiles again within the wait.
        QTest::newRow("redrawn within the wait") << "active" << false << 1 << true;
        QTest::newRow("double tap, then redrawn") << "active" << true << 0 << true;
    }
    void singleTap()
    {
        QFETCH(QString, status);
        QFETCH(bool, doubleTap);
        QFETCH(int, taps);
        QFETCH(bool, redrawn);
        const qint64 table = addTable("T1", status);
        QList<qint64> tapped;
        TableGrid::Inputs inputs;
        inputs.onTap = [&tapped](const TableDataModel &t) { tapped << t.table.id; };
        TableGrid *grid = showFloor(std::move(inputs));
        auto *tile = grid->findChild<QWidget *>(QStringLiteral("tableTile.%1").arg(table));
        QVERIFY(tile);
        QCOMPARE(grid->findChild<QWidget *>(QStringLiteral("tableButton.%1.inactive").arg(table)) != nullptr, status == "inactive");
        QTest::mouseClick(tile, Qt::LeftButton);
        if (doubleTap) QTest::mouseDClick(tile, Qt::LeftButton);
        if (redrawn) grid->setTables(grid->tables());
        if (taps) {
            // The tap comes once the double-tap wait is over, however busy the machine.
            QTRY_COMPARE(tapped.size(), taps);
            QCOMPARE(tapped.first(), table);
        } else {
            QTest::qWait(30);
            QCOMPARE(tapped.size(), 0);
        }
    }

    // A busy floor in both themes: names, guests, ages, amounts, who serves.
    void floorFaces_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void floorFaces()
    {
        QFETCH(bool, dark);
        runTask(state->setTheme(dark));
        StaffObject staff;
        staff.name = "Maria <b>";
        const qint64 staffId = testBoxes(db).staff->put(staff);
        CustomerObject customer;
        customer.customerId = "C1";
        customer.name = "Jonathan Longname-Fitzgerald";
        testBoxes(db).customer->put(customer);
        const qint64 t1 = addTable("T1");
        const qint64 t2 = addTable("T2");
        const qint64 t3 = addTable("Patio 3");
        const qint64 t4 = addTable("T4", "inactive");
        for (int i = 5; i <= 12; ++i) addTable("T" + QString::number(i));
        addTicket(t1, "A", 2, 10, 125'000, {}, staffId);
        addTicket(t1, "B", 3, 5.5, 10'000);
        addTicket(t2, "C", 4, 42, 3'700'000, 7, {}, QStringLiteral("C1"));
        addTicket(t3, "D", std::nullopt, 8.25, -5'000);
        addTicket(t4, "E", 1, 3, 30'000);
        backend->serve(FakeBackend::api("getallterminal"), Json{{"status", true}, {"data", Json::array()}});
        TableGrid *grid = showFloor({});
        QCOMPARE(grid->columns(), 4);
        const auto text = [grid](qint64 id, const char *element) {
            auto *l = grid->findChild<QLabel *>(QStringLiteral("tableButton.%1.%2").arg(id).arg(element));
            return l ? l->text() : QStringLiteral("<none>");
        };
        QCOMPARE(text(t1, "guests"), "5");
        QCOMPARE(text(t1, "amount"), "$15.50");
        QCOMPARE(text(t1, "age"), "02:05");
        QCOMPARE(text(t2, "age"), "01:01:40");
        QCOMPARE(text(t3, "age"), "00:00");  // a ticket from a clock that runs ahead
        QCOMPARE(text(t3, "guests"), "0");
        QTRY_COMPARE(text(t1, "staff"), "Maria <b>");
        QCOMPARE(grid->findChild<QLabel *>(QStringLiteral("tableButton.%1.staff").arg(t1))->textFormat(), Qt::PlainText);
        auto *who = grid->findChild<FutureCustomer *>(QStringLiteral("tableButton.%1.customer").arg(t2));
        QVERIFY(who);
        QTRY_COMPARE(who->text(), "Jonathan Longname-Fitzgerald");
        QVERIFY(grid->findChild<QWidget *>(QStringLiteral("tableButton.%1.inactive").arg(t4)));
        QTest::qWait(50);
        shoot(nav.get(), dark ? "tables-floor-dark" : "tables-floor-light");
    }

    // Narrow buttons (eight columns on a small screen): an age past an hour
    // keeps its seconds whole, and the amount stays whole too, under the age.
    void anAgePastAnHourIsNeverCut()
    {
        const qint64 table = addTable("T1");
        addTicket(table, "A", 2, 118.5, 4'080'000);
        backend->serve(FakeBackend::api("getallterminal"), Json{{"status", true}, {"data", Json::array()}});
        TableGrid::Inputs inputs;
        inputs.columns = "8";
        TableGrid *grid = showFloor(std::move(inputs), {1000, 620});
        QCOMPARE(grid->columns(), 8);
        auto *age = grid->findChild<QLabel *>(QStringLiteral("tableButton.%1.age").arg(table));
        QVERIFY(age);
        QCOMPARE(age->text(), "01:08:00");
        QVERIFY2(age->width() >= age->fontMetrics().horizontalAdvance(age->text()),
            qPrintable(QStringLiteral("%1 px for %2 px of text").arg(age->width()).arg(age->fontMetrics().horizontalAdvance(age->text()))));
        auto *button = grid->findChild<QWidget *>(QStringLiteral("tableButton.%1").arg(table));
        QVERIFY(button->rect().contains(QRect(age->mapTo(button, QPoint()), age->size())));
        auto *amount = grid->findChild<QLabel *>(QStringLiteral("tableButton.%1.amount").arg(table));
        QVERIFY(amount);
        QCOMPARE(amount->text(), "$118.50");
        QVERIFY2(amount->width() >= amount->fontMetrics().horizontalAdvance(amount->text()),
            qPrintable(QStringLiteral("%1 px for %2 px of money").arg(amount->width()).arg(amount->fontMetrics().horizontalAdvance(amount->text()))));
        QVERIFY(button->rect().contains(QRect(amount->mapTo(button, QPoint()), amount->size())));
        QVERIFY(!QRect(amount->mapTo(button, QPoint()), amount->size()).intersects(QRect(age->mapTo(button, QPoint()), age->size())));
        shoot(nav.get(), "tables-floor-narrow");
    }

    // The table labels before, without and with a table.
    void labels_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<bool>("fromBooking");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::newRow("no table") << false << false << "No Table" << "--";
        QTest::newRow("booking without a table") << false << true << "No Table" << "Allocate";
        QTest::newRow("a table") << true << false << "Table <i>T1</i> , 3 guests" << "<i>T1</i>";
    }
    void labels()
    {
        QFETCH(bool, withTable);
        QFETCH(bool, fromBooking);
        QFETCH(QString, table);
        QFETCH(QString, name);
        std::optional<qint64> id;
        if (withTable) id = addTable("<i>T1</i>");
        FutureTable label(3, id);
        FutureTableName plain(id, fromBooking);
        QTRY_COMPARE(label.text(), table);
        QTRY_COMPARE(plain.text(), name);
        QCOMPARE(plain.textFormat(), Qt::PlainText);
        FutureStaff nobody(999);
        QTest::qWait(5);
        QCOMPARE(nobody.text(), QString());
    }
};

QTEST_MAIN(TestTableWidgets)
#include "tst_table_widgets.moc"
