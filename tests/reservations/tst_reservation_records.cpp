// The venue's service hours as the cloud sends them (read strictly, written
// back as read, a failed read not kept), and the reservation printouts: the
// slip from either form of a reservation with its fallbacks and its own cut,
// and today's list with its order, times and table names, over a real store.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "reservations/ReservationSlip.h"
#include "reservations/TableBookingController.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "store/TableModelObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/BackOfficeCalls.h"
#include "sync/BackendAnswers.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "payment/PaymentFixture.h"

#include <QDateTime>
#include <QTest>

namespace {
struct KeptReports : RecordingPrintService {
    QList<QPair<QByteArray, bool>> reports;
    QCoro::Task<void> reportPrint(QByteArray bytes, bool receipt) override
    {
        reports << qMakePair(bytes, receipt);
        co_return;
    }
};

Json cloudForm()
{
    return Json::parse(R"({"reservation_id":"R7","customer_name":"Ann Lee","customer_email":"ann@example.com",
        "customer_phone":"0400111222","reservation_date":"2026-12-24","reservation_time":"19:30:00","person_count":4,
        "notes":"Window seat"})");
}
Json liveForm()
{
    return Json::parse(R"({"name":"Ann Lee","email":"ann@example.com","phone":"0400111222","person":4,
        "date":"2026-12-24","time":"19:30:00","notes":"Window seat"})");
}

QStringList lineTexts(const DecodedSlip &slip)
{
    QStringList out;
    for (const DecodedLine &l : slip.lines) out << l.texts().trimmed();
    return out;
}

qint64 at(const QDate &day, int h, int m) { return QDateTime(day, QTime(h, m)).toMSecsSinceEpoch(); }
}  // namespace

class TestReservationRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        Get::reset();
        env.reset();
        Clock::reset();
    }

    // A row is written back key for key as it was read, in the cloud's order,
    // "order" whatever JSON it holds; absent values come back as null.
    void openingWrittenAsRead_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("written");
        QTest::newRow("full, order a number")
            << R"({"Id":5,"user Id":12,"day":1,"type":"dinein","open_time":"09:00:00","closing_time":"22:00:00","is_closed":0,"order":3,"group_id":2})"
            << R"({"Id":5,"user Id":12,"day":1,"type":"dinein","open_time":"09:00:00","closing_time":"22:00:00","is_closed":0,"order":3,"group_id":2})";
        QTest::newRow("order a text, keys shuffled")
            << R"({"order":"first","day":7,"Id":1})"
            << R"({"Id":1,"user Id":null,"day":7,"type":null,"open_time":null,"closing_time":null,"is_closed":null,"order":"first","group_id":null})";
        QTest::newRow("order an object")
            << R"({"order":{"a":[1,2]}})"
            << R"({"Id":null,"user Id":null,"day":null,"type":null,"open_time":null,"closing_time":null,"is_closed":null,"order":{"a":[1,2]},"group_id":null})";
        QTest::newRow("user_id is not the account")
            << R"({"user_id":12,"day":2})"
            << R"({"Id":null,"user Id":null,"day":2,"type":null,"open_time":null,"closing_time":null,"is_closed":null,"order":null,"group_id":null})";
    }
    void openingWrittenAsRead()
    {
        QFETCH(QString, row);
        QFETCH(QString, written);
        const Json hours = Json{{"Opening", Json::array({Json::parse(row.toStdString())})}, {"status", true}};
        const OpeningHours read = OpeningHours::fromJson(hours);
        QVERIFY(read.opening);
        QCOMPARE(read.opening->size(), std::size_t(1));
        const Json back = read.toJson();
        QCOMPARE(QString::fromStdString(back.dump()),
            QString::fromStdString(Json{{"Opening", Json::array({Json::parse(written.toStdString())})}, {"status", true}}.dump()));
    }

    // Hours without rows are hours, not a failure; a wrong kind fails the whole read.
    void openingKinds_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("rows");
        QTest::newRow("status only") << R"({"status":true})" << true << false;
        QTest::newRow("Opening null") << R"({"Opening":null,"status":false})" << true << false;
        QTest::newRow("empty rows") << R"({"Opening":[],"status":true})" << true << true;
        QTest::newRow("Id as text") << R"({"Opening":[{"Id":"1"}]})" << false << false;
        QTest::newRow("day as a real") << R"({"Opening":[{"day":1.5}]})" << false << false;
        QTest::newRow("open_time a number") << R"({"Opening":[{"open_time":900}]})" << false << false;
        QTest::newRow("a row not an object") << R"({"Opening":[3]})" << false << false;
        QTest::newRow("status a text") << R"({"status":"true"})" << false << false;
    }
    void openingKinds()
    {
        QFETCH(QString, hours);
        QFETCH(bool, reads);
        QFETCH(bool, rows);
        std::optional<OpeningHours> read;
        try {
            read = OpeningHours::fromJson(Json::parse(hours.toStdString()));
        } catch (const JsonConversionError &) {
        }
        QCOMPARE(read.has_value(), reads);
        if (read) QCOMPARE(read->opening.has_value(), rows);
    }

    // Hours of a wrong kind are not kept: the next caller asks again and keeps the good answer.
    void misreadHoursAskAgain()
    {
        FakeBackend backend;
        runTask(backend.configureTerminal());
        SyncController sync;
        const QString path = FakeBackend::api("get_service_hours_to_pos");
        backend.serve(path, Json::parse(R"({"status":true,"Opening":[{"day":"Mon"}]})"));
        QVERIFY(!runTask(sync.backOffice().getOpeningHours()).ok());
        backend.serve(path, Json::parse(R"({"status":true,"Opening":[{"day":1,"open_time":"10:00:00"}]})"));
        const auto good = runTask(sync.backOffice().getOpeningHours());
        QVERIFY(good.ok());
        QCOMPARE(good->opening->front().openTime, std::optional<QString>("10:00:00"));
        QVERIFY(runTask(sync.backOffice().getOpeningHours()).ok());
        QCOMPARE(backend.requestsTo(path).size(), 2);
    }

    // One reservation prints the same slip from the cloud's record and from
    // the live event; each line falls back to the live key, then to "null".
    void slipLines_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("last");
        QTest::newRow("live form") << liveForm().dump().c_str() << "Window seat";
        Json comments = cloudForm();
        comments["notes"] = nullptr;
        comments["comments"] = "Birthday";
        QTest::newRow("notes null, comments") << comments.dump().c_str() << "Birthday";
        Json bare = liveForm();
        bare.erase("notes");
        QTest::newRow("neither notes nor comments") << bare.dump().c_str() << "null";
    }
    void slipLines()
    {
        QFETCH(QString, form);
        QFETCH(QString, last);
        const Json reservation = Json::parse(form.toStdString());
        KOVRA_DECODE(slip, ReservationSlip::bookingSlip(reservation), 558);
        const QStringList lines = lineTexts(slip);
        const QStringList expected{"Table Booking", QString(48, u'-'), "On : 2026-12-24", "@ : 19:30:00", "For 4 people",
            "Ann Lee", "ann@example.com", "0400111222", last};
        QCOMPARE(lines.mid(0, expected.size()), expected);
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
            const DecodedSpan &span = slip.lines[i].spans.front();
            QVERIFY(span.bold);
            QCOMPARE(span.width, 2);
            QCOMPARE(span.height, 2);
        }
        if (last == "Window seat") QCOMPARE(ReservationSlip::bookingSlip(reservation), ReservationSlip::bookingSlip(cloudForm()));
        saveSlip(ReservationSlip::bookingSlip(reservation), slip, QStringLiteral("reservation_slip_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    }

    // The slip ends with its own feed and full cut whatever "PAPER_CUT_COMMAND" holds,
    // and every value missing shows "null" (an empty map, a map that is not one).
    void slipEnding()
    {
        runTask(Pref::setPref("PAPER_CUT_COMMAND", "PARTIAL_CUT"));
        for (const Json &reservation : {Json::object(), Json("text")}) {
            KOVRA_DECODE(slip, ReservationSlip::bookingSlip(reservation), 558);
            QCOMPARE(lineTexts(slip).mid(2, 2), (QStringList{"On : null", "@ : null"}));
            const QList<DecodedEvent> cuts = slip.eventsOf(DecodedEvent::Cut);
            QCOMPARE(cuts.size(), 1);
            QCOMPARE(cuts.front().a, 0);
            QVERIFY(slip.events.back().kind == DecodedEvent::Cut);
            const QList<DecodedEvent> feeds = slip.eventsOf(DecodedEvent::Feed);
            QCOMPARE(feeds.size(), 1);
            QCOMPARE(feeds.front().a, 4);
        }
    }

    // Today's list: only today's, earliest first, 12-hour starts with 0 kept
    // as 00, table names from the store (a deleted table's too), and the
    // receipt flag on the print.
    void todaysList()
    {
        auto *db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        auto *prints = static_cast<KeptReports *>(Get::put<PrintService>(new KeptReports()));
        TableModelObject t4;
        t4.name = "T4";
        t4.isDelete = 1;
        const qint64 table = testBoxes(db).table->put(t4);

        const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
        const QString day = today.toString("yyyy-MM-dd");
        auto booking = [&](const QString &name, const QString &date, qint64 from, std::optional<qint64> tableId) {
            TableBookingObject b;
            b.customerName = name;
            b.customerPhone = "555";
            b.personCount = 2;
            b.reservationDate = date;
            b.reservationFrom = from;
            b.tableId = tableId;
            b.reservationStatus = "ACCEPT";
            return b;
        };
        TableBookingController controller;
        controller.printTableBooking({booking("Late", day, at(today, 19, 45), table), booking("Other day", "2001-01-01", 0, table),
            booking("Noon", day, at(today, 12, 10), 999), booking("Night", day, at(today, 0, 10), std::nullopt)});
        QTRY_COMPARE(prints->reports.size(), 1);
        QVERIFY(prints->reports.front().second);
        KOVRA_DECODE(slip, prints->reports.front().first, 558);
        const QStringList lines = lineTexts(slip);
        // A one-unit column holds four cells: "Guest" and "Table" wrap.
        QCOMPARE(lines.mid(0, 8), (QStringList{"Table Booking", "Date : " + day, QString(48, u'-'),
            "Name|Phone|Gues|From|Tabl|Status", "t|e", "Night|555|2|00:10 am|ACCEPT", "Noon|555|2|12:10 pm|ACCEPT",
            "Late|555|2|07:45 pm|T4|ACCEPT"}));
        QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), 1);
    }
};

QTEST_MAIN(TestReservationRecords)
#include "tst_reservation_records.moc"
