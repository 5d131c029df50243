// The back-end HTTP client against the fake back-end: headers and methods per
// operation, error answers, time-outs, the unconfigured terminal, and what the
// developer log may show.
#include "platform/CrashReporter.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

namespace {
// What any operation gave, in one form for the tables.
struct Outcome {
    bool ok = false;
    ApiError::Kind kind = ApiError::Kind::Transport;
    int status = 0;
    QString text;  // the value as text (JSON dump for JSON values)
    QString message;
};

template <class T>
Outcome outcomeOf(const ApiResult<T> &r, QString (*text)(const T &))
{
    Outcome o;
    o.ok = r.ok();
    o.status = r.status();
    if (r.ok()) o.text = text(r.value());
    else {
        o.kind = r.error().kind;
        o.message = r.error().message;
    }
    return o;
}
QString jsonText(const Json &v) { return QString::fromStdString(v.dump()); }
QString plainText(const QString &v) { return v; }
QString driverText(const DriverReply &v) { return v.body; }

// Runs one operation by name on the URL (postFormData ignores it).
Outcome run(const QString &op, const QString &url)
{
    const Json map{{"a", 1}};
    if (op == "get") return outcomeOf(runTask(NetworkUtil::get(url)), jsonText);
    if (op == "getString") return outcomeOf(runTask(NetworkUtil::getString(url)), plainText);
    if (op == "post") return outcomeOf(runTask(NetworkUtil::post(url, map)), jsonText);
    if (op == "delete") return outcomeOf(runTask(NetworkUtil::deleteRequest(url, map)), plainText);
    if (op == "getRazor") return outcomeOf(runTask(NetworkUtil::getRazor(url)), jsonText);
    if (op == "sendToDriver") return outcomeOf(runTask(NetworkUtil::sendToDriver(url, map)), driverText);
    if (op == "postOnce")
        return outcomeOf(runTask(NetworkUtil::postRaw(url, {{"content-type", "application/json"}}, QByteArray::fromStdString(map.dump()),
                             std::nullopt, NetworkUtil::Sending::Once)),
            driverText);
    if (op == "postFormData") return outcomeOf(runTask(NetworkUtil::postFormData({{"order_id", "A+1"}, {"amount", "2.50"}})), jsonText);
    qFatal("unknown operation");
}

}  // namespace

class NetworkUtilTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;

    QString url(const QString &path) const { return backend->baseUrl() + FakeBackend::api(path); }
    QString pathFor(const QString &op) const { return op == "postFormData" ? "/" + QString(NetworkUtil::kPaymentCheckPath) : FakeBackend::api("probe"); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("RAZORPAY_KEY_ID", "rzp_key"));
        runTask(Pref::setPref(NetworkUtil::kRazorSecretKey, "rzp_secret"));
    }
    void cleanup()
    {
        CrashReporter::start(QString());
        backend.reset();
        env.reset();
    }

    void headersPerOperation_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authorization");  // the one expected value, or empty for none
        QTest::addColumn<QByteArray>("auth");           // the "Auth" header, or empty for none
        const QByteArray bearer = "Bearer tok-123";
        const QByteArray basic = "Basic " + QByteArray("rzp_key:rzp_secret").toBase64();
        QTest::newRow("get, no token") << "get" << "" << "GET" << QByteArray("application/json") << QByteArray() << QByteArray();
        QTest::newRow("get, token") << "get" << "tok-123" << "GET" << QByteArray("application/json") << bearer << QByteArray();
        QTest::newRow("getString, token") << "getString" << "tok-123" << "GET" << QByteArray("application/json") << bearer << QByteArray();
        QTest::newRow("post, no token") << "post" << "" << "POST" << QByteArray("application/json") << QByteArray() << QByteArray();
        QTest::newRow("post, token") << "post" << "tok-123" << "POST" << QByteArray("application/json") << bearer << QByteArray();
        QTest::newRow("delete, token") << "delete" << "tok-123" << "DELETE" << QByteArray("application/json") << bearer << QByteArray("token");
        // The driver is whatever listens on a local port: never the token.
        QTest::newRow("sendToDriver, token") << "sendToDriver" << "tok-123" << "POST" << QByteArray("application/json") << QByteArray() << QByteArray();
        QTest::newRow("postOnce, token") << "postOnce" << "tok-123" << "POST" << QByteArray("application/json") << QByteArray() << QByteArray();
        QTest::newRow("getRazor, token") << "getRazor" << "tok-123" << "GET" << QByteArray("application/json") << basic << QByteArray();
        QTest::newRow("postFormData, token") << "postFormData" << "tok-123" << "POST" << QByteArray("application/x-www-form-urlencoded") << QByteArray() << QByteArray();
    }
    void headersPerOperation()
    {
        QFETCH(QString, op);
        QFETCH(QString, token);
        QFETCH(QString, method);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, auth);
        runTask(Pref::setPref("TOKEN", token));
        backend->serve(pathFor(op), Json{{"status", true}});

        const Outcome outcome = run(op, url("probe"));
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(backend->requests().size(), 1);
        const auto &request = backend->requests().first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.headerValues("content-type"), QList<QByteArray>{contentType});
        QCOMPARE(request.headerValues("authorization"), authorization.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{authorization});
        QCOMPARE(request.headerValues("auth"), auth.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{auth});
        if (op == "postFormData") QCOMPARE(request.body, QByteArray("order_id=A%2B1&amount=2.50"));
        else if (method != "GET") QCOMPARE(request.json(), Json({{"a", 1}}));
    }

    void deleteAuthValueIsASetting()
    {
        runTask(Pref::setPref(NetworkUtil::kDeleteAuthKey, "other-value"));
        backend->serveRaw(FakeBackend::api("probe"), "gone", "text/plain", 410);
        const Outcome outcome = run("delete", url("probe"));
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.status, 410);  // the body whatever the status
        QCOMPARE(outcome.text, QString("gone"));
        QCOMPARE(backend->requests().first().header("Auth"), QByteArray("other-value"));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("serve");  // "json500", "html", "list", "notFound", "htmlOk"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const int none = -1;
        QTest::newRow("post, 500 with JSON") << "post" << "json500" << true << none << 500 << R"({"status":false,"message":"Server Error"})";
        QTest::newRow("post, HTML error page") << "post" << "html" << false << int(ApiError::Kind::NotJson) << 500 << "";
        QTest::newRow("post, HTML with 200") << "post" << "htmlOk" << false << int(ApiError::Kind::NotJson) << 200 << "";
        QTest::newRow("get, 500 with JSON") << "get" << "json500" << false << int(ApiError::Kind::HttpStatus) << 500 << "";
        QTest::newRow("get, HTML error page") << "get" << "html" << false << int(ApiError::Kind::HttpStatus) << 500 << "";
        QTest::newRow("get, HTML with 200") << "get" << "htmlOk" << false << int(ApiError::Kind::NotJson) << 200 << "";
        QTest::newRow("get, 404") << "get" << "notFound" << false << int(ApiError::Kind::HttpStatus) << 404 << "";
        QTest::newRow("getString, 404") << "getString" << "notFound" << false << int(ApiError::Kind::HttpStatus) << 404 << "";
        QTest::newRow("get, a list") << "get" << "list" << true << none << 200 << R"([1,"two",{"three":3}])";
        QTest::newRow("getString, a list") << "getString" << "list" << true << none << 200 << R"([1,"two",{"three":3}])";
        QTest::newRow("sendToDriver, 500") << "sendToDriver" << "html" << true << none << 500
                                           << "<!DOCTYPE html><html><body><h1>500 Internal Server Error</h1></body></html>";
    }
    void answers()
    {
        QFETCH(QString, op);
        QFETCH(QString, serve);
        QFETCH(bool, ok);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, text);
        const QString path = FakeBackend::api("probe");
        if (serve == "json500") backend->fail(path, FakeBackend::Failure::Status500);
        if (serve == "html") backend->fail(path, FakeBackend::Failure::Html);
        if (serve == "htmlOk") backend->serveRaw(path, "<html><body>Welcome to the hotel Wi-Fi</body></html>", "text/html");
        if (serve == "list") backend->serve(path, Json::parse(R"([1,"two",{"three":3}])"));

        const Outcome outcome = run(op, url("probe"));
        QCOMPARE(outcome.ok, ok);
        QCOMPARE(outcome.status, status);
        if (ok) QCOMPARE(outcome.text, text);
        else {
            QCOMPARE(int(outcome.kind), kind);
            QVERIFY2(outcome.message.contains(FakeBackend::api("probe")), qPrintable(outcome.message));  // says which request
        }
    }

    void getFailureIsReportedOnce()
    {
        // Crash reports go to the same fake server.
        CrashReporter::start(QStringLiteral("http://pubkey@127.0.0.1:%1/42").arg(backend->port()));
        const Outcome outcome = run("get", url("missing"));
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.status, 404);
        QTRY_COMPARE(backend->requestsTo("/api/42/store/").size(), 1);
        const Json report = backend->requestsTo("/api/42/store/").first().json();
        QCOMPARE(report["hints"], Json({{"name", "Get Request"}}));
        // getString and post do not report.
        run("getString", url("missing"));
        run("post", url("missing"));
        QTest::qWait(100);  // a report would have arrived by now
        QCOMPARE(backend->requestsTo("/api/42/store/").size(), 1);
    }

    void noAnswerTimesOut_data()
    {
        QTest::addColumn<QString>("op");
        for (const char *op : {"get", "getString", "post", "delete", "getRazor", "sendToDriver", "postOnce", "postFormData"}) QTest::newRow(op) << op;
    }
    void noAnswerTimesOut()
    {
        QFETCH(QString, op);
        Timing::setScale(0.01);  // receive time-out 300 ms
        backend->fail(pathFor(op), FakeBackend::Failure::NoAnswer);
        QElapsedTimer elapsed;
        elapsed.start();
        const Outcome outcome = run(op, url("probe"));
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.kind, ApiError::Kind::TimedOut);
        QCOMPARE(outcome.status, 0);
        QVERIFY2(outcome.message.contains("no data within 30000 ms"), qPrintable(outcome.message));
        QVERIFY(elapsed.elapsed() >= Timing::scaled(NetworkUtil::kReceiveTimeout));
        QCOMPARE(backend->requests().size(), 1);
    }

    // The HTTP client sends a request again when its connection drops
    // before the answer; a payment's must reach the service once.
    void droppedAnswerIsNotSentAgain_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("small") << 100;
        QTest::newRow("larger than one write") << 300'000;
    }
    void droppedAnswerIsNotSentAgain()
    {
        QFETCH(int, size);
        const QString path = FakeBackend::api("probe");
        backend->answerWith(path, [](const FakeBackend::Request &) { return FakeBackend::Reply{Json(), 200, true}; });
        const QByteArray body(size, 'x');
        const auto result = runTask(NetworkUtil::postRaw(url("probe"), {{"content-type", "text/plain"}}, body, std::nullopt,
            NetworkUtil::Sending::Once));
        QCOMPARE(backend->requestsTo(path).size(), 1);
        QCOMPARE(backend->requestsTo(path).first().body, body);
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, ApiError::Kind::Transport);
        QVERIFY2(result.error().message.contains("not sent again"), qPrintable(result.error().message));
        // The next one goes as well: nothing of the dropped one is left over.
        backend->answerWith(path, {});
        backend->serve(path, Json{{"status", true}});
        QVERIFY(runTask(NetworkUtil::postRaw(url("probe"), {}, body, std::nullopt, NetworkUtil::Sending::Once)).ok());
        QCOMPARE(backend->requestsTo(path).size(), 2);
    }

    void realTimeOuts()
    {
        QCOMPARE(NetworkUtil::kConnectTimeout.count(), 10'000);
        QCOMPARE(NetworkUtil::kReceiveTimeout.count(), 30'000);
        QCOMPARE(NetworkUtil::kOverallTimeout.count(), 300'000);
    }

    void transportErrorIsClear()
    {
        quint16 closedPort = backend->port();
        backend.reset();  // nothing listens there now
        const QString dead = QStringLiteral("http://127.0.0.1:%1/public/api/probe").arg(closedPort);
        const Outcome outcome = run("post", dead);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.kind, ApiError::Kind::Transport);
        QVERIFY2(outcome.message.contains("ConnectionRefused"), qPrintable(outcome.message));
        backend = std::make_unique<FakeBackend>();
    }

    void notConfigured_data()
    {
        QTest::addColumn<QString>("op");
        for (const char *op : {"get", "getString", "post", "delete", "sendToDriver", "postFormData"}) QTest::newRow(op) << op;
    }
    void notConfigured()
    {
        QFETCH(QString, op);
        env = std::make_unique<TestEnv>();  // a terminal with no host settings
        QCOMPARE(Config::endPoint(), QString());
        const Outcome outcome = run(op, NetworkUtil::apiUrl(Config::endPoint() + "probe", {{"timestamp", "0"}}));
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.kind, ApiError::Kind::NotConfigured);
        QVERIFY2(outcome.message.contains(op == "postFormData" ? NetworkUtil::kPaymentCheckHostKey : "HOST_API"), qPrintable(outcome.message));
        QVERIFY(backend->requests().isEmpty());
    }

    void razorNeedsItsKeys()
    {
        runTask(Pref::setPref(NetworkUtil::kRazorSecretKey, ""));
        const Outcome outcome = run("getRazor", url("probe"));
        QCOMPARE(outcome.kind, ApiError::Kind::NotConfigured);
        QVERIFY(backend->requests().isEmpty());
    }

    void queryValuesArePercentEncoded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("time zone") << "2024-06-01T10:00:00.123456+13:00";
        QTest::newRow("separators") << "a&b=c#d?e/f";
        QTest::newRow("spaces and unicode") << "Café au lait 100%";
    }
    void queryValuesArePercentEncoded()
    {
        QFETCH(QString, value);
        backend->serve(FakeBackend::api("probe"), Json{{"status", true}});
        QVERIFY(run("get", NetworkUtil::apiUrl(url("probe"), {{"timestamp", value}, {"terminal_id", "3"}})).ok);
        const auto request = backend->requests().first();
        QCOMPARE(request.queryValue("timestamp"), value);
        QCOMPARE(request.queryValue("terminal_id"), QString("3"));
        QCOMPARE(request.query.queryItems().size(), 2);
    }

    void oneLogLinePerRequestWithoutSecrets()
    {
        runTask(Pref::setPref("TOKEN", "tok-very-secret"));
        backend->serve(FakeBackend::api("probe"), Json{{"status", true}});
        QStringList lines;
        {
            LogCapture log;
            run("get", NetworkUtil::apiUrl(url("probe"), {{"api_token", "tok-in-query"}, {"id", "7"}}));
            run("post", url("probe"));
            lines = log.texts("kovra.api");
        }

        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("API CALL GET http://127.0.0.1:"), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains("api_token=***") && lines[0].contains("id=7"), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains("-> 200"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("API CALL POST"), qPrintable(lines[1]));
        for (const QString &line : lines) {
            QVERIFY2(!line.contains("tok-"), qPrintable(line));
            QVERIFY2(!line.contains("\"a\""), qPrintable(line));  // no body
        }
    }
};

QTEST_GUILESS_MAIN(NetworkUtilTest)
#include "tst_network_util.moc"
