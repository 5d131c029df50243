// The web checkout: the order request, the checkout address and its options,
// the waiting page's polling and its last check, and the settings it needs.
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/UrlLauncher.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/FakeRazorpay.h"
#include "support/LogCapture.h"
#include "support/RecordingUrlLauncher.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"
#include "terminals/PaymentWebViewController.h"
#include "terminals/RazorpayCheckout.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace {
// The 1 s poll takes 20 ms and the 60 s limit 1.2 s: room for three answers
// and the network time-outs on a busy machine.
constexpr double kFast = 2e-2;
const QString kKeyId = "rzp_test_Ab12Cd34Ef56Gh";
const QString kSecret = "Zx9Yw8Vu7Ts6Rq5Po4Nm3Lk2";

// The waiting page without its widget: the controller alone, as the page runs it.
class ControllerPages : public PaymentWebViewOpener {
public:
    QStringList addresses;
    QStringList orderIds;
    QPointer<PaymentWebViewController> current;
    bool pressBack = false;
    QCoro::Task<std::optional<bool>> open(QString address, QString orderId) override
    {
        addresses << address;
        orderIds << orderId;
        PaymentWebViewController controller(address, orderId);
        current = &controller;
        controller.start();
        if (pressBack) controller.back();
        const bool paid = co_await qCoro(&controller, &PaymentWebViewController::finished);
        co_return paid;
    }
};

struct Outcome {
    bool done = false;
    bool paid = false;
};

QCoro::Task<void> checkout(QString ticketId, double amount, std::shared_ptr<Outcome> into)
{
    into->paid = co_await Get::find<RazorpayController>()->initiatePayment(ticketId, amount);
    into->done = true;
}

Json decodeOptions(const QString &address)
{
    const QString marker = "razorpay2?page_data=";
    const int at = int(address.indexOf(marker));
    if (at < 0) return {};
    return Json::parse(QByteArray::fromBase64(address.mid(at + marker.size()).toLatin1()).toStdString(), nullptr, false);
}
}  // namespace

class RazorpayCheckoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<FakeRazorpay> razorpay;
    RecordingUrlLauncher *browser = nullptr;
    ControllerPages *pages = nullptr;

    std::shared_ptr<Outcome> start(double amount = 25.5, const QString &ticket = "T1")
    {
        auto outcome = std::make_shared<Outcome>();
        spawn(checkout(ticket, amount, outcome), "test");
        return outcome;
    }
    bool finish(const std::shared_ptr<Outcome> &outcome, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return outcome->done; }, ms);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(kFast);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(FakeBackend::api("razorpay_pos"), Json{{"status", true}, {"order_id", "order_Q1w2E3r4T5y6U7"}});
        razorpay = std::make_unique<FakeRazorpay>(kKeyId, kSecret);
        runTask(razorpay->configure());
        runTask(Pref::setPref("RAZORPAY_ACCOUNT_ID", "acc_Mn8Bv7Cx6Zl5Kj"));
        runTask(Pref::setPref("RAZORPAY_LOGO_URL", "https://cdn.example/logo.png"));
        runTask(Pref::setPref("RAZORPAY_PREFILL_EMAIL", "till@example.com"));
        runTask(Pref::setPref("RAZORPAY_PREFILL_PHONE", "+64211234567"));
        browser = new RecordingUrlLauncher();
        Get::put<UrlLauncher>(browser);
        pages = new ControllerPages();
        Get::put<PaymentWebViewOpener>(pages);
        Get::put<SyncController>(new SyncController);
        Get::put<RazorpayController>(new RazorpayCheckout());
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        env.reset();
        razorpay.reset();
        backend.reset();
    }

    void orderBodyInWholePaise_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("body");
        QTest::newRow("25.5") << 25.5 << "{\"amount\":2550.0,\"order_id\":\"T1\",\"stripe_acc_id\":\"acc_Mn8Bv7Cx6Zl5Kj\"}";
        QTest::newRow("19.99") << 19.99 << "{\"amount\":1999.0,\"order_id\":\"T1\",\"stripe_acc_id\":\"acc_Mn8Bv7Cx6Zl5Kj\"}";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "{\"amount\":30.0,\"order_id\":\"T1\",\"stripe_acc_id\":\"acc_Mn8Bv7Cx6Zl5Kj\"}";
    }
    void orderBodyInWholePaise()
    {
        QFETCH(double, amount);
        QFETCH(QString, body);
        razorpay->script("order_Q1w2E3r4T5y6U7", {"paid"});
        auto outcome = start(amount);
        QVERIFY(finish(outcome));
        QVERIFY(outcome->paid);
        const auto sent = backend->requestsTo(FakeBackend::api("razorpay_pos"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent[0].body), body);
    }

    void addressCarriesTheOptionsInOrder()
    {
        razorpay->script("order_Q1w2E3r4T5y6U7", {"paid"});
        auto outcome = start(25.5);
        QVERIFY(finish(outcome));
        QCOMPARE(pages->addresses.size(), 1);
        const QString address = pages->addresses[0];
        QString base = Config::endPoint();
        base.remove("api/");
        QVERIFY2(address.startsWith(base + "razorpay2?page_data="), qPrintable(address));
        const Json options = decodeOptions(address);
        QStringList keys;
        for (auto it = options.begin(); it != options.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"key", "amount", "currency", "name", "description", "image", "order_id", "theme",
                           "redirect", "prefill", "handleback", "escape"}));
        QCOMPARE(options.dump(),
            std::string("{\"key\":\"rzp_test_Ab12Cd34Ef56Gh\",\"amount\":2550.0,\"currency\":\"INR\",\"name\":\"123\",\"description\":\"POS payment\","
                        "\"image\":\"https://cdn.example/logo.png\",\"order_id\":\"order_Q1w2E3r4T5y6U7\",\"theme\":{\"color\":\"#3399cc\"},"
                        "\"redirect\":true,\"prefill\":{\"name\":\"name\",\"email\":\"till@example.com\",\"contact\":\"+64211234567\"},"
                        "\"handleback\":true,\"escape\":false}"));
        QCOMPARE(pages->orderIds, QStringList{"order_Q1w2E3r4T5y6U7"});
        // The browser got exactly that address, its Base64 unescaped.
        QCOMPARE(browser->opened.size(), 1);
        QCOMPARE(browser->opened[0].toString(QUrl::FullyEncoded), address);
    }

    void base64StaysUnescaped()
    {
        // Some run of "~" gives "+" or "/" in the Base64 text.
        QString address;
        Json options;
        for (int n = 1; n < 12 && !address.contains('+') && !address.contains('/'); ++n) {
            options = Json{{"k", std::string(size_t(n), '~')}};
            address = RazorpayCheckout::checkoutAddress("http://127.0.0.1:1/api/", options);
        }
        QCOMPARE(address, QString("http://127.0.0.1:1/razorpay2?page_data=") + QString::fromLatin1(QByteArray::fromStdString(options.dump()).toBase64()));
        QVERIFY(address.contains('+') || address.contains('/'));
        QVERIFY(!address.contains('%'));
    }

    void waitingPage_data()
    {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("paid");
        QTest::newRow("paid in the third answer") << QStringList{"created", "created", "paid"} << false << true;
        QTest::newRow("attempted, then paid") << QStringList{"attempted", "attempted", "paid"} << false << true;
        QTest::newRow("never answers") << QStringList{""} << false << false;
        QTest::newRow("never paid") << QStringList{"created"} << false << false;
        QTest::newRow("back, nothing paid") << QStringList{"created"} << true << false;
        QTest::newRow("back, paid meanwhile") << QStringList{"paid"} << true << true;
    }
    void waitingPage()
    {
        QFETCH(QStringList, statuses);
        QFETCH(bool, back);
        QFETCH(bool, paid);
        razorpay->script("order_Q1w2E3r4T5y6U7", statuses);
        pages->pressBack = back;
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->paid, paid);
        QCOMPARE(razorpay->refused(), 0);
        if (back) QCOMPARE(razorpay->statusRequests("order_Q1w2E3r4T5y6U7"), 1);  // the last check alone
    }

    void timesOutAfterSixtySeconds()
    {
        Timing::setScale(1e-2);  // 1 s polls every 10 ms, the limit at 600 ms
        razorpay->script("order_Q1w2E3r4T5y6U7", {"created"});
        QElapsedTimer clock;
        clock.start();
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->paid, false);
        QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(razorpay->statusRequests("order_Q1w2E3r4T5y6U7") >= 10);
    }

    void paidInTheThirdAnswerAtRealTime()
    {
        Timing::setScale(0);
        razorpay->script("order_Q1w2E3r4T5y6U7", {"created", "created", "paid"});
        QElapsedTimer clock;
        clock.start();
        auto outcome = start();
        QVERIFY(finish(outcome, 10000));
        QVERIFY(outcome->paid);
        QVERIFY2(clock.elapsed() >= 3000 && clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    }

    void orderReplyWithoutUsableId_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no order_id") << QByteArray("{\"status\":true}");
        QTest::newRow("not text") << QByteArray("{\"order_id\":42}");
        QTest::newRow("changes the address") << QByteArray("{\"order_id\":\"x&redirect=evil\"}");
        QTest::newRow("final newline") << QByteArray("{\"order_id\":\"order_1\\n\"}");
        QTest::newRow("not json") << QByteArray("<html>");
    }
    void orderReplyWithoutUsableId()
    {
        QFETCH(QByteArray, reply);
        backend->serveRaw(FakeBackend::api("razorpay_pos"), reply, "application/json");
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->paid, false);
        QVERIFY(pages->addresses.isEmpty());
        QVERIFY(browser->opened.isEmpty());
    }

    void missingSettingEndsBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        for (const QString &key : RazorpayCheckout::requiredSettings()) QTest::newRow(qPrintable(key)) << key << "";
        QTest::newRow("orders host") << "HOST_RAZORPAY_API" << "";
        QTest::newRow("orders host not https") << "HOST_RAZORPAY_API" << "http://orders.example";
        QTest::newRow("logo not https") << "RAZORPAY_LOGO_URL" << "http://cdn.example/logo.png";
    }
    void missingSettingEndsBeforeAnyRequest()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        runTask(Pref::setPref(key, value));
        LogCapture log;
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->paid, false);
        QVERIFY(backend->requestsTo(FakeBackend::api("razorpay_pos")).isEmpty());
        QVERIFY2(log.contains(key), qPrintable(log.dump()));
    }

    void keySecretStaysInTheBasicHeader()
    {
        LogCapture log;
        razorpay->script("order_Q1w2E3r4T5y6U7", {"", "paid"});
        auto outcome = start();
        QVERIFY(finish(outcome));
        QVERIFY(outcome->paid);
        QVERIFY(!log.contains(kSecret));
        QVERIFY(!log.contains(QString::fromLatin1((kKeyId + ':' + kSecret).toUtf8().toBase64())));
        for (const FakeBackend::Request &r : backend->requests()) QVERIFY(!r.body.contains(kSecret.toUtf8()));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    RazorpayCheckoutTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_razorpay_checkout.moc"
