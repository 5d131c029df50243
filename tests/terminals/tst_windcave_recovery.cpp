// A Windcave card payment cut off before its outcome arrived, across a restart
// of the terminal: the in-flight record stays "INCOMPLETE", and the next
// start asks the fake Windcave service for the recorded reference, books an
// approval once, keeps the record on a decline and closes it silently on
// "User Error".
#include "payment/CardTender.h"
#include "payment/PaymentFixture.h"
#include "shell/DialogLink.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "state/HomeController.h"
#include "support/AskedTexts.h"
#include "support/FakeWindcave.h"
#include "terminals/CardPaymentRecovery.h"
#include "terminals/PaymentIntegration.h"
#include "terminals/TerminalsAsks.h"
#include "terminals/WindcaveProgress.h"

#include <QTimer>

class TestWindcaveRecovery : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeWindcave> service;

    void registerTerminal()
    {
        Get::putReplaceable<PaymentIntegration>(new terminals::PaymentIntegration());
        Get::put<PaymentRecovery>(new CardPaymentRecovery());
        runTask(Pref::setPref("PAYMENT_TYPE", "WINCAVE"));
        runTask(service->configure());
    }
    void restart()
    {
        f.restart();
        registerTerminal();
    }
    void recover()
    {
        HomeController home;
        runTask(home.oldPaymentStatus());
    }
    // A card tender of 30 for T1, cut off while the terminal still waits for
    // the card (the service answers "UNKNOWN TXN", unfinished, to every status).
    std::pair<QString, CardTenderResult> cutOffSale()
    {
        QString reference;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!service) return;
            const auto purchases = service->receivedOf("Purchase");
            if (!purchases.isEmpty()) reference = purchases.first().value("TxnRef");
            if (service->receivedOf("Status").size() >= 2) service.reset();  // the connection is gone
        });
        watch.start(0);
        CardTender tender;
        const CardTenderRequest r{"WINCAVE", "Card", "T1", 30, 0, 0, std::nullopt};
        const CardTenderResult result = runTask(tender.run(r));
        service = std::make_unique<FakeWindcave>();
        return {reference, result};
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        // The requests' time-outs stay well above a loopback answer.
        Timing::setScale(0.01);
        service = std::make_unique<FakeWindcave>();
        registerTerminal();
        f.storeTicket("T1");
        f.storeLine("T1", 30);
    }
    void cleanup()
    {
        service.reset();
        f.close();
    }

    void aCutOffSaleIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");  // the last dialog's; empty: none at the end
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("after");
        QTest::newRow("approved") << FakeWindcave::approved() << "Payment Successful" << true << "COMPLETE";
        QTest::newRow("declined") << FakeWindcave::declined() << "Payment failed" << false << "INCOMPLETE";
        // Approved by the sale's fields but with another response text.
        QTest::newRow("RT not APPROVED") << FakeWindcave::scr({{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"},
                                                {"Result.AP", "1"}, {"Result.RT", "ACCEPTED"}, {"DL1", "ACCEPTED"}})
                                         << "Payment failed" << false << "INCOMPLETE";
        QTest::newRow("user error") << FakeWindcave::scr({{"Complete", "1"}, {"Result.AP", "0"}, {"Result.RT", "User Error"}})
                                    << "" << false << "COMPLETE";
        QTest::newRow("not XML") << QByteArray("<html>") << "" << false << "INCOMPLETE";
    }
    void aCutOffSaleIsFinishedAtTheNextStart()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, booked);
        const auto [reference, result] = cutOffSale();
        QVERIFY(!reference.isEmpty());
        QCOMPARE(result.outcome, CardTenderResult::Outcome::Stopped);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QCOMPARE(Pref::getPref("PAYMENT_INCOMPLETE_ID"), reference);
        QCOMPARE(Pref::getPref("TYPE"), QString("WINCAVE"));

        restart();
        service->setStatuses(reference, {FakeWindcave::unfinished("PROCESSING"), reply});
        recover();

        QTEST(Pref::getPref("PAYMENT_STATUS"), "after");
        QCOMPARE(f.records("T1").size(), size_t(booked ? 1 : 0));
        QCOMPARE(service->receivedOf("Purchase").size(), 0);
        for (const FakeWindcave::Received &r : service->received()) QCOMPARE(r.value("TxnRef"), reference);
        QVERIFY(f.dialogs->asked.front().is<LoadingDialogAsk>());
        QCOMPARE(f.dialogs->asked.front().as<LoadingDialogAsk>()->loadingText->text, QString("Requesting last transaction"));
        const DialogAsking &last = f.dialogs->asked.back();
        if (message.isEmpty()) {
            QVERIFY(!last.is<PaymentAlertWithoutConfirmAsk>() || askedTitle(last) != "Alert..Payment...");
        } else {
            QCOMPARE(last.message, message);
        }
        for (const DialogAsking &a : f.dialogs->asked)
            if (a.place.link) QVERIFY(!a.place.link->isOpen());

        // A crash after the booking, before the record closed: asked again, it is not booked twice.
        if (booked) {
            runTask(Pref::setPref("PAYMENT_STATUS", "INCOMPLETE"));
            recover();
            QCOMPARE(f.records("T1").size(), size_t(1));
        }
    }

    void theRecoveryShowsTheTerminalLines()
    {
        runTask(CardTender::writeInFlight("17180000000005", "T1", 30, 30, 0, "WINCAVE"));
        service->setStatuses("17180000000005", {FakeWindcave::unfinished("SIGN", "HERE", "OK"), FakeWindcave::approved()});
        recover();
        bool progress = false;
        for (const WindcaveProgressAsk &r : f.dialogs->askedOf<WindcaveProgressAsk>()) {
            progress = true;
            QVERIFY(r.dismissible);
        }
        QVERIFY(progress);
        // The final dialog of the recovery's row, then the booking's message.
        bool final = false;
        for (const PaymentAlertWithoutConfirmAsk &r : f.dialogs->askedOf<PaymentAlertWithoutConfirmAsk>())
            final |= r.title.text == "Alert.." && r.message.text == "APPROVED" && r.message.fontSize == 40;
        QVERIFY(final);
        QCOMPARE(f.records("T1").size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestWindcaveRecovery)
#include "tst_windcave_recovery.moc"
