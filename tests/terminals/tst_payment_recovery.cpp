// The in-flight card payment record and the start-up recovery that reads it,
// against a fake Verifone-type terminal on loopback and a real store: the
// record reaches the disk whole before the terminal is asked; the next start
// asks only for the stored reference, books an approval once and closes the
// record only on a definite answer; so does the payment screen's recheck.
#include "payment/CardTender.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "payment/PaymentFixture.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "shell/PreferenceControllder.h"
#include "state/HomeController.h"
#include "support/AskedTexts.h"
#include "support/FakeCardTerminal.h"
#include "support/LogCapture.h"
#include "terminals/CardPaymentRecovery.h"
#include "terminals/PaymentUtil.h"

#include <QFile>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

using Reply = FakeCardTerminal::Reply;

namespace {
const QString kRef = QStringLiteral("2345678");

nlohmann::ordered_json onDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nlohmann::ordered_json::object();
    return nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
}

// "00", "??", "55", ...: the terminal's answers to the status requests, in turn; "" for none.
QList<Reply> repliesOf(const QString &spec)
{
    QList<Reply> out;
    for (const QString &step : spec.split(' ', Qt::SkipEmptyParts)) out << (step == "??" ? Reply::pending() : Reply::code(step));
    return out;
}
}  // namespace

class TestPaymentRecovery : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeCardTerminal> terminal;

    // The terminal's services, as the start-up registers them.
    void registerTerminal()
    {
        Get::put<::PaymentUtil>(new terminals::PaymentUtil());
        Get::put<PaymentRecovery>(new CardPaymentRecovery());
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        runTask(Pref::setPref("PORT", QString::number(terminal->port())));
    }
    // The next start on the same folder: settings and store opened again.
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
    // What the terminal received on connections after `connection`.
    QStringList commandsAfter(int connection) const
    {
        QStringList out;
        for (const FakeCardTerminal::Received &r : terminal->received())
            if (r.connection > connection) out << r.payload;
        return out;
    }
    void payByCard(double amount, std::optional<bool> noResponseAnswer = std::nullopt)
    {
        if (noResponseAnswer) f.dialogs->answer<PaymentAlertAsk>(*noResponseAnswer);
        PaymentScreenState screen(QString("T1"), false);
        runTask(screen.loadData());
        screen.amountEntry = QString::number(amount);
        runTask(screen.paymentUpdate("EFTPOS"));
    }
    // A record as the card tender writes it, for the ticket T1 due 30.
    void writeRecord(double paying, double paid, double balance, const QString &type = "EFTPOS")
    {
        runTask(CardTender::writeInFlight(kRef, "T1", paying, paid, balance, type));
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        Timing::setScale(0.01);
        terminal = std::make_unique<FakeCardTerminal>();
        registerTerminal();
        f.storeTicket("T1");
        f.storeLine("T1", 30);
    }
    void cleanup()
    {
        terminal.reset();
        f.close();
    }

    void recordIsOneReplaceOnDisk_data()
    {
        QTest::addColumn<bool>("referenceFirst");
        QTest::newRow("status first") << false;
        QTest::newRow("reference first") << true;
    }
    void recordIsOneReplaceOnDisk()
    {
        QFETCH(bool, referenceFirst);
        // An earlier payment's record, closed.
        runTask(CardTender::writeInFlight("1111111", "T0", 5, 5, 0, "WINCAVE"));
        runTask(CardTender::markComplete());
        SettingsFile &file = Get::find<PreferenceControllder>()->store();
        QSignalSpy replaces(&file, &SettingsFile::persisted);

        runTask(CardTender::writeInFlight(kRef, "T1", 12.5, 20, -12.5, "EFTPOS", referenceFirst));

        // Every key in one replace, and on disk when the writer goes on to ask the terminal.
        QCOMPARE(replaces.size(), 1);
        const auto disk = onDisk(f.env->settingsPath());
        QCOMPARE(disk.value("PAYMENT_STATUS", ""), std::string("INCOMPLETE"));
        QCOMPARE(disk.value("PAYMENT_INCOMPLETE_ID", ""), kRef.toStdString());
        QCOMPARE(disk.value("INVOICE_NO", ""), std::string("T1"));
        QCOMPARE(disk.value("PAYING", ""), std::string("12.5"));
        QCOMPARE(disk.value("CONTROLLER", ""), std::string("12.5"));
        QCOMPARE(disk.value("PAID", ""), std::string("20.0"));
        QCOMPARE(disk.value("BALANCE", ""), std::string("-12.5"));
        QCOMPARE(disk.value("TYPE", ""), std::string("EFTPOS"));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("replies");
        QTest::addColumn<std::optional<bool>>("accept");  // the answer to "Approved With Signature"
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("after");
        const std::optional<bool> none;
        QTest::newRow("approved") << "00" << none << "Payment Successful" << true << "COMPLETE";
        QTest::newRow("in progress, then approved") << "?? ?? 00" << none << "Payment Successful" << true << "COMPLETE";
        QTest::newRow("signature accepted") << "09" << std::optional<bool>(true) << "Approved With Signature" << true << "COMPLETE";
        QTest::newRow("signature declined") << "09" << std::optional<bool>(false) << "Approved With Signature" << false << "COMPLETE";
        QTest::newRow("declined") << "55" << none << "Transaction declined" << false << "COMPLETE";
        QTest::newRow("cancelled") << "CC" << none << "Transaction Canceled" << false << "COMPLETE";
        QTest::newRow("unknown code") << "XY" << none << "Payment Failed" << false << "COMPLETE";
        QTest::newRow("system error") << "99" << none << "System error" << false << "COMPLETE";
        // Answers that say nothing of the transaction keep the record for the next start.
        QTest::newRow("busy") << "BB" << none << "Terminal Busy" << false << "INCOMPLETE";
        QTest::newRow("host unavailable") << "91" << none << "Host Unavailable" << false << "INCOMPLETE";
        QTest::newRow("silent terminal") << "" << none << "Unknown Error" << false << "INCOMPLETE";
        QTest::newRow("no terminal") << "closed" << none << "Unknown Error" << false << "INCOMPLETE";
    }
    void answers()
    {
        QFETCH(QString, replies);
        QFETCH(std::optional<bool>, accept);
        QFETCH(QString, message);
        QFETCH(bool, booked);
        QFETCH(QString, after);
        writeRecord(30, 30, 0);
        if (replies == "closed") terminal.reset();
        else terminal->setOutcome(kRef, repliesOf(replies));
        if (accept) f.dialogs->answer<PaymentAlertAsk>(*accept);

        recover();

        QVERIFY(!f.dialogs->asked.empty());
        QCOMPARE(f.dialogs->asked.back().message, message);
        QCOMPARE(askedTitle(f.dialogs->asked.back()), QString("Alert.."));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), after);
        QCOMPARE(f.records("T1").size(), size_t(booked ? 1 : 0));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>(booked ? "PAID" : "UNPAID"));
        if (terminal) {
            QVERIFY(!terminal->received().isEmpty());
            for (const FakeCardTerminal::Received &r : terminal->received()) QCOMPARE(r.payload, "RS?," + kRef + ",0");
        }
    }

    void amounts_data()
    {
        QTest::addColumn<double>("paidBefore");
        QTest::addColumn<double>("paying");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        QTest::addColumn<int>("records");
        QTest::newRow("BALANCE 0.0") << 0.0 << 30.0 << 0.0 << "PAID" << 30.0 << 1;
        QTest::newRow("BALANCE -12.5") << 0.0 << 17.5 << -12.5 << "UNPAID" << 17.5 << 1;
        QTest::newRow("PAYING 0.0") << 30.0 << 0.0 << 0.0 << "PAID" << 30.0 << 0;
    }
    void amounts()
    {
        QFETCH(double, paidBefore);
        QFETCH(double, paying);
        QFETCH(double, balance);
        QFETCH(QString, status);
        QFETCH(double, paid);
        QFETCH(int, records);
        if (paidBefore > 0) {
            TicketsObject t = f.ticketNow("T1");
            t.paid = paidBefore;
            testBoxes(f.db).tickets->put(t);
        }
        writeRecord(paying, paidBefore + paying, balance);
        terminal->setOutcome(kRef, repliesOf("00"));
        recover();
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>(status));
        QCOMPARE(f.ticketNow("T1").paid, paid);
        QCOMPARE(f.records("T1").size(), size_t(records));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
    }

    void otherProviders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("logged");
        // Windcave is asked, but this terminal has no Windcave service set up.
        QTest::newRow("Windcave") << "WINCAVE" << "setting HOST_WINDCAVE is not set";
        QTest::newRow("Smartpay") << "smartConnect" << "smartConnect is not on this terminal";
    }
    void otherProviders()
    {
        QFETCH(QString, type);
        writeRecord(30, 30, 0, type);
        terminal->setOutcome(kRef, repliesOf("00"));
        LogCapture log;
        recover();
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QVERIFY(terminal->received().isEmpty());
        QVERIFY(f.records("T1").empty());
        QFETCH(QString, logged);
        QVERIFY2(log.contains(logged), qPrintable(log.dump()));
    }

    void droppedAfterThePurchase()
    {
        terminal->setDropAfterPurchase(true);
        payByCard(30, false);  // "no response": the operator does not accept it
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));
        QVERIFY(f.records("T1").empty());
        const QString reference = Pref::getPref("PAYMENT_INCOMPLETE_ID");
        const int sale = terminal->connectionCount();

        restart();
        terminal->setDropAfterPurchase(false);
        terminal->setOutcome(reference, repliesOf("00"));
        recover();

        const QStringList sent = commandsAfter(sale);
        QVERIFY(!sent.isEmpty());
        for (const QString &payload : sent) QCOMPARE(payload, "RS?," + reference + ",0");
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.records("T1")[0].amount, 30.0);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        // A second start finds nothing more to do.
        restart();
        recover();
        QCOMPARE(f.records("T1").size(), size_t(1));
    }

    void approvedAfterTheGuard()
    {
        terminal->script("RS?", {Reply::pending()});  // "??" to every status request of the sale
        payByCard(30, false);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QVERIFY(f.records("T1").empty());
        const QString reference = Pref::getPref("PAYMENT_INCOMPLETE_ID");

        restart();
        terminal->setOutcome(reference, repliesOf("00"));  // the terminal finished it meanwhile
        recover();
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(f.records("T1").size(), size_t(1));
    }

    // The payment screen's recheck asks the terminal about the recorded
    // purchase; an answer that tells nothing of it keeps the record, so the
    // approval the terminal holds is booked at the next start.
    void recheckThatLearnsNothingKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("answer");  // the terminal's code
        QTest::addColumn<QString>("message");
        QTest::newRow("busy") << "BB" << "Terminal Busy";
        QTest::newRow("host unavailable") << "91" << "Host Unavailable";
    }
    void recheckThatLearnsNothingKeepsTheRecord()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        writeRecord(30, 30, 0);
        terminal->setOutcome(kRef, repliesOf(answer));
        PaymentScreenState screen(QString("T1"), false);
        runTask(screen.loadData());
        runTask(screen.oldPaymentStatus());

        QVERIFY(!f.dialogs->asked.empty());
        QCOMPARE(f.dialogs->asked.back().message, message);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QCOMPARE(Pref::getPref("PAYMENT_INCOMPLETE_ID"), kRef);
        QVERIFY(f.records("T1").empty());
        for (const FakeCardTerminal::Received &r : terminal->received()) QCOMPARE(r.payload, "RS?," + kRef + ",0");

        // The terminal had approved it: the next start books it, once.
        restart();
        terminal->setOutcome(kRef, repliesOf("00"));
        recover();
        QCOMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.records("T1")[0].amount, 30.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        restart();
        recover();
        QCOMPARE(f.records("T1").size(), size_t(1));
    }

    void bookedBeforeTheCrash()
    {
        // The approval was stored; the terminal stopped before the record closed.
        writeRecord(30, 30, 0);
        runTask(f.db->tickets().updateFailedTicketPayment("T1", "PAID", 30, 30));
        restart();
        terminal->setOutcome(kRef, repliesOf("00"));
        recover();
        QCOMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.ticketNow("T1").paid, 30.0);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentRecovery)
#include "tst_payment_recovery.moc"
