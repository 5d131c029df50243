#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/OrderObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"
#include "tables/TableState.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QTest>

struct Ticket {
    qint64 guests;
    double subtotal;
    qint64 ageMs;
    std::optional<qint64> lockedBy;
    bool unsentLine;
};
Q_DECLARE_METATYPE(Ticket)
// Bookings: start from now, status.
using Bookings = QList<QPair<qint64, QString>>;

// What a table button shows, from one table, its floor's bookings and unsent
// lines, the settings and the clock, read over a real store.
class TestTableState : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    // 2024-06-01 12:00 local time.
    const qint64 now = QDateTime(QDate(2024, 6, 1), QTime(12, 0)).toMSecsSinceEpoch();


private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        Clock::setFixedMs(now);
    }
    void cleanup()
    {
        Clock::reset();
        Get::reset();
        env.reset();
    }

    void derivesTheButtonsValues_data()
    {
        QTest::addColumn<QList<Ticket>>("tickets");
        QTest::addColumn<std::optional<qint64>>("alerttime");
        QTest::addColumn<QString>("status");
        QTest::addColumn<Bookings>("bookings");
        QTest::addColumn<bool>("unsentSetting");
        // guests, amount, age, overdue, locked, booked, inactive, unsent
        QTest::addColumn<qint64>("guests");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<bool>("unsent");
        using B = Bookings;
        const qint64 min = 60'000;
        const std::optional<qint64> none;
        QTest::newRow("free table") << QList<Ticket>{} << none << "" << B{} << true
                                    << qint64(0) << "$0.00" << "00:00" << false << false << false << false << false;
        QTest::newRow("two tickets add up") << QList<Ticket>{{2, 10, 0, {}, false}, {3, 5.5, 0, {}, false}} << none << ""
                                            << B{} << true << qint64(5) << "$15.50" << "00:00" << false << false << false
                                            << false << false;
        QTest::newRow("alert 10 at 10:59") << QList<Ticket>{{1, 1, 10 * min + 59'000, {}, false}} << std::optional<qint64>(10)
                                           << "" << B{} << true << qint64(1) << "$1.00" << "10:59" << false << false
                                           << false << false << false;
        QTest::newRow("alert 10 at 11:00") << QList<Ticket>{{1, 1, 11 * min, {}, false}} << std::optional<qint64>(10) << ""
                                           << B{} << true << qint64(1) << "$1.00" << "11:00" << true << false << false
                                           << false << false;
        QTest::newRow("no alert at 00:59") << QList<Ticket>{{1, 1, 59'000, {}, false}} << none << "" << B{} << true
                                           << qint64(1) << "$1.00" << "00:59" << false << false << false << false << false;
        QTest::newRow("no alert at 01:00") << QList<Ticket>{{1, 1, min, {}, false}} << none << "" << B{} << true
                                           << qint64(1) << "$1.00" << "01:00" << true << false << false << false << false;
        QTest::newRow("locked here") << QList<Ticket>{{1, 1, 0, qint64(3), false}} << none << "" << B{} << true << qint64(1)
                                     << "$1.00" << "00:00" << false << false << false << false << false;
        QTest::newRow("locked by terminal 7") << QList<Ticket>{{1, 1, 0, qint64(7), false}} << none << "" << B{} << true
                                              << qint64(1) << "$1.00" << "00:00" << false << true << false << false << false;
        QTest::newRow("booked in 15 min") << QList<Ticket>{} << none << "" << B{{15 * min, "ACCEPT"}} << true << qint64(0)
                                          << "$0.00" << "00:00" << false << false << true << false << false;
        QTest::newRow("booked 15 min ago") << QList<Ticket>{} << none << "" << B{{-15 * min, "ACCEPT"}} << true << qint64(0)
                                           << "$0.00" << "00:00" << false << false << true << false << false;
        QTest::newRow("booked in 16 min") << QList<Ticket>{} << none << "" << B{{16 * min, "ACCEPT"}} << true << qint64(0)
                                          << "$0.00" << "00:00" << false << false << false << false << false;
        QTest::newRow("pending booking") << QList<Ticket>{} << none << "" << B{{0, "PENDING"}} << true << qint64(0)
                                         << "$0.00" << "00:00" << false << false << false << false << false;
        QTest::newRow("inactive busy table") << QList<Ticket>{{4, 20, 0, {}, false}} << none << "inactive" << B{} << true
                                             << qint64(4) << "$20.00" << "00:00" << false << false << false << true << false;
        QTest::newRow("unsent, setting on") << QList<Ticket>{{1, 1, 3 * min, {}, true}} << std::optional<qint64>(30) << ""
                                            << B{} << true << qint64(1) << "$1.00" << "03:00" << false << false << false
                                            << false << true;
        QTest::newRow("unsent, setting off") << QList<Ticket>{{1, 1, 3 * min, {}, true}} << std::optional<qint64>(30) << ""
                                             << B{} << false << qint64(1) << "$1.00" << "03:00" << false << false << false
                                             << false << false;
        QTest::newRow("unsent within the grace") << QList<Ticket>{{1, 1, 119'000, {}, true}} << std::optional<qint64>(30)
                                                 << "" << B{} << true << qint64(1) << "$1.00" << "01:59" << false << false
                                                 << false << false << false;
        QTest::newRow("clock ahead: negative age") << QList<Ticket>{{1, 1, -90'000, {}, false}} << none << "" << B{} << true
                                                   << qint64(1) << "$1.00" << "00:00" << false << false << false << false
                                                   << false;
    }
    void derivesTheButtonsValues()
    {
        QFETCH(QList<Ticket>, tickets);
        QFETCH(std::optional<qint64>, alerttime);
        QFETCH(QString, status);
        QFETCH(Bookings, bookings);
        QFETCH(bool, unsentSetting);
        runTask(Pref::setPrefBool("ColorAletForUnprintedOrderInTableButton", unsentSetting));

        TableDataModel entry;
        entry.table.name = "A1";
        entry.table.alerttime = alerttime;
        if (!status.isEmpty()) entry.table.status = status;
        entry.table.id = testBoxes(db).table->put(entry.table);
        TableModelObject other;
        other.name = "A2";
        const qint64 otherId = testBoxes(db).table->put(other);
        int n = 0;
        for (const Ticket &t : tickets) {
            TicketsObject ticket;
            ticket.ticketId = "T" + QString::number(++n);
            ticket.tableId = entry.table.id;
            ticket.guest = t.guests;
            ticket.subtotal = t.subtotal;
            ticket.createAt = now - t.ageMs;
            ticket.locked_by = t.lockedBy;
            ticket.ticketStatus = "UNPAID";
            OrderObject line;
            line.orderId = ticket.ticketId + "-1";
            line.ticketId = ticket.ticketId;
            line.kotPrint = t.unsentLine ? 0 : 1;
            testBoxes(db).orders->put(line);
            entry.tickets.append(ticket);
        }
        for (const auto &[start, bookingStatus] : bookings) {
            TableBookingObject b;
            b.tableId = entry.table.id;
            b.reservationDate = "2024-06-01";
            b.reservationFrom = now + start;
            b.reservationStatus = bookingStatus;
            testBoxes(db).tableBookingObjects->put(b);
            // The same booking on another table colours only that one.
            b.id = 0;
            b.tableId = otherId;
            b.reservationStatus = "ACCEPT";
            testBoxes(db).tableBookingObjects->put(b);
        }

        const FloorFacts facts = TableStates::readFloorFacts(*db, {entry}, now);
        const TableState s = TableStates::derive(entry, facts);
        QTEST(s.guests, "guests");
        QTEST(s.amountText(), "amount");
        QTEST(s.ageText(), "age");
        QTEST(s.overdue, "overdue");
        QTEST(s.locked, "locked");
        QTEST(s.booked, "booked");
        QTEST(s.inactive, "inactive");
        QTEST(s.unsent, "unsent");
        QCOMPARE(s.busy, !tickets.isEmpty());
        if (s.locked) QCOMPARE(s.lockedBy, std::optional<qint64>(7));
    }

    void columnRule_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("columns");
        const QList<QPair<int, int>> autoRows{{599, 2}, {600, 4}, {799, 4}, {800, 5}, {999, 5}, {1000, 4}, {1199, 4}, {1200, 8}};
        for (const auto &[w, c] : autoRows)
            QTest::addRow("auto at %d", w) << "auto" << double(w) << 400.0 << c;
        QTest::newRow("3 in a wide area") << "3" << 900.0 << 400.0 << 3;
        QTest::newRow("3 in a tall area") << "3" << 400.0 << 900.0 << 2;
        QTest::newRow("auto in a tall area") << "auto" << 1300.0 << 1400.0 << 2;
    }
    void columnRule()
    {
        QFETCH(QString, setting);
        QFETCH(double, width);
        QFETCH(double, height);
        QTEST(TableStates::columnCount(setting, width, height), "columns");
    }

    void rectangleSettings_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("never placed") << QString() << QRectF(QPointF(5, 5), QPointF(250, 200));
        QTest::newRow("not a number") << "abc" << QRectF(QPointF(5, 5), QPointF(250, 200));
        QTest::newRow("infinite") << "inf" << QRectF(QPointF(5, 5), QPointF(250, 200));
        QTest::newRow("placed") << "42.5" << QRectF(QPointF(42.5, 5), QPointF(250, 200));
    }
    void rectangleSettings()
    {
        QFETCH(QString, left);
        if (!left.isNull()) runTask(Pref::setPref("12LEFT", left));
        QTEST(TableStates::tablePosition(12), "rect");
    }

    // A drag writes the edges many times a second: they read back at once.
    void setTablePositionIsReadBackAtOnce()
    {
        TableStates::setTablePosition(12, 10.25, 20, 300.5, 260);
        QCOMPARE(Pref::getPref("12LEFT"), QString("10.25"));
        QCOMPARE(Pref::getPref("12BOTTOM"), QString("260"));
        QCOMPARE(TableStates::tablePosition(12), QRectF(QPointF(10.25, 20), QPointF(300.5, 260)));
    }
};

QTEST_GUILESS_MAIN(TestTableState)
#include "tst_table_state.moc"
