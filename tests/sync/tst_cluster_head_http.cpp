#include "data/DataTestSupport.h"
#include "platform/objectstore/Store.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "sync/ClusterHeadServer.h"
#include "sync/ClusterHttpWorker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using Json = nlohmann::ordered_json;

namespace {
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};
}  // namespace

// The head's HTTP worker over a real store, asked through QNetworkAccessManager.
class TestClusterHeadHttp : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<ClusterHeadServer> head;
    QNetworkAccessManager nam;

    void startHead(bool withStore = true, bool on = true, quint16 httpPort = 0)
    {
        if (withStore) db = Get::put(openGateway(*env).release());
        runTask(Pref::setPrefBool("CLUSTER_HEAD_HTTP", on));
        head = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), 0, httpPort});
        runTask(head->initServer());
        [&] { QTRY_VERIFY(head->relayPort() != 0); }();
        if (on) [&] { QTRY_VERIFY(head->httpPort() != 0); }();
    }
    Answer ask(const QString &pathAndQuery, const QByteArray &verb = "GET")
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(head->httpPort()).arg(pathAndQuery)));
        QNetworkReply *reply = nam.sendCustomRequest(request, verb);
        [&] { QTRY_VERIFY(reply->isFinished()); }();
        Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
        reply->deleteLater();
        return a;
    }
    // Served once the store is attached (the reference travels after the bind).
    Answer served(const QString &pathAndQuery)
    {
        Answer a;
        [&] { QTRY_VERIFY((a = ask(pathAndQuery)).status != 503); }();
        return a;
    }
    TicketsObject ticket(const QString &id, const QString &status)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        db->store().box<TicketsObject>().put(t);
        return t;
    }
    OrderObject line(const QString &orderId, const QString &ticketId)
    {
        OrderObject o;
        o.orderId = orderId;
        o.ticketId = ticketId;
        db->store().box<OrderObject>().put(o);
        return o;
    }
    template <class T>
    static Json expected(const QList<T> &records)
    {
        Json list = Json::array();
        for (const T &r : records) list.push_back(r.toJson());
        return Json{{"success", true}, {"data", list}};
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        head.reset();
        db = nullptr;
        env.reset();
    }

    void offByDefaultNothingListens()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        db = Get::put(openGateway(*env).release());
        head = std::make_unique<ClusterHeadServer>(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), 0, port});
        runTask(head->initServer());
        QTRY_VERIFY(head->relayPort() != 0);
        QCOMPARE(head->httpPort(), quint16(0));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!client.waitForConnected(2000));
    }

    void unpaidListsOnlyUnpaidTickets()
    {
        startHead();
        const TicketsObject a = ticket("T-1", "UNPAID");
        ticket("T-2", "PAID");
        ticket("T-3", "HOLD");
        const TicketsObject b = ticket("T-4", "UNPAID");
        ticket("T-5", "unpaid");
        const Answer got = served("/unpaid");
        QCOMPARE(got.status, 200);
        QCOMPARE(got.contentType, QByteArray("application/json"));
        QCOMPARE(Json::parse(got.body.toStdString()), expected(QList<TicketsObject>{a, b}));
        // A ticket stored on the head's main thread is in the next answer.
        const TicketsObject c = ticket("T-6", "UNPAID");
        QCOMPARE(Json::parse(ask("/unpaid").body.toStdString()), expected(QList<TicketsObject>{a, b, c}));
    }

    void noUnpaidTicketGivesAnEmptyList()
    {
        startHead();
        ticket("T-1", "PAID");
        QCOMPARE(served("/unpaid").body, QByteArray(R"({"success":true,"data":[]})"));
    }

    void orderDataMatchesTheIdLiterally_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("plain") << "?id=T-1" << QStringList{"o1", "o2"};
        QTest::newRow("case-sensitive") << "?id=t-1" << QStringList{};
        QTest::newRow("quotes") << "?id=%22a'b%22" << QStringList{"o3"};
        QTest::newRow("percent is no wildcard") << "?id=T%25" << QStringList{"o4"};
        QTest::newRow("underscore is no wildcard") << "?id=T_1" << QStringList{"o5"};
        QTest::newRow("missing id") << "" << QStringList{"o6"};
        QTest::newRow("empty id") << "?id=" << QStringList{"o6"};
        QTest::newRow("no such ticket") << "?id=T-9" << QStringList{};
    }
    void orderDataMatchesTheIdLiterally()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, orders);
        startHead();
        QMap<QString, OrderObject> byId;
        const QList<QPair<QString, QString>> lines{{"o1", "T-1"}, {"o2", "T-1"}, {"o3", "\"a'b\""}, {"o4", "T%"},
            {"o5", "T_1"}, {"o6", ""}, {"o7", "T-10"}};
        for (const auto &[orderId, ticketId] : lines) byId.insert(orderId, line(orderId, ticketId));
        QList<OrderObject> want;
        for (const QString &id : orders) want.append(byId.value(id));
        const Answer got = served("/orderdata" + query);
        QCOMPARE(got.status, 200);
        QCOMPARE(Json::parse(got.body.toStdString()), expected(want));
    }

    void otherRequestsGetAnEmptyOk_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::newRow("POST /unpaid") << QByteArray("POST") << "/unpaid";
        QTest::newRow("DELETE /orderdata") << QByteArray("DELETE") << "/orderdata?id=T-1";
        QTest::newRow("GET other path") << QByteArray("GET") << "/unpaid/extra";
        QTest::newRow("GET root") << QByteArray("GET") << "/";
    }
    void otherRequestsGetAnEmptyOk()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        startHead();
        ticket("T-1", "UNPAID");
        served("/unpaid");
        const Answer got = ask(path, verb);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.body, QByteArray());
    }

    void beforeTheStoreArrivesTheAnswerIs503()
    {
        startHead(false);
        const Answer got = ask("/unpaid");
        QCOMPARE(got.status, 503);
        QCOMPARE(got.body, QByteArray());
    }

    void onlyPrivateSourcesAreServed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("served");
        QTest::newRow("10/8 low") << "10.0.0.1" << true;
        QTest::newRow("10/8 high") << "10.255.255.254" << true;
        QTest::newRow("just below 10/8") << "9.255.255.255" << false;
        QTest::newRow("172.16/12 low") << "172.16.0.1" << true;
        QTest::newRow("172.16/12 high") << "172.31.255.255" << true;
        QTest::newRow("172.15") << "172.15.255.255" << false;
        QTest::newRow("172.32") << "172.32.0.1" << false;
        QTest::newRow("192.168/16") << "192.168.1.20" << true;
        QTest::newRow("192.169") << "192.169.0.1" << false;
        QTest::newRow("link-local") << "169.254.10.10" << true;
        QTest::newRow("169.253") << "169.253.0.1" << false;
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("loopback range") << "127.8.9.10" << true;
        QTest::newRow("IPv6 loopback") << "::1" << true;
        QTest::newRow("mapped private") << "::ffff:192.168.0.5" << true;
        QTest::newRow("mapped public") << "::ffff:8.8.8.8" << false;
        QTest::newRow("public") << "8.8.8.8" << false;
        QTest::newRow("carrier-grade NAT") << "100.64.0.1" << false;
        QTest::newRow("IPv6 global") << "2001:db8::1" << false;
        QTest::newRow("IPv6 unique local") << "fd00::1" << false;
        QTest::newRow("any") << "0.0.0.0" << false;
    }
    void onlyPrivateSourcesAreServed()
    {
        QFETCH(QString, address);
        QFETCH(bool, served);
        QCOMPARE(ClusterHttpWorker::isPrivateSource(QHostAddress(address)), served);
    }
};

QTEST_GUILESS_MAIN(TestClusterHeadHttp)
#include "tst_cluster_head_http.moc"
