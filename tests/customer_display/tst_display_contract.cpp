// The till's landed senders against the display, end to end on loopback: the
// event controller's messages through the npm socket.io server, and the relay
// client's cart frames through the real cluster head, which admits only a
// member with the head's key. Also the head search: a host that only takes
// TCP on the port is passed over for the first one whose keyed upgrade
// completes, and a restarted head is joined again.
#include "customer_display/Customer.h"
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/HostBridge.h"
#include "DisplayFixture.h"
#include "events/CustomerDisplayMessages.h"
#include "events/EventController.h"
#include "platform/RelayKey.h"
#include "platform/RelaySocket.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "shell/Pref.h"
#include "state/relay/RelayClient.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/SocketIoPeer.h"
#include "sync/ClusterHeadServer.h"
#include "sync/NetworkUtil.h"

#include <QTcpServer>
#include <QTest>

using namespace customer_display;
using displaytest::Json;
using displaytest::line;

namespace {
const QString kCode = QStringLiteral("5150");

// The display as the program builds it, over the given container.
struct Display {
    explicit Display(DisplaySettings &settings)
        : model(pictures), connection(model, settings, HostBridge::system(settings))
    {
        // Never the machine's own network: a search, when one runs, looks at loopback only.
        DisplayConnection::Search search;
        search.localAddress = [] { return QString(); };
        connection.setSearch(search);
    }
    Customer pictures;
    DisplayModel model;
    DisplayConnection connection;
};

std::unique_ptr<ClusterHeadServer> startHead(const QHostAddress &address, quint16 port)
{
    auto head = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{address, port, 0});
    runTask(head->initServer());
    if (!QTest::qWaitFor([&] { return head->relayPort() != 0; }, 5000)) return nullptr;
    return head;
}
}  // namespace

class TestDisplayContract : public QObject {
    Q_OBJECT
    SocketIoPeer peer;
    std::unique_ptr<displaytest::DisplayEnv> env;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }
    void init() { env = std::make_unique<displaytest::DisplayEnv>(); }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        env.reset();
    }

    // Every message the till's event controller sends, as the display takes it.
    void eventServerMessages()
    {
        FakeBackend backend;
        backend.serveRaw(QStringLiteral("/customer/getcustomerdisplayimage/12"),
            QByteArray::fromStdString(Json{{"datas", {{"customerdisplayImages", Json::array({Json{{"image", "http://127.0.0.1:1/a.png"}}})}, {"restaurant", Json::object()}, {"meta", Json::object()}}}}.dump()),
            "application/json");
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        runTask(Pref::setPref("CUS_DIS_ID", kCode));
        env->settings->setText(Keys::kEventServer, peer.url().toString());
        env->settings->setText(Keys::kNode, backend.baseUrl());
        env->settings->setText(Keys::kCode, kCode);

        auto *till = EventController::registerInLocator();
        till->startListing();
        Display display(*env->settings);
        display.connection.initSocket();
        QCOMPARE(display.connection.id(), kCode);
        QTRY_VERIFY_WITH_TIMEOUT(till->socket().isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(display.connection.eventClient()->isConnected(), 10000);
        DisplayModel &shown = display.model;

        const Json lines = Json::array({line("Tea", 3, 2), line("Cake", 4.5, 1)});
        till->fireCustomerDisplay(lines);
        QTRY_COMPARE(int(shown.lines().size()), 2);
        QCOMPARE(shown.getTotalSum(), QStringLiteral("10.50"));
        QCOMPARE(shown.paymentView(), false);
        // The account's pictures: one request for the cart that named the account.
        QTRY_COMPARE(backend.requests().size(), 1);

        till->sendPaymentDetailsToCustomerDisplay("Payment failed", "Payment Status....", "EFTPOS");
        QTRY_VERIFY(shown.paymentView());
        QCOMPARE(shown.status().value_or(QString()), QStringLiteral("Payment failed"));
        QCOMPARE(shown.type(), QStringLiteral("EFTPOS"));

        // The next cart update leaves the failure standing.
        till->fireCustomerDisplay(Json::array({line("Tea", 3, 3)}));
        QTRY_COMPARE(shown.lines().front().count, 3.0);
        QCOMPARE(shown.status().value_or(QString()), QStringLiteral("Payment failed"));
        QVERIFY(shown.paymentView());

        // Change due: no status, so the outcome is a success, with the alert under it.
        till->sendPaymentDetailsToCustomerDisplay("Change Due: $1.00", "Payment Status....", "Cash");
        QTRY_COMPARE(shown.alert(), QStringLiteral("Change Due: $1.00"));
        QVERIFY(!shown.status());
        QCOMPARE(shown.type(), QStringLiteral("Cash"));

        till->refreshCustomerDisplay();
        QTRY_COMPARE(backend.requests().size(), 2);

        till->fireCustomerDisplayRaw(Json{{"PAY_IT_NOW_QR", "data:image/png;base64,AAAA"}});
        QTRY_COMPARE(shown.type(), QStringLiteral("crypto"));
        QVERIFY(shown.paymentView());
        QCOMPARE(shown.qrAddress(), QStringLiteral("data:image/png;base64,AAAA"));
        till->fireCustomerDisplayRaw(Json{{"PAY_IT_NOW_QR_CLOSE", true}});
        QTRY_VERIFY(!shown.paymentView());
        QCOMPARE(int(shown.lines().size()), 1);

        EventController::clearCustomerDisplay();
        QTRY_COMPARE(int(shown.lines().size()), 0);
        QTest::qWait(200);
        QCOMPARE(backend.requests().size(), 2);
    }

    // A server that ends the connection is never retried by the client
    // itself; the display's check joins again, and the next cart shows.
    void eventServerDropIsRejoined()
    {
        env->settings->setText(Keys::kEventServer, peer.url().toString());
        env->settings->setText(Keys::kCode, kCode);
        Display display(*env->settings);
        display.connection.initSocket();
        socketio::Client *client = display.connection.eventClient();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), 10000);
        Timing::setScale(0.05);
        client->send(QStringLiteral("kick"));  // the peer disconnects this socket from its side
        QTRY_VERIFY_WITH_TIMEOUT(!client->isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), 10000);
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        QVERIFY(control.say(kCode, CustomerDisplayMessages::cart(Json::array({line("Tea", 3, 1)}), kCode)));
        QTRY_COMPARE(int(display.model.lines().size()), 1);
    }

    // A keyed member's carts reach the display through the head; another
    // display's are not shown; a display with a wrong key is not let in; after
    // the head restarts, both join again by themselves.
    void relayThroughTheHead()
    {
        Timing::setScale(0.05);
        const QString key = RelayKey::generate();
        runTask(Pref::setPref("local_sync_key", key));
        auto head = startHead(QHostAddress(QHostAddress::LocalHost), 0);
        QVERIFY(head);
        const quint16 port = head->relayPort();
        const QString address = QStringLiteral("ws://127.0.0.1:%1").arg(port);

        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", address));
        RelayClient till;
        runTask(till.loacSyncInit());
        QTRY_VERIFY_WITH_TIMEOUT(till.isLocalSyncConnected(), 10000);

        env->settings->setText(Keys::kCode, kCode);
        env->settings->setText(Keys::kAddress, QString::number(port).prepend("ws://127.0.0.1:"));
        env->settings->setText(Keys::kRelayKey, RelayKey::grouped(key).toLower());  // typed as read out
        LogCapture log;
        Display display(*env->settings);
        display.connection.initSocket();
        QVERIFY(!display.connection.searchStarted());
        QVERIFY(display.connection.relay());
        QTRY_COMPARE_WITH_TIMEOUT(head->members().size(), 2, 10000);
        QVERIFY(!log.contains(key));

        till.emitCustomerDisplayLocal(CustomerDisplayMessages::cart(Json::array({line("Other", 1, 1)}), QStringLiteral("9999")));
        till.emitCustomerDisplayLocal(CustomerDisplayMessages::cart(Json::array({line("Tea", 3, 1)}), kCode));
        QTRY_COMPARE(int(display.model.lines().size()), 1);
        QCOMPARE(display.model.lines().front().menu.name, QStringLiteral("Tea"));

        // A display with a key the head did not make stays out.
        {
            RelaySocket stranger(QUrl(address), RelayKey::generate());
            QTRY_VERIFY_WITH_TIMEOUT(stranger.keyRefused(), 10000);
            QCOMPARE(head->members().size(), 2);
        }

        // The head restarts on its port: the display comes back by itself.
        head.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!display.connection.relay()->isOpen(), 10000);
        head = startHead(QHostAddress(QHostAddress::LocalHost), port);
        QVERIFY(head);
        QTRY_COMPARE_WITH_TIMEOUT(head->members().size(), 2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(till.localSyncSocket() && till.localSyncSocket()->isOpen(), 10000);
        till.emitCustomerDisplayLocal(CustomerDisplayMessages::cart(Json::array({line("Tea", 3, 1), line("Pie", 2, 1)}), kCode));
        QTRY_COMPARE(int(display.model.lines().size()), 2);
        QCOMPARE(display.connection.relay()->state(), RelaySocket::State::Reconnected);

        // A new address from the dialog replaces the link: the old one closes.
        display.connection.addressEntered(QStringLiteral("ws://127.0.0.1:1"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(head->members().size(), 1, 10000);
        QCOMPARE(display.connection.relay()->state() == RelaySocket::State::Connected, false);
    }

    // The search passes over a host that only accepts TCP on the port and
    // joins the first, in host order, whose keyed upgrade completes.
    void searchSkipsABareListener()
    {
        Timing::setScale(0.05);
        const QString key = RelayKey::generate();
        runTask(Pref::setPref("local_sync_key", key));
        QTcpServer bare;
        if (!bare.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0)) QSKIP("this machine cannot bind 127.0.0.2");
        const quint16 port = bare.serverPort();
        auto head = startHead(QHostAddress(QStringLiteral("127.0.0.3")), port);
        QVERIFY(head);

        env->settings->setText(Keys::kCode, kCode);
        env->settings->setText(Keys::kRelayKey, key);
        LogCapture log;
        Display display(*env->settings);
        DisplayConnection::Search search;
        search.localAddress = [] { return QStringLiteral("127.0.0.77"); };
        search.port = port;
        display.connection.setSearch(search);
        QSignalSpy done(&display.connection, &DisplayConnection::searchDone);
        display.connection.initSocket();
        QVERIFY(display.connection.searchStarted());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QCOMPARE(done.first().first().toString(), QStringLiteral("ws://127.0.0.3:%1").arg(port));
        QVERIFY2(log.contains(QStringLiteral("Found device: 127.0.0.2")), qPrintable(log.dump()));
        QTRY_COMPARE_WITH_TIMEOUT(head->members().size(), 1, 10000);
    }

    // Without the key no head is joined: the display keeps to the event server.
    void searchWithoutTheKeyJoinsNothing()
    {
        Timing::setScale(0.05);
        runTask(Pref::setPref("local_sync_key", RelayKey::generate()));
        auto head = startHead(QHostAddress(QStringLiteral("127.0.0.3")), 0);
        QVERIFY(head);
        Display display(*env->settings);
        DisplayConnection::Search search;
        search.localAddress = [] { return QStringLiteral("127.0.0.77"); };
        search.port = head->relayPort();
        display.connection.setSearch(search);
        QSignalSpy done(&display.connection, &DisplayConnection::searchDone);
        display.connection.initSocket();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QCOMPARE(done.first().first().toString(), QString());
        QVERIFY(!display.connection.relay());
        QCOMPARE(head->members().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDisplayContract)
#include "tst_display_contract.moc"
