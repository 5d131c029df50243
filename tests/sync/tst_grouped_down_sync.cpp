// Two terminals of one account meeting through the cloud: the fake back-end
// and the real socket.io server (tests/peers/socketio), both on 127.0.0.1.
// One process holds one terminal's settings at a time, so the seller runs
// first and the server then says its announcement to the other terminal, as
// it forwards it between two machines.
#include "sales/OrderModel.h"
#include "support/TestBoxes.h"
#include "data/NewTicket.h"
#include "data/DataTestSupport.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/socketio/Client.h"
#include "sales/DrawerObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "sales/Totals.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "sync/BackOfficeCalls.h"
#include "sync/DownSyncCalls.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"

#include <QTest>

namespace {
const QString kAccount = QStringLiteral("1042");
const QString kCloudTime = QStringLiteral("2024-06-01 10:00:00");

QString upSyncPath() { return FakeBackend::api("up-sync"); }
QString downSyncPath() { return FakeBackend::api("down-sync"); }

// The cloud's side of the two roads: it keeps what the batch uploads sent and
// gives all of it to every grouped down-sync.
class FakeCloud {
public:
    FakeCloud() { for (const auto &kind : kKinds) m_held[kind.second] = Json::array(); }
    // Its answers on the paths of the terminal configured last.
    void serveOn(FakeBackend &backend)
    {
        backend.answerWith(upSyncPath(), [this](const FakeBackend::Request &request) {
            const Json data = request.json().value("data", Json::object());
            Json answer = {{"status", true}, {"ticket_trans_ids", Json::array()}, {"order_trans_ids", Json::array()}};
            for (const auto &[sent, kept] : kKinds)
                for (const Json &row : data.value(sent, Json::array())) hold(kept, row);
            for (const Json &row : data.value("ticket", Json::array())) answer["ticket_trans_ids"].push_back(row.value("trans_id", Json()));
            for (const Json &row : data.value("orders", Json::array())) answer["order_trans_ids"].push_back(row.value("trans_id", Json()));
            return FakeBackend::Reply{answer};
        });
        backend.answerWith(downSyncPath(), [this](const FakeBackend::Request &) {
            return FakeBackend::Reply{{{"status", true}, {"data", m_held}, {"lastUpdatedTime", kCloudTime.toStdString()}}};
        });
    }

    // A row the cloud has, under the grouped down-sync's key; a reservation
    // replaces the one of the same id, as the cloud keeps one row per booking.
    void hold(const char *kind, const Json &row)
    {
        Json &rows = m_held[kind];
        if (std::string_view(kind) == "table_bookings")
            for (auto it = rows.begin(); it != rows.end(); ++it)
                if ((*it).value("reservation_id", Json()) == row.value("reservation_id", Json())) {
                    *it = row;
                    return;
                }
        rows.push_back(row);
    }

private:
    // The batch's key of a kind, and the grouped down-sync's.
    static constexpr std::pair<const char *, const char *> kKinds[] = {{"ticket", "ticket"}, {"orders", "orders"},
        {"order_modifier", "ordermodifier"}, {"payment_records", "payment_record"}, {"customers", "customer"},
        {"attendance", "attendance"}, {"printer", "printer"}, {"drawer", "open_drawer"},
        {"table_bookings", "table_bookings"}};
    Json m_held = Json::object();
};

// One terminal of the account as start-up wires its cloud sync: its own
// folder and store, the scheduler behind the event channels' SyncService,
// and the event client listening on the server.
struct Terminal {
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<SyncController> controller;
    std::unique_ptr<Sync> sync;
    DatabaseController *db = nullptr;
    EventController *events = nullptr;

    Terminal(FakeBackend &backend, FakeCloud &cloud, const QUrl &eventServer, const QString &terminalId, bool localSync)
        : env(std::make_unique<TestEnv>())
    {
        runTask(backend.configureTerminal());
        cloud.serveOn(backend);
        runTask(Pref::setPref("HOST_EVENT_SERVER", eventServer.toString()));
        runTask(Pref::setPref("USER_ID", kAccount));
        runTask(Pref::setPref("TERMINAL_ID", terminalId));
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        controller = std::make_unique<SyncController>();
        sync = std::make_unique<Sync>(controller.get());
        Get::put<SyncService>(new SyncServiceAdapter(controller.get(), sync.get()));
        events = EventController::registerInLocator();
        events->startListing();
    }
    ~Terminal()
    {
        sync.reset();
        controller.reset();
        env.reset();
    }
    bool connected() const { return events->socket().isConnected(); }
};

struct Sale {
    QString ticketId;
    QString recordId;
    double total = 0;
};

// A take-away ticket of one line, paid in cash in full.
Sale sell(DatabaseController &db, qint64 terminalId)
{
    OrderModel line;
    line.menu.id = 1;
    line.menu.name = QStringLiteral("Flat white");
    line.tempRate = 4.5;
    line.count = 2;
    std::vector<OrderModel> lines{line};
    const auto created = runTask(db.tickets().createTicket({.createBy = 1, .lines = std::move(lines), .terminalId = terminalId,
        .status = QStringLiteral("UNPAID"), .orderType = QStringLiteral("takeaway"), .total = 9.0, .userId = 1}));
    if (!created.ticketId) return {};
    const TicketsObject ticket = *runTask(db.tickets().getTicketById(*created.ticketId));
    const double due = utils::ticketPrice(ticket);
    if (runTask(db.tickets().updateTicketPayment({.tenderName = QStringLiteral("Cash"), .ticketId = ticket.ticketId,
            .status = QStringLiteral("PAID"), .discount = ticket.discount, .gratuity = ticket.gratuity, .amount = due,
            .subtotal = ticket.subtotal, .surcharge = ticket.surcharge})) != 1)
        return {};
    const std::vector<PaymentRecordObject> records = runTask(db.tickets().getPaymentRecordByTicket(ticket.ticketId));
    if (records.size() != 1) return {};
    return {ticket.ticketId, records[0].recordId, due};
}

// The upload announcement the server received from that terminal, or empty.
QString announcementOf(const Json &events, const QString &terminalId)
{
    for (const Json &event : events) {
        if (event.size() != 2 || event[0] != kAccount.toStdString() || !event[1].is_string()) continue;
        const QString text = QString::fromStdString(event[1].get<std::string>());
        if (text.startsWith(terminalId + "PREFIX")) return text;
    }
    return {};
}
}  // namespace

class GroupedDownSyncTest : public QObject {
    Q_OBJECT
    SocketIoPeer peer;
    std::unique_ptr<SocketIoControl> control;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<FakeCloud> cloud;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }
    void init()
    {
        backend = std::make_unique<FakeBackend>();
        cloud = std::make_unique<FakeCloud>();
        control = std::make_unique<SocketIoControl>(peer.url());
        QVERIFY(control->waitConnected());
        QVERIFY(control->clearEvents());
    }
    void cleanup()
    {
        control.reset();
        cloud.reset();
        backend.reset();
    }

    // Terminal 8 sells and uploads; terminal 7 hears the announcement and
    // stores the ticket, its line and its payment from the grouped down-sync.
    void aSaleUploadedOnOneTerminalComesDownOnTheOther()
    {
        Sale sale;
        QString announcement;
        {
            Terminal seller(*backend, *cloud, peer.url(), "8", false);
            QTRY_VERIFY_WITH_TIMEOUT(seller.connected(), 10'000);
            sale = sell(*seller.db, 8);
            QVERIFY(!sale.ticketId.isEmpty());
            QVERIFY(runTask(seller.sync->upSync()));
            QCOMPARE(backend->requestsTo(upSyncPath()).size(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!(announcement = announcementOf(control->events(), "8")).isEmpty(), 10'000);
        }

        Terminal other(*backend, *cloud, peer.url(), "7", false);
        QTRY_VERIFY_WITH_TIMEOUT(other.connected(), 10'000);
        QVERIFY(control->say(kAccount, Json(announcement.toStdString())));
        QTRY_VERIFY_WITH_TIMEOUT(DownSyncCalls::getLastSyncTime("ALL_DOWN_SYNC_TIME") == kCloudTime, 10'000);

        const QList<FakeBackend::Request> asked = backend->requestsTo(downSyncPath());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].queryValue("timestamp"), QString("0"));
        QCOMPARE(asked[0].queryValue("terminal_id"), QString("7"));
        QCOMPARE(backend->requestsTo(upSyncPath()).size(), 1);  // terminal 7 had nothing to send

        const std::optional<TicketsObject> ticket = runTask(other.db->tickets().getTicketById(sale.ticketId));
        QVERIFY(ticket);
        QCOMPARE(ticket->ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(ticket->terminalId, qint64(8));
        const std::vector<OrderObject> lines = other.db->tickets().getOrdersByTicketId(sale.ticketId);
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(lines[0].productCount, 2.0);
        const std::vector<PaymentRecordObject> payments = runTask(other.db->tickets().getPaymentRecordByTicket(sale.ticketId));
        QCOMPARE(payments.size(), size_t(1));
        QCOMPARE(payments[0].recordId, sale.recordId);
        QCOMPARE(payments[0].amount, sale.total);
    }

    // What came down from the cloud is stored as synced and never sent back
    // up; an answer given here to a reservation survives the downloads that
    // do not know it yet, goes up once, and comes down to the other terminal.
    void whatCameDownIsNotSentBack()
    {
        cloud->hold("table_bookings", Json{{"id", 5}, {"reservation_id", "R5"}, {"reservation_status", "PENDING"},
            {"reservation_date", "2026-12-24"}, {"reservation_time", "19:30:00"}, {"customer_name", "Ann"}, {"table_id", 3}});
        const auto booking = [](DatabaseController &db) {
            return testBoxes(db).tableBookingObjects->query(TableBookingObject_::reservationId.equals("R5")).build().findFirst();
        };
        Sale sale;
        {
            Terminal seller(*backend, *cloud, peer.url(), "8", false);
            backend->serve(FakeBackend::api("acceptOrRejectTableBooking"), Json{{"status", true}});
            runTask(seller.controller->downSyncs().totalDownSync());
            QCOMPARE(booking(*seller.db)->isSync, std::optional<qint64>(1));
            QVERIFY(runTask(seller.db->downloads().getUnSyncTableBookings()).empty());

            runTask(seller.controller->backOffice().acceptOrRejectTableBooking("R5", "ACCEPT"));
            runTask(seller.controller->downSyncs().totalDownSync());  // the cloud has not heard the answer yet
            QCOMPARE(booking(*seller.db)->reservationStatus, std::optional<QString>("ACCEPT"));
            QCOMPARE(booking(*seller.db)->isSync, std::optional<qint64>(0));

            sale = sell(*seller.db, 8);
            QVERIFY(!sale.ticketId.isEmpty());
            QVERIFY(runTask(seller.sync->upSync()));
            QCOMPARE(backend->requestsTo(upSyncPath()).size(), 1);
            const Json sent = backend->requestsTo(upSyncPath()).front().json()["data"];
            QCOMPARE(sent["table_bookings"].size(), std::size_t(1));
            QCOMPARE(sent["table_bookings"][0]["reservation_status"], Json("ACCEPT"));
            QCOMPARE(booking(*seller.db)->isSync, std::optional<qint64>(1));
        }

        Terminal other(*backend, *cloud, peer.url(), "7", false);
        runTask(other.controller->downSyncs().totalDownSync());
        const std::optional<TicketsObject> ticket = runTask(other.db->tickets().getTicketById(sale.ticketId));
        QVERIFY(ticket);
        QCOMPARE(ticket->isSync, std::optional<qint64>(1));
        QCOMPARE(booking(*other.db)->reservationStatus, std::optional<QString>("ACCEPT"));
        QVERIFY(runTask(other.db->downloads().getUnSyncTickets()).empty());
        QVERIFY(runTask(other.db->downloads().getUnSyncOrders()).empty());
        QVERIFY(runTask(other.db->downloads().getUnSyncPaymentRecords()).empty());
        QVERIFY(runTask(other.db->downloads().getUnSyncTableBookings()).empty());
        runTask(other.sync->upSync());
        QCOMPARE(backend->requestsTo(upSyncPath()).size(), 1);  // nothing went back up
    }

    // After each announcement the server says "ORDERS", whose download shows
    // that the terminal handled the announcement before it.
    void whichAnnouncementsAskTheCloud_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<int>("asks");
        QTest::newRow("another terminal's") << "8" << false << 1;
        QTest::newRow("its own") << "7" << false << 0;
        QTest::newRow("local sync on") << "8" << true << 0;
    }
    void whichAnnouncementsAskTheCloud()
    {
        QFETCH(QString, from);
        QFETCH(bool, localSync);
        QFETCH(int, asks);
        Terminal terminal(*backend, *cloud, peer.url(), "7", localSync);
        DrawerObject unsent;
        unsent.drawerId = QStringLiteral("D1");
        testBoxes(terminal.db).drawer->put(unsent);
        QTRY_VERIFY_WITH_TIMEOUT(terminal.connected(), 10'000);

        QVERIFY(control->say(kAccount, Json((from + "PREFIX2024-06-01 09:59:00.000").toStdString())));
        QVERIFY(control->say(kAccount, Json("ORDERS")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(FakeBackend::api("orders")).size(), 1, 10'000);
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(upSyncPath()).size(), asks, 10'000);
        QTRY_COMPARE_WITH_TIMEOUT(backend->requestsTo(downSyncPath()).size(), asks, 10'000);
        QTRY_COMPARE_WITH_TIMEOUT(DownSyncCalls::getLastSyncTime("ALL_DOWN_SYNC_TIME"), asks ? kCloudTime : QString("0"), 10'000);
    }

    // The cluster head runs with local sync on; its timer's down-sync overrides
    // that and still brings down what reached the cloud from elsewhere.
    void theClusterHeadsOverrideAsksDespiteLocalSync()
    {
        Terminal head(*backend, *cloud, peer.url(), "7", true);
        QVERIFY(runTask(head.sync->downSync(true)));
        QCOMPARE(backend->requestsTo(downSyncPath()).size(), 1);
        QCOMPARE(DownSyncCalls::getLastSyncTime("ALL_DOWN_SYNC_TIME"), kCloudTime);
    }
};

QTEST_GUILESS_MAIN(GroupedDownSyncTest)
#include "tst_grouped_down_sync.moc"
