#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "payment/CardTender.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"

Q_DECLARE_METATYPE(PaymentStatus)

// Card tenders through the scripted providers: what books and what does not,
// the in-flight record around the provider, and the last-payment check.
class TestCardTender : public QObject {
    Q_OBJECT
    PaymentFixture f;

    std::unique_ptr<PaymentScreenState> screenFor(double due)
    {
        f.storeTicket("T1");
        f.storeLine("T1", due);
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }
    void route(const QString &type)
    {
        runTask(Pref::setPref("PAYMENT_TYPE", type));
        runTask(Pref::setPref("IP", "127.0.0.1"));
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void outcome_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("verifone");        // a PaymentStatus, or -1
        QTest::addColumn<int>("windcave");        // 0 none, 1 approved, 2 approved for 20, 3 declined
        QTest::addColumn<QByteArray>("smart");    // "<code> <TransactionResult>"
        QTest::addColumn<std::optional<bool>>("promptAnswer");
        QTest::addColumn<double>("booked");       // 0: nothing stored
        QTest::addColumn<QString>("inFlight");    // PAYMENT_STATUS after

        const std::optional<bool> none;
        const struct {
            PaymentStatus status;
            const char *name;
            bool books;
            const char *after;
        } verifone[] = {
            {PaymentStatus::TERMINAL_BUSY, "TERMINAL_BUSY", false, "COMPLETE"},
            {PaymentStatus::PAYMENT_SUCCESS, "PAYMENT_SUCCESS", true, "COMPLETE"},
            {PaymentStatus::PAYMENT_FAILED, "PAYMENT_FAILED", false, "COMPLETE"},
            {PaymentStatus::TRANSACTION_CANCELLED, "TRANSACTION_CANCELLED", false, "COMPLETE"},
            {PaymentStatus::TRANSACTION_DECLINED, "TRANSACTION_DECLINED", false, "COMPLETE"},
            {PaymentStatus::HOST_UNAVAILABLE, "HOST_UNAVAILABLE", false, "COMPLETE"},
            {PaymentStatus::SYSTEM_ERROR, "SYSTEM_ERROR", false, "COMPLETE"},
            {PaymentStatus::UNKNOWN_ERROR, "UNKNOWN_ERROR", false, "INCOMPLETE"},
            {PaymentStatus::APPROVED_WITH_SIGNATURE, "APPROVED_WITH_SIGNATURE", true, "COMPLETE"},
            {PaymentStatus::SETTLEMENT_OK, "SETTLEMENT_OK", false, "INCOMPLETE"},
        };
        for (const auto &v : verifone)
            QTest::newRow(v.name) << "EFTPOS" << int(v.status) << 0 << QByteArray() << none << (v.books ? 30.0 : 0.0) << v.after;
        QTest::newRow("NO_RESPONSE accepted") << "EFTPOS" << int(PaymentStatus::NO_RESPONSE) << 0 << QByteArray() << std::optional<bool>(true) << 30.0 << "COMPLETE";
        QTest::newRow("NO_RESPONSE declined") << "EFTPOS" << int(PaymentStatus::NO_RESPONSE) << 0 << QByteArray() << std::optional<bool>(false) << 0.0 << "INCOMPLETE";

        QTest::newRow("windcave approved") << "WINCAVE" << -1 << 1 << QByteArray() << none << 30.0 << "COMPLETE";
        QTest::newRow("windcave approved for less") << "WINCAVE" << -1 << 2 << QByteArray() << none << 20.0 << "COMPLETE";
        QTest::newRow("windcave declined") << "WINCAVE" << -1 << 3 << QByteArray() << none << 0.0 << "COMPLETE";
        QTest::newRow("windcave no outcome") << "WINCAVE" << -1 << 0 << QByteArray() << none << 0.0 << "INCOMPLETE";

        QTest::newRow("smartpay accepted") << "smartConnect" << -1 << 0 << QByteArray("200 OK-ACCEPTED") << none << 30.0 << "COMPLETE";
        QTest::newRow("smartpay timeout accepted") << "smartConnect" << -1 << 0 << QByteArray("200 TIMEOUT") << std::optional<bool>(true) << 30.0 << "COMPLETE";
        QTest::newRow("smartpay timeout declined") << "smartConnect" << -1 << 0 << QByteArray("200 TIMEOUT") << std::optional<bool>(false) << 0.0 << "INCOMPLETE";
        QTest::newRow("smartpay other result") << "smartConnect" << -1 << 0 << QByteArray("200 CANCELLED") << none << 0.0 << "INCOMPLETE";
        QTest::newRow("smartpay not 200, declined") << "smartConnect" << -1 << 0 << QByteArray("502 -") << none << 0.0 << "INCOMPLETE";
        QTest::newRow("smartpay not 200, accepted") << "smartConnect" << -1 << 0 << QByteArray("502 -") << std::optional<bool>(true) << 30.0 << "COMPLETE";
    }
    void outcome()
    {
        QFETCH(QString, type);
        QFETCH(int, verifone);
        QFETCH(int, windcave);
        QFETCH(QByteArray, smart);
        QFETCH(std::optional<bool>, promptAnswer);
        QFETCH(double, booked);
        QFETCH(QString, inFlight);
        route(type);
        if (verifone >= 0) f.providers->verifone.push_back(PaymentStatus(verifone));
        if (type == "WINCAVE") {
            f.providers->windcave.push_back(windcave == 0 ? std::nullopt
                : std::optional<PaymentReturn>(PaymentReturn{windcave != 3, windcave == 2 ? 20.0 : 30.0}));
        }
        if (!smart.isEmpty()) {
            const QList<QByteArray> parts = smart.split(' ');
            f.providers->smart.push_back({parts[0].toInt(), R"({"data":{"TransactionResult":")" + parts[1] + R"(","Receipt":"slip"}})"});
        }
        if (promptAnswer) f.dialogs->answer<PaymentAlertAsk>(*promptAnswer);
        auto s = screenFor(30);
        s->amountEntry = "30";
        runTask(s->paymentUpdate("EFTPOS"));

        const auto records = f.records("T1");
        const TicketsObject t = f.ticketNow("T1");
        if (booked > 0) {
            QCOMPARE(records.size(), size_t(1));
            QCOMPARE(records[0].amount, booked);
            QCOMPARE(records[0].name, QString("EFTPOS"));
            QCOMPARE(t.ticketStatus, std::optional<QString>(booked >= 30 ? "PAID" : "UNPAID"));
            QCOMPARE(t.paid, booked);
        } else {
            QCOMPARE(records.size(), size_t(0));
            QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
            QCOMPARE(t.paid, 0.0);
            QCOMPARE(s->paid, 0.0);
        }
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), inFlight);
        QCOMPARE(Pref::getPref("TYPE"), type);
        QCOMPARE(f.providers->calls.size(), qsizetype(1));
    }

    void inFlightRecordBeforeTheTerminal()
    {
        route("EFTPOS");
        auto s = screenFor(30);
        s->amountEntry = "12.34";
        QStringList seen;
        f.providers->hold = true;
        auto run = s->paymentUpdate("EFTPOS");
        QTRY_COMPARE(f.providers->calls.size(), qsizetype(1));
        for (const char *key : {"PAYMENT_STATUS", "INVOICE_NO", "PAYING", "CONTROLLER", "PAID", "BALANCE", "TYPE"})
            seen << Pref::getPref(key);
        const QString reference = Pref::getPref("PAYMENT_INCOMPLETE_ID");
        f.providers->hold = false;
        runTask(std::move(run));
        QCOMPARE(f.providers->calls[0], QString("verifone 1234"));
        QCOMPARE(seen, (QStringList{"INCOMPLETE", "T1", "12.34", "12.34", "12.34", "-17.66", "EFTPOS"}));
        QCOMPARE(reference.size(), qsizetype(7));
        // Marked complete only once the payment is stored.
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        QCOMPARE(f.records("T1").size(), size_t(1));
    }

    void inFlightKeysAreWrittenInOrder_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("order");
        const QStringList rest{"INVOICE_NO", "PAYING", "CONTROLLER", "PAID", "BALANCE", "PAYMENT_STARTED_AT", "TYPE"};
        QTest::newRow("smartpay") << "smartConnect" << QStringList{"PAYMENT_INCOMPLETE_ID", "PAYMENT_STATUS"} + rest;
        QTest::newRow("windcave") << "WINCAVE" << QStringList{"PAYMENT_STATUS", "PAYMENT_INCOMPLETE_ID"} + rest;
        QTest::newRow("verifone") << "EFTPOS" << QStringList{"PAYMENT_STATUS", "PAYMENT_INCOMPLETE_ID"} + rest;
    }
    void inFlightKeysAreWrittenInOrder()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, order);
        route(type);
        auto s = screenFor(30);
        s->amountEntry = "12.34";
        runTask(s->paymentUpdate("EFTPOS"));
        QCOMPARE(f.providers->calls.size(), qsizetype(1));
        // A fresh settings store lists its keys in the order of their first write.
        QStringList written;
        for (const QString &key : Pref::getPreferenceValues())
            if (order.contains(key)) written << key;
        QCOMPARE(written, order);
    }

    void eachWindcaveTenderRunsOnAFreshClient()
    {
        route("WINCAVE");
        auto s = screenFor(30);
        for (int i = 0; i < 2; ++i) {
            s->amountEntry = "10";
            runTask(s->paymentUpdate("EFTPOS"));
        }
        // Client 1 was registered at start; each purchase ran on a newer one, and
        // only the last is left.
        QCOMPARE(f.providers->windcaveClientOfCall, (QList<int>{2, 3}));
        QCOMPARE(f.providers->liveWindcaveClients, 1);
        QCOMPARE(f.records("T1").size(), size_t(2));
    }

    void overpaidCardIsClampedAndBalanceIsZero()
    {
        route("WINCAVE");
        auto s = screenFor(12.5);
        s->amountEntry = "20";
        runTask(s->paymentUpdate("EFTPOS"));
        QCOMPARE(f.providers->calls, QStringList{"windcave 12.5"});
        QCOMPARE(Pref::getPref("BALANCE"), QString("0.0"));
        QCOMPARE(Pref::getPref("PAYING"), QString("12.5"));
        QCOMPARE(f.print->alerts.back().content, QString("0.00"));
    }

    void noTerminalAddressWarnsBeforeAnySetting()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        auto s = screenFor(30);
        s->amountEntry = "30";
        const PaymentNavigation next = runTask(s->paymentUpdate("EFTPOS"));
        QCOMPARE(next.kind, PaymentNavigation::Kind::PaymentSettings);
        QVERIFY(f.dialogTexts().contains("Please Set up payment settings to continue with payment "));
        QVERIFY(Pref::getPref("PAYMENT_STATUS").isEmpty());
        QVERIFY(f.providers->calls.isEmpty());
        QCOMPARE(testBoxes(f.db).paymentRecord->count(), qint64(0));
    }

    void offlineCardTakesNoTerminal()
    {
        auto s = screenFor(30);  // PAYMENT_TYPE unset: "CASH"
        s->amountEntry = "30";
        runTask(s->paymentUpdate("EFTPOS"));
        QVERIFY(f.providers->calls.isEmpty());
        QVERIFY(Pref::getPref("PAYMENT_STATUS").isEmpty());
        QCOMPARE(f.records("T1")[0].name, QString("EFTPOS"));
        QCOMPARE(f.print->drawers, 0);
    }

    void unregisteredProviderIsRefused()
    {
        f.close();
        f.open(false);
        route("EFTPOS");
        auto s = screenFor(30);
        s->amountEntry = "30";
        runTask(s->paymentUpdate("EFTPOS"));
        QVERIFY2(f.dialogTexts().contains("Cant process this transaction"), qPrintable(f.dialogTexts().join("|")));
        QVERIFY(Pref::getPref("PAYMENT_STATUS").isEmpty());
        QCOMPARE(testBoxes(f.db).paymentRecord->count(), qint64(0));
    }

    void recheck_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("alreadyStored");
        QTest::addColumn<QByteArray>("smart");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("booked");
        QTest::addColumn<QString>("status");
        QTest::newRow("wrong ticket") << "T9" << "smartConnect" << "0.0" << false << QByteArray("200 OK-ACCEPTED") << "Sorry this was not the last failed ticket" << 0.0 << "UNPAID";
        QTest::newRow("smartpay settles") << "T1" << "smartConnect" << "0.0" << false << QByteArray("200 OK-ACCEPTED") << "Payment Successful" << 30.0 << "PAID";
        QTest::newRow("smartpay part") << "T1" << "smartConnect" << "-12.5" << false << QByteArray("200 OK-ACCEPTED") << "Payment Successful" << 17.5 << "UNPAID";
        QTest::newRow("smartpay declined") << "T1" << "smartConnect" << "0.0" << false << QByteArray("200 DECLINED") << "DECLINED" << 0.0 << "UNPAID";
        QTest::newRow("smartpay booked before") << "T1" << "smartConnect" << "0.0" << true << QByteArray("200 OK-ACCEPTED") << "Payment Is ALready Marked Complete" << 30.0 << "PAID";
        QTest::newRow("verifone booked before") << "T1" << "EFTPOS" << "0.0" << true << QByteArray() << "Payment Is ALready Marked Complete" << 30.0 << "PAID";
        QTest::newRow("verifone not yet booked") << "T1" << "EFTPOS" << "0.0" << false << QByteArray() << "Payment Successful" << 30.0 << "PAID";
        QTest::newRow("no card in flight") << "T1" << "0" << "0.0" << false << QByteArray() << "Payment Is ALready Marked Complete" << 0.0 << "UNPAID";
    }
    void recheck()
    {
        QFETCH(QString, invoice);
        QFETCH(QString, type);
        QFETCH(QString, balance);
        QFETCH(bool, alreadyStored);
        QFETCH(QByteArray, smart);
        QFETCH(QString, message);
        QFETCH(double, booked);
        QFETCH(QString, status);
        route("EFTPOS");
        auto s = screenFor(30);
        const double paying = balance == "0.0" ? 30.0 : 17.5;
        runTask(CardTender::writeInFlight("1234567", invoice, paying, paying, balance.toDouble(), type));
        if (alreadyStored) {
            // Booked, then the terminal stopped before "COMPLETE" was written.
            s->amountEntry = QString::number(paying);
            runTask(s->paymentUpdate("Cash"));
            runTask(Pref::setPref("PAYMENT_STATUS", "INCOMPLETE"));
            runTask(s->loadData());
            f.print->alerts.clear();
        }
        if (!smart.isEmpty()) {
            const QList<QByteArray> parts = smart.split(' ');
            f.providers->smart.push_back({parts[0].toInt(), R"({"data":{"TransactionResult":")" + parts[1] + R"("}})"});
        }
        f.providers->calls.clear();
        runTask(s->oldPaymentStatus());
        QVERIFY2(f.dialogTexts().contains(message), qPrintable(f.dialogTexts().join(" | ")));
        double stored = 0;
        for (const PaymentRecordObject &r : f.records("T1")) stored += r.amount;
        QCOMPARE(Money::toCents(stored), Money::toCents(booked));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>(status));
        if (alreadyStored) {
            QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
            QVERIFY(!f.providers->calls.contains("verifone 3000 recheck"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCardTender)
#include "tst_card_tender.moc"
