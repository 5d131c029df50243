// The reservation edit dialog and the reservation tile over a real store and
// the fake back-end, tapped offscreen: the buttons by status; "Accept" and
// "Reject" answer the cloud, store the status unsent (also when the answer
// failed) and run the change action once, after the dialog has closed; the
// time pickers, where a dismissed one changes nothing; the table box and its
// dismissed picker; the tile's dot, date box, table box and print button;
// pictures of the dialog (pending, accepted) and of a tile in both themes.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "reservations/BookingTestSupport.h"
#include "reservations/ReservationsAsks.h"
#include "reservations/TableBookingEditController.h"
#include "reservations/ui/TableBookingGridTile.h"
#include "sales/TableBookingObject.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "tables/TableController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
using bookingtest::KeptReports;
using bookingtest::SnackWatch;
qint64 at(int h, int m, int s = 0) { return QDateTime(QDate(2026, 12, 24), QTime(h, m, s)).toMSecsSinceEpoch(); }
}  // namespace

class TestBookingEdit : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    DatabaseController *db = nullptr;
    KeptReports *prints = nullptr;
    qint64 window = 0;  // a table of the first floor

    TableBookingObject booking(const QString &status, std::optional<qint64> table = std::nullopt)
    {
        TableBookingObject b;
        b.id = 7;
        b.reservationId = "R7";
        b.reservationStatus = status;
        b.customerName = "Ann Lee";
        b.customerEmail = "ann@example.com";
        b.personCount = 4;
        b.reservationDate = "2026-12-24";
        b.reservationTime = "19:30:00";
        b.reservationFrom = at(19, 30, 15);
        b.reservationUpto = at(21, 0);
        b.notes = "Window seat, a birthday cake at the end of the meal, and the quiet corner if we can";
        b.tableId = table;
        b.isSync = 1;
        testBoxes(db).tableBookingObjects->put(b);
        return b;
    }
    TableBookingObject stored() const { return *testBoxes(db).tableBookingObjects->get(7); }
    QList<Json> answers() const
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(FakeBackend::api("acceptOrRejectTableBooking"))) out << r.json();
        return out;
    }
    // Opens the dialog through the dialog host, as the timeline and the tile do.
    std::shared_ptr<Pending<std::optional<TableBookingEditAnswer>>> open(const TableBookingObject &b)
    {
        const TableBookingEditAsk ask{.booking = b};
        auto pending = startPending(DialogHost::current().ask(ask));
        [&] { QTRY_VERIFY(w->find("bookingEdit")); }();
        return pending;
    }
    bool shown(const QString &name) const
    {
        auto *widget = w->find(name);
        return widget && widget->isVisible();
    }
    QString textOf(const QString &name) const
    {
        if (auto *b = w->find<QAbstractButton>(name)) return b->text();
        if (auto *l = w->find<QLabel>(name)) return l->text();
        return "<none>";
    }
    // Sets the open time picker and answers it.
    void answerPicker(const QString &picker, std::optional<QTime> time)
    {
        QTRY_VERIFY(shown(picker + ".time"));
        if (time) w->find<QTimeEdit>(picker + ".time")->setTime(*time);
        QVERIFY(w->tap(picker + (time ? ".ok" : ".cancel")));
        QTRY_VERIFY(!w->find(picker + ".time"));
    }
    // A tile on a page of its own, with a change action that counts.
    TableBookingGridTile *tile(const TableBookingObject &b, int *changes, bool *closedFirst)
    {
        auto *page = new Page("tilePage");
        auto *column = new QVBoxLayout(page->content());
        auto *t = new TableBookingGridTile(b.reservationStatus.value_or(""), b.customerName.value_or(""), "07:30", "09:00",
            b.notes.value_or(""), b, [this, changes, closedFirst] {
                ++*changes;
                auto *dialog = w->find("bookingEdit");
                *closedFirst = !dialog || !dialog->isVisible();
            });
        column->addWidget(t);
        column->addStretch(1);
        startPending(w->nav()->push(page));
        [&] { QTRY_VERIFY(t->isVisible()); }();
        return t;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        Get::putReplaceable(new SyncController());
        prints = static_cast<KeptReports *>(Get::put<PrintService>(new KeptReports()));
        TableGroupObject floor;
        floor.floorname = "Ground";
        const qint64 floorId = testBoxes(db).tableGroup->put(floor);
        TableModelObject t;
        t.name = "Window 6";
        t.tablesgroupId = floorId;
        t.totalSeatCount = 6;
        window = testBoxes(db).table->put(t);
        backend->serve(FakeBackend::api("acceptOrRejectTableBooking"), Json{{"status", true}});
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        Get::reset();
        env.reset();
        Timing::setScale(1);
    }

    // Which buttons each status shows; pictures of a pending and an accepted one.
    void buttonsByStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("dark");
        QTest::newRow("pending, light") << "PENDING" << true << false << false;
        QTest::newRow("pending, dark") << "PENDING" << true << false << true;
        QTest::newRow("any other text") << "ACCEPTED" << true << false << false;
        QTest::newRow("no status") << "" << true << false << false;
        QTest::newRow("accepted, light") << "ACCEPT" << false << true << false;
        QTest::newRow("accepted, dark") << "ACCEPT" << false << true << true;
        QTest::newRow("rejected") << "REJECT" << false << false << false;
    }
    void buttonsByStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, offered);
        QFETCH(bool, table);
        QFETCH(bool, dark);
        w->setDark(dark);
        auto pending = open(booking(status, window));
        QCOMPARE(shown("bookingEdit.accept"), offered);
        QCOMPARE(shown("bookingEdit.reject"), offered);
        QCOMPARE(shown("bookingEdit.table"), table);
        QVERIFY(shown("bookingEdit.cancel"));
        QCOMPARE(textOf("bookingEdit.title"), QString("Accept/Reject Reservation"));
        QCOMPARE(textOf("bookingEdit.start"), QString("07:30 PM"));
        QCOMPARE(textOf("bookingEdit.end"), QString("09:00 PM"));
        QCOMPARE(textOf("bookingEdit.date"), QString("2026-12-24"));
        QVERIFY(textOf("bookingEdit.notes").endsWith(QChar(0x2026)));  // one line, cut off
        if (table) QTRY_COMPARE(textOf("bookingEdit.table.name"), QString("Window 6"));
        if (status == "PENDING" || status == "ACCEPT")
            w->shoot(QString("booking-edit-%1-%2").arg(status == "ACCEPT" ? "accepted" : "pending", dark ? "dark" : "light"));
        QVERIFY(w->tap("bookingEdit.cancel"));
        QTRY_VERIFY(pending->done);
        QVERIFY(!pending->value);
        QCOMPARE(stored().isSync, std::optional<qint64>(1));
        QVERIFY(answers().isEmpty());
    }

    // "Accept" and "Reject" from the tile: the answer goes out, the row is
    // stored with the status and unsent, also when the answer failed; "Hurray"
    // after "Accept" only; the change action runs once, after the dialog closed.
    void answer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("status");
        QTest::newRow("accept") << "accept" << false << "ACCEPT";
        QTest::newRow("accept, the answer failed") << "accept" << true << "ACCEPT";
        QTest::newRow("reject") << "reject" << false << "REJECT";
    }
    void answer()
    {
        QFETCH(QString, button);
        QFETCH(bool, fails);
        QFETCH(QString, status);
        if (fails) backend->fail(FakeBackend::api("acceptOrRejectTableBooking"), FakeBackend::Failure::Status500);
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        int changes = 0;
        bool closedFirst = false;
        TableBookingGridTile *t = tile(booking("PENDING"), &changes, &closedFirst);
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() - 8));
        QTRY_VERIFY(shown("bookingEdit.accept"));
        QVERIFY(w->tap("bookingEdit." + button));
        QTRY_COMPARE(changes, 1);
        QVERIFY(closedFirst);
        QCOMPARE(answers(), (QList<Json>{Json{{"reservation_id", "R7"}, {"status", status.toStdString()}}}));
        QCOMPARE(stored().reservationStatus, std::optional<QString>(status));
        QCOMPARE(stored().isSync, std::optional<qint64>(0));
        QCOMPARE(stored().customerName, std::optional<QString>("Ann Lee"));
        QCOMPARE(t->booking().reservationStatus, std::optional<QString>(status));
        if (button == "accept") QTRY_VERIFY(snacks.shown.contains("We have accepted table booking successfully"));
        QTest::qWait(30);
        QCOMPARE(changes, 1);
        QVERIFY(!snacks.shown.contains("Alert!"));
        if (button == "reject") QVERIFY(!snacks.shown.contains("Hurray"));
        qApp->removeEventFilter(&snacks);
    }

    // The two time pickers: a dismissed one keeps its end; every way stores
    // and closes, with the change action not run; the seconds stay.
    void times_data()
    {
        QTest::addColumn<QTime>("start");  // invalid: dismissed
        QTest::addColumn<QTime>("end");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("upto");
        QTest::newRow("only the end") << QTime() << QTime(22, 15) << at(19, 30, 15) << at(22, 15);
        QTest::newRow("both") << QTime(18, 5) << QTime(17, 0) << at(18, 5, 15) << at(17, 0);  // an end before the start is kept
        QTest::newRow("neither") << QTime() << QTime() << at(19, 30, 15) << at(21, 0);
    }
    void times()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(qint64, from);
        QFETCH(qint64, upto);
        auto pending = open(booking("PENDING"));
        QVERIFY(w->tap("bookingEdit.end"));  // does nothing
        QTest::qWait(20);
        QVERIFY(!w->find("bookingEdit.startPicker.time"));
        QVERIFY(w->tap("bookingEdit.start"));
        QTRY_VERIFY(shown("bookingEdit.startPicker.help"));
        QCOMPARE(textOf("bookingEdit.startPicker.help"), QString("Select Starting Time"));
        QCOMPARE(w->find<QTimeEdit>("bookingEdit.startPicker.time")->time(), QTime(19, 30));
        answerPicker("bookingEdit.startPicker", start.isValid() ? std::optional(start) : std::nullopt);
        QCOMPARE(textOf("bookingEdit.endPicker.help"), QString("Select Ending Time"));
        answerPicker("bookingEdit.endPicker", end.isValid() ? std::optional(end) : std::nullopt);
        QTRY_VERIFY(pending->done);
        QVERIFY(pending->value);
        QVERIFY(!pending->value->changed);
        QCOMPARE(pending->value->booking.reservationFrom, std::optional<qint64>(from));
        QCOMPARE(stored().reservationFrom, std::optional<qint64>(from));
        QCOMPARE(stored().reservationUpto, std::optional<qint64>(upto));
        QCOMPARE(stored().reservationTime, std::optional<QString>("19:30:00"));
        QCOMPARE(stored().isSync, std::optional<qint64>(0));
        QVERIFY(answers().isEmpty());
    }

    // The table box of an accepted reservation: a dismissed picker keeps the
    // dialog open and stores nothing; a picked table is stored and closes it.
    void table()
    {
        auto pending = open(booking("ACCEPT"));
        QTRY_COMPARE(textOf("bookingEdit.table.name"), QString("Allocate"));
        QVERIFY(w->tap("bookingEdit.table"));
        QTRY_VERIFY(shown("tableSelector.close"));
        QVERIFY(w->tap("tableSelector.close"));
        QTRY_VERIFY(!w->find("tableSelector"));
        QTest::qWait(20);
        QVERIFY(!pending->done);
        QCOMPARE(stored().isSync, std::optional<qint64>(1));

        QVERIFY(w->tap("bookingEdit.table"));
        const QString tableTile = QString("tableTile.%1").arg(window);
        QTRY_VERIFY(shown(tableTile));
        QTest::mouseClick(w->find(tableTile), Qt::LeftButton, {}, w->find(tableTile)->rect().center());
        QTRY_VERIFY(pending->done);
        QVERIFY(pending->value && pending->value->changed);
        QCOMPARE(stored().tableId, std::optional<qint64>(window));
        QCOMPARE(stored().isSync, std::optional<qint64>(0));
    }

    // The tile's dot and date box; "Allocate" without a table.
    void tileFacts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("box");
        QTest::newRow("accept") << "ACCEPT" << "green" << "2026-03-05" << "Mar/05";
        QTest::newRow("accepted") << "ACCEPTED" << "green" << "2026-12-24" << "Dec/24";
        QTest::newRow("pending") << "PENDING" << "yellow" << "2026-12-24" << "Dec/24";
        QTest::newRow("no status") << "" << "red" << "2026-12-24" << "Dec/24";
        QTest::newRow("rejected, no date") << "REJECT" << "red" << "" << "-";
        QTest::newRow("unreadable date") << "PENDING" << "yellow" << "24/12/2026" << "-";
    }
    void tileFacts()
    {
        QFETCH(QString, status);
        QFETCH(QString, dot);
        QFETCH(QString, date);
        QFETCH(QString, box);
        TableBookingObject b = booking(status);
        b.reservationDate = date.isEmpty() ? std::nullopt : std::optional<QString>(date);
        int changes = 0;
        bool closedFirst = false;
        tile(b, &changes, &closedFirst);
        QCOMPARE(w->find("bookingTile.R7.dot")->property("dot").toString(), dot);
        QCOMPARE(textOf("bookingTile.R7.date"), box);
        QCOMPARE(textOf("bookingTile.R7.times"), QString("07:30 - 09:00"));
        QTRY_COMPARE(textOf("bookingTile.R7.table.name"), QString("Allocate"));
    }

    // The tile's table box stores the picked table and closes nothing; its
    // print button prints the slip.
    void tileTableAndPrint_data() { addThemeRows(); }
    void tileTableAndPrint()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        int changes = 0;
        bool closedFirst = false;
        TableBookingGridTile *t = tile(booking("ACCEPT"), &changes, &closedFirst);
        QTRY_COMPARE(textOf("bookingTile.R7.table.name"), QString("Allocate"));
        w->shoot(QString("booking-tile-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("bookingTile.R7.table"));
        const QString tableTile = QString("tableTile.%1").arg(window);
        QTRY_VERIFY(shown(tableTile));
        QTest::mouseClick(w->find(tableTile), Qt::LeftButton, {}, w->find(tableTile)->rect().center());
        QTRY_COMPARE(stored().tableId, std::optional<qint64>(window));
        QCOMPARE(stored().isSync, std::optional<qint64>(0));
        QTRY_COMPARE(textOf("bookingTile.R7.table.name"), QString("Window 6"));
        QCOMPARE(changes, 0);
        QVERIFY(t->isVisible());
        QVERIFY(!w->find("bookingEdit"));

        QVERIFY(w->tap("bookingTile.R7.print"));
        QTRY_COMPARE(prints->reports.size(), qsizetype(1));
        QVERIFY(!w->find("bookingEdit"));
    }
};

QTEST_MAIN(TestBookingEdit)
#include "tst_booking_edit.moc"
