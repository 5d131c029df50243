// The customer transactions screen's controller against a fake back-end over
// a real store (the merge, filter, order and amount to pay, "Settle Tickets",
// settling with the credit, a missing or garbled summary), and the account
// statement: its classification and its printout.
#include "customers/AccountStatement.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/AccountTexts.h"
#include "customers/TransactionController.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "sales/CustomerObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "store/PrinterObject.h"
#include "support/EscPosDecoder.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

namespace {
const QString kCustomer = QStringLiteral("C1");
namespace at = accounttexts;

struct Row {
    QString id;
    QString status;
    double subtotal = 0;
    double paid = 0;
    qint64 createAt = 0;
};

TicketsObject ticketOf(const Row &r, const QString &customer = kCustomer)
{
    TicketsObject t;
    t.ticketId = r.id;
    t.ticketStatus = r.status;
    t.subtotal = r.subtotal;
    t.paid = r.paid;
    t.createAt = r.createAt;
    t.customerId = customer;
    return t;
}

PaymentRecordObject recordOf(const QString &id, double amount, std::optional<QString> ticket = std::nullopt)
{
    PaymentRecordObject r;
    r.recordId = id;
    r.name = QStringLiteral("Cash");
    r.amount = amount;
    r.ticketId = std::move(ticket);
    r.customerId = kCustomer;
    r.credit = 1;
    return r;
}

CustomerObject customerOf(double credit)
{
    CustomerObject c;
    c.customerId = kCustomer;
    c.name = QStringLiteral("Ann");
    c.credit = credit;
    return c;
}

// The print service that keeps the report bytes and the single receipts.
struct KeptPrints : RecordingPrintService {
    QList<QByteArray> reports;
    QList<QPair<QString, double>> singles;
    QCoro::Task<void> reportPrint(QByteArray bytes, bool) override
    {
        reports << bytes;
        co_return;
    }
    QCoro::Task<void> printSingle(PaymentRecordObject record, double credit) override
    {
        singles << qMakePair(record.recordId, credit);
        co_return;
    }
};
// The store, scripted dialogs and the print service above, in the test's folder.
struct Fixture {
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    KeptPrints *prints = nullptr;
    void open()
    {
        env = std::make_unique<TestEnv>();
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        prints = static_cast<KeptPrints *>(Get::put<PrintService>(new KeptPrints()));
    }
    void close()
    {
        Get::reset();
        env.reset();
    }
    TicketsObject ticketNow(const QString &id) const
    {
        return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
    }
};
}  // namespace

class TestCustomerTransactions : public QObject {
    Q_OBJECT
    Fixture f;
    std::unique_ptr<FakeBackend> backend;

    QString aggregatePath() const { return FakeBackend::api("get_customer_aggargate"); }
    void serveAggregate(double credit, const std::vector<TicketsObject> &tickets, const std::vector<PaymentRecordObject> &records = {})
    {
        Json t = Json::array();
        for (const TicketsObject &x : tickets) t.push_back(x.toJson());
        Json r = Json::array();
        for (const PaymentRecordObject &x : records) r.push_back(x.toJson());
        backend->serve(aggregatePath(), Json{{"status", true}, {"data", customerOf(credit).toJson()}, {"all_transaction", r}, {"alltickets", t}});
    }
    std::unique_ptr<TransactionController> loaded()
    {
        auto c = std::make_unique<TransactionController>(kCustomer);
        runTask(c->start());
        return c;
    }
    QStringList ids(const std::vector<TicketsObject> &tickets) const
    {
        QStringList out;
        for (const TicketsObject &t : tickets) out << t.ticketId;
        return out;
    }
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const FakeBackend::Request &r : backend->requests()) n += r.path == path;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Timing::setScale(0.01);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        runTask(Pref::setPrefBool("laterSynced", true));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        f.close();
        Clock::reset();
    }

    // The back-end's summary with this terminal's records: open tickets
    // newest first, the back-end's copy winning, the amount to pay leaving out
    // an over-paid ticket, records listed once.
    void load()
    {
        serveAggregate(7.5,
            {ticketOf({"A", "UNPAID", 50, 20, 100}), ticketOf({"B", "LATER", 30, 0, 300}), ticketOf({"C", "PAID", 40, 40, 400}),
                ticketOf({"D", "VOID", 12, 0, 500}), ticketOf({"E", "UNPAID", 10, 15, 50})},
            {recordOf("R1", 10)});
        testBoxes(f.db).customer->put(customerOf(7.5));
        testBoxes(f.db).tickets->put(ticketOf({"B", "LATER", 30, 29, 300}));   // the back-end's B wins
        testBoxes(f.db).tickets->put(ticketOf({"L", "LATER", 5, 0, 200}));     // only here
        testBoxes(f.db).tickets->put(ticketOf({"X", "LATER", 9, 0, 250}, "C2"));  // another customer's
        testBoxes(f.db).paymentRecord->put(recordOf("R1", 99));
        testBoxes(f.db).paymentRecord->put(recordOf("R2", 4));

        auto c = loaded();
        QVERIFY(c->loaded());
        QCOMPARE(ids(c->tickets()), (QStringList{"B", "L", "A", "E"}));
        QCOMPARE(c->tickets().front().paid, 0.0);
        QCOMPARE(c->selected()->ticketId, QStringLiteral("B"));
        QCOMPARE(Money::toCents(c->amountToPay()), 6500);
        QCOMPARE(c->backendCredit(), 7.5);
        QVERIFY(c->settleShown());
        QVERIFY(c->accountActionsShown());
        const auto &records = c->aggregate()->allTransaction;
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(records[0].amount, 10.0);
        QCOMPARE(records[1].recordId, QStringLiteral("R2"));
        // The waiting indicator came and went.
        const auto waiting = f.dialogs->countOf<LoadingDialogAsk>();
        QCOMPARE(waiting, 1);
        QVERIFY(f.dialogs->asked.front().place.link->isCloseRequested());
    }

    // "Settle Tickets" and the account's actions by the back-end's credit, what
    // is due and whether the customer is stored here (or can be fetched).
    void settleShown_data()
    {
        QTest::addColumn<double>("credit");
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("customer");  // "stored", "fetched", "missing"
        QTest::addColumn<bool>("settle");
        QTest::addColumn<bool>("actions");
        QTest::newRow("credit and a due") << 5.0 << 10.0 << "stored" << true << true;
        QTest::newRow("no credit") << 0.0 << 10.0 << "stored" << false << true;
        QTest::newRow("nothing due") << 5.0 << 0.0 << "stored" << false << true;
        QTest::newRow("a negative credit") << -3.0 << 10.0 << "stored" << true << true;
        QTest::newRow("a sub-cent credit is none") << 0.004 << 10.0 << "stored" << false << true;
        QTest::newRow("fetched from the back-end") << 5.0 << 10.0 << "fetched" << true << true;
        QTest::newRow("not on this terminal") << 5.0 << 10.0 << "missing" << false << false;
    }
    void settleShown()
    {
        QFETCH(double, credit);
        QFETCH(double, due);
        QFETCH(QString, customer);
        QFETCH(bool, settle);
        QFETCH(bool, actions);
        serveAggregate(credit, {ticketOf({"A", "LATER", due, 0, 1})});
        const QString one = FakeBackend::api("customers_one");
        if (customer == "stored") testBoxes(f.db).customer->put(customerOf(credit));
        if (customer == "fetched") backend->serveEnvelope(one, Json::array({customerOf(credit).toJson()}));
        if (customer == "missing") backend->fail(one, FakeBackend::Failure::Status500);
        auto c = loaded();
        QVERIFY(c->loaded());
        QCOMPARE(c->settleShown(), settle);
        QCOMPARE(c->accountActionsShown(), actions);
        QCOMPARE(requestsTo(one), customer == "stored" ? 0 : 1);
        // A second load does not ask again.
        runTask(c->loadDataFromApi());
        QCOMPARE(requestsTo(one), customer == "stored" ? 0 : 1);
    }

    // No answer or one that is not a summary: the message, after the waiting
    // indicator has closed; the page keeps no data.
    void noSummary_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no answer") << QByteArray();
        QTest::newRow("no data") << QByteArray(R"({"status":true})");
        QTest::newRow("tickets not a list") << QByteArray(R"({"status":true,"data":{"customer_id":"C1"},"alltickets":{}})");
        QTest::newRow("a ticket that is not one") << QByteArray(R"({"status":true,"data":{"customer_id":"C1"},"alltickets":[1]})");
        QTest::newRow("a record that is not one") << QByteArray(R"({"data":{"customer_id":"C1"},"all_transaction":[{"amount":"x"}]})");
    }
    void noSummary()
    {
        QFETCH(QByteArray, body);
        if (body.isEmpty()) backend->fail(aggregatePath(), FakeBackend::Failure::NoAnswer);
        else backend->serveRaw(aggregatePath(), body, "application/json");
        testBoxes(f.db).customer->put(customerOf(5));
        auto c = loaded();
        QVERIFY(!c->loaded());
        QVERIFY(c->tickets().empty());
        QTRY_COMPARE(f.dialogs->countOf<AlertAlertAsk>(), 1);
        QCOMPARE(f.dialogs->lastOf<AlertAlertAsk>()->message.text, at::tryLater);
        QVERIFY(f.dialogs->asked.front().as<LoadingDialogAsk>());
        QVERIFY(f.dialogs->asked.front().place.link->isCloseRequested());
    }

    // The pay-later question while laterSynced is off.
    void laterSyncedQuestion_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void laterSyncedQuestion()
    {
        QFETCH(bool, confirm);
        runTask(Pref::setPrefBool("laterSynced", false));
        const QString later = FakeBackend::api("ticket_unpaid_later");
        backend->serveEnvelope(later, Json::array({ticketOf({"P", "LATER", 8, 0, 9}).toJson()}));
        serveAggregate(0, {});
        f.dialogs->answer<ConfirmAlertAsk>(confirm);
        testBoxes(f.db).customer->put(customerOf(0));
        auto c = loaded();
        QCOMPARE(f.dialogs->lastOf<ConfirmAlertAsk>()->message.text, at::unsyncedQuestion);
        QCOMPARE(requestsTo(later), confirm ? 1 : 0);
        QCOMPARE(Pref::getPrefBool("laterSynced"), confirm);
        // The downloaded pay-later ticket is the customer's and is listed.
        QCOMPARE(ids(c->tickets()), confirm ? QStringList{"P"} : QStringList{});
    }

    // "Settle Tickets": the back-end's credit over the open tickets, newest
    // first, at most the stored credit, the stored credit lowered by what was
    // used; then the uploads and a reload.
    void settle_data()
    {
        QTest::addColumn<double>("offered");  // the back-end's credit
        QTest::addColumn<double>("stored");   // this terminal's
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<double>>("paid");
        QTest::addColumn<double>("creditAfter");
        QTest::addColumn<QString>("told");  // the message after the reload
        const QString held = "\nThis terminal holds %1 of the customer's credit of 25.00; the rest can be used once the "
                             "customer's record here is up to date.";
        QTest::newRow("25 over 10, 20, 30") << 25.0 << 25.0 << QStringList{"PAID", "LATER", "HOLD"} << QList<double>{10, 15, 0} << 0.0
                                            << "Settled 25.00 on 2 tickets.";
        QTest::newRow("more than is due") << 100.0 << 100.0 << QStringList{"PAID", "PAID", "PAID"} << QList<double>{10, 20, 30} << 40.0
                                          << "Settled 60.00 on 3 tickets.";
        QTest::newRow("a credit raised meanwhile is kept") << 25.0 << 40.0 << QStringList{"PAID", "LATER", "HOLD"}
                                                           << QList<double>{10, 15, 0} << 15.0 << "Settled 25.00 on 2 tickets.";
        QTest::newRow("at most the stored credit") << 25.0 << 12.0 << QStringList{"PAID", "LATER", "HOLD"}
                                                   << QList<double>{10, 2, 0} << 0.0 << "Settled 12.00 on 2 tickets." + held.arg("12.00");
        QTest::newRow("no credit stored here") << 25.0 << 0.0 << QStringList{"LATER", "UNPAID", "HOLD"}
                                               << QList<double>{0, 0, 0} << 0.0 << "Nothing was settled." + held.arg("0.00");
        QTest::newRow("a negative credit changes nothing") << -5.0 << -5.0 << QStringList{"LATER", "UNPAID", "HOLD"}
                                                           << QList<double>{0, 0, 0} << -5.0
                                                           << "Nothing was settled.\nThe customer has no credit to use.";
    }
    void settle()
    {
        QFETCH(double, offered);
        QFETCH(double, stored);
        QFETCH(QStringList, statuses);
        QFETCH(QList<double>, paid);
        QFETCH(double, creditAfter);
        QFETCH(QString, told);
        const std::vector<TicketsObject> tickets{ticketOf({"T1", "LATER", 10, 0, 300}), ticketOf({"T2", "UNPAID", 20, 0, 200}),
            ticketOf({"T3", "HOLD", 30, 0, 100})};
        // Sent before: the uploads show what the settlement changed.
        for (TicketsObject t : tickets) {
            t.isSync = 1;
            testBoxes(f.db).tickets->put(t);
        }
        CustomerObject holder = customerOf(stored);
        holder.isSync = 1;
        testBoxes(f.db).customer->put(holder);
        serveAggregate(offered, tickets);
        auto c = loaded();
        QVERIFY(c->settleShown());
        runTask(c->settle());
        for (int i = 0; i < 3; ++i) {
            const TicketsObject t = f.ticketNow(QStringLiteral("T%1").arg(i + 1));
            QCOMPARE(t.ticketStatus, statuses[i]);
            QCOMPARE(Money::toCents(t.paid), Money::toCents(paid[i]));
        }
        QCOMPARE(Money::toCents(f.db->people().getCustomerByIdSync(kCustomer)->credit), Money::toCents(creditAfter));
        QCOMPARE(f.dialogs->lastOf<AlertAlertAsk>()->message.text, told);
        const bool changed = told.startsWith("Settled");
        QCOMPARE(requestsTo(FakeBackend::api("customers")), changed ? 1 : 0);
        QCOMPARE(requestsTo(FakeBackend::api("ticket")), changed ? 1 : 0);
        QCOMPARE(requestsTo(aggregatePath()), 2);
    }

    // The summary written back: its keys in their order, and read again as it was.
    void summaryWrittenBack()
    {
        CustomerAggragationRoot summary;
        summary.status = true;
        summary.data = customerOf(2.5);
        summary.allTransaction = {recordOf("R1", 3)};
        summary.alltickets = {ticketOf({"A", "LATER", 9, 0, 1})};
        const Json written = summary.toJson();
        QStringList keys;
        for (auto it = written.begin(); it != written.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"status", "all_transaction", "alltickets", "data"}));
        const CustomerAggragationRoot again = CustomerAggragationRoot::fromJson(written);
        QCOMPARE(again.data.credit, 2.5);
        QCOMPARE(again.allTransaction.front().recordId, QStringLiteral("R1"));
        QCOMPARE(again.alltickets.front().ticketId, QStringLiteral("A"));
        QVERIFY(CustomerAggragationRoot::fromJson(Json{{"data", customerOf(0).toJson()}}).alltickets.empty());
    }

    // The statement's type text and its credit and debit cells.
    void classification_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<bool>("ticket");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("creditCell");
        QTest::addColumn<QString>("debitCell");
        QTest::newRow("a deposit on account") << "Cash" << 50.0 << qint64(1) << false << at::onAccount << "$ 50.00" << "0";
        QTest::newRow("from credit, flag 1") << "Customer" << 12.0 << qint64(1) << true << at::fromCredit << "0" << "$ 12.00";
        QTest::newRow("from credit, flag 0") << "Customer" << 12.0 << qint64(0) << true << at::fromCredit << "0" << "$ 12.00";
        QTest::newRow("customer without a ticket") << "Customer" << 12.0 << qint64(1) << false << at::fromCredit << "$ 12.00" << "0";
        QTest::newRow("consumed, flag 0") << "Cash" << -12.0 << qint64(0) << false << at::consumed << "0" << "$ -12.00";
        QTest::newRow("consumed, customer") << "Customer" << -12.0 << qint64(1) << false << at::consumed << "0" << "$ -12.00";
        QTest::newRow("minus zero is negative") << "Customer" << -0.0 << qint64(1) << false << at::consumed << "0" << "$ 0.00";
        QTest::newRow("paid on a ticket") << "EFTPOS" << 9.5 << qint64(1) << true << "Paid with EFTPOS" << "$ 9.50" << "0";
        QTest::newRow("not a credit") << "Cash" << 9.5 << qint64(0) << true << "Paid with Cash" << "0" << "$ 9.50";
    }
    void classification()
    {
        QFETCH(QString, tender);
        QFETCH(double, amount);
        QFETCH(qint64, credit);
        QFETCH(bool, ticket);
        QFETCH(QString, type);
        QFETCH(QString, creditCell);
        QFETCH(QString, debitCell);
        PaymentRecordObject r = recordOf("R", amount, ticket ? std::optional<QString>("T1") : std::nullopt);
        r.name = tender;
        r.credit = credit;
        const accountstatement::Row row = accountstatement::classify(r);
        QCOMPARE(row.type, type);
        QCOMPARE(row.credit, creditCell);
        QCOMPARE(row.debit, debitCell);
        QCOMPARE(row.onAccount, type == at::onAccount);
    }

    // The printout: today's period whatever the rows' dates, rows newest
    // first, the plain decimal credit and total paid; without a receipt
    // printer only the message.
    void printout()
    {
        KeptPrints *prints = f.prints;
        CustomerAggragationRoot summary;
        summary.data = customerOf(12.5);
        PaymentRecordObject older = recordOf("R1", 50);
        older.date = QDateTime(QDate(2024, 1, 2), QTime(10, 0)).toMSecsSinceEpoch();
        PaymentRecordObject newer = recordOf("R2", 7.25, QStringLiteral("T9"));
        newer.name = "Customer";
        newer.date = QDateTime(QDate(2024, 3, 4), QTime(10, 0)).toMSecsSinceEpoch();
        summary.allTransaction = {older, recordOf("R3", 1, QStringLiteral("T8")), newer};
        CusTerminalController statement(customerOf(12.5), summary, 30);
        QCOMPARE(statement.rows().back().recordId, QStringLiteral("R3"));  // no date: last

        runTask(statement.printTo());
        QVERIFY(prints->reports.isEmpty());
        QCOMPARE(f.dialogs->lastOf<ShowAlertAsk>()->message.text, at::noPrinter);
        QCOMPARE(f.dialogs->lastOf<ShowAlertAsk>()->title.text, at::alertTitle);

        PrinterObject printer;
        printer.printerType = "PRINTER_RECEIPT";
        printer.header = "HEAD";
        printer.footer = "FOOT";
        printer.font = "7";
        testBoxes(f.db).printerBox->put(printer);
        runTask(statement.printTo());
        QCOMPARE(prints->reports.size(), 1);
        KOVRA_DECODE(slip, prints->reports.front(), 558);
        const QString text = slip.grids().join('\n');
        const QString today = QDateTime::currentDateTime().toString("dd-MM-yyyy");
        QVERIFY2(text.contains("From " + today) && text.contains("To " + today), qPrintable(text));
        QVERIFY(text.indexOf("04/03/2024") < text.indexOf("02/01/2024"));
        QVERIFY(text.contains("Remainig Credits 12.5"));
        QVERIFY(text.contains("Total Paid 8.25"));
        QVERIFY(text.contains("Amount to Pay 30.00"));
        QVERIFY(text.contains("Ann"));
        QVERIFY(!slip.eventsOf(DecodedEvent::Cut).isEmpty());

        runTask(statement.printRow(0));
        QCOMPARE(prints->singles, (QList<QPair<QString, double>>{{"R2", 12.5}}));
    }
};

QTEST_MAIN(TestCustomerTransactions)
#include "tst_customer_transactions.moc"
