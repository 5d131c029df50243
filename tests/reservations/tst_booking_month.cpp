// The month view over a real store on a set clock: the tiles' counts and
// colours by status, the window of days it reads, the timeline a tile opens
// (its reservations by their end) and the reload when it closes, and a
// booking made from "+" shown once the down-sync has brought it; pictures
// in both themes.
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/AddTableBookingController.h"
#include "reservations/BookingTestSupport.h"
#include "reservations/DateViewTableBookingController.h"
#include "reservations/TableBookingMonthController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "reservations/ui/DateViewTableBooking.h"
#include "reservations/ui/TableBookingMonth.h"
#include "sales/TableBookingObject.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QTest>

using Group = TableBookingMonthController::Group;

namespace {
const QDate kToday(2026, 12, 10);

qint64 at(QDate day, int hour, int minute = 0) { return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch(); }

TableBookingObject booking(qint64 id, std::optional<QString> status, QDate day, int hour, std::optional<int> minutes = 60)
{
    TableBookingObject b;
    b.id = id;
    b.reservationId = QStringLiteral("R%1").arg(id);
    b.reservationStatus = std::move(status);
    b.customerName = QStringLiteral("Guest %1").arg(id);
    b.reservationDate = day.toString(QStringLiteral("yyyy-MM-dd"));
    b.reservationFrom = at(day, hour);
    if (minutes) b.reservationUpto = at(day, hour) + qint64(*minutes) * 60'000;
    b.isSync = 1;
    return b;
}
}  // namespace

class TestBookingMonth : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    DatabaseController *db = nullptr;

    void store(std::vector<TableBookingObject> rows) { runTask(db->downloads().insertTableBookings(std::move(rows))); }
    template <class T>
    T *top() const
    {
        return qobject_cast<T *>(w->nav()->topRoute());
    }
    TableBookingMonth *openMonth()
    {
        startPending(w->nav()->pushNamed("/TableBookingMonth", {}));
        auto *month = top<TableBookingMonth>();
        if (!month || !QTest::qWaitFor([&] { return month->controller()->loads() == 1; })) return nullptr;
        return month;
    }
    TouchButton *tile(QWidget *page, QDate day, const QString &group) const
    {
        return page->findChild<TouchButton *>("bookingMonth.event." + day.toString("yyyy-MM-dd") + "." + group);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        Clock::setFixedMs(at(kToday, 12));
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("USER_ID", "12"));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable(new SyncController());
        backend->serve(FakeBackend::api("get_service_hours_to_pos"), Json{{"status", true}, {"Opening", Json::array()}});
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        Get::reset();
        env.reset();
        Clock::reset();
        Timing::setScale(1);
    }

    // Only "PENDING" is pending and only "ACCEPT" accepted.
    void groups_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("group");
        QTest::newRow("pending") << "PENDING" << false << int(Group::Pending);
        QTest::newRow("accept") << "ACCEPT" << false << int(Group::Accepted);
        QTest::newRow("accepted spelled out") << "ACCEPTED" << false << int(Group::Rejected);
        QTest::newRow("reject") << "REJECT" << false << int(Group::Rejected);
        QTest::newRow("rejected") << "REJECTED" << false << int(Group::Rejected);
        QTest::newRow("lower case") << "pending" << false << int(Group::Rejected);
        QTest::newRow("empty") << "" << false << int(Group::Rejected);
        QTest::newRow("missing") << "" << true << int(Group::Rejected);
    }
    void groups()
    {
        QFETCH(QString, status);
        QFETCH(bool, missing);
        QFETCH(int, group);
        const std::optional<QString> value = missing ? std::nullopt : std::optional<QString>(status);
        QCOMPARE(int(TableBookingMonthController::groupOf(value)), group);
    }

    // Two pending and one accepted on a day: yellow "Pending (2)", green
    // "Accepted (1)", nothing red; the next day's four others in one red tile.
    void countsAndColours_data() { addThemeRows(); }
    void countsAndColours()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const QDate day = kToday.addDays(2);
        const QDate next = day.addDays(1);
        store({booking(1, "PENDING", day, 19), booking(2, "ACCEPT", day, 20), booking(3, "PENDING", day, 12),
            booking(4, "REJECT", next, 18), booking(5, "ACCEPTED", next, 19), booking(6, std::nullopt, next, 20),
            booking(7, "REJECTED", next, 21)});
        TableBookingMonth *month = openMonth();
        QVERIFY(month);
        QTRY_VERIFY(tile(month, day, "pending"));
        TouchButton *pending = tile(month, day, "pending");
        TouchButton *accepted = tile(month, day, "accepted");
        QVERIFY(accepted);
        QCOMPARE(pending->text(), QString("Pending (2)"));
        QCOMPARE(pending->background(), QColor(0xFF, 0xEB, 0x3B));
        QCOMPARE(accepted->text(), QString("Accepted (1)"));
        QCOMPARE(accepted->background(), QColor(0x4C, 0xAF, 0x50));
        QVERIFY(!tile(month, day, "rejected"));
        TouchButton *rejected = tile(month, next, "rejected");
        QVERIFY(rejected);
        QCOMPARE(rejected->text(), QString("Rejected (4)"));
        QCOMPARE(rejected->background(), QColor(0xF4, 0x43, 0x36));
        QCOMPARE(month->findChild<QLabel *>("bookingMonth.day.month")->text(), QString("Dec-2026"));
        w->shoot(QString("booking-month-%1").arg(dark ? "dark" : "light"));

        // The next month fades in over 300 ms and has no tiles; coming back
        // shows them again.
        Timing::setScale(1);
        QVERIFY(w->tap("bookingMonth.day.next"));
        auto *fade = month->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), 300);
        Timing::setScale(0.01);
        QCOMPARE(month->findChild<QLabel *>("bookingMonth.day.month")->text(), QString("Jan-2027"));
        QTRY_VERIFY(month->findChildren<TouchButton *>(QRegularExpression("^bookingMonth\\.event\\.")).isEmpty());
        QVERIFY(w->tap("bookingMonth.day.previous"));
        QTRY_VERIFY(tile(month, day, "pending") && tile(month, day, "pending")->isVisible());
    }

    // From local midnight 20 days back on: 21 days ago is left out, 19 days
    // ago and the future are in.
    void windowOfDays()
    {
        store({booking(1, "ACCEPT", kToday.addDays(-21), 23), booking(2, "ACCEPT", kToday.addDays(-19), 0),
            booking(3, "ACCEPT", kToday.addDays(-20), 0), booking(4, "PENDING", kToday.addDays(60), 9)});
        TableBookingMonth *month = openMonth();
        QVERIFY(month);
        QStringList shown;
        for (const auto &e : month->controller()->events())
            for (const TableBookingObject &b : e.bookings) shown << *b.reservationId;
        QCOMPARE(shown, (QStringList{"R4", "R2"}));
        QVERIFY(month->controller()->event(kToday.addDays(-19), Group::Accepted));
    }

    // An accepted count of three opens the timeline with those three by
    // their end (a missing end first); closing it loads the month again.
    void tileOpensTimeline()
    {
        const QDate day = kToday.addDays(1);
        store({booking(1, "ACCEPT", day, 19, 120), booking(2, "ACCEPT", day, 20, 15), booking(3, "ACCEPT", day, 18, std::nullopt),
            booking(4, "PENDING", day, 18)});
        TableBookingMonth *month = openMonth();
        QVERIFY(month);
        QTRY_VERIFY(tile(month, day, "accepted"));
        QCOMPARE(tile(month, day, "accepted")->text(), QString("Accepted (3)"));
        QVERIFY(w->tap("bookingMonth.event." + day.toString("yyyy-MM-dd") + ".accepted"));
        QTRY_VERIFY(top<DateViewTableBooking>());
        DateViewTableBooking *timeline = top<DateViewTableBooking>();
        QStringList order;
        for (const TableBookingObject &b : timeline->controller()->bookings()) order << *b.reservationId;
        QCOMPARE(order, (QStringList{"R3", "R2", "R1"}));
        QCOMPARE(timeline->controller()->date(), QDateTime(day, QTime(0, 0)));
        QVERIFY(!timeline->controller()->opensDayListAtOnce());

        store({booking(5, "ACCEPT", day, 21)});
        QVERIFY(w->tap("bookingTimeline.back"));
        QTRY_COMPARE(top<TableBookingMonth>(), month);
        QTRY_COMPARE(month->controller()->loads(), 2);
        QTRY_VERIFY(tile(month, day, "accepted") && tile(month, day, "accepted")->text() == "Accepted (4)");
    }

    // A booking from "+": the form closes, the down-sync brings the
    // reservation and the month shows it.
    void bookingFromPlus()
    {
        TableBookingMonth *month = openMonth();
        QVERIFY(month);
        QVERIFY(w->tap("bookingMonth.add"));
        QTRY_VERIFY(top<AddTableBookingOrder>());
        AddTableBookingOrder *form = top<AddTableBookingOrder>();
        QCOMPARE(form->findChild<QAbstractButton *>("bookingForm.day")->text(), QString("10/12/2026"));

        bookingtest::fillBookingForm(form, "Ann", "4", QTime(19, 0), QTime(20, 0));
        backend->serve(FakeBackend::api("table_reservation_from_pos"), Json{{"status", true}});
        backend->serveEnvelope(FakeBackend::api("downsync_table_booking"),
            Json::array({Json{{"id", 40}, {"reservation_id", "R40"}, {"reservation_status", "ACCEPT"}, {"reservation_date", "2026-12-10"},
                {"reservation_time", "19:00:00"}, {"customer_name", "Ann"}, {"table_id", 9}}}));
        QVERIFY(w->tap("bookingForm.submit"));
        QTRY_COMPARE(month->controller()->loads(), 2);
        QCOMPARE(top<TableBookingMonth>(), month);
        QTRY_VERIFY(tile(month, kToday, "accepted"));
        QCOMPARE(tile(month, kToday, "accepted")->text(), QString("Accepted (1)"));
        QCOMPARE(backend->requestsTo(FakeBackend::api("table_reservation_from_pos")).size(), 1);
    }
};

QTEST_MAIN(TestBookingMonth)
#include "tst_booking_month.moc"
