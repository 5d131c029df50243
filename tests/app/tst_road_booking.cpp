// A table booked online on the assembled terminal: the routine main runs in
// this process against the fake back-end, the npm socket.io server speaks as
// the booking site, and a receipt printer listens on loopback. Staff accept
// the booking from its live alert and find it on the month view and the day
// list.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QTest>

class TestRoadBooking : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;
    std::unique_ptr<FakePrinter> receipts;
    QString status = QStringLiteral("PENDING");  // the booking's status at the back-end
    QList<Json> answers;                          // the bodies of "acceptOrRejectTableBooking"
    bool booked = false;                          // the site has taken the booking

    static QString today() { return QDate::currentDate().toString("yyyy-MM-dd"); }
    // The booking as the site's form sent it, and as the back-end lists it.
    static Json announced()
    {
        return Json{{"reserve_id", "R501"},
            {"data", {{"name", "Ana Booker"}, {"phone", "0400 333 444"}, {"email", "ana@example.com"}, {"person", 4},
                         {"date", today().toStdString()}, {"time", "19:30"}, {"notes", "Window seat"}}}};
    }
    Json listed() const
    {
        return Json{{"id", 501}, {"reservation_id", "R501"}, {"reservation_status", status.toStdString()},
            {"reservation_date", today().toStdString()}, {"reservation_time", "19:30:00"}, {"person_count", 4},
            {"customer_name", "Ana Booker"}, {"customer_email", "ana@example.com"}, {"customer_phone", "0400 333 444"},
            {"notes", "Window seat"}};
    }

private Q_SLOTS:
    void init()
    {
        status = QStringLiteral("PENDING");
        answers.clear();
        booked = false;
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        receipts = std::make_unique<FakePrinter>();
        FakeBackend *backend = &venue->backend();
        venue->servePrinter("Front", "PRINTER_RECEIPT", receipts->port());
        backend->answerWith(FakeBackend::api("downsync_table_booking"), [this](const FakeBackend::Request &) {
            Json rows = Json::array();
            if (booked) rows.push_back(listed());
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", "2026-06-01 10:00:00"}}};
        });
        backend->answerWith(FakeBackend::api("acceptOrRejectTableBooking"), [this](const FakeBackend::Request &r) {
            answers << r.json();
            status = QString::fromStdString(r.json().value("status", std::string()));
            return FakeBackend::Reply{Json{{"status", true}}};
        });
        // One floor with one table, served every day of the week.
        TableGroupObject floor;
        floor.id = 1;
        floor.userId = RoadVenue::kUser;
        floor.floorname = "Main";
        floor.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("tablegroup"), Json::array({floor.toJson()}));
        TableModelObject table;
        table.id = 21;
        table.tablesgroupId = 1;
        table.name = "T1";
        table.terminalId = QString::number(RoadVenue::kTerminal);
        table.isDelete = 0;
        backend->serveEnvelope(FakeBackend::api("table"), Json::array({table.toJson()}));
        Json week = Json::array();
        for (int day = 1; day <= 7; ++day) week.push_back(Json{{"day", day}, {"open_time", "08:00:00"}, {"closing_time", "23:00:00"}});
        backend->serve(FakeBackend::api("get_service_hours_to_pos"), Json{{"status", true}, {"Opening", week}});
        // The booking entry of the table plan's menu leads to the month view.
        runTask(Pref::setPrefBool("TABLE_VISIBILITY", true));
        runTask(Pref::setPrefBool("OldTableBooking", false));
    }
    void cleanup()
    {
        venue.reset();
        receipts.reset();
    }

    // "TABLE_RESERVED" on the terminal's channel: the alert shows the booking;
    // "Accept" prints its slip and answers the site; the month view counts it
    // as accepted and the day list shows it.
    void anAcceptedBookingPrintsAndStandsInTheViews()
    {
        QVERIFY(venue->startAtTablePlan());
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->isConnected(), 20'000);
        SocketIoControl site(venue->peer().url());
        QVERIFY(site.waitConnected());
        booked = true;
        QVERIFY(site.say(QStringLiteral("%1_%2TABLE_RESERVED").arg(RoadVenue::kUser).arg(RoadVenue::kTerminal), announced()));

        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("bookingAlert"), 10'000);
        const QStringList values{"4", today(), "19:30", "Window seat", "Ana Booker", "ana@example.com", "0400 333 444"};
        for (int row = 0; row < values.size(); ++row)
            QCOMPARE(TerminalRoad::find<QLabel>(QStringLiteral("bookingAlert.row%1.value").arg(row))->text(), values[row]);
        shoot(TerminalRoad::window(), "road-booking-alert");
        // While staff read it, the download a second after the announcement
        // stores the booking, so that the answer changes it here too.
        QTRY_COMPARE_WITH_TIMEOUT(testBoxes(Get::find<DatabaseController>()).tableBookingObjects->count(), qint64(1), 10'000);
        QVERIFY(TerminalRoad::tap("bookingAlert.accept"));

        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10'000);
        QCOMPARE(QString::fromStdString(answers[0].dump()), QString(R"({"reservation_id":"R501","status":"ACCEPT"})"));
        QTRY_VERIFY_WITH_TIMEOUT(!TerminalRoad::shown("bookingAlert"), 10'000);
        QVERIFY(receipts->waitForClosed(1));
        receipts->saveJobs("road-booking-slip");
        const DecodedSlip slip = decodeEscPos(receipts->connections().at(0).bytes, 558);
        QCOMPARE(slip.error, QString());
        const QString texts = slip.grids().join(u'\n');
        for (const QString &line : {QStringLiteral("Table Booking"), "On : " + today(), QStringLiteral("@ : 19:30"),
                 QStringLiteral("For 4 people"), QStringLiteral("Ana Booker"), QStringLiteral("Window seat")})
            QVERIFY2(texts.contains(line), qPrintable(texts));

        // The month view, from the table plan's menu.
        QVERIFY(TerminalRoad::tap("table.bottom.6"));
        QVERIFY(TerminalRoad::tap("table.menu.TableBookings"));
        const QString accepted = "bookingMonth.event." + today() + ".accepted";
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown(accepted), 10'000);
        QCOMPARE(TerminalRoad::find<QAbstractButton>(accepted)->text(), QString("Accepted (1)"));
        shoot(TerminalRoad::window(), "road-booking-month");

        // Its count leads to the day; the day's list shows it among the accepted.
        QVERIFY(TerminalRoad::tap(accepted));
        QVERIFY(TerminalRoad::tap("bookingTimeline.list"));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/TableBookingDayWise"), 10'000);
        QVERIFY(TerminalRoad::tap("bookingDay.accepted"));
        QTRY_VERIFY_WITH_TIMEOUT(TerminalRoad::shown("bookingTile.R501"), 10'000);
        QCOMPARE(TerminalRoad::find<QLabel>("bookingTile.R501.name")->text(), QString("Ana Booker"));
        shoot(TerminalRoad::window(), "road-booking-day");
    }
};

QTEST_MAIN(TestRoadBooking)
#include "tst_road_booking.moc"
