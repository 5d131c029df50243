// The live reservation alert from the real socket.io server
// (tests/peers/socketio) over a real store and the fake back-end: its rows,
// "Accept" (slip, answer, stored status) and "Decline" (no slip), two alerts
// answered apart, a tap beside it, payloads that open nothing, and a failed
// answer that says so; pictures of the alert over a page in both themes.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "events/ui/WidgetEventAlerts.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "reservations/BookingTestSupport.h"
#include "sales/TableBookingObject.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "support/EscPosDecoder.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
using bookingtest::KeptReports;
using bookingtest::SnackWatch;
struct CountingSound : AlertSound {
    int single = 0;
    QCoro::Task<void> successAlert() override { co_return; }
    void playNotificationSingle() override { ++single; }
};
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
const QString kChannel = QStringLiteral("12_3TABLE_RESERVED");

Json payload(const std::string &id, const std::string &name)
{
    return Json{{"reserve_id", id},
        {"data", {{"name", name}, {"phone", "0400111222"}, {"email", "ann@example.com"}, {"person", 4},
                     {"date", "2026-12-24"}, {"time", "19:30"}, {"notes", "Window seat"}}}};
}
Json stored(const std::string &id, qint64 row)
{
    return Json{{"id", row}, {"reservation_id", id}, {"reservation_status", "PENDING"}, {"reservation_date", "2026-12-24"},
        {"reservation_time", "19:30:00"}, {"customer_name", "Ann"}};
}
}  // namespace

class TestBookingAlert : public QObject {
    Q_OBJECT
    SocketIoPeer peer;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    std::unique_ptr<SocketIoControl> control;
    DatabaseController *db = nullptr;
    CountingSound *sound = nullptr;
    KeptReports *prints = nullptr;

    QList<QWidget *> alerts() const
    {
        QList<QWidget *> shown;
        for (QWidget *a : w->window()->findChildren<QWidget *>("bookingAlert"))
            if (a->isVisible()) shown << a;
        return shown;
    }
    static QStringList rowsOf(QWidget *alert)
    {
        QStringList out;
        for (int i = 0; i < 7; ++i) {
            auto *label = alert->findChild<QLabel *>(QString("bookingAlert.row%1.label").arg(i));
            auto *value = alert->findChild<QLabel *>(QString("bookingAlert.row%1.value").arg(i));
            out << (label && value ? label->text() + "=" + value->text() : QString("<missing>"));
        }
        return out;
    }
    bool announce(const Json &data) const { return control->say(kChannel, std::optional<Json>(data)); }
    QList<Json> answers() const
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(FakeBackend::api("acceptOrRejectTableBooking"))) out << r.json();
        return out;
    }
    std::optional<QString> statusOf(const QString &id) const
    {
        auto b = testBoxes(db).tableBookingObjects->query(TableBookingObject_::reservationId.equals(id)).build().findFirst();
        return b ? b->reservationStatus : std::nullopt;
    }
    bool alertTap(QWidget *alert, const QString &button) const
    {
        auto *b = alert->findChild<QAbstractButton *>("bookingAlert." + button);
        if (!b || !b->isVisible()) return false;
        b->click();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        setText("HOST_EVENT_SERVER", peer.url().toString());
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        auto *controller = Get::put(new SyncController());
        auto *sync = Get::put(new Sync(controller));
        Get::put<SyncService>(new SyncServiceAdapter(controller, sync));
        prints = static_cast<KeptReports *>(Get::put<PrintService>(new KeptReports()));
        backend->serveEnvelope(FakeBackend::api("downsync_table_booking"), Json::array({stored("R7", 7), stored("R8", 8)}));
        backend->serve(FakeBackend::api("acceptOrRejectTableBooking"), Json{{"status", true}});
        w = std::make_unique<DialogWindow>();
        Get::put<EventAlerts>(new WidgetEventAlerts());
        sound = static_cast<CountingSound *>(Get::put<AlertSound>(new CountingSound));
        EventController *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        control = std::make_unique<SocketIoControl>(peer.url());
        QVERIFY(control->waitConnected());
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        control.reset();
        w.reset();
        backend.reset();
        Get::reset();
        env.reset();
        Timing::setScale(1);
    }

    // The alert's rows and sound; "Accept" prints the event's data, answers
    // "ACCEPT" and stores it; "Decline" prints nothing and answers "REJECT".
    void answered_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept, light") << false << true;
        QTest::newRow("accept, dark") << true << true;
        QTest::newRow("decline") << false << false;
    }
    void answered()
    {
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        QFETCH(bool, dark);
        QFETCH(bool, accept);
        w->setDark(dark);
        QVERIFY(announce(payload("R7", "Ann Lee")));
        QTRY_COMPARE(alerts().size(), 1);
        QCOMPARE(sound->single, 1);
        QCOMPARE(rowsOf(alerts()[0]), (QStringList{"Number of people=4", "Date=2026-12-24", "Time=19:30", "Notes=Window seat",
            "Customer Name=Ann Lee", "Customer Email=ann@example.com", "Customer Phone=0400111222"}));
        // The down-sync a second after the event brought the reservation.
        QTRY_COMPARE(statusOf("R7"), std::optional<QString>("PENDING"));
        w->shoot(QString("booking-alert-%1").arg(dark ? "dark" : "light"));

        QVERIFY(alertTap(alerts()[0], accept ? "accept" : "decline"));
        QTRY_COMPARE(alerts().size(), 0);
        const QString status = accept ? "ACCEPT" : "REJECT";
        QCOMPARE(answers(), (QList<Json>{Json{{"reservation_id", "R7"}, {"status", status.toStdString()}}}));
        QTRY_COMPARE(statusOf("R7"), std::optional<QString>(status));
        QCOMPARE(statusOf("R8"), std::optional<QString>("PENDING"));
        QCOMPARE(prints->reports.size(), accept ? 1 : 0);
        if (accept) {
            KOVRA_DECODE(slip, prints->reports.front(), 558);
            QVERIFY(slip.grids().join('\n').contains("Ann Lee"));
        }
        QTest::qWait(50);
        QVERIFY(snacks.shown.isEmpty());
    }

    // Two alerts stack; the upper one answered closes alone, by its own link.
    void twoAlertsAnsweredApart()
    {
        QVERIFY(announce(payload("R7", "Ann")));
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(announce(payload("R8", "Bob")));
        QTRY_COMPARE(alerts().size(), 2);
        QCOMPARE(sound->single, 2);
        QWidget *upper = alerts()[1];
        QVERIFY(rowsOf(upper).contains("Customer Name=Bob"));
        QVERIFY(alertTap(upper, "decline"));
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(rowsOf(alerts()[0]).contains("Customer Name=Ann"));
        QCOMPARE(answers(), (QList<Json>{Json{{"reservation_id", "R8"}, {"status", "REJECT"}}}));
        QVERIFY(alertTap(alerts()[0], "accept"));
        QTRY_COMPARE(alerts().size(), 0);
        QCOMPARE(answers().size(), 2);
        QCOMPARE(answers()[1], (Json{{"reservation_id", "R7"}, {"status", "ACCEPT"}}));
    }

    // A tap beside the buttons closes the alert unanswered; data that is not
    // an object shows "null" in every row.
    void tappedAway()
    {
        QVERIFY(announce(Json{{"reserve_id", 42}, {"data", "garbled"}}));
        QTRY_COMPARE(alerts().size(), 1);
        for (const QString &row : rowsOf(alerts()[0])) QVERIFY2(row.endsWith("=null"), qPrintable(row));
        w->tapOutside();
        QTRY_COMPARE(alerts().size(), 0);
        QTest::qWait(50);
        QVERIFY(answers().isEmpty());
        QVERIFY(prints->reports.isEmpty());
    }

    // A payload without a usable "reserve_id" opens nothing and is logged
    // once, without what it held.
    void badPayload_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("a text") << R"("secret-text")";
        QTest::newRow("no reserve_id") << R"({"data":{"name":"secret-text"}})";
        QTest::newRow("reserve_id a real") << R"({"reserve_id":1.5,"data":{"name":"secret-text"}})";
        QTest::newRow("reserve_id an object") << R"({"reserve_id":{"x":"secret-text"}})";
        QTest::newRow("reserve_id empty") << R"({"reserve_id":"","data":{"name":"secret-text"}})";
    }
    void badPayload()
    {
        QFETCH(QString, json);
        LogCapture log;
        QVERIFY(announce(Json::parse(json.toStdString())));
        QTRY_COMPARE(log.count("no alert"), 1);
        QTest::qWait(50);
        QCOMPARE(alerts().size(), 0);
        QCOMPARE(sound->single, 0);
        QVERIFY(!log.contains("secret-text"));
    }

    // The answer the cloud refused: the snack bar says so, the alert still
    // closes and the local status is set as ever.
    void failedAnswer_data()
    {
        QTest::addColumn<int>("failure");  // FakeBackend::Failure
        QTest::newRow("status 500") << int(FakeBackend::Failure::Status500);
        QTest::newRow("no answer") << int(FakeBackend::Failure::NoAnswer);
    }
    void failedAnswer()
    {
        QFETCH(int, failure);
        SnackWatch snacks;
        qApp->installEventFilter(&snacks);
        backend->fail(FakeBackend::api("acceptOrRejectTableBooking"), FakeBackend::Failure(failure));
        QVERIFY(announce(payload("R7", "Ann")));
        QTRY_COMPARE(alerts().size(), 1);
        QTRY_COMPARE(statusOf("R7"), std::optional<QString>("PENDING"));
        QVERIFY(alertTap(alerts()[0], "accept"));
        QTRY_COMPARE(alerts().size(), 0);
        QTRY_COMPARE(snacks.shown, (QStringList{"Alert!", "Could not send the answer, please try again"}));
        QTRY_COMPARE(statusOf("R7"), std::optional<QString>("ACCEPT"));
    }
};

QTEST_MAIN(TestBookingAlert)
#include "tst_booking_alert.moc"
