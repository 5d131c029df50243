// The kiosk's card payment over each provider, against fake peers on
// loopback: what the cart is called back with, and the in-flight record each
// outcome leaves for the next start.
#include "kiosk/KioskCheckout.h"
#include "support/TestBoxes.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/PaymentController.h"
#include "payment/PaymentFixture.h"
#include "payment/PaymentTexts.h"
#include "platform/Clock.h"
#include "shell/Pref.h"
#include "support/AskedTexts.h"
#include "support/FakeCardTerminal.h"
#include "support/FakeSmartPay.h"
#include "support/FakeWindcave.h"
#include "terminals/PaymentIntegration.h"
#include "terminals/PaymentUtil.h"
#include "terminals/SmartConnectController.h"

#include <QRegularExpression>

using Reply = FakeCardTerminal::Reply;

namespace {
struct Called {
    int times = 0;
    bool paid = false;
    double amount = 0;
};
}  // namespace

class TestKioskCardPayment : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeSmartPay> smartPay;
    std::unique_ptr<FakeCardTerminal> terminal;
    std::unique_ptr<FakeWindcave> windcave;
    terminals::SmartConnectController *smart = nullptr;

    Called pay(double amount)
    {
        auto called = std::make_shared<Called>();
        PaymentController kiosk;
        runTask(kiosk.triggerPayment(nullptr, "ref-uuid", [called](bool paid, double value) {
            ++called->times;
            called->paid = paid;
            called->amount = value;
        }, "7-1700000000000", amount));
        return *called;
    }
    QStringList alerts() const
    {
        return messagesOf<PaymentAlertWithoutConfirmAsk>(*f.dialogs);
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        Timing::setScale(0.05);
        smartPay = std::make_unique<FakeSmartPay>();
        runTask(smartPay->configure());
        terminal = std::make_unique<FakeCardTerminal>();
        smart = new terminals::SmartConnectController();
        Get::putReplaceable<::SmartConnectController>(smart);
        Get::putReplaceable<::PaymentUtil>(new terminals::PaymentUtil());
        windcave = std::make_unique<FakeWindcave>();
        runTask(windcave->configure());
        Get::putReplaceable<PaymentIntegration>(new terminals::PaymentIntegration());
        runTask(Pref::setPref("IP", FakeCardTerminal::host()));
        runTask(Pref::setPref("PORT", QString::number(terminal->port())));
    }
    void cleanup()
    {
        terminal.reset();
        windcave.reset();
        smartPay.reset();
        f.close();
    }

    void providersAndOutcomes_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("callbacks");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("SmartPay accepted") << "smartConnect" << "OK-ACCEPTED" << 1 << true << "COMPLETE" << "smartConnect"
                                           << "Payment Successful";
        QTest::newRow("SmartPay declined") << "smartConnect" << "DECLINED" << 0 << false << "INCOMPLETE" << "smartConnect"
                                           << "DECLINED";
        QTest::newRow("SmartPay unreachable") << "smartConnect" << "500" << 0 << false << "INCOMPLETE" << "smartConnect" << "";
        // "-": the client's own dialogs, told in its tests.
        QTest::newRow("Windcave approved") << "WINCAVE" << "approved" << 1 << true << "COMPLETE" << "WINCAVE" << "-";
        QTest::newRow("Windcave declined") << "WINCAVE" << "declined" << 1 << false << "COMPLETE" << "WINCAVE" << "-";
        // No outcome could be had: failed for the customer, open for the next start.
        QTest::newRow("Windcave without a result") << "WINCAVE" << "garbage" << 1 << false << "INCOMPLETE" << "WINCAVE" << "-";
        QTest::newRow("Verifone approved") << "EFTPOS" << "00" << 1 << true << "COMPLETE" << "EFTPOS" << "Payment Successful";
        QTest::newRow("Verifone signature") << "EFTPOS" << "09" << 1 << true << "COMPLETE" << "EFTPOS" << "Payment Successful";
        QTest::newRow("Verifone declined") << "EFTPOS" << "55" << 1 << false << "COMPLETE" << "EFTPOS" << "Transaction declined";
        QTest::newRow("Verifone busy") << "EFTPOS" << "BB" << 1 << false << "COMPLETE" << "EFTPOS" << "Terminal Busy";
        // Nobody at a kiosk can tell whether the card was charged: failed, left for staff.
        QTest::newRow("Verifone no response") << "EFTPOS" << "silence" << 1 << false << "INCOMPLETE" << "EFTPOS"
                                              << paymenttexts::noResponse;
    }
    void providersAndOutcomes()
    {
        QFETCH(QString, provider);
        QFETCH(QString, outcome);
        QFETCH(int, callbacks);
        QFETCH(bool, paid);
        QFETCH(QString, record);
        QFETCH(QString, type);
        QFETCH(QString, message);
        runTask(Pref::setPref("PAYMENT_TYPE", provider));
        if (outcome == u"500") smartPay->fail("/POS/Transaction", FakeBackend::Failure::Status500);
        else smartPay->finishAfterPolls(2, outcome, "KIOSK RECEIPT");
        if (outcome == u"approved") windcave->setStatuses("", {FakeWindcave::approved()});
        else if (outcome == u"declined") windcave->setStatuses("", {FakeWindcave::declined()});
        else if (outcome == u"garbage") windcave->setStatuses("", {QByteArray("this is no XML")});
        terminal->script("RS?", {outcome == u"silence" ? Reply::silence() : Reply::code(outcome)});

        const Called called = pay(25.5);

        QCOMPARE(called.times, callbacks);
        if (callbacks) {
            QCOMPARE(called.paid, paid);
            QCOMPARE(called.amount, 25.5);
        }
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), record);
        QCOMPARE(Pref::getPref("TYPE"), type);
        QCOMPARE(Pref::getPref("INVOICE_NO"), QString("7-1700000000000"));
        QCOMPARE(Pref::getPref("PAYING"), QString("25.5"));
        QCOMPARE(Pref::getPref("PAID"), QString("25.5"));
        QCOMPARE(Pref::getPref("BALANCE"), QString("25.5"));
        if (message != u"-") QCOMPARE(alerts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(smart->amount(), 25.5);
        if (provider == u"smartConnect") {
            QCOMPARE(Pref::getPref("PAYMENT_INCOMPLETE_ID"), QString("ref-uuid"));
            const QList<FakeBackend::Request> sent = smartPay->purchases();
            QCOMPARE(sent.size(), 1);
            QCOMPARE(f.print->smartReceipts, outcome == u"500" ? QStringList() : QStringList{"KIOSK RECEIPT"});
            QVERIFY(terminal->received().isEmpty());
        } else if (provider == u"WINCAVE") {
            QCOMPARE(windcave->receivedOf("Purchase").size(), 1);
            QCOMPARE(windcave->receivedOf("Purchase").first().value("TxnRef"), Pref::getPref("PAYMENT_INCOMPLETE_ID"));
            QCOMPARE(windcave->receivedOf("Purchase").first().value("MRef"), QString("ref-uuid"));
            QVERIFY(terminal->received().isEmpty());
        } else {
            QCOMPARE(Pref::getPref("PAYMENT_INCOMPLETE_ID").size(), 7);
            QCOMPARE(terminal->received().first().payload, "PR," + Pref::getPref("PAYMENT_INCOMPLETE_ID") + ",0,2550");
            QVERIFY(smartPay->server().requests().isEmpty());
        }
    }

    // The order paid from the payment choice on: a declined card stores
    // nothing and closes its in-flight record; the card tried again is asked
    // for the same amount and leaves one ticket with one payment record.
    void declinedThenApprovedBooksOnce()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "42"));
        Get::put(new PaymentController());
        terminal->script("RS?", {Reply::code("55"), Reply::code("00")});
        OrderModel line;
        line.menu.id = 1;
        line.tempRate = 10.0;
        line.count = 2;
        const KioskCheckoutOrder order{.lines = {line}, .orderType = "kiosk_takeout", .subtotal = 20.0, .amountDue = 19.0};
        f.dialogs->answer<PaymentSelectionAsk>(1);
        const QString number = KioskCheckout::ticketNumber();

        QCOMPARE(runTask(KioskCheckout::pay(order, number)), KioskCheckout::Outcome::Failed);
        QVERIFY(testBoxes(*f.db).tickets->getAll().empty());
        QVERIFY(testBoxes(f.db).paymentRecord->getAll().empty());
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        QCOMPARE(messagesOf<AlertAlertAsk>(*f.dialogs), QStringList{KioskTexts::paymentFailed});
        // The card guard of the first tap ends before the customer may tap again.
        QTRY_VERIFY(!KioskCheckout::cardGuarded());

        const qint64 from = Clock::nowMs();
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(KioskCheckout::pay(order, number)), KioskCheckout::Outcome::Placed);
        QCOMPARE(alerts(), (QStringList{"Transaction declined", "Payment Successful"}));
        QStringList purchases;
        for (const FakeCardTerminal::Received &r : terminal->received())
            if (r.payload.startsWith("PR,")) purchases << r.payload.section(',', 2);
        QCOMPARE(purchases, (QStringList{"0,1900", "0,1900"}));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        QCOMPARE(Pref::getPref("INVOICE_NO"), number);
        QCOMPARE(Pref::getPref("PAYING"), QString("19.0"));
        QCOMPARE(messagesOf<AlertAlertAsk>(*f.dialogs), QStringList{KioskTexts::paymentFailed});

        const std::vector<TicketsObject> tickets = testBoxes(*f.db).tickets->getAll();
        QCOMPARE(tickets.size(), size_t(1));
        QCOMPARE(tickets[0].ticketId, "kiosk" + number);
        QCOMPARE(tickets[0].ticketStatus, std::optional<QString>("PAID"));
        const std::vector<PaymentRecordObject> records = testBoxes(f.db).paymentRecord->getAll();
        QCOMPARE(records.size(), size_t(1));
        const PaymentRecordObject &r = records[0];
        QVERIFY2(QRegularExpression("^3\\d{14,}$").match(r.recordId).hasMatch(), qPrintable(r.recordId));
        QCOMPARE(r.name, QString("EFTPOS"));
        QCOMPARE(r.amount, 19.0);
        QCOMPARE(r.ticketId, std::optional<QString>("kiosk" + number));
        QCOMPARE(r.terminalId, qint64(3));
        QCOMPARE(r.userId, qint64(42));
        QVERIFY(r.date && *r.date >= from && *r.date <= Clock::nowMs());
        QCOMPARE(r.customerId, std::nullopt);
        QCOMPARE(r.credit, qint64(1));
        QCOMPARE(r.refund, qint64(0));
        QCOMPARE(r.isSync, qint64(0));
        QCOMPARE(r.reason, QString());
        QCOMPARE(r.trainingMode, false);
        QCOMPARE(r.cashOut, std::nullopt);
    }

    void unsetTerminalAddressFailsAtOnce_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::newRow("IP 1") << "1" << "20001";
        QTest::newRow("PORT 1") << "127.0.0.1" << "1";
        QTest::newRow("IP empty") << "" << "20001";
    }
    void unsetTerminalAddressFailsAtOnce()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", ip));
        runTask(Pref::setPref("PORT", port));
        const Called called = pay(12);
        QCOMPARE(called.times, 1);
        QCOMPARE(called.paid, false);
        QCOMPARE(called.amount, 12.0);
        QCOMPARE(terminal->connectionCount(), 0);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS", "none"), QString("none"));
    }

    // A provider this terminal lacks fails the payment for the customer, with
    // nothing written and no alert meant for staff.
    void providerNotOnThisTerminal_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::newRow("SmartPay") << "smartConnect";
        QTest::newRow("Windcave") << "WINCAVE";
        QTest::newRow("Verifone") << "EFTPOS";
    }
    void providerNotOnThisTerminal()
    {
        QFETCH(QString, provider);
        runTask(Pref::setPref("PAYMENT_TYPE", provider));
        if (provider == u"smartConnect") QVERIFY(Get::remove<::SmartConnectController>());
        if (provider == u"WINCAVE") QVERIFY(Get::remove<PaymentIntegration>());
        if (provider == u"EFTPOS") QVERIFY(Get::remove<::PaymentUtil>());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not on this terminal"));
        const Called called = pay(12);
        QCOMPARE(called.times, 1);
        QCOMPARE(called.paid, false);
        QCOMPARE(called.amount, 12.0);
        QVERIFY(f.dialogs->asked.empty());
        QCOMPARE(Pref::getPref("PAYMENT_STATUS", "none"), QString("none"));
        QCOMPARE(terminal->connectionCount(), 0);
        QVERIFY(smartPay->server().requests().isEmpty());
        QVERIFY(windcave->received().isEmpty());
    }

    void noCardProviderRunsNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("unset: CASH") << "";
        QTest::newRow("CASH") << "CASH";
        QTest::newRow("OFFLINE") << "OFFLINE";
    }
    void noCardProviderRunsNothing()
    {
        QFETCH(QString, type);
        if (!type.isEmpty()) runTask(Pref::setPref("PAYMENT_TYPE", type));
        // The log tells staff why a fresh kiosk's card payment went nowhere.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PAYMENT_TYPE \"(CASH|OFFLINE)\" is no card terminal"));
        const Called called = pay(12);
        QCOMPARE(called.times, 0);
        QCOMPARE(terminal->connectionCount(), 0);
        QVERIFY(smartPay->server().requests().isEmpty());
        QVERIFY(windcave->received().isEmpty());
        QVERIFY(f.dialogs->asked.empty());
        QCOMPARE(Pref::getPref("PAYMENT_STATUS", "none"), QString("none"));
    }
};

QTEST_GUILESS_MAIN(TestKioskCardPayment)
#include "tst_kiosk_card_payment.moc"
