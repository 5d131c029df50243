// Payments taken from the till, on a real store: "Pay" and the payment
// screen, the fast-cash amounts, and card payments against the fake
// Verifone-type terminal on loopback, with the in-flight record each
// outcome leaves.
#include "TillTestSupport.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "payment/CardTender.h"
#include "payment/PaymentAsks.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "platform/Money.h"
#include "sales/PaymentRecordObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/UiSeams.h"
#include "shell/UtilDialogAsks.h"
#include "store/LoggerModel.h"
#include "support/AskedTexts.h"
#include "support/FakeCardTerminal.h"
#include "terminals/CardPaymentRecovery.h"
#include "terminals/PaymentUtil.h"
#include "till/TillTexts.h"

#include <QCoro/QCoroTimer>

using Reply = FakeCardTerminal::Reply;
Q_DECLARE_METATYPE(QList<Reply>)

namespace {
struct CountingSound : AlertSound {
    int errors = 0;
    QCoro::Task<void> successAlert() override { co_return; }
    QCoro::Task<void> errorAlert() override
    {
        ++errors;
        co_return;
    }
};

// A terminal outcome the fake terminal has no code for.
struct FixedTerminal : PaymentUtil {
    PaymentStatus status;
    explicit FixedTerminal(PaymentStatus s) : status(s) {}
    QCoro::Task<PaymentStatus> triggerPayment(QString, QString, QString, QString, std::optional<double>, bool, bool, bool) override
    {
        co_return status;
    }
};

}  // namespace

class TestTillPayment : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::vector<PaymentNavigation> left;
    CountingSound *sound = nullptr;

    // A dining ticket for table 3 holding one product at `price`, sent from a till that has closed.
    QString storedTicket(double price)
    {
        w->catalogue->product(1, price);
        auto t = w->till(TillWorld::dining(3, 2));
        runTask(t->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        runTask(t->sendTo());
        w->log.clear();
        w->prints->kitchen.clear();
        w->dialogs->asked.clear();
        return w->tickets().front().ticketId;
    }
    std::unique_ptr<ProductScreenState> reopen(const QString &id)
    {
        auto t = w->till(TillWorld::dining(3, 2, id));
        QObject::connect(t.get(), &ProductScreenState::leave, [this](const PaymentNavigation &n) { left.push_back(n); });
        return t;
    }
    TicketsObject ticket(const QString &id) const { return *runTask(w->db->tickets().getTicketById(id)); }
    // "PAYMENT_TYPE" "EFTPOS" on the fake terminal, through the terminal's own client.
    void useTerminal(const FakeCardTerminal &terminal)
    {
        Get::put<PaymentUtil>(new terminals::PaymentUtil());
        w->set("PAYMENT_TYPE", "EFTPOS");
        w->set("IP", FakeCardTerminal::host());
        w->set("PORT", QString::number(terminal.port()));
    }
    std::vector<PaymentRecordObject> records() const { return testBoxes(w->db).paymentRecord->getAll(); }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
        w->category(1, 0);
        left.clear();
        sound = static_cast<CountingSound *>(Get::put<AlertSound>(new CountingSound));
        w->set("ALERT_ON_DECLINED_PAYMENTS", "true");
    }
    void cleanup()
    {
        w.reset();
        Config::appFlavor.reset();
    }

    void wholeOrderPaidInCash()
    {
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        runTask(t->makePayment("Cash", 20));
        const TicketsObject paid = ticket(id);
        QCOMPARE(paid.ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(Money::toCents(paid.paid), 1230);
        const auto stored = records();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(Money::toCents(stored.front().amount), 1230);
        QCOMPARE(w->prints->alerts, QStringList{"Balance|7.70"});
        QCOMPARE(int(left.size()), 1);
        QCOMPARE(left.front().kind, PaymentNavigation::Kind::Table);
    }

    void fastCash_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("paidBefore");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("paidCents");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("5 on 7.50 refused") << 7.5 << 0.0 << 0.0 << 5.0 << "UNPAID" << 0 << QStringList();
        QTest::newRow("10 on 7.50 gives 2.50") << 7.5 << 0.0 << 0.0 << 10.0 << "PAID" << 750 << QStringList{"Balance|2.50"};
        // What is due decides, not the line total.
        QTest::newRow("5 pays the 5.00 due after 15.00") << 20.0 << 15.0 << 0.0 << 5.0 << "PAID" << 2000 << QStringList{"Balance|0.00"};
        // 10.02 + 15 % is 11.523: due 11.52 in cents.
        QTest::newRow("11.52 pays 10.02 with 15 %") << 10.02 << 0.0 << 15.0 << 11.52 << "PAID" << 1152 << QStringList{"Balance|0.00"};
        QTest::newRow("part of the due") << 20.0 << 0.0 << 0.0 << -8.0 << "UNPAID" << 800 << QStringList{"Balance to Pay|-12.00"};
    }
    void fastCash()
    {
        QFETCH(double, price);
        QFETCH(double, paidBefore);
        QFETCH(double, surcharge);
        QFETCH(double, cash);
        QFETCH(QString, status);
        QFETCH(int, paidCents);
        QFETCH(QStringList, alerts);
        const QString id = storedTicket(price);
        if (paidBefore > 0)
            (void)runTask(w->db->tickets().updateTicketPayment(
                {.tenderName = "Cash", .ticketId = id, .status = "UNPAID", .amount = paidBefore, .subtotal = price}));
        if (surcharge > 0) (void)runTask(w->db->tickets().updateTicketParams(std::nullopt, id, 0, 0, surcharge));
        const int before = int(records().size());
        auto t = reopen(id);
        if (cash < 0) {
            // A part payment goes through the tender itself (the fast-cash buttons refuse less than is due).
            runTask(t->paymentUpdate("Cash", -cash));
        } else {
            runTask(t->makePayment("Cash", cash));
        }
        const TicketsObject after = ticket(id);
        QCOMPARE(after.ticketStatus, std::optional<QString>(status));
        QCOMPARE(Money::toCents(after.paid), qint64(paidCents));
        QCOMPARE(w->prints->alerts, alerts);
        if (alerts.isEmpty()) {
            QCOMPARE(int(records().size()), before);
            QCOMPARE(messagesOf<ShowAlertAsk>(*w->dialogs), QStringList{TillPayTexts::higherDenomination});
        } else {
            QCOMPARE(int(records().size()), before + 1);
            // The subtotal stays the lines' own; the surcharge is a percentage of it.
            QCOMPARE(Money::toCents(after.subtotal), Money::toCents(price));
        }
    }

    void payOpensThePaymentScreen()
    {
        w->catalogue->product(1, 4.0);
        auto t = w->till(TillWorld::dining(3, 2));
        QStringList opened;
        t->openPaymentScreen = [&](QString id) -> QCoro::Task<void> {
            opened << id;
            co_return;
        };
        runTask(t->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        runTask(t->clickToPay());
        QCOMPARE(w->tickets().size(), size_t(1));
        const QString id = w->tickets().front().ticketId;
        QCOMPARE(opened, QStringList{id});
        QTRY_COMPARE(ticket(id).ticketStatus, std::optional<QString>("HOLD"));
        QVERIFY(t->cart().unorderedList.isEmpty());
        QCOMPARE(t->cart().orderedList.size(), qsizetype(1));
        QCOMPARE(t->cart().cartTab, 0);

        // Already "HOLD": not written again.
        const auto holds = [&] {
            int n = 0;
            for (const LoggerModel &row : testBoxes(w->db).loggerModel->getAll())
                if (row.metaData && row.metaData->contains("updateTicketStatus")) ++n;
            return n;
        };
        const int written = holds();
        QCOMPARE(written, 1);
        runTask(t->clickToPay());
        QCOMPARE(opened.size(), qsizetype(2));
        QTest::qWait(20);
        QCOMPARE(holds(), written);
    }

    void payWithNothingOpensNothing_data()
    {
        QTest::addColumn<QString>("zeroOrders");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("zero orders allowed") << "true" << QStringList();
        QTest::newRow("zero orders refused") << "false" << QStringList{"Sorry we cant process zero value order cart"};
    }
    void payWithNothingOpensNothing()
    {
        QFETCH(QString, zeroOrders);
        QFETCH(QStringList, alerts);
        w->set("CAN_PROCESS_ZERO_ORDER", zeroOrders);
        auto t = w->till(TillWorld::dining(3, 2));
        int opened = 0;
        t->openPaymentScreen = [&](QString) -> QCoro::Task<void> {
            ++opened;
            co_return;
        };
        runTask(t->clickToPay());
        QCOMPARE(opened, 0);
        QVERIFY(w->tickets().empty());
        QCOMPARE(messagesOf<ShowAlertAsk>(*w->dialogs), alerts);
    }

    void otherAmountThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("below 0") << "-3";
    }
    void otherAmountThatIsNoNumber()
    {
        QFETCH(QString, typed);
        const QString id = storedTicket(7.5);
        auto t = reopen(id);
        w->dialogs->answer<FastCashAsk>(typed);
        runTask(t->otherCash());
        QVERIFY(!w->dialogs->asked.empty() && w->dialogs->asked.front().is<FastCashAsk>());
        QCOMPARE(w->dialogs->asked.front().as<FastCashAsk>()->initialAmount, QString("7.50"));
        QCOMPARE(messagesOf<AlertAlertAsk>(*w->dialogs), QStringList{TillPayTexts::enterValidAmount});
        QVERIFY(records().empty());
    }

    void fastEftposWithoutATerminal()
    {
        // "PAYMENT_TYPE" at its default "CASH": nothing is asked of a terminal.
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        runTask(t->makePayment("EFTPOS"));
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("PAID"));
        const auto stored = records();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().name, QString("EFTPOS"));
        QCOMPARE(w->prints->drawers, 0);
        QVERIFY(Pref::getPref("PAYMENT_STATUS").isEmpty());
    }

    void eftposOutcomes_data()
    {
        QTest::addColumn<QString>("code");  // "!": the terminal's unknown error, from a stand-in
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("errorSounds");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("paid");
        const std::optional<bool> none;
        QTest::newRow("TERMINAL_BUSY") << "BB" << none << QStringList{"Terminal Busy"} << 1 << "COMPLETE" << false;
        QTest::newRow("PAYMENT_SUCCESS") << "00" << none << QStringList{"Payment Successful"} << 0 << "COMPLETE" << true;
        QTest::newRow("PAYMENT_FAILED") << "12" << none << QStringList{"Payment Failed"} << 1 << "COMPLETE" << false;
        QTest::newRow("TRANSACTION_CANCELLED") << "CC" << none << QStringList{"Transaction Canceled"} << 1 << "COMPLETE" << false;
        QTest::newRow("TRANSACTION_DECLINED") << "55" << none << QStringList{"Transaction declined"} << 1 << "COMPLETE" << false;
        QTest::newRow("HOST_UNAVAILABLE") << "91" << none << QStringList{"Host Unavailable"} << 1 << "COMPLETE" << false;
        QTest::newRow("NO_RESPONSE accepted") << "silence" << std::optional<bool>(true) << QStringList{paymenttexts::noResponse} << 1
                                              << "COMPLETE" << true;
        QTest::newRow("NO_RESPONSE declined") << "silence" << std::optional<bool>(false) << QStringList{paymenttexts::noResponse} << 1
                                              << "INCOMPLETE" << false;
        QTest::newRow("SYSTEM_ERROR") << "99" << none << QStringList{"System error"} << 1 << "COMPLETE" << false;
        QTest::newRow("UNKNOWN_ERROR") << "!" << none << QStringList{"Unknown Error"} << 1 << "INCOMPLETE" << false;
        QTest::newRow("APPROVED_WITH_SIGNATURE") << "09" << none << QStringList{"Payment Successful"} << 0 << "COMPLETE" << true;
        QTest::newRow("SETTLEMENT_OK") << "90" << none << QStringList{"Settlement Ok"} << 1 << "INCOMPLETE" << false;
    }
    void eftposOutcomes()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QStringList, messages);
        QFETCH(int, errorSounds);
        QFETCH(QString, record);
        QFETCH(bool, paid);
        Timing::setScale(0.05);
        FakeCardTerminal terminal;
        terminal.script("RS?", {code == u"silence" ? Reply::silence() : Reply::code(code)});
        if (code == u"!") Get::put<PaymentUtil>(new FixedTerminal(PaymentStatus::UNKNOWN_ERROR));
        useTerminal(terminal);
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        if (answer) w->dialogs->answer<PaymentAlertAsk>(*answer);
        runTask(t->makePayment("EFTPOS"));

        QCOMPARE((messagesOf<PaymentAlertAsk, PaymentAlertWithoutConfirmAsk>(*w->dialogs)), messages);
        QCOMPARE(sound->errors, errorSounds);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), record);
        QCOMPARE(Pref::getPref("TYPE"), QString("EFTPOS"));
        QCOMPARE(Pref::getPref("INVOICE_NO"), id);
        QCOMPARE(Pref::getPref("PAYING"), QString("12.3"));
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>(paid ? "PAID" : "UNPAID"));
        QCOMPARE(int(records().size()), paid ? 1 : 0);
        QCOMPARE(w->prints->alerts, paid ? QStringList{"Balance|0.00"} : QStringList());
    }

    void eftposSendsCents()
    {
        Timing::setScale(0.05);
        FakeCardTerminal terminal;
        terminal.script("RS?", {Reply::code("00")});
        useTerminal(terminal);
        const QString id = storedTicket(4.35);
        auto t = reopen(id);
        runTask(t->makePayment("EFTPOS"));
        QVERIFY(!terminal.received().isEmpty());
        const QStringList purchase = terminal.received().front().payload.split(',');
        QCOMPARE(purchase.front(), QString("PR"));
        QVERIFY2(purchase.contains("435"), qPrintable(terminal.received().front().payload));
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("PAID"));
    }

    void eftposWithoutAnAddress()
    {
        Get::put<PaymentUtil>(new terminals::PaymentUtil());
        w->set("PAYMENT_TYPE", "EFTPOS");
        w->set("IP", "");
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        runTask(t->makePayment("EFTPOS"));
        QCOMPARE(messagesOf<ShowAlertAsk>(*w->dialogs), QStringList{paymenttexts::setUpSettings});
        QCOMPARE(int(left.size()), 1);
        QCOMPARE(left.front().kind, PaymentNavigation::Kind::PaymentSettings);
        for (const char *key : {"PAYMENT_STATUS", "INVOICE_NO", "PAYING", "TYPE"}) QVERIFY2(Pref::getPref(key).isEmpty(), key);
        QVERIFY(records().empty());
    }

    void failedStoreAfterApprovalStaysOpen()
    {
        Get::put<PaymentUtil>(new FixedTerminal(PaymentStatus::PAYMENT_SUCCESS));
        w->set("PAYMENT_TYPE", "EFTPOS");
        w->set("IP", "127.0.0.1");
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        QVERIFY(refuseWrites(w->env, {"%Tickets%", "%PaymentRecord%"}));
        runTask(t->makePayment("EFTPOS"));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QCOMPARE(w->prints->alerts, QStringList{"Error|Something went wrong"});
        QVERIFY(left.empty());
    }

    void recheckOfAnotherTicket()
    {
        w->set("INVOICE_NO", "someone-else");
        w->set("TYPE", "EFTPOS");
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        runTask(t->oldPaymentStatus());
        QCOMPARE(messagesOf<AlertAlertAsk>(*w->dialogs), QStringList{paymenttexts::notLastTicket});
        QVERIFY(records().empty());
    }

    void recheckFindsTheApproval()
    {
        Get::put<PaymentUtil>(new FixedTerminal(PaymentStatus::PAYMENT_SUCCESS));
        w->set("PAYMENT_TYPE", "EFTPOS");
        w->set("IP", "127.0.0.1");
        const QString id = storedTicket(12.30);
        w->set("INVOICE_NO", id);
        w->set("TYPE", "EFTPOS");
        w->set("PAYING", "12.3");
        w->set("PAYMENT_STATUS", "INCOMPLETE");
        auto t = reopen(id);
        runTask(t->oldPaymentStatus());
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(int(records().size()), 1);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
        // Asked again: the payment is on the ticket already, nothing is booked twice.
        w->set("PAYMENT_STATUS", "INCOMPLETE");
        auto again = reopen(id);
        runTask(again->oldPaymentStatus());
        QCOMPARE(int(records().size()), 1);
    }

    // A status request that learns nothing of the recorded purchase keeps
    // the record; the start-up recovery books the approval once.
    void recheckThatLearnsNothingKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("TERMINAL_BUSY") << "BB" << "Terminal Busy";
        QTest::newRow("HOST_UNAVAILABLE") << "91" << "Host Unavailable";
    }
    void recheckThatLearnsNothingKeepsTheRecord()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        Timing::setScale(0.05);
        FakeCardTerminal terminal;
        terminal.script("RS?", {Reply::code(code)});
        useTerminal(terminal);
        const QString id = storedTicket(12.30);
        runTask(CardTender::writeInFlight("7654321", id, 12.3, 12.3, 0, "EFTPOS"));
        auto t = reopen(id);
        runTask(t->oldPaymentStatus());

        QCOMPARE(messagesOf<PaymentAlertWithoutConfirmAsk>(*w->dialogs), QStringList{message});
        QCOMPARE(terminal.commands(), QStringList{"RS?"});
        QCOMPARE(terminal.received().front().payload, QString("RS?,7654321,0"));
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("INCOMPLETE"));
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("UNPAID"));
        QVERIFY(records().empty());

        terminal.script("RS?", {Reply::code("00")});
        for (int start = 0; start < 2; ++start) runTask(CardPaymentRecovery().oldPaymentStatus());
        QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(int(records().size()), 1);
        QCOMPARE(Money::toCents(records().front().amount), 1230);
        QCOMPARE(Pref::getPref("PAYMENT_STATUS"), QString("COMPLETE"));
    }

    void doubleTapPaysOnce()
    {
        Timing::setScale(0.05);
        FakeCardTerminal terminal;
        terminal.script("RS?", {Reply::code("00").after(100)});
        useTerminal(terminal);
        const QString id = storedTicket(12.30);
        auto t = reopen(id);
        auto first = t->makePayment("EFTPOS");
        auto second = t->makePayment("EFTPOS");
        runTask(std::move(second));
        runTask(std::move(first));
        QCOMPARE(int(records().size()), 1);
        QCOMPARE(terminal.commands().count("PR"), qsizetype(1));
    }
};

QTEST_MAIN(TestTillPayment)
#include "tst_till_payment.moc"
