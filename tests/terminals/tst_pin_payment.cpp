// The QR payment: its payload, its polling to the 51st tick, the last check
// before "not paid", the customer display and what never reaches the log.
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "support/FakePayItNow.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "terminals/PinPayment.h"
#include "terminals/TerminalsAsks.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
// A 3 s tick takes 60 ms, and a 10 s connect time-out 200 ms: room for a
// loopback answer on a machine running many tests at once.
constexpr double kFast = 2e-2;

struct Outcome {
    bool done = false;
    bool notPaid = false;
};

QCoro::Task<void> pay(PinPaymentController *pin, QString amount, std::shared_ptr<Outcome> into)
{
    into->notPaid = co_await pin->initiatePayment(amount);
    into->done = true;
}
}  // namespace

class PinPaymentTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakePayItNow> service;
    ScriptedDialogHost *dialogs = nullptr;
    PinPaymentController *pin = nullptr;

    std::shared_ptr<Outcome> start(const QString &amount = "10")
    {
        auto outcome = std::make_shared<Outcome>();
        spawn(pay(pin, amount, outcome), "test");
        return outcome;
    }
    bool finish(const std::shared_ptr<Outcome> &outcome, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return outcome->done; }, ms);
    }
    // The first QR dialog asked.
    const DialogAsking *qrRequest() const
    {
        for (const DialogAsking &a : dialogs->asked)
            if (a.is<PayItNowQrAsk>()) return &a;
        return nullptr;
    }
    bool alertShown(const QString &title, const QString &message) const
    {
        for (const ShowAlertAsk &r : dialogs->askedOf<ShowAlertAsk>())
            if (r.title.text == title && r.message.text == message && r.message.fontSize == 30) return true;
        return false;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(kFast);
        service = std::make_unique<FakePayItNow>();
        runTask(service->configure());
        dialogs = new ScriptedDialogHost();
        Get::put<DialogHost>(dialogs);
        pin = new PinPaymentController();
        Get::put<PinController>(pin);
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        env.reset();
        service.reset();
    }

    void amountText_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");  // empty: not a number
        QTest::newRow("whole") << "10" << "10.0";
        QTest::newRow("one decimal") << "12.5" << "12.5";
        QTest::newRow("two zeros") << "12.00" << "12.0";
        QTest::newRow("two decimals") << "12.35" << "12.35";
        QTest::newRow("half away from zero") << "12.345" << "12.35";
        QTest::newRow("below half") << "12.344" << "12.34";
        QTest::newRow("not a number") << "abc" << "";
        QTest::newRow("empty") << "" << "";
    }
    void amountText()
    {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        QCOMPARE(PinPaymentController::amountText(amount).value_or(QString()), text);
    }

    void payloadIsTheServicesExactText()
    {
        QCOMPARE(PinPaymentController::payload("1", "10.0", "Ab3dEf6hIj9K"),
            QString("{\"address\":\"1\",\"amount\":\"10.0\",\"secret\": \"Ab3dEf6hIj9K\",\"type\": \"pos\",\"currency\": \"NZD\"}"));
        // A merchant key cannot add members of its own.
        QCOMPARE(PinPaymentController::payload("x\",\"type\":\"refund", "1.0", "s"),
            QString("{\"address\":\"x\\\",\\\"type\\\":\\\"refund\",\"amount\":\"1.0\",\"secret\": \"s\",\"type\": \"pos\",\"currency\": \"NZD\"}"));
    }

    // Never set: merchant "1"; the QR goes to a dialog and the check asks with its secret.
    void paidOnTheFirstCheckWithTheDefaultMerchant()
    {
        service->setPaid(true);
        auto outcome = start("10");
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, false);
        const QList<FakePayItNow::Check> checks = service->checks();
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].address, QString("1"));
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{12}$").match(checks[0].secret).hasMatch());
        QCOMPARE(dialogs->countOf<PayItNowQrAsk>(), 1);
        const DialogAsking &qr = *qrRequest();
        QCOMPARE(qr.as<PayItNowQrAsk>()->image.size(), QSize(350, 350));
        QVERIFY(qr.place.link && qr.place.link->isCloseRequested());  // closed by the payment, not left open
        QVERIFY(alertShown("", "Payment Succesfull"));
        QVERIFY(!pin->isPolling());
    }

    void emptyMerchantKeyAnswersNotPaidAndSendsNothing()
    {
        runTask(Pref::setPref("PIN_MERCHANT", ""));
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, true);
        QVERIFY(alertShown("Error", "Please Add Pay It Now Merchat Key to Proceed"));
        QVERIFY(service->checks().isEmpty());
        QCOMPARE(dialogs->countOf<PayItNowQrAsk>(), 0);
    }

    void amountThatIsNoNumberShowsNothing()
    {
        auto outcome = start("ten");
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, true);
        QVERIFY(dialogs->asked.empty());
    }

    // Fifty "Waiting" answers, then one last check, then "Payment Failed".
    void givesUpAtTheFiftyFirstTick()
    {
        Timing::setScale(1e-2);
        QElapsedTimer clock;
        clock.start();
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, true);
        QVERIFY2(clock.elapsed() >= 51 * 30 - 5, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(alertShown("Error", "Payment Failed"));
        const int checks = int(service->checks().size());
        QVERIFY2(checks >= 2 && checks <= 51, qPrintable(QString::number(checks)));
        QVERIFY(qrRequest()->place.link->isCloseRequested());
        QVERIFY(!pin->isPolling());
    }

    void pollsEveryThreeSeconds()
    {
        Timing::setScale(0);
        service->setPaid(true);
        QElapsedTimer clock;
        clock.start();
        auto outcome = start();
        QVERIFY(finish(outcome, 10000));
        QVERIFY2(clock.elapsed() >= 3000 && clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(outcome->notPaid, false);
    }

    // A failed check no longer ends the payment: the customer may still be paying.
    void failedCheckKeepsPolling_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("status 500") << int(FakeBackend::Failure::Status500);
        QTest::newRow("html") << int(FakeBackend::Failure::Html);
        QTest::newRow("no answer") << int(FakeBackend::Failure::NoAnswer);
    }
    void failedCheckKeepsPolling()
    {
        QFETCH(int, failure);
        service->fail(FakeBackend::Failure(failure));
        auto outcome = start();
        QTRY_VERIFY_WITH_TIMEOUT(!service->server().requestsTo(service->path()).isEmpty(), 5000);
        QTest::qWait(50);
        QVERIFY(!outcome->done);
        service->clearFailure();
        service->setPaid(true);
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, false);
        QVERIFY(!alertShown("Error", "Payment Failed"));
        QVERIFY(dialogs->askedOf<SnackBarAsk>().empty());  // a failure is no message of the service
    }

    void otherMessagesShowAndKeepPolling()
    {
        service->setMessage("Card declined by issuer");
        auto outcome = start();
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs->askedOf<SnackBarAsk>().empty(), 5000);
        const SnackBarAsk snack = dialogs->askedOf<SnackBarAsk>().front();
        QCOMPARE(snack.title.text, QString("Alert"));
        QCOMPARE(snack.message.text, QString("Card declined by issuer"));
        QVERIFY(!outcome->done);
        service->setPaid(true);
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, false);
    }

    // The close icon: one last check decides, no "Payment Failed".
    void closeIconMakesALastCheck_data()
    {
        QTest::addColumn<bool>("paidMeanwhile");
        QTest::newRow("nothing paid") << false;
        QTest::newRow("paid just before") << true;
    }
    void closeIconMakesALastCheck()
    {
        QFETCH(bool, paidMeanwhile);
        Timing::setScale(1.0);  // no tick before the icon
        service->setPaid(paidMeanwhile);
        dialogs->answer<PayItNowQrAsk>(PayItNowQrAsk::Choice::Close);
        auto outcome = start();
        QVERIFY(finish(outcome));
        QCOMPARE(outcome->notPaid, !paidMeanwhile);
        QCOMPARE(service->checks().size(), 1);
        QVERIFY(!alertShown("Error", "Payment Failed"));
        QCOMPARE(alertShown("", "Payment Succesfull"), paidMeanwhile);
        QVERIFY(!pin->isPolling());
    }

    void aNewPaymentEndsTheOneStillWaiting()
    {
        Timing::setScale(1.0);
        auto first = start();
        QVERIFY(pin->isPolling());
        service->setPaid(true);
        Timing::setScale(kFast);
        auto second = start();
        QVERIFY(finish(first, 1000));
        QCOMPARE(first->notPaid, true);
        QVERIFY(qrRequest()->place.link->isCloseRequested());
        QVERIFY(finish(second));
        QCOMPARE(second->notPaid, false);
    }

    void neitherSecretReachesTheLog()
    {
        LogCapture log;
        service->fail(FakeBackend::Failure::Status500);
        auto outcome = start();
        QTRY_VERIFY_WITH_TIMEOUT(service->server().requestsTo(service->path()).size() >= 2, 5000);
        service->clearFailure();
        service->setPaid(true);
        QVERIFY(finish(outcome));
        const QString secret = service->checks().first().secret;
        QVERIFY(log.contains("completion check failed"));
        QVERIFY2(!log.contains(secret), qPrintable(log.dump()));
    }
};

// The customer display sees the QR and its removal over the event server.
class PinDisplayTest : public QObject {
    Q_OBJECT
    SocketIoPeer peer;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }

    void displayGetsTheQrThenItsClose()
    {
        TestEnv env;
        // The control link connects at real time: scaled, its connect time-out
        // is a few milliseconds, which a busy machine misses.
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        QVERIFY(control.clearEvents());
        Timing::setScale(kFast);
        FakePayItNow service;
        runTask(service.configure());
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        runTask(Pref::setPref("USER_ID", "12"));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("CUS_DIS_ID", "CD1"));
        Get::put<DialogHost>(new ScriptedDialogHost());
        auto *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);

        PinPaymentController pin;
        service.setPaid(true);
        auto outcome = std::make_shared<Outcome>();
        spawn(pay(&pin, "10", outcome), "test");
        QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 10000);
        QCOMPARE(outcome->notPaid, false);

        SocketIoControl::json received;
        QTRY_VERIFY((received = control.events()).size() == 2);
        QCOMPARE(received[0][0].get<std::string>(), std::string("CD1"));
        const std::string qr = received[0][1]["PAY_IT_NOW_QR"].get<std::string>();
        QVERIFY(QString::fromStdString(qr).startsWith("data:image/png;base64,"));
        const QImage image = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(qr.substr(22))), "PNG");
        QCOMPARE(image.size(), QSize(350, 350));
        QCOMPARE(received[1].dump(), std::string("[\"CD1\",{\"PAY_IT_NOW_QR_CLOSE\":true}]"));
        Timing::setScale(1.0);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        PinPaymentTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        PinDisplayTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_pin_payment.moc"
