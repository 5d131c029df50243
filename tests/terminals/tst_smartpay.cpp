// The SmartPay cloud client against a fake service on loopback with the test
// clock: the purchase's fields, the polling and its two time limits, the
// synthetic answers, the pairing that keeps a working register id, and the
// start-up recovery of a payment whose outcome never arrived.
#include "payment/CardTender.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "shell/ChoiceAsks.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "state/HomeController.h"
#include "support/AskedTexts.h"
#include "support/FakeSmartPay.h"
#include "support/LogCapture.h"
#include "terminals/CardPaymentRecovery.h"
#include "terminals/SmartConnectController.h"
#include "terminals/SmartPaySettingsController.h"

#include <QElapsedTimer>
#include <QUuid>

using SmartPay = terminals::SmartConnectController;
using Fields = QList<QPair<QString, QString>>;

namespace {
QString resultOf(const SmartConnectResponse &r) { return SmartPay::transactionResult(r.body); }

QString field(const FakeBackend::Request &request, const QString &name)
{
    for (const auto &[n, v] : FakeSmartPay::fields(request))
        if (n == name) return v;
    return {};
}
}  // namespace

class TestSmartPay : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeSmartPay> service;
    SmartPay *client = nullptr;

    void registerClient()
    {
        client = new SmartPay();
        Get::putReplaceable<::SmartConnectController>(client);
        Get::put<PaymentRecovery>(new CardPaymentRecovery());
    }
    SmartConnectResponse purchase(double amount = 25.5)
    {
        return runTask(client->initialiseTransaction(amount));
    }
    // Every loading dialog the client opened was closed again by it.
    bool loadingClosed() const
    {
        int loading = 0;
        for (const DialogAsking &a : f.dialogs->asked) {
            if (!a.is<LoadingDialogAsk>()) continue;
            ++loading;
            if (!a.place.link || !a.place.link->isCloseRequested()) return false;
        }
        return loading > 0;
    }
    void restart()
    {
        f.restart();
        runTask(service->configure());
        registerClient();
    }
    void recover()
    {
        HomeController home;
        runTask(home.oldPaymentStatus());
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        // 30 s for an answer is 1.5 s here: enough for a loaded machine.
        Timing::setScale(0.05);
        Clock::setFixedMs(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch());
        service = std::make_unique<FakeSmartPay>();
        runTask(service->configure());
        registerClient();
        f.storeTicket("T1");
        f.storeLine("T1", 30);
    }
    void cleanup()
    {
        service.reset();
        f.close();
        Clock::reset();
    }

    void purchaseSendsItsFieldsInOrder()
    {
        runTask(Pref::setPref("smartConnectApiUUid", "reg-1"));
        runTask(Pref::setPref("USER_NAME", "Corner Cafe"));
        service->finishAfterPolls(1, "OK-ACCEPTED");
        const SmartConnectResponse answer = purchase(25.5);
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(resultOf(answer), QString("OK-ACCEPTED"));
        QCOMPARE(SmartPay::receipt(answer.body), QString("CARD RECEIPT"));
        QCOMPARE(service->purchases().size(), 1);
        const FakeBackend::Request sent = service->purchases().first();
        QCOMPARE(sent.method, QString("POST"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(FakeSmartPay::fields(sent),
            (Fields{{"POSRegisterID", "reg-1"}, {"POSVendorName", "kovra pos vendor1"}, {"POSBusinessName", "Corner Cafe"},
                {"TransactionType", "Card.Purchase"}, {"TransactionMode", "ASYNC"}, {"AmountTotal", "2550"}}));
        QVERIFY(loadingClosed());
    }

    void amountTotalInCents_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("cents");
        QTest::newRow("25.5") << 25.5 << "2550";
        QTest::newRow("sum noise") << (0.1 + 0.2) << "30";
        QTest::newRow("half away from zero") << 0.125 << "13";
        QTest::newRow("whole") << 20.0 << "2000";
    }
    void amountTotalInCents()
    {
        QFETCH(double, amount);
        QFETCH(QString, cents);
        QCOMPARE(SmartPay::amountTotal(amount), cents);
    }

    void firstCompletedReplyReturnsWithoutAPause()
    {
        Timing::setScale(1);  // a real 2 s pause would show
        service->finishAfterPolls(1, "OK-ACCEPTED");
        QElapsedTimer took;
        took.start();
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(service->polls().size(), 1);
        QVERIFY2(took.elapsed() < SmartPay::kPollPause.count(), qPrintable(QString::number(took.elapsed())));
    }

    void unfinishedIsPolledEveryTwoSeconds()
    {
        service->finishAfterPolls(4, "DECLINED");
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(resultOf(answer), QString("DECLINED"));
        const QList<qint64> at = service->pollTimes();
        QCOMPARE(at.size(), 4);
        // 2 s scaled: 100 ms.
        for (int i = 1; i < at.size(); ++i) QVERIFY2(at[i] - at[i - 1] >= 100, qPrintable(QString::number(at[i] - at[i - 1])));
        QCOMPARE(SmartPay::kPollPause.count(), 2000);
    }

    void stampAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("finishAfter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("polls");
        QTest::newRow("95 s old, completed") << 95 << 1 << 201 << "TIMEOUT" << 1;
        QTest::newRow("95 s old, pending") << 95 << 5 << 201 << "TIMEOUT" << 1;
        QTest::newRow("91 s old") << 91 << 1 << 201 << "TIMEOUT" << 1;
        QTest::newRow("90 s old") << 90 << 1 << 200 << "OK-ACCEPTED" << 1;
    }
    void stampAge()
    {
        QFETCH(int, age);
        QFETCH(int, finishAfter);
        QFETCH(int, status);
        QFETCH(QString, result);
        QFETCH(int, polls);
        service->setStampAge(age);
        service->finishAfterPolls(finishAfter, "OK-ACCEPTED");
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, status);
        QCOMPARE(resultOf(answer), result);
        QCOMPARE(service->polls().size(), polls);
        QVERIFY(loadingClosed());
    }

    void stampThatNeverAgesEndsOnTheTillsOwnClock()
    {
        // The till's clock runs behind the service's: every stamp looks fresh.
        service->setStampFollowsClock(true);
        service->finishAfterPolls(1'000'000, "OK-ACCEPTED");
        QElapsedTimer took;
        took.start();
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 201);
        QCOMPARE(resultOf(answer), QString("TIMEOUT"));
        QVERIFY(service->polls().size() > 2);
        QVERIFY(took.elapsed() >= Timing::scaled(91'000));
        QVERIFY(loadingClosed());
    }

    void failuresGiveFailed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("failure");
        QTest::newRow("purchase 500") << "/POS/Transaction" << int(FakeBackend::Failure::Status500);
        QTest::newRow("purchase not JSON") << "/POS/Transaction" << int(FakeBackend::Failure::Html);
        QTest::newRow("poll not JSON") << FakeSmartPay::pollPath() << int(FakeBackend::Failure::Html);
        QTest::newRow("poll unanswered for 30 s") << FakeSmartPay::pollPath() << int(FakeBackend::Failure::NoAnswer);
    }
    void failuresGiveFailed()
    {
        QFETCH(QString, path);
        QFETCH(int, failure);
        service->fail(path, FakeBackend::Failure(failure));
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 201);
        QCOMPARE(answer.body, QByteArray("{\"data\":{\"TransactionResult\":\"FAILED\"}}"));
        QVERIFY(loadingClosed());
    }

    void pollingUrlElsewhereIsNotFetched_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("other host") << "http://localhost:%1/POS/Poll";
        QTest::newRow("other port") << "http://127.0.0.1:1/POS/Poll";
        QTest::newRow("other scheme") << "https://127.0.0.1:%1/POS/Poll";
        QTest::newRow("user info") << "http://evil@127.0.0.1:%1/POS/Poll";
    }
    void pollingUrlElsewhereIsNotFetched()
    {
        QFETCH(QString, url);
        service->setPollingUrl(url.contains("%1") ? url.arg(service->server().port()) : url);
        LogCapture log;
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 201);
        QCOMPARE(resultOf(answer), QString("FAILED"));
        QVERIFY(service->polls().isEmpty());
        QVERIFY(log.contains("not followed"));
        // The host only: never the path or query, which may carry a token.
        QVERIFY(!log.contains("/POS/Poll"));
    }

    void hostNotConfiguredSendsNothing()
    {
        runTask(Pref::setPref("HOST_SMARTPAY", "http://203.0.113.9"));  // plain http off this machine
        LogCapture log;
        const SmartConnectResponse answer = purchase();
        QCOMPARE(answer.statusCode, 201);
        QCOMPARE(resultOf(answer), QString("FAILED"));
        QVERIFY(service->server().requests().isEmpty());
        QVERIFY(log.contains("HOST_SMARTPAY"));
        // A deployment setting: a logout or a settings push keeps it.
        QVERIFY(Config::deploymentSettingKeys().contains("HOST_SMARTPAY"));
    }

    void pairing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("next");
        QTest::newRow("empty key") << "" << 200 << 0 << false << "Error!!! Please enter valid pairing key"
                                   << int(SmartPaySettingsController::Next::SettingsHub);
        QTest::newRow("refused") << "K400" << 400 << 1 << false << "Error!!!" << int(SmartPaySettingsController::Next::Stay);
        QTest::newRow("paired") << "K200" << 200 << 1 << true << "Pairing Success" << int(SmartPaySettingsController::Next::Table);
    }
    void pairing()
    {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(int, requests);
        QFETCH(bool, stored);
        QFETCH(QString, title);
        QFETCH(int, next);
        runTask(Pref::setPref("smartConnectApiUUid", "working-id"));
        runTask(Pref::setPref("USER_NAME", "Corner Cafe"));
        if (!key.isEmpty()) service->answerPairing(key, status);
        SmartPaySettingsController page;
        QCOMPARE(int(runTask(page.pair(key))), next);

        QCOMPARE(service->server().requests().size(), requests);
        const QString id = Pref::getPref("smartConnectApiUUid");
        QCOMPARE(id != "working-id", stored);
        if (requests) {
            const FakeBackend::Request &sent = service->server().requests().first();
            QCOMPARE(sent.method, QString("PUT"));
            QCOMPARE(sent.path, "/POS/Pairing/" + key);
            const QString sentId = field(sent, "POSRegisterID");
            QCOMPARE(QUuid(sentId).version(), QUuid::Time);
            QCOMPARE(sentId.size(), 36);
            QCOMPARE(FakeSmartPay::fields(sent),
                (Fields{{"POSRegisterID", sentId}, {"POSRegisterName", "kovra pos"}, {"POSVendorName", "kovra pos vendor1"},
                    {"POSBusinessName", "Corner Cafe"}}));
            if (stored) QCOMPARE(id, sentId);
        }
        QCOMPARE(f.dialogs->asked.size(), size_t(1));
        QVERIFY(f.dialogs->asked.front().is<ChoiceAsk>());
        const ChoiceAsk &told = *f.dialogs->asked.front().as<ChoiceAsk>();
        QCOMPARE(told.title.text, title);
        QCOMPARE(told.buttons, QStringList{"Back"});
        if (status == 400) QVERIFY(told.message.text.contains("Invalid pairing key"));
    }

    void lastTransactionAsksTheJournal()
    {
        runTask(Pref::setPref("smartConnectApiUUid", "reg-1"));
        service->answerLastTransaction(200, "OK-ACCEPTED");
        const SmartConnectResponse answer = runTask(client->lastTransaction());
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(service->lastTransactionRequests().size(), 1);
        QCOMPARE(FakeSmartPay::fields(service->lastTransactionRequests().first()),
            (Fields{{"POSRegisterID", "reg-1"}, {"POSVendorName", "kovra pos vendor1"}, {"POSBusinessName", "kovra pos"},
                {"TransactionType", "Journal.GetTransResult"}}));
        QVERIFY(loadingClosed());
        QCOMPARE(f.dialogs->askedOf<LoadingDialogAsk>().front().loadingText->text,
            QString("Please wait while we check result for incomplete  transaction"));
    }

    void aLostPurchaseAnswerIsSentOnceAndFoundAtTheNextStart()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "smartConnect"));
        service->losePurchaseAnswer();
        f.dialogs->answer<PaymentAlertAsk>(false);  // "Accept or decline payment": declined
        PaymentScreenState screen(QString("T1"), false);
        runTask(screen.loadData());
        screen.amountEntry = "30";
        runTask(screen.paymentUpdate("EFTPOS"));

        // Read once and its connection dropped: never sent again.
        QCOMPARE(service->purchases().size(), 1);
        QVERIFY(service->polls().isEmpty());
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QVERIFY(f.records("T1").empty());

        // The terminal took the card: the last transaction says so.
        restart();
        service->answerLastTransaction(200, "OK-ACCEPTED");
        recover();
        QCOMPARE(service->purchases().size(), 1);
        QCOMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.records("T1").front().amount, 30.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
    }

    void recoveryAfterRestart_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("booked");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << 200 << "OK-ACCEPTED" << "COMPLETE" << 1 << "Payment Successful";
        QTest::newRow("declined") << 200 << "DECLINED" << "COMPLETE" << 0 << "DECLINED";
        QTest::newRow("no 200") << 500 << "OK-ACCEPTED" << "INCOMPLETE" << 0 << "";
    }
    void recoveryAfterRestart()
    {
        QFETCH(int, status);
        QFETCH(QString, result);
        QFETCH(QString, record);
        QFETCH(int, booked);
        QFETCH(QString, message);
        // The record of a purchase whose answer never came.
        runTask(CardTender::writeInFlight("T1", "T1", 30, 30, 0, "smartConnect", true));
        restart();
        service->answerLastTransaction(status, result);
        recover();

        QCOMPARE(service->lastTransactionRequests().size(), 1);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), record);
        QCOMPARE(f.records("T1").size(), size_t(booked));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>(booked ? "PAID" : "UNPAID"));
        const QStringList shown = messagesOf<PaymentAlertWithoutConfirmAsk>(*f.dialogs);
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});

        // A second start books nothing more.
        restart();
        recover();
        QCOMPARE(f.records("T1").size(), size_t(booked));
    }
};

QTEST_GUILESS_MAIN(TestSmartPay)
#include "tst_smartpay.moc"
