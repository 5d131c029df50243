// The cloud listing, its day list and the new-reservation form against the
// fake back-end over a real store: the request per tab and the calendar's
// markers, the day list's hour groups and buttons by status, "Accept"
// (answer, slip, dimmed card, "Hurray") and a refused answer that marks
// nothing, and the form's checks in order, its body in key order and a
// refused booking that keeps the form; pictures in both themes.
#include "data/DatabaseController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "reservations/AddTableBookingController.h"
#include "reservations/BookingTestSupport.h"
#include "reservations/TableBookingDayController.h"
#include "reservations/TableBookingListingController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "reservations/ui/TableBookingDay.h"
#include "reservations/ui/TableBookingListing.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
using bookingtest::KeptReports;
using bookingtest::SnackWatch;

QDate today() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date(); }
// A day of this month that is not today, so its cell draws plainly.
QDate dayOfThisMonth() { return QDate(today().year(), today().month(), today().day() == 10 ? 11 : 10); }

Json booking(const std::string &id, const std::string &name, const QDate &day, const std::string &time, const Json &notes = "By the window")
{
    Json b{{"reservation_id", id}, {"customer_name", name}, {"customer_email", name + "@example.com"},
        {"customer_phone", "0400111222"}, {"reservation_date", day.toString("yyyy-MM-dd").toStdString()},
        {"reservation_time", time}, {"person_count", 2}};
    if (!notes.is_null()) b["notes"] = notes;
    return b;
}
}  // namespace

class TestBookingScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    KeptReports *prints = nullptr;

    QStringList listRequests() const
    {
        QStringList out;
        for (const FakeBackend::Request &r : backend->requestsTo(FakeBackend::api("getTableBookings"))) out << r.queryValue("status");
        return out;
    }
    QList<Json> answers() const
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(FakeBackend::api("acceptOrRejectTableBooking"))) out << r.json();
        return out;
    }
    template <class T>
    T *top() const
    {
        return qobject_cast<T *>(w->nav()->topRoute());
    }
    bool tapIn(QWidget *page, const QString &name) const
    {
        auto *b = page->findChild<QAbstractButton *>(name);
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        b->click();
        return true;
    }
    TableBookingListing *openListing()
    {
        startPending(w->nav()->pushNamed("/TableBookingListing", {}));
        if (!top<TableBookingListing>()) return nullptr;
        return top<TableBookingListing>();
    }
    // The day's list, opened from the listing's tab.
    TableBookingDay *openDay(int tab)
    {
        TableBookingListing *listing = openListing();
        if (!listing) return nullptr;
        if (tab != 0 && !tapIn(listing, QStringList{"", "bookings.tab.accepted", "bookings.tab.rejected"}[tab])) return nullptr;
        if (!QTest::qWaitFor([&] { return !listing->controller()->isLoading() && listing->controller()->hasList(); })) return nullptr;
        const QString cell = "bookings.day." + dayOfThisMonth().toString("yyyy-MM-dd");
        if (!QTest::qWaitFor([&] { return tapIn(listing, cell); })) return nullptr;
        (void)QTest::qWaitFor([&] { return top<TableBookingDay>() != nullptr; });
        return top<TableBookingDay>();
    }
    QStringList headings(TableBookingDay *day) const
    {
        QStringList out;
        for (QLabel *l : day->findChildren<QLabel *>("bookingDay.heading")) out << l->text();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("USER_ID", "12"));
        auto *db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable(new SyncController());
        prints = static_cast<KeptReports *>(Get::put<PrintService>(new KeptReports()));
        const QDate day = dayOfThisMonth();
        backend->answerWith(FakeBackend::api("getTableBookings"), [day](const FakeBackend::Request &r) {
            const QString status = r.queryValue("status");
            Json rows = Json::array();
            if (status == "PENDING") {
                rows = Json::array({booking("P1", "Ann", day, "19:10:00"), booking("P2", "Bob", day, "18:00:00", ""),
                    booking("P3", "Cy", day, "19:40:00", nullptr), booking("P4", "Di", day, "12:30:00"),
                    booking("P5", "Ed", day, "00:15:00"), booking("P6", "Flo", day.addDays(1), "10:00:00")});
            } else if (status == "ACCEPT") {
                rows = Json::array({booking("A1", "Gus", day, "20:00:00")});
            } else {
                return FakeBackend::Reply{Json{{"status", true}}};  // no list: a calendar without markers
            }
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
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

    // One request per opening and per tab, never on a mere redraw; markers
    // per day of the tab's list, at most four; an answer without a list
    // shows the calendar without markers.
    void listingTabs_data() { addThemeRows(); }
    void listingTabs()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        TableBookingListing *listing = openListing();
        QVERIFY(listing);
        QTRY_VERIFY(!listing->controller()->isLoading());
        QCOMPARE(listRequests(), QStringList{"PENDING"});
        const QString day = "bookings.day." + dayOfThisMonth().toString("yyyy-MM-dd");
        const QString next = "bookings.day." + dayOfThisMonth().addDays(1).toString("yyyy-MM-dd");
        QCOMPARE(listing->findChild<QWidget *>(day)->property("markers").toInt(), 4);  // five that day
        QCOMPARE(listing->findChild<QWidget *>(next)->property("markers").toInt(), 1);
        w->shoot(QString("bookings-pending-%1").arg(dark ? "dark" : "light"));
        listing->resize(listing->size() + QSize(1, 1));
        QTest::qWait(20);
        QCOMPARE(listRequests().size(), 1);

        QVERIFY(tapIn(listing, "bookings.tab.accepted"));
        QTRY_VERIFY(!listing->controller()->isLoading());
        QCOMPARE(listing->findChild<QWidget *>(day)->property("markers").toInt(), 1);
        QCOMPARE(listing->findChild<QWidget *>(next)->property("markers").toInt(), 0);
        w->shoot(QString("bookings-accepted-%1").arg(dark ? "dark" : "light"));
        QVERIFY(tapIn(listing, "bookings.tab.rejected"));
        QTRY_VERIFY(!listing->controller()->isLoading());
        QVERIFY(listing->controller()->hasList());
        QCOMPARE(listing->findChild<QWidget *>(day)->property("markers").toInt(), 0);
        QVERIFY(listing->findChild<QWidget *>(day)->isVisible());
        w->shoot(QString("bookings-rejected-%1").arg(dark ? "dark" : "light"));
        QCOMPARE(listRequests(), (QStringList{"PENDING", "ACCEPT", "REJECT"}));
    }

    // A failed list request shows an empty body; the next tab asks again.
    void failedList()
    {
        backend->fail(FakeBackend::api("getTableBookings"), FakeBackend::Failure::Status500);
        TableBookingListing *listing = openListing();
        QVERIFY(listing);
        QTRY_VERIFY(!listing->controller()->isLoading());
        QVERIFY(!listing->controller()->hasList());
        QVERIFY(!listing->findChild<QWidget *>("bookings.day." + dayOfThisMonth().toString("yyyy-MM-dd"))->isVisible());
        backend->clearFailure(FakeBackend::api("getTableBookings"));
        QVERIFY(tapIn(listing, "bookings.tab.pending"));
        QTRY_VERIFY(listing->controller()->hasList());
    }

    // Hour headings in the order of first appearance; the notes box; the
    // buttons each tab's day list offers.
    void dayGroups_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("reject");
        QTest::newRow("pending") << 0 << QStringList{"7 PM", "6 PM", "12 AM", "0 AM"} << "P1" << true << true;
        QTest::newRow("accepted") << 1 << QStringList{"8 PM"} << "A1" << false << true;
    }
    void dayGroups()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, headings);
        QFETCH(QString, card);
        QFETCH(bool, accept);
        QFETCH(bool, reject);
        TableBookingDay *day = openDay(tab);
        QVERIFY(day);
        QCOMPARE(this->headings(day), headings);
        QCOMPARE(day->controller()->dayText(), dayOfThisMonth().toString("dd/MM/yyyy"));
        const QString prefix = "bookingDay.card." + card;
        QVERIFY(day->findChild<QWidget *>(prefix));
        QCOMPARE(day->findChild<QAbstractButton *>(prefix + ".accept") != nullptr, accept);
        QCOMPARE(day->findChild<QAbstractButton *>(prefix + ".reject") != nullptr, reject);
        if (tab == 0) {
            const auto groups = day->controller()->groups();
            QCOMPARE(groups[0].bookings.size(), std::size_t(2));
            QCOMPARE(groups[0].bookings[1]["reservation_id"], Json("P3"));  // 19:10 then 19:40
            QCOMPARE(day->findChild<QLabel *>("bookingDay.card.P2.notes")->text(), QString("No Notes"));
            QCOMPARE(day->findChild<QLabel *>("bookingDay.card.P3.notes")->text(), QString("null"));
        }
    }

    // "Accept" answers, prints, dims the card and says "Hurray"; the card
    // then takes no tap. "Reject" leaves the card as it is.
    void acceptOnDay_data() { addThemeRows(); }
    void acceptOnDay()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        TableBookingDay *day = openDay(0);
        QVERIFY(day);
        const int listed = listRequests().size();
        QVERIFY(tapIn(day, "bookingDay.card.P1.accept"));
        QTRY_VERIFY(day->findChild<QWidget *>("bookingDay.card.P1") && day->findChild<QWidget *>("bookingDay.card.P1")->property("accepted").toBool());
        QCOMPARE(answers(), (QList<Json>{Json{{"reservation_id", "P1"}, {"status", "ACCEPT"}}}));
        QTRY_COMPARE(prints->reports.size(), 1);
        QTRY_VERIFY(snacks.shown.contains("We have accepted table booking successfully"));
        QVERIFY(day->findChild<QLabel *>("bookingDay.card.P1.accepted"));
        QVERIFY(!tapIn(day, "bookingDay.card.P1.print"));
        QTRY_COMPARE(listRequests().size(), listed + 1);  // the listing fetches after the answer
        w->shoot(QString("booking-day-accepted-%1").arg(dark ? "dark" : "light"));

        // The cards take taps again once the accept has ended.
        QTRY_VERIFY(!day->controller()->isBusy());
        QTRY_VERIFY(tapIn(day, "bookingDay.card.P2.reject"));
        QTRY_COMPARE(answers().size(), 2);
        QCOMPARE(answers()[1], (Json{{"reservation_id", "P2"}, {"status", "REJECT"}}));
        QTRY_VERIFY(!day->controller()->isBusy());
        QVERIFY(!day->findChild<QWidget *>("bookingDay.card.P2")->property("accepted").toBool());
        // The listing fetched after the answer may still be building its cards.
        QTRY_VERIFY(day->findChild<QAbstractButton *>("bookingDay.card.P2.print")
            && day->findChild<QAbstractButton *>("bookingDay.card.P2.print")->isVisible()
            && day->findChild<QAbstractButton *>("bookingDay.card.P2.print")->isEnabled());
        QVERIFY(tapIn(day, "bookingDay.card.P2.print"));
        QTRY_COMPARE(prints->reports.size(), 2);
    }

    // The answer the cloud refused: "Alert!", no mark, no "Hurray", no slip.
    void refusedAcceptOnDay()
    {
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        backend->fail(FakeBackend::api("acceptOrRejectTableBooking"), FakeBackend::Failure::Status500);
        TableBookingDay *day = openDay(0);
        QVERIFY(day);
        QVERIFY(tapIn(day, "bookingDay.card.P1.accept"));
        QTRY_COMPARE(snacks.shown, (QStringList{"Alert!", "Could not send the answer, please try again"}));
        QTRY_VERIFY(!day->controller()->isBusy());
        QVERIFY(!day->findChild<QWidget *>("bookingDay.card.P1")->property("accepted").toBool());
        QVERIFY(prints->reports.isEmpty());
    }

    // "+" opens the form for the day; a refused booking keeps it filled in.
    void formFromDay_data() { addThemeRows(); }
    void formFromDay()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        TableBookingDay *day = openDay(0);
        QVERIFY(day);
        QVERIFY(tapIn(day, "bookingDay.add"));
        QTRY_VERIFY(top<AddTableBookingOrder>());
        AddTableBookingOrder *form = top<AddTableBookingOrder>();
        QCOMPARE(form->findChild<QAbstractButton *>("bookingForm.day")->text(), dayOfThisMonth().toString("dd/MM/yyyy"));
        QCOMPARE(form->findChild<QAbstractButton *>("bookingForm.start")->text(), QString("0"));
        QCOMPARE(form->findChild<QAbstractButton *>("bookingForm.table")->text(), QString("Select Table"));
        w->shoot(QString("booking-form-%1").arg(dark ? "dark" : "light"));

        QVERIFY(tapIn(form, "bookingForm.submit"));
        QTRY_VERIFY(form->findChild<QLabel *>("bookingForm.nameError")->isVisible());
        QTest::qWait(20);
        QVERIFY(snacks.shown.isEmpty());

        bookingtest::fillBookingForm(form, "Ann", "4", QTime(19, 0), QTime(19, 0));
        backend->serve(FakeBackend::api("table_reservation_from_pos"), Json{{"status", false}});
        QVERIFY(tapIn(form, "bookingForm.submit"));
        QTRY_VERIFY(snacks.shown.contains("Couldnt finish booking"));
        QCOMPARE(top<AddTableBookingOrder>(), form);
        QCOMPARE(form->findChild<QLineEdit *>("bookingForm.name")->text(), QString("Ann"));

        backend->serve(FakeBackend::api("table_reservation_from_pos"), Json{{"status", true}});
        QVERIFY(tapIn(form, "bookingForm.submit"));
        QTRY_VERIFY(snacks.shown.contains("We have added and accepted table booking successfully"));
        QTRY_COMPARE(top<TableBookingDay>(), day);
    }

    // The form's checks in order, each with its message; an end equal to the
    // start passes; the body in the cloud's key order, the time in lower case
    // and "reservation_from" on the handed-over day.
    void formChecks()
    {
        AddTableBookingController c(dayOfThisMonth().toString("dd/MM/yyyy"), {});
        using R = AddTableBookingController::Refusal;
        QCOMPARE(c.check(), R::Name);
        c.name = "Ann";
        QCOMPARE(c.check(), R::People);
        c.setPeople("12");
        QCOMPARE(c.check(), R::TimeSlot);
        QCOMPARE(c.startLabel(), QString("0"));
        c.pickStart(QTime(19, 30));
        c.pickEnd(QTime(19, 0));
        QCOMPARE(c.check(), R::EndBeforeStart);
        QCOMPARE(AddTableBookingController::refusalText(R::EndBeforeStart), QString("End time should be greater than start time"));
        c.pickEnd(QTime(19, 30));
        QCOMPARE(c.check(), R::Table);
        TableModelObject table;
        table.id = 9;
        c.setTable(table);
        QCOMPARE(c.check(), R::None);
        const Json body = c.body();
        QStringList keys;
        for (auto it = body.begin(); it != body.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"user_id", "name", "phone", "email", "person", "reservation_from", "reservation_upto", "date",
            "time", "table_id", "comments"}));
        QCOMPARE(body["user_id"], Json(12));
        QCOMPARE(body["person"], Json("12"));
        QCOMPARE(body["time"], Json("07:30 pm"));
        QCOMPARE(body["table_id"], Json(9));
        QCOMPARE(body["comments"], Json(""));
        QCOMPARE(body["date"], Json(dayOfThisMonth().toString("dd/MM/yyyy").toStdString()));
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(body["reservation_from"].get<qint64>()), QDateTime(dayOfThisMonth(), QTime(19, 30)));

        // A day picked and both times left: midnight labels, no time slot.
        AddTableBookingController d(QString(), {});
        d.name = "Bo";
        d.setPeople("2");
        d.pickDay(today().addDays(3));
        QCOMPARE(d.startLabel(), QString("12:00 AM"));
        QCOMPARE(d.check(), R::TimeSlot);
    }

    // A booking whose answer was lost is not sent a second time: staff see
    // "Couldnt finish booking" and the day list shows whether it was made.
    void bookingSentOnceWhenItsAnswerIsLost()
    {
        AddTableBookingController c(dayOfThisMonth().toString("dd/MM/yyyy"), {});
        c.name = "Ann";
        c.setPeople("2");
        c.pickStart(QTime(19, 30));
        c.pickEnd(QTime(19, 30));
        TableModelObject table;
        table.id = 9;
        c.setTable(table);
        const QString path = FakeBackend::api("table_reservation_from_pos");
        backend->fail(path, FakeBackend::Failure::DropAfterRequest);
        bool ended = false;
        bool booked = true;
        // No captures: the lambda goes at the end of this statement, its frame runs on.
        ::spawn([](AddTableBookingController *c, bool *booked, bool *ended) -> QCoro::Task<void> {
            *booked = co_await c->submit();
            *ended = true;
        }(&c, &booked, &ended), "test");
        QTRY_VERIFY_WITH_TIMEOUT(ended, 10'000);
        QVERIFY(!booked);
        QCOMPARE(backend->requestsTo(path).size(), 1);
    }
};

QTEST_MAIN(TestBookingScreens)
#include "tst_booking_screens.moc"
