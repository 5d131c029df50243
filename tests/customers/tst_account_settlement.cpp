// Settling a customer's local account with one payment (the pay-all dialog's
// controller) over a real store: the spread in cents, the account record, the
// "Customer" records, the credit, the card outcomes with scripted providers,
// and the settlement's single write.
#include "customers/AccountCardPayment.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/AccountTexts.h"
#include "customers/PayAllController.h"
#include "payment/AccountCardCharge.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "sales/CustomerObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/StoreFaults.h"
#include "sync/NetworkUtil.h"

#include <QSignalSpy>

Q_DECLARE_METATYPE(PaymentStatus)

namespace {
const QString kCustomer = QStringLiteral("C1");
namespace at = accounttexts;
}  // namespace

class TestAccountSettlement : public QObject {
    Q_OBJECT
    PaymentFixture f;

    // "LATER" tickets of the customer, one per due, in this order: T1, T2, ...
    // A due below 0 is a ticket of 10 paid that much over.
    std::vector<TicketsObject> storeTickets(const QList<double> &dues)
    {
        std::vector<TicketsObject> out;
        for (int i = 0; i < dues.size(); ++i) {
            TicketsObject t;
            t.ticketId = QStringLiteral("T%1").arg(i + 1);
            t.ticketStatus = QStringLiteral("LATER");
            t.subtotal = dues[i] < 0 ? 10 : dues[i];
            if (dues[i] < 0) {
                t.paid = 10 - dues[i];
                PaymentRecordObject r;
                r.recordId = QStringLiteral("R%1").arg(i + 1);
                r.name = QStringLiteral("Cash");
                r.amount = t.paid;
                r.ticketId = t.ticketId;
                testBoxes(f.db).paymentRecord->put(r);
            }
            t.customerId = kCustomer;
            t.createAt = 1000 - i;
            testBoxes(f.db).tickets->put(t);
            out.push_back(t);
        }
        return out;
    }
    void storeCustomer(double credit)
    {
        CustomerObject c;
        c.customerId = kCustomer;
        c.name = QStringLiteral("Ann");
        c.credit = credit;
        testBoxes(f.db).customer->put(c);
    }
    double credit() const { return f.db->people().getCustomerByIdSync(kCustomer)->credit; }
    std::vector<PaymentRecordObject> accountRecords() const
    {
        std::vector<PaymentRecordObject> out;
        for (const PaymentRecordObject &r : testBoxes(f.db).paymentRecord->getAll())
            if (!r.ticketId && r.name != u"Customer") out.push_back(r);
        return out;
    }
    int customerRecords() const
    {
        int n = 0;
        for (const PaymentRecordObject &r : testBoxes(f.db).paymentRecord->getAll()) n += r.name == u"Customer";
        return n;
    }

    struct Paid {
        std::optional<std::optional<double>> result;  // set once the dialog finished
    };
    // Types the amount and presses the tender; what the dialog closed with.
    Paid pay(const std::vector<TicketsObject> &tickets, const QString &amount, const QString &tender, bool card = false)
    {
        PayAllController c(tickets, kCustomer);
        runTask(c.loadData());
        Paid paid;
        connect(&c, &PayAllController::finished, this, [&paid](std::optional<double> credit) { paid.result = credit; });
        c.amountText = amount;
        runTask(c.paymentUpdate(tender, card));
        return paid;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Get::put<AccountCardPayment>(new AccountCardCharge());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "77"));
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        f.close();
        Clock::reset();
    }

    // A cash payment over tickets due as listed: each ticket's status and what
    // it was paid, the credit added, and the dialog's answer, in cents.
    void spread_data()
    {
        QTest::addColumn<QList<double>>("dues");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<double>>("paid");
        QTest::addColumn<double>("creditAfter");  // from 5
        QTest::addColumn<int>("customerRecords");
        QTest::newRow("10, 20, 30 with 25") << QList<double>{10, 20, 30} << "25" << QStringList{"PAID", "LATER", "LATER"}
                                            << QList<double>{10, 15, 0} << 5.0 << 4;
        QTest::newRow("exactly what is due") << QList<double>{10, 20} << "30" << QStringList{"PAID", "PAID"}
                                             << QList<double>{10, 20} << 5.0 << 4;
        QTest::newRow("over-payment to the credit") << QList<double>{10, 20} << "50.5" << QStringList{"PAID", "PAID"}
                                                    << QList<double>{10, 20} << 25.5 << 4;
        QTest::newRow("less than the first due") << QList<double>{10, 20} << "4" << QStringList{"LATER", "LATER"}
                                                 << QList<double>{4, 0} << 5.0 << 2;
        QTest::newRow("a sub-cent due") << QList<double>{10.989} << "11" << QStringList{"PAID"} << QList<double>{10.99}
                                        << 5.01 << 2;
        QTest::newRow("a due of 0 is closed, no records") << QList<double>{0, 10} << "0" << QStringList{"PAID", "LATER"}
                                                          << QList<double>{0, 0} << 5.0 << 0;
        QTest::newRow("a negative cash amount") << QList<double>{10} << "-5" << QStringList{"LATER"} << QList<double>{0}
                                                << 5.0 << 0;
        // The excess over the total pending, over-paid tickets counted: their money is the customer's.
        QTest::newRow("an over-paid ticket's excess to the credit") << QList<double>{-5, 20} << "20"
                                                                    << QStringList{"PAID", "PAID"} << QList<double>{10, 20}
                                                                    << 10.0 << 4;
        QTest::newRow("an over-paid ticket's excess pays a due") << QList<double>{20, -5} << "10"
                                                                 << QStringList{"LATER", "PAID"} << QList<double>{15, 10}
                                                                 << 5.0 << 4;
    }
    void spread()
    {
        QFETCH(QList<double>, dues);
        QFETCH(QString, amount);
        QFETCH(QStringList, statuses);
        QFETCH(QList<double>, paid);
        QFETCH(double, creditAfter);
        QFETCH(int, customerRecords);
        storeCustomer(5);
        const Paid result = pay(storeTickets(dues), amount, at::cash);

        const std::vector<PaymentRecordObject> account = accountRecords();
        QCOMPARE(account.size(), std::size_t(1));
        QCOMPARE(account[0].name, at::cash);
        QCOMPARE(Money::toCents(account[0].amount), Money::toCents(amount.toDouble()));
        QCOMPARE(account[0].credit, 1);
        QCOMPARE(account[0].customerId, std::optional<QString>(kCustomer));
        QCOMPARE(account[0].userId, 77);
        for (int i = 0; i < dues.size(); ++i) {
            const TicketsObject t = f.ticketNow(QStringLiteral("T%1").arg(i + 1));
            QCOMPARE(t.ticketStatus, statuses[i]);
            QCOMPARE(Money::toCents(t.paid), Money::toCents(paid[i]));
        }
        QCOMPARE(this->customerRecords(), customerRecords);
        // Every ticket's records still add up to what it was paid.
        for (int i = 0; i < dues.size(); ++i) {
            const QString id = QStringLiteral("T%1").arg(i + 1);
            qint64 booked = 0;
            for (const PaymentRecordObject &r : f.records(id)) booked += Money::toCents(r.amount);
            QCOMPARE(booked, Money::toCents(f.ticketNow(id).paid));
        }
        QCOMPARE(Money::toCents(credit()), Money::toCents(creditAfter));
        QVERIFY(result.result.has_value());
        QCOMPARE(Money::toCents(result.result->value_or(-1)), Money::toCents(creditAfter));
        const ShowAlertAsk *remaining = f.dialogs->lastOf<ShowAlertAsk>();
        QVERIFY(remaining);
        QCOMPARE(remaining->title.text, at::remainingCredits);
        QCOMPARE(remaining->message.text, Money::text(creditAfter));
        QVERIFY(f.dialogTexts().contains(at::addedCredit));
    }

    // What the tickets' "Customer" records hold: the money leaving the account
    // without a ticket, the same on the ticket, with the customer.
    void customerRecordsOfATicket()
    {
        storeCustomer(0);
        pay(storeTickets({12.5}), "12.5", at::cash);
        std::vector<double> amounts;
        for (const PaymentRecordObject &r : testBoxes(f.db).paymentRecord->getAll())
            if (r.name == u"Customer") {
                QCOMPARE(r.customerId, std::optional<QString>(kCustomer));
                QCOMPARE(r.ticketId.has_value(), r.amount > 0);
                amounts.push_back(r.amount);
            }
        QCOMPARE(amounts.size(), std::size_t(2));
        QCOMPARE(amounts[0] + amounts[1], 0.0);
    }

    // Amounts that are not numbers, and a negative card amount: the message,
    // nothing stored, no provider asked.
    void refusedAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("card");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "ab" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("inf by card") << "inf" << true;
        QTest::newRow("negative by card") << "-5" << true;
    }
    void refusedAmount()
    {
        QFETCH(QString, amount);
        QFETCH(bool, card);
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        storeCustomer(5);
        const Paid result = pay(storeTickets({10}), amount, at::eftpos, card);
        QVERIFY(!result.result);
        QCOMPARE(f.dialogTexts(), QStringList{at::validAmount});
        QVERIFY(testBoxes(f.db).paymentRecord->getAll().empty());
        QVERIFY(f.providers->calls.isEmpty());
        QCOMPARE(f.ticketNow("T1").ticketStatus, QStringLiteral("LATER"));
    }

    // A write refused after the account record's: the record alone stays (the
    // money was taken), no ticket or credit changes, and it says so.
    void refusedWriteKeepsTheAccountRecord()
    {
        storeCustomer(5);
        const std::vector<TicketsObject> tickets = storeTickets({10, 20});
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        QVERIFY(refuseWrites(*f.env, {"CustomerObject"}));
        const Paid result = pay(tickets, "50", at::eftpos, true);
        QCOMPARE(f.providers->calls, QStringList{"verifone 5000"});
        const std::vector<PaymentRecordObject> all = testBoxes(f.db).paymentRecord->getAll();
        QCOMPARE(all.size(), std::size_t(1));
        QCOMPARE(all[0].amount, 50.0);
        QCOMPARE(all[0].name, at::eftpos);
        QCOMPARE(f.ticketNow("T1").ticketStatus, QStringLiteral("LATER"));
        QCOMPARE(f.ticketNow("T1").paid, 0.0);
        QCOMPARE(credit(), 5.0);
        QVERIFY(f.dialogTexts().contains(at::somethingWrong));
        QVERIFY(!f.dialogTexts().contains(at::addedCredit));
        QVERIFY(result.result.has_value());
        QVERIFY(!result.result->has_value());
    }

    // The Verifone-type terminal's outcomes: whether the payment is stored,
    // what PAYMENT_STATUS holds afterwards, and the operator's answer to
    // "no response".
    void verifoneOutcomes_data()
    {
        QTest::addColumn<PaymentStatus>("status");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("paymentStatus");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << PaymentStatus::PAYMENT_SUCCESS << false << true << "COMPLETE" << "Payment Successful";
        QTest::newRow("with signature") << PaymentStatus::APPROVED_WITH_SIGNATURE << false << true << "COMPLETE" << "Payment Successful";
        QTest::newRow("busy") << PaymentStatus::TERMINAL_BUSY << false << false << "COMPLETE" << "Terminal Busy";
        QTest::newRow("failed") << PaymentStatus::PAYMENT_FAILED << false << false << "COMPLETE" << "Payment Failed";
        QTest::newRow("cancelled") << PaymentStatus::TRANSACTION_CANCELLED << false << false << "COMPLETE" << "Transaction Canceled";
        QTest::newRow("declined") << PaymentStatus::TRANSACTION_DECLINED << false << false << "COMPLETE" << "Transaction declined";
        QTest::newRow("host") << PaymentStatus::HOST_UNAVAILABLE << false << false << "COMPLETE" << "Host Unavailable";
        QTest::newRow("system") << PaymentStatus::SYSTEM_ERROR << false << false << "COMPLETE" << "System error";
        QTest::newRow("no response, accepted") << PaymentStatus::NO_RESPONSE << true << true << "COMPLETE"
                                               << "Can't get response from Eftpos . Please check the machine";
        QTest::newRow("no response, declined") << PaymentStatus::NO_RESPONSE << false << false << ""
                                               << "Can't get response from Eftpos . Please check the machine";
        QTest::newRow("settlement ok") << PaymentStatus::SETTLEMENT_OK << false << true << "" << "Settlement Ok";
    }
    void verifoneOutcomes()
    {
        QFETCH(PaymentStatus, status);
        QFETCH(bool, accept);
        QFETCH(bool, stored);
        QFETCH(QString, paymentStatus);
        QFETCH(QString, message);
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        f.providers->verifone.push_back(status);
        f.dialogs->answer<PaymentAlertAsk>(accept);
        storeCustomer(0);
        const Paid result = pay(storeTickets({10}), "10", at::eftpos, true);
        QCOMPARE(f.providers->calls, QStringList{"verifone 1000"});
        QVERIFY2(f.dialogTexts().contains(message), qPrintable(f.dialogTexts().join(" / ")));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), paymentStatus);
        QCOMPARE(accountRecords().size(), std::size_t(stored ? 1 : 0));
        QCOMPARE(f.ticketNow("T1").ticketStatus, stored ? QStringLiteral("PAID") : QStringLiteral("LATER"));
        QCOMPARE(result.result.has_value(), stored);
        if (!stored) QVERIFY(f.dialogTexts().contains(at::paymentFailed));
        // An account payment leaves nothing for the start-up recovery to resume.
        QVERIFY(Pref::getPref("INVOICE_NO").isEmpty());
    }

    // The other card paths: Smartpay, Windcave, no terminal, a zero amount,
    // an unset address, and another payment type.
    void otherCardPaths_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("prefs");  // key=value
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("paymentStatus");
        QTest::newRow("smartpay accepted") << "smartConnect" << "10" << QStringList{} << true << QStringList{"smart 10"} << "COMPLETE";
        QTest::newRow("smartpay timeout, declined") << "smartConnect:TIMEOUT" << "10" << QStringList{} << false
                                                    << QStringList{"smart 10"} << "";
        QTest::newRow("smartpay not started, accepted") << "smartConnect:500" << "10" << QStringList{} << true
                                                        << QStringList{"smart 10"} << "";
        QTest::newRow("windcave approved") << "WINCAVE" << "10" << QStringList{} << true << QStringList{"windcave 10"} << "COMPLETE";
        QTest::newRow("windcave refused") << "WINCAVE:refused" << "10" << QStringList{} << false << QStringList{"windcave 10"}
                                          << "COMPLETE";
        QTest::newRow("EFTPOSENABLE off") << "EFTPOS" << "10" << QStringList{"EFTPOSENABLE=false"} << true << QStringList{} << "";
        QTest::newRow("zero") << "EFTPOS" << "0" << QStringList{} << false << QStringList{} << "";
        QTest::newRow("address not set") << "EFTPOS" << "10" << QStringList{"IP=0"} << false << QStringList{} << "";
        QTest::newRow("another payment type") << "CASH" << "10" << QStringList{} << false << QStringList{} << "";
    }
    void otherCardPaths()
    {
        QFETCH(QString, type);
        QFETCH(QString, amount);
        QFETCH(QStringList, prefs);
        QFETCH(bool, stored);
        QFETCH(QStringList, calls);
        QFETCH(QString, paymentStatus);
        const QString provider = type.section(':', 0, 0);
        const QString script = type.section(':', 1);
        runTask(Pref::setPref("PAYMENT_TYPE", provider));
        for (const QString &p : prefs) {
            if (p.endsWith("=false")) runTask(Pref::setPrefBool(p.section('=', 0, 0), false));
            else runTask(Pref::setPref(p.section('=', 0, 0), p.section('=', 1)));
        }
        if (script == "TIMEOUT") f.providers->smart.push_back({200, R"({"data":{"TransactionResult":"TIMEOUT"}})"});
        if (script == "500") f.providers->smart.push_back({500, {}});
        if (script == "refused") f.providers->windcave.push_back(PaymentReturn{false, 0});
        f.dialogs->answer<PaymentAlertAsk>(script == "500");
        storeCustomer(0);
        PayAllController c(storeTickets({10}), kCustomer);
        runTask(c.loadData());
        QSignalSpy settings(&c, &PayAllController::paymentSettingsNeeded);
        c.amountText = amount;
        runTask(c.paymentUpdate(at::eftpos, true));
        QCOMPARE(f.providers->calls, calls);
        QCOMPARE(accountRecords().size(), std::size_t(stored ? 1 : 0));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), paymentStatus);
        QCOMPARE(settings.count(), prefs.contains("IP=0") ? 1 : 0);
        if (amount == "0") QVERIFY(f.dialogTexts().contains(at::zeroEftpos));
        if (!stored) QVERIFY(f.dialogTexts().contains(at::paymentFailed));
    }

    // A ticket only the back-end holds is fetched with its lines before the
    // payment and settled; one it cannot give is left out and not charged,
    // its share going to the credit.
    void ticketOnlyOnTheBackEnd_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("fetched") << true;
        QTest::newRow("no answer") << false;
    }
    void ticketOnlyOnTheBackEnd()
    {
        QFETCH(bool, answers);
        Timing::setScale(0.01);  // the request's own time limit stays seconds
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString reload = FakeBackend::api("ticketsreload");
        if (answers) {
            OrderObject o;
            o.orderId = "L1";
            o.ticketId = "B1";
            o.productId = 1;
            o.tempRate = 8;
            o.productCount = 1;
            backend.serve(reload, Json{{"status", true}, {"orders", Json::array({o.toJson()})}});
        } else {
            backend.fail(reload, FakeBackend::Failure::NoAnswer);
        }
        storeCustomer(0);
        std::vector<TicketsObject> tickets = storeTickets({10});
        TicketsObject remote;
        remote.ticketId = "B1";
        remote.ticketStatus = "LATER";
        remote.subtotal = 8;
        remote.customerId = kCustomer;
        tickets.insert(tickets.begin(), remote);
        pay(tickets, "18", at::cash);
        const std::optional<TicketsObject> fetched = runTask(f.db->tickets().getTicketById("B1"));
        QCOMPARE(fetched.has_value(), answers);
        if (answers) {
            QCOMPARE(fetched->ticketStatus, QStringLiteral("PAID"));
            QCOMPARE(fetched->paid, 8.0);
            QCOMPARE(f.db->tickets().getOrdersByTicketIdSync("B1").size(), std::size_t(1));
        }
        QCOMPARE(f.ticketNow("T1").ticketStatus, QStringLiteral("PAID"));
        QCOMPARE(credit(), answers ? 0.0 : 8.0);
        QList<FakeBackend::Request> asked;
        for (const FakeBackend::Request &r : backend.requests())
            if (r.path == reload) asked << r;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.front().queryValue("ticket_id"), QStringLiteral("B1"));
    }

    // Bad reload answers store nothing of the ticket.
    void garbledReload_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not a reload") << QByteArray(R"({"status":true})");
        QTest::newRow("a line that is not one") << QByteArray(R"({"status":true,"orders":[{"id":"x"}]})");
        QTest::newRow("another ticket's line") << QByteArray(R"({"status":true,"orders":[]})");
        QTest::newRow("refused") << QByteArray(R"({"status":false,"orders":[]})");
    }
    void garbledReload()
    {
        QFETCH(QByteArray, body);
        Timing::setScale(0.01);  // the request's own time limit stays seconds
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString reload = FakeBackend::api("ticketsreload");
        QByteArray answer = body;
        if (QTest::currentDataTag() == QByteArray("another ticket's line")) {
            OrderObject o;
            o.orderId = "L9";
            o.ticketId = "OTHER";
            o.productId = 1;
            answer = QByteArray::fromStdString(Json{{"status", true}, {"orders", Json::array({o.toJson()})}}.dump());
        }
        backend.serveRaw(reload, answer, "application/json");
        storeCustomer(0);
        TicketsObject remote;
        remote.ticketId = "B1";
        remote.ticketStatus = "LATER";
        remote.subtotal = 8;
        pay({remote}, "8", at::cash);
        QVERIFY(!runTask(f.db->tickets().getTicketById("B1")));
        QVERIFY(testBoxes(f.db).orders->getAll().empty());
        QCOMPARE(credit(), 8.0);
    }
};

QTEST_MAIN(TestAccountSettlement)
#include "tst_account_settlement.moc"
