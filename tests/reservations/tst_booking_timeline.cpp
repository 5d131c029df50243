// The day timeline over a real store on a set clock: the first floor's rows
// ("UN" first, a table of another floor drawn there), the bars' rows, texts
// and heights, the span (also with a reservation without an end, a list out
// of start order and a start in 2100, which must neither stretch the
// timeline nor leave it empty), the service hours of an empty list, the
// progress indicator while the hours are missing, and plus and minus;
// pictures in both themes.
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "reservations/DateViewTableBookingController.h"
#include "reservations/TimelineLayout.h"
#include "reservations/ui/DateViewTableBooking.h"
#include "reservations/ui/TableBookingDayWise.h"
#include "reservations/TableBookingDayWiseController.h"
#include "reservations/ui/Timeline.h"
#include "sales/TableBookingObject.h"
#include "shell/Pref.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "tables/TableController.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QScrollBar>
#include <QTest>

using Bookings = std::vector<TableBookingObject>;
Q_DECLARE_METATYPE(Bookings)

namespace {
const QDate kDay(2026, 12, 10);  // a Thursday
const QDate kToday(2026, 12, 8);

qint64 at(QDate day, int hour, int minute = 0) { return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch(); }

TableBookingObject booking(qint64 id, const QString &name, std::optional<qint64> from, std::optional<qint64> upto,
    std::optional<qint64> table = std::nullopt, const QString &status = "ACCEPT")
{
    TableBookingObject b;
    b.id = id;
    b.reservationId = QStringLiteral("R%1").arg(id);
    b.reservationStatus = status;
    if (!name.isEmpty()) b.customerName = name;
    b.reservationFrom = from;
    b.reservationUpto = upto;
    b.tableId = table;
    return b;
}

TableModelObject table(qint64 id, qint64 floor, const QString &name)
{
    TableModelObject t;
    t.id = id;
    t.tableId = id;
    t.tablesgroupId = floor;
    t.name = name;
    t.terminalId = "1";
    return t;
}
}  // namespace

class TestBookingTimeline : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    DatabaseController *db = nullptr;
    static QString hoursPath() { return FakeBackend::api("get_service_hours_to_pos"); }

    void floors()
    {
        TableGroupObject first;
        first.id = 1;
        first.floorname = "Main";
        TableGroupObject second;
        second.id = 2;
        second.floorname = "Terrace";
        runTask(db->downloads().insertOrUpdateTableGroup({first, second}));
        runTask(db->downloads().insertOrUpdateTable({table(13, 1, "Window 3"), table(11, 1, "T1"), table(12, 2, "Terrace 12"), table(14, 1, "Bar")}));
    }
    void serveHours(const QString &open = "09:00:00", const QString &close = "22:30:00")
    {
        backend->serve(hoursPath(), Json{{"status", true},
            {"Opening", Json::array({Json{{"day", 1}, {"open_time", "06:00:00"}, {"closing_time", "07:00:00"}},
                Json{{"day", 4}, {"open_time", open.toStdString()}, {"closing_time", close.toStdString()}}})}});
    }
    DateViewTableBooking *open(Bookings bookings, QDate day = kDay)
    {
        auto *page = new DateViewTableBooking(std::move(bookings), QDateTime(day, QTime(0, 0)));
        RouteOptions options;
        options.name = "/DateViewTableBooking";
        startPending(w->nav()->push(page, std::move(options)));
        return page;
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
        TableController::registerIn();
        Get::putReplaceable(new SyncController());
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
        Clock::reset();
        Timing::setScale(1);
    }

    // The first floor's tables after "UN", by id; each bar in its table's
    // row, 30 high; a table of another floor and none at all in "UN".
    void rowsAndBars()
    {
        floors();
        serveHours();
        const Bookings list{booking(1, "Ann", at(kDay, 19), at(kDay, 20, 30), 11), booking(2, "", at(kDay, 19, 30), at(kDay, 19, 59) + 59'999, 12),
            booking(3, "Cy", at(kDay, 20), at(kDay, 21), std::nullopt), booking(4, "Di", at(kDay, 19, 15), at(kDay, 20, 15), 14)};
        DateViewTableBookingController c(list, QDateTime(kDay, QTime(0, 0)));
        runTask(c.fetchHours());
        const TimelineLayout layout = c.layout();
        QStringList rows;
        for (const auto &r : layout.rows()) rows << r.name;
        QCOMPARE(rows, (QStringList{"UN", "T1", "Window 3", "Bar"}));
        QCOMPARE(layout.height(), 50 + 4 * 40 + 10);

        struct Want {
            QString id;
            int row;
            QString text;
            int x;
            int width;
        };
        const std::vector<Want> want{{"R1", 1, "Ann 07:00 PM- 90mins", 0, 450}, {"R2", 0, " 07:30 PM- 29mins", 150, 149},
            {"R3", 0, "Cy 08:00 PM- 60mins", 300, 300}, {"R4", 3, "Di 07:15 PM- 60mins", 75, 300}};
        QCOMPARE(layout.bars().size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const TimelineLayout::Bar &bar = layout.bars()[i];
            QCOMPARE(bar.reservationId, want[i].id);
            QCOMPARE(bar.row, want[i].row);
            QCOMPARE(bar.text, want[i].text);
            QCOMPARE(bar.x, want[i].x);
            QCOMPARE(bar.width, want[i].width);
            QCOMPARE(bar.height, 30);
            QCOMPARE(bar.y, layout.rows()[std::size_t(want[i].row)].y);
        }
        QCOMPARE(layout.rows()[1].y, 50 + 40 + 5);
        QStringList hours;
        for (const auto &h : layout.hours()) hours << h.label;
        QCOMPARE(hours, (QStringList{"07:00 PM", "08:00 PM"}));
    }

    // The span covers the reservations that have a start and an end, kept
    // within a day either side of the shown date; otherwise it runs over
    // today's service hours. A reservation without both gets no bar.
    void span_data()
    {
        QTest::addColumn<Bookings>("bookings");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("bars");
        const QDateTime todayOpen(kToday, QTime(9, 0));
        const QDateTime todayClose(kToday, QTime(22, 0));
        QTest::newRow("in start order") << Bookings{booking(1, "A", at(kDay, 19), at(kDay, 20, 30)), booking(2, "B", at(kDay, 20), at(kDay, 21))}
                                        << QDateTime(kDay, QTime(19, 0)) << QDateTime(kDay, QTime(21, 0)) << QStringList{"R1", "R2"};
        QTest::newRow("out of start order") << Bookings{booking(1, "A", at(kDay, 20), at(kDay, 21)), booking(2, "B", at(kDay, 17), at(kDay, 18))}
                                            << QDateTime(kDay, QTime(17, 0)) << QDateTime(kDay, QTime(21, 0)) << QStringList{"R1", "R2"};
        QTest::newRow("last without an end") << Bookings{booking(1, "A", at(kDay, 18), at(kDay, 19, 30)), booking(2, "B", at(kDay, 19), std::nullopt)}
                                             << QDateTime(kDay, QTime(18, 0)) << QDateTime(kDay, QTime(19, 30)) << QStringList{"R1"};
        QTest::newRow("first without a start") << Bookings{booking(1, "A", std::nullopt, at(kDay, 19)), booking(2, "B", at(kDay, 12), at(kDay, 13))}
                                               << QDateTime(kDay, QTime(12, 0)) << QDateTime(kDay, QTime(13, 0)) << QStringList{"R2"};
        QTest::newRow("a start in 2100") << Bookings{booking(1, "A", at(kDay, 19), at(kDay, 20)), booking(2, "B", at(QDate(2100, 1, 1), 19), at(QDate(2100, 1, 1), 20))}
                                         << QDateTime(kDay, QTime(19, 0)) << QDateTime(kDay.addDays(2), QTime(0, 0)) << QStringList{"R1"};
        QTest::newRow("a day early and late") << Bookings{booking(1, "A", at(kDay.addDays(-3), 19), at(kDay, 1)), booking(2, "B", at(kDay, 23), at(kDay.addDays(5), 1))}
                                              << QDateTime(kDay.addDays(-1), QTime(0, 0)) << QDateTime(kDay.addDays(2), QTime(0, 0)) << QStringList{"R1", "R2"};
        QTest::newRow("only 2100") << Bookings{booking(1, "A", at(QDate(2100, 1, 1), 19), at(QDate(2100, 1, 1), 20))} << todayOpen << todayClose
                                   << QStringList{};
        QTest::newRow("none with both") << Bookings{booking(1, "A", at(kDay, 19), std::nullopt)} << todayOpen << todayClose << QStringList{};
        QTest::newRow("ends before it starts") << Bookings{booking(1, "A", at(kDay, 21), at(kDay, 19))} << todayOpen << todayClose << QStringList{};
        QTest::newRow("empty") << Bookings{} << todayOpen << todayClose << QStringList{};
    }
    void span()
    {
        QFETCH(Bookings, bookings);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, bars);
        floors();
        serveHours();
        DateViewTableBookingController c(bookings, QDateTime(kDay, QTime(0, 0)));
        runTask(c.fetchHours());
        const TimelineLayout layout = c.layout();
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(layout.spanStart()), start);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(layout.spanEnd()), end);
        QStringList shown;
        for (const auto &b : layout.bars()) {
            shown << b.reservationId;
            QVERIFY(b.x >= 0 && b.x + b.width <= layout.width());
        }
        QCOMPARE(shown, bars);
        QVERIFY(layout.width() <= 72 * 300);
        QVERIFY(layout.width() >= 300);
    }

    // Service hours: the shown weekday's row, defaults 00 and 23; the
    // smaller hour first.
    void serviceHours_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("the weekday's row") << "09:00:00" << "22:30:00" << 9 << 22;
        QTest::newRow("no times") << "" << "" << 0 << 23;
        QTest::newRow("closing before opening") << "23:00:00" << "02:00:00" << 2 << 23;
    }
    void serviceHours()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(int, from);
        QFETCH(int, to);
        floors();
        serveHours(open, close);
        DateViewTableBookingController c({}, QDateTime(kDay, QTime(0, 0)));
        runTask(c.fetchHours());
        const TimelineLayout layout = c.layout();
        QCOMPARE(layout.spanStart(), at(kToday, from));
        QCOMPARE(layout.spanEnd(), at(kToday, to));
        QCOMPARE(int(layout.hours().size()), to - from);
    }

    // Until the hours come: the progress indicator; without a floor they are
    // never asked; a failed answer keeps the indicator.
    void waitsForHours_data()
    {
        QTest::addColumn<bool>("floor");
        QTest::newRow("no floor") << false;
        QTest::newRow("failed answer") << true;
    }
    void waitsForHours()
    {
        QFETCH(bool, floor);
        if (floor) floors();
        backend->fail(hoursPath(), FakeBackend::Failure::Status500);
        DateViewTableBooking *page = open({booking(1, "Ann", at(kDay, 19), at(kDay, 20), 11)});
        if (floor) QTRY_COMPARE(backend->requestsTo(hoursPath()).size(), 1);
        QTest::qWait(30);
        QCOMPARE(backend->requestsTo(hoursPath()).size(), floor ? 1 : 0);
        QTRY_VERIFY(page->findChild<QWidget *>("bookingTimeline.busy")->isVisible());
        QVERIFY(!page->findChild<QWidget *>("bookingTimeline.bar.R1"));
        QVERIFY(!page->findChild<QWidget *>("bookingTimeline.plus")->isVisible());
        QVERIFY(!page->findChild<QWidget *>("bookingTimeline.list")->isVisible());
    }

    // The screen: the names beside their rows, a bar per reservation, the
    // scroll bar moving the hours; plus widens the hours and the names,
    // minus narrows them while the hours are wider than 100.
    void screen_data() { addThemeRows(); }
    void screen()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        floors();
        serveHours();
        DateViewTableBooking *page = open({booking(1, "Ann Smith", at(kDay, 19), at(kDay, 20, 30), 11),
            booking(2, "Bo", at(kDay, 18), at(kDay, 19, 45), 13), booking(3, "Cy", at(kDay, 20), at(kDay, 23), 14),
            booking(4, "Di", at(kDay, 17, 30), at(kDay, 18, 30)), booking(5, "Ed", at(kDay, 21), at(kDay, 21, 15), 11)});
        QTRY_VERIFY(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1"));
        auto *bar = page->findChild<QAbstractButton *>("bookingTimeline.bar.R1");
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->height(), 30);
        QCOMPARE(bar->width(), 450);
        QCOMPARE(bar->text(), QString("Ann Smith 07:00 PM- 90mins"));
        QWidget *row1 = page->findChild<QWidget *>("bookingTimeline.row.1");
        QCOMPARE(row1->mapTo(page, QPoint(0, 0)).y() + 5, bar->mapTo(page, QPoint(0, 0)).y());
        QCOMPARE(page->findChild<GanttRowHeader *>()->width(), 150);
        auto *scroll = page->findChild<QScrollBar *>("bookingTimeline.scroll");
        QVERIFY(scroll->isVisible());
        w->shoot(QString("booking-timeline-%1").arg(dark ? "dark" : "light"));

        const int x = bar->x();
        QTRY_VERIFY(scroll->maximum() > 0);
        scroll->setValue(100);
        QTRY_COMPARE(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1")->x(), x - 100);

        QVERIFY(w->tap("bookingTimeline.plus"));
        QTRY_COMPARE(page->controller()->hourWidth(), 310);
        QTRY_COMPARE(page->findChild<GanttRowHeader *>()->width(), 160);
        QTRY_COMPARE(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1")->width(), 465);
        for (int i = 0; i < 25; ++i) QVERIFY(w->tap("bookingTimeline.minus"));
        QTRY_COMPARE(page->controller()->hourWidth(), 100);
        QCOMPARE(page->controller()->nameWidth(), -50);
        QTRY_COMPARE(page->findChild<GanttRowHeader *>()->width(), TimelineLayout::kMinNameWidth);
        QTRY_COMPARE(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1")->width(), 150);
    }

    // A first reservation that is pending opens the day list of its day at
    // once; otherwise the list button does. An empty list opens none.
    void dayList_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("pending") << "PENDING" << true;
        QTest::newRow("accepted") << "ACCEPT" << false;
    }
    void dayList()
    {
        QFETCH(QString, status);
        QFETCH(bool, atOnce);
        floors();
        serveHours();
        const QDate later = kDay.addDays(1);
        DateViewTableBooking *page = open({booking(1, "Ann", at(later, 19), at(later, 20), 11, status), booking(2, "Bo", at(kDay, 19), at(kDay, 20), 11, "PENDING")});
        QTRY_VERIFY(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1"));
        if (!atOnce) {
            QTest::qWait(30);
            QCOMPARE(w->nav()->topRoute(), page);
            QVERIFY(w->tap("bookingTimeline.list"));
        }
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/TableBookingDayWise"));
        auto *day = qobject_cast<TableBookingDayWise *>(w->nav()->topRoute());
        QVERIFY(day);
        QTRY_COMPARE(day->controller()->shownDate(), std::optional<QDate>(later));
        QCOMPARE(w->nav()->routeNames().mid(w->nav()->routeNames().size() - 2, 1), QStringList{"/DateViewTableBooking"});

        QVERIFY(Navigator::close(day));
        DateViewTableBooking *empty = open({});
        QTRY_VERIFY(empty->findChild<QWidget *>("bookingTimeline.plus")->isVisible());
        QVERIFY(!empty->findChild<QAbstractButton *>("bookingTimeline.list")->isEnabled());
        QTest::qWait(30);
        QCOMPARE(w->nav()->topRoute(), empty);
    }

    // A bar opens the edit dialog on its reservation; a table chosen there
    // is stored and the bar moves to that table's row.
    void barOpensTheEditDialog()
    {
        floors();
        serveHours();
        TableBookingObject stored = booking(1, "Ann", at(kDay, 19), at(kDay, 20), 11);
        stored.reservationDate = kDay.toString("yyyy-MM-dd");
        stored.isSync = 1;
        runTask(db->downloads().insertTableBookings({stored}));
        DateViewTableBooking *page = open({stored});
        QTRY_VERIFY(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1"));
        QCOMPARE(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1")->property("row").toInt(), 1);
        QVERIFY(w->tap("bookingTimeline.bar.R1"));
        QTRY_VERIFY(w->find("bookingEdit.table") && w->find("bookingEdit.table")->isVisible());
        QVERIFY(w->tap("bookingEdit.table"));
        QTRY_VERIFY(w->find("tableTile.14") && w->find("tableTile.14")->isVisible());
        QTest::mouseClick(w->find("tableTile.14"), Qt::LeftButton, {}, w->find("tableTile.14")->rect().center());
        QTRY_COMPARE(page->findChild<QAbstractButton *>("bookingTimeline.bar.R1")->property("row").toInt(), 3);
        QCOMPARE(page->controller()->bookings().front().tableId, std::optional<qint64>(14));
        QCOMPARE(testBoxes(db).tableBookingObjects->get(1)->tableId, std::optional<qint64>(14));
        QCOMPARE(w->nav()->topRoute(), page);
    }
};

QTEST_MAIN(TestBookingTimeline)
#include "tst_booking_timeline.moc"
