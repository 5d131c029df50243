// The day list of stored reservations ("/TableBookingDayWise") over a real
// store and the fake back-end, tapped offscreen: the "Accepted" switch and
// its forced filtering, the tiles' times, the date picker and its cancel,
// "Print Todays Bookings" with every reservation of the day, a tile that
// opens the edit dialog and reloads after "Accept", and a booking from "+"
// listed once the down-sync brought it; pictures in both themes.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "reservations/AddTableBookingController.h"
#include "reservations/BookingTestSupport.h"
#include "reservations/TableBookingController.h"
#include "reservations/TableBookingDayWiseController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "reservations/ui/TableBookingDayWise.h"
#include "sales/TableBookingObject.h"
#include "shell/Pref.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
using bookingtest::KeptReports;
QDate today() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date(); }
qint64 at(QDate day, int h, int m) { return QDateTime(day, QTime(h, m)).toMSecsSinceEpoch(); }

Json cloudRow(qint64 id, const std::string &reservation, const std::string &status, QDate day, const std::string &name)
{
    return Json{{"id", id}, {"reservation_id", reservation}, {"reservation_status", status},
        {"reservation_date", day.toString("yyyy-MM-dd").toStdString()}, {"reservation_time", "19:05:00"}, {"customer_name", name},
        {"reservation_from", at(day, 19, 5)}, {"reservation_upto", at(day, 20, 0)}, {"person_count", 2},
        {"notes", "Near the window, one high chair; celebrating a birthday, please bring the cake out after the mains"}};
}
}  // namespace

class TestBookingDay : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    DatabaseController *db = nullptr;
    KeptReports *prints = nullptr;
    qint64 nextId = 1;

    void add(const QString &status, QDate day, const QString &name)
    {
        TableBookingObject b = TableBookingObject::fromJson(cloudRow(nextId, "R" + std::to_string(nextId), status.toStdString(), day, name.toStdString()));
        ++nextId;
        testBoxes(db).tableBookingObjects->put(b);
    }
    TableBookingDayWise *openDay(QDate day)
    {
        startPending(w->nav()->pushNamed("/TableBookingDayWise", {{"date", day.toString("yyyy-MM-dd")}}));
        TableBookingDayWise *page = nullptr;
        [&] { QTRY_VERIFY((page = qobject_cast<TableBookingDayWise *>(w->nav()->topRoute()))); }();
        if (page) [&] { QTRY_VERIFY(page->controller()->shownDate().has_value()); }();
        return page;
    }
    QStringList tileNames(TableBookingDayWise *page) const
    {
        QStringList out;
        for (const TableBookingObject &b : page->controller()->shown()) out << b.customerName.value_or("");
        return out;
    }
    bool visible(QWidget *page, const QString &name) const
    {
        auto *widget = page->findChild<QWidget *>(name);
        return widget && widget->isVisible();
    }
    QString textOf(QWidget *page, const QString &name) const
    {
        if (auto *b = page->findChild<QAbstractButton *>(name)) return b->text();
        if (auto *l = page->findChild<QLabel *>(name)) return l->text();
        return "<none>";
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("USER_ID", "12"));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable(new SyncController());
        Get::put(new TableBookingController());
        prints = static_cast<KeptReports *>(Get::put<PrintService>(new KeptReports()));
        backend->serve(FakeBackend::api("acceptOrRejectTableBooking"), Json{{"status", true}});
        nextId = 1;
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

    // The switch as the day opens, what each position shows, and the text
    // of an empty list. A rejected reservation never shows; another day's
    // reservations neither.
    void forcedFiltering_data()
    {
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<bool>("opensOn");
        QTest::addColumn<QStringList>("offShows");
        QTest::addColumn<QStringList>("onShows");
        QTest::newRow("both kinds") << QStringList{"Ann", "Bo"} << QStringList{"Cy"} << false << QStringList{"Ann", "Bo"} << QStringList{"Cy"};
        QTest::newRow("only accepted") << QStringList{} << QStringList{"Cy", "Di"} << true << QStringList{} << QStringList{"Cy", "Di"};
        QTest::newRow("neither") << QStringList{} << QStringList{} << true << QStringList{} << QStringList{};
    }
    void forcedFiltering()
    {
        QFETCH(QStringList, pending);
        QFETCH(QStringList, accepted);
        QFETCH(bool, opensOn);
        QFETCH(QStringList, offShows);
        QFETCH(QStringList, onShows);
        const QDate day = today().addDays(2);
        for (const QString &n : pending) add("PENDING", day, n);
        for (const QString &n : accepted) add("ACCEPT", day, n);
        add("REJECT", day, "Rex");
        add("PENDING", day.addDays(1), "Tom");
        TableBookingDayWise *page = openDay(day);
        QVERIFY(page);
        QCOMPARE(page->controller()->accepted(), opensOn);
        QCOMPARE(tileNames(page), opensOn ? onShows : offShows);
        QCOMPARE(page->controller()->dayBookings().size(), std::size_t(pending.size() + accepted.size() + 1));

        for (bool on : {!opensOn, opensOn}) {
            QVERIFY(w->tap("bookingDay.accepted"));
            QTRY_COMPARE(page->controller()->accepted(), on);
            const QStringList expected = on ? onShows : offShows;
            QCOMPARE(tileNames(page), expected);
            QTRY_COMPARE(visible(page, "bookingDay.empty"), expected.isEmpty());
            if (expected.isEmpty()) QCOMPARE(textOf(page, "bookingDay.empty"), QString("No Booking Available For This Day"));
            for (const TableBookingObject &b : page->controller()->shown())
                QTRY_VERIFY(visible(page, "bookingTile." + *b.reservationId));
        }
        QVERIFY(!page->findChild<QWidget *>("bookingTile.R" + QString::number(pending.size() + accepted.size() + 1)));
    }

    // Tiles in one or two columns, each at least 450 wide, with the times on
    // the 12-hour clock; pictures in both themes.
    void tiles_data() { addThemeRows(); }
    void tiles()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const QDate day = today().addDays(1);
        for (const char *n : {"Ann Lee", "Bo Chen", "Cy Moss"}) add("PENDING", day, n);
        TableBookingDayWise *page = openDay(day);
        QVERIFY(page);
        QTRY_COMPARE(textOf(page, "bookingDay.date"), day.toString("yyyy-MM-dd"));
        QTRY_VERIFY(visible(page, "bookingTile.R1"));
        QCOMPARE(textOf(page, "bookingTile.R1.times"), QString("07:05 - 08:00"));
        QWidget *first = page->findChild<QWidget *>("bookingTile.R1");
        QWidget *second = page->findChild<QWidget *>("bookingTile.R2");
        QWidget *third = page->findChild<QWidget *>("bookingTile.R3");
        QVERIFY(first->width() >= 450);
        const bool twoPerRow = page->content()->width() >= 2 * 450 + 16 + 32;
        QCOMPARE(second->y() == first->y(), twoPerRow);
        QVERIFY(third->y() > first->y());
        w->shoot(QString("booking-day-list-%1").arg(dark ? "dark" : "light"));
    }

    // A picked day loads; the picker offers today to today + 30; a cancelled
    // picker clears the shown day and keeps the list.
    void pickDate()
    {
        const QDate day = today().addDays(3);
        add("PENDING", day, "Ann");
        add("PENDING", today().addDays(5), "Bo");
        TableBookingDayWise *page = openDay(day);
        QVERIFY(page);
        QVERIFY(w->tap("bookingDay.date"));
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY((calendar = w->find<QCalendarWidget>("bookingDay.datePicker.calendar")));
        QCOMPARE(calendar->minimumDate(), today());
        QCOMPARE(calendar->maximumDate(), today().addDays(30));
        calendar->setSelectedDate(today().addDays(5));
        QVERIFY(w->tap("bookingDay.datePicker.ok"));
        QTRY_COMPARE(tileNames(page), QStringList{"Bo"});
        QTRY_COMPARE(textOf(page, "bookingDay.date"), today().addDays(5).toString("yyyy-MM-dd"));

        QVERIFY(w->tap("bookingDay.date"));
        QTRY_VERIFY(w->find("bookingDay.datePicker.cancel"));
        QVERIFY(w->tap("bookingDay.datePicker.cancel"));
        QTRY_COMPARE(textOf(page, "bookingDay.date"), QString("Select Date"));
        QCOMPARE(tileNames(page), QStringList{"Bo"});
        // With no day shown the form books for today.
        QCOMPARE(page->controller()->formDayText(), today().toString("dd/MM/yyyy"));
    }

    // "Print Todays Bookings": every reservation of the shown day, those not
    // on screen too.
    void printDay()
    {
        add("PENDING", today(), "Ann");
        add("REJECT", today(), "Rex");
        add("ACCEPT", today(), "Cy");
        TableBookingDayWise *page = openDay(today());
        QVERIFY(page);
        QCOMPARE(tileNames(page), QStringList{"Ann"});
        QVERIFY(w->tap("bookingDay.print"));
        QTRY_COMPARE(prints->reports.size(), qsizetype(1));
        for (const char *name : {"Ann", "Rex", "Cy"}) QVERIFY2(prints->reports[0].contains(name), name);
    }

    // A tile opens the edit dialog; "Accept" there reloads the list, which
    // then opens on the accepted one no more (the switch stays off).
    void tileOpensEdit()
    {
        const QDate day = today().addDays(1);
        add("PENDING", day, "Ann");
        add("PENDING", day, "Bo");
        TableBookingDayWise *page = openDay(day);
        QVERIFY(page);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = page->findChild<QWidget *>("bookingTile.R1")) && tile->isVisible());
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 3, tile->height() - 10));
        QTRY_VERIFY(w->find("bookingEdit.accept") && w->find("bookingEdit.accept")->isVisible());
        QVERIFY(w->tap("bookingEdit.accept"));
        QTRY_COMPARE(tileNames(page), QStringList{"Bo"});
        QVERIFY(!page->controller()->accepted());
        QTRY_VERIFY(!w->find("bookingEdit"));
        QVERIFY(w->tap("bookingDay.accepted"));
        QTRY_COMPARE(tileNames(page), QStringList{"Ann"});
    }

    // "+" opens the form with the shown day; after the booking the form
    // closes, the down-sync brings the reservation and the list shows it.
    void bookFromPlus()
    {
        const QDate day = today().addDays(4);
        add("PENDING", day, "Ann");
        TableBookingDayWise *page = openDay(day);
        QVERIFY(page);
        QVERIFY(w->tap("bookingDay.add"));
        AddTableBookingOrder *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<AddTableBookingOrder *>(w->nav()->topRoute())));
        QCOMPARE(form->findChild<QAbstractButton *>("bookingForm.day")->text(), day.toString("dd/MM/yyyy"));
        bookingtest::fillBookingForm(form, "Zoe", "2", QTime(19, 0), QTime(20, 0));
        backend->serve(FakeBackend::api("table_reservation_from_pos"), Json{{"status", true}});
        backend->serveEnvelope(FakeBackend::api("downsync_table_booking"),
            Json::array({cloudRow(50, "R50", "PENDING", day, "Zoe")}));
        QVERIFY(w->tap("bookingForm.submit"));
        QTRY_COMPARE(qobject_cast<TableBookingDayWise *>(w->nav()->topRoute()), page);
        QTRY_COMPARE(tileNames(page), (QStringList{"Ann", "Zoe"}));
        QCOMPARE(backend->requestsTo(FakeBackend::api("downsync_table_booking")).size(), 1);
    }
};

QTEST_MAIN(TestBookingDay)
#include "tst_booking_day.moc"
