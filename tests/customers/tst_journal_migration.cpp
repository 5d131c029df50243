// Moving customer accounts into the back-end journal, against a fake back-end
// over a real store with the clock fixed: the transactions screen's "Migrate"
// (its confirmation text, the one net entry byte for byte, the tickets closed
// and the credit zeroed with audit rows and relays, the screen loaded again),
// the wizard's load steps and their failures, the wizard's example migration,
// a refused post or store write changing nothing, and a second tap posting
// nothing.
#include "customers/AccountTexts.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/JournalMigration.h"
#include "customers/MigrationTexts.h"
#include "customers/PaylaterMigrationWizardController.h"
#include "customers/TransactionController.h"
#include "data/DataTestSupport.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "sales/CustomerObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogLink.h"
#include "shell/UtilDialogAsks.h"
#include "store/LoggerModel.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QTest>

namespace mt = migrationtexts;

namespace {
constexpr qint64 kNow = 1717236000000;  // 2024-06-01 10:00:00 UTC
const char *kDate = "2024-06-01T10:00:00.000Z";

TicketsObject ticketOf(const QString &id, const QString &status, double subtotal, double paid, const QString &customer = "C1")
{
    TicketsObject t;
    t.ticketId = id;
    t.ticketStatus = status;
    t.ticketType = "dining";
    t.subtotal = subtotal;
    t.paid = paid;
    t.createAt = kNow - 1000;
    t.customerId = customer;
    t.isSync = 1;
    return t;
}

CustomerObject customerOf(const QString &id, double credit, const QString &name = "Ann")
{
    CustomerObject c;
    c.customerId = id;
    c.name = name;
    c.credit = credit;
    c.isSync = 1;
    return c;
}

// The entries' "meta_data" texts stand as META1 ("-") and META2 ("--") in the expected bodies.
QString meta(const char *body)
{
    return QString::fromUtf8(body)
        .replace("META1", QStringLiteral("\"{\\\"pretty_data\\\":\\\"-\\\"}\""))
        .replace("META2", QStringLiteral("\"{\\\"pretty_data\\\":\\\"--\\\"}\""));
}
}  // namespace

class TestJournalMigration : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    RecordingRelay *relay = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<FakeBackend> backend;

    static QString create() { return FakeBackend::api("create_customer_journal"); }
    static QString aggregate() { return FakeBackend::api("get_customer_aggargate"); }
    static QString later() { return FakeBackend::api("paylatertickets"); }
    static QString credits() { return FakeBackend::api("customers_credits"); }
    QList<FakeBackend::Request> to(const QString &path) const { return backend->requestsTo(path); }
    QStringList posted() const
    {
        QStringList out;
        for (const FakeBackend::Request &r : to(create())) out << QString::fromUtf8(r.body);
        return out;
    }
    int framesOf(const QString &event) const
    {
        int n = 0;
        for (const auto &frame : relay->frames) n += frame.first == event;
        return n;
    }
    int auditRows(const char *method) const
    {
        int n = 0;
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll()) n += row.metaData.value_or(QString()).contains(QString::fromUtf8(method));
        return n;
    }
    TicketsObject stored(const QString &id) const { return storedTicket(*db, id); }
    double storedCredit(const QString &id) const { return db->people().getCustomerByIdSync(id)->credit; }
    // The journal answers `bodies` in turn, the last one again after them.
    void answerJournal(QList<QByteArray> bodies)
    {
        auto left = std::make_shared<QList<QByteArray>>(std::move(bodies));
        backend->answerWith(create(), [left](const FakeBackend::Request &) {
            const QByteArray body = left->size() > 1 ? left->takeFirst() : left->front();
            FakeBackend::Reply reply;
            if (body == "drop") reply.drop = true;
            else if (body == "500") reply.status = 500;
            else reply.body = Json::parse(body.toStdString());
            return reply;
        });
    }
    void serveAggregate(double credit, const std::vector<TicketsObject> &tickets)
    {
        Json list = Json::array();
        for (const TicketsObject &t : tickets) list.push_back(t.toJson());
        backend->serve(aggregate(), Json{{"status", true}, {"data", customerOf("C1", credit).toJson()}, {"all_transaction", Json::array()},
                                        {"alltickets", list}});
    }
    void serveWizard(const std::vector<TicketsObject> &tickets, const std::vector<CustomerObject> &holders)
    {
        Json t = Json::array();
        for (const TicketsObject &x : tickets) t.push_back(x.toJson());
        Json c = Json::array();
        for (const CustomerObject &x : holders) c.push_back(x.toJson());
        backend->serve(later(), Json{{"status", true}, {"tickets", t}});
        backend->serve(credits(), Json{{"status", true}, {"data", c}});
    }
    // The screen of customer C1 with credit 50 at the back-end and 80 to pay.
    std::unique_ptr<TransactionController> screenOwing80()
    {
        const std::vector<TicketsObject> tickets{ticketOf("T1", "LATER", 30, 0), ticketOf("T2", "UNPAID", 60, 10), ticketOf("T3", "HOLD", 0, 0)};
        for (const TicketsObject &t : tickets) testBoxes(db).tickets->put(t);
        testBoxes(db).customer->put(customerOf("C1", 50));
        serveAggregate(50, tickets);
        auto c = std::make_unique<TransactionController>("C1");
        runTask(c->start());
        return c;
    }
    // Every waiting indicator shown was closed again.
    bool indicatorsClosed() const
    {
        for (const DialogAsking &a : dialogs->asked)
            if (a.is<LoadingDialogAsk>() && !(a.place.link && a.place.link->isCloseRequested())) return false;
        return true;
    }
    QStringList indicatorTexts() const
    {
        QStringList out;
        for (const LoadingDialogAsk &a : dialogs->askedOf<LoadingDialogAsk>()) out << (a.loadingText ? a.loadingText->text : QString());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        Clock::setFixedMs(kNow);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        Get::put<TablePlanReload>(new CountingReloads);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        runTask(Pref::setPrefBool("laterSynced", true));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "44"));
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        Get::reset();
        env.reset();
        Clock::reset();
    }

    // The screen's one net entry: its confirmation text, its keys in order,
    // the listed open tickets closed with audit rows and relays, the credit
    // zeroed, both uploaded, and the screen loaded again.
    void screenMigration_data()
    {
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entry");  // with "ID" for the entry id
        QTest::newRow("50 held, 80 owed: a debit") << 50.0 << "The amount to be reflected after migration is -30.00 And customer is in Debit"
                                                 << meta(R"({"customer_id":"C1","amount":-30.0,"trans_type":"debit","date":"2024-06-01T10:00:00.000Z","payment_type":"Paylater Migration","ticket_id":"ID","payment_record_id":null,"meta_data":META1})");
        QTest::newRow("exactly 0: a credit of 0") << 80.0 << "The amount to be reflected after migration is 0.00 And customer is in Credit"
                                                 << meta(R"({"customer_id":"C1","amount":0.0,"trans_type":"credit","date":"2024-06-01T10:00:00.000Z","payment_type":"Paylater Migration","ticket_id":null,"payment_record_id":"ID","meta_data":META1})");
    }
    void screenMigration()
    {
        QFETCH(double, credit);
        QFETCH(QString, text);
        QFETCH(QString, entry);
        answerJournal({R"({"status":true})"});
        auto c = screenOwing80();
        serveAggregate(credit, {ticketOf("T1", "LATER", 30, 0), ticketOf("T2", "UNPAID", 60, 10), ticketOf("T3", "HOLD", 0, 0)});
        runTask(c->loadDataFromApi());
        QCOMPARE(Money::toCents(c->amountToPay()), 8000);
        dialogs->answer<ConfirmAlertAsk>(true);
        runTask(c->migrate());

        QCOMPARE(dialogs->lastOf<ConfirmAlertAsk>()->message.text, text);
        const QStringList bodies = posted();
        QCOMPARE(bodies.size(), 1);
        const Json sent = Json::parse(bodies.front().toStdString());
        const std::string id = sent.value("ticket_id", Json()).is_string() ? sent["ticket_id"].get<std::string>() : sent["payment_record_id"].get<std::string>();
        QVERIFY(QString::fromStdString(id).startsWith("3" + QString::number(kNow)));
        QCOMPARE(bodies.front(), QString(entry).replace("\"ID\"", "\"" + QString::fromStdString(id) + "\""));

        for (const QString &tid : QStringList{"T1", "T2", "T3"}) {
            const TicketsObject t = stored(tid);
            QCOMPARE(t.ticketStatus, QString("PAID"));
            QCOMPARE(t.paid, t.subtotal);
            QCOMPARE(t.paid_from_customer_account, qint64(1));
            QCOMPARE(t.isSync, qint64(0));
            QCOMPARE(t.payAt, kNow);
            QCOMPARE(t.editedTerminal, qint64(3));
        }
        QCOMPARE(storedCredit("C1"), 0.0);
        QTRY_COMPARE(framesOf("TICKET"), 3);
        QTRY_COMPARE(framesOf("CUSTOMER"), 1);
        QCOMPARE(auditRows("paidFromCustomerJournal"), 3);
        QCOMPARE(auditRows("paylaterMigration"), 1);
        QCOMPARE(to(FakeBackend::api("ticket")).size(), 1);
        QCOMPARE(to(FakeBackend::api("customers")).size(), 1);
        QCOMPARE(indicatorTexts().mid(indicatorTexts().size() - 3),
            (QStringList{mt::migratingJournal, mt::migratingTickets, accounttexts::cooking}));
        QVERIFY(indicatorsClosed());
        // Loaded again: nothing left open on this terminal.
        QCOMPARE(to(aggregate()).size(), 3);
        QVERIFY(!c->migrating());
        QCOMPARE(dialogs->countOf<ShowAlertAsk>(), 0);
    }

    // The confirmation cancelled or closed: nothing posted, nothing changed.
    void screenMigrationCancelled_data()
    {
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("cancel") << false;
        QTest::newRow("closed") << true;
    }
    void screenMigrationCancelled()
    {
        QFETCH(bool, dismissed);
        auto c = screenOwing80();
        if (dismissed) dialogs->dismiss<ConfirmAlertAsk>();
        else dialogs->answer<ConfirmAlertAsk>(false);
        runTask(c->migrate());
        QVERIFY(posted().isEmpty());
        QCOMPARE(stored("T1").ticketStatus, QString("LATER"));
        QCOMPARE(storedCredit("C1"), 50.0);
        QVERIFY(!c->migrating());
    }

    // A post the back-end does not take changes nothing of what it carries:
    // no ticket closed, no credit zeroed, no marker, no audit row, no relay,
    // no upload; "Migration failed" is said. The wizard keeps what it had
    // already moved before the refused post and stops there.
    void refusedPost_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QStringList>("paid");  // tickets closed afterwards
        QTest::addColumn<int>("posts");
        QTest::newRow("screen, status false") << false << QList<QByteArray>{R"({"status":false})"} << QStringList{} << 1;
        QTest::newRow("screen, status as text") << false << QList<QByteArray>{R"({"status":"true"})"} << QStringList{} << 1;
        QTest::newRow("screen, 500") << false << QList<QByteArray>{"500"} << QStringList{} << 1;
        QTest::newRow("screen, no answer") << false << QList<QByteArray>{"drop"} << QStringList{} << 1;
        QTest::newRow("screen, a list") << false << QList<QByteArray>{"[true]"} << QStringList{} << 1;
        QTest::newRow("wizard, first ticket refused") << true << QList<QByteArray>{R"({"status":false})"} << QStringList{} << 1;
        QTest::newRow("wizard, second ticket refused") << true << QList<QByteArray>{R"({"status":true})", R"({"status":false})"}
                                                       << QStringList{"W1"} << 2;
        QTest::newRow("wizard, credit refused") << true << QList<QByteArray>{R"({"status":true})", R"({"status":true})", "500"}
                                                << QStringList{"W1", "W2"} << 3;
    }
    void refusedPost()
    {
        QFETCH(bool, wizard);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QStringList, paid);
        QFETCH(int, posts);
        answerJournal(answers);
        const qint64 auditBefore = testBoxes(db).loggerModel->count();
        const qint64 recordsBefore = testBoxes(db).paymentRecord->count();
        QStringList tickets;
        if (wizard) {
            testBoxes(db).customer->put(customerOf("C1", 12));
            const std::vector<TicketsObject> later{ticketOf("W1", "LATER", 10, 0), ticketOf("W2", "LATER", 25, 5)};
            for (const TicketsObject &t : later) testBoxes(db).tickets->put(t);
            serveWizard(later, {customerOf("C1", 12)});
            PaylaterMigrationWizardController c;
            runTask(c.loadData());
            QCOMPARE(c.models().size(), std::size_t(1));
            runTask(c.migrate(c.models().front()));
            tickets = QStringList{"W1", "W2"};
        } else {
            auto c = screenOwing80();
            dialogs->answer<ConfirmAlertAsk>(true);
            runTask(c->migrate());
            QVERIFY(!c->migrating());
            tickets = QStringList{"T1", "T2", "T3"};
        }
        // An entry reaches the back-end once, even when its answer is lost.
        QCOMPARE(posted().size(), posts);
        const QMap<QString, QString> before{{"T1", "LATER"}, {"T2", "UNPAID"}, {"T3", "HOLD"}, {"W1", "LATER"}, {"W2", "LATER"}};
        for (const QString &id : tickets) QCOMPARE(stored(id).ticketStatus, paid.contains(id) ? QString("PAID") : before[id]);
        QCOMPARE(storedCredit("C1"), wizard ? 12.0 : 50.0);
        QCOMPARE(testBoxes(db).paymentRecord->count(), recordsBefore + paid.size());
        QCOMPARE(auditRows("paidFromCustomerJournal"), int(paid.size()));
        QCOMPARE(auditRows("paylaterMigration"), 0);
        QCOMPARE(framesOf("CUSTOMER"), 0);
        QTRY_COMPARE(framesOf("TICKET"), int(paid.size()));
        QCOMPARE(to(FakeBackend::api("ticket")).size(), paid.isEmpty() ? 0 : 1);
        QCOMPARE(to(FakeBackend::api("customers")).size(), 0);
        QCOMPARE(testBoxes(db).loggerModel->count(), auditBefore + 2 * paid.size());
        QTRY_COMPARE(dialogs->countOf<ShowAlertAsk>(), 1);
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->message.text, mt::failed);
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->title.text, mt::alert);
        QVERIFY(indicatorsClosed());
    }

    // The entry was taken but the store refuses the tickets: the credit,
    // written in the same transaction, stays too; no audit row, no relay, no
    // upload, and the failure is said.
    void refusedStoreWritesNothing()
    {
        answerJournal({R"({"status":true})"});
        auto c = screenOwing80();
        QVERIFY(refuseTicketUpdates(*env));
        const qint64 auditBefore = testBoxes(db).loggerModel->count();
        dialogs->answer<ConfirmAlertAsk>(true);
        runTask(c->migrate());
        QCOMPARE(posted().size(), 1);
        QCOMPARE(stored("T1").ticketStatus, QString("LATER"));
        QCOMPARE(stored("T2").paid, 10.0);
        QCOMPARE(storedCredit("C1"), 50.0);
        QCOMPARE(testBoxes(db).loggerModel->count(), auditBefore);
        QVERIFY(relay->frames.isEmpty());
        QCOMPARE(to(FakeBackend::api("ticket")).size(), 0);
        QCOMPARE(to(FakeBackend::api("customers")).size(), 0);
        QTRY_COMPARE(dialogs->countOf<ShowAlertAsk>(), 1);
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->message.text, mt::failed);
        QVERIFY(indicatorsClosed());
    }

    // "Migrate" and "Migrate this record" tapped again while one runs start
    // nothing: one confirmation, one set of posts.
    void secondTapPostsNothing()
    {
        answerJournal({R"({"status":true})"});
        auto c = screenOwing80();
        dialogs->answer<ConfirmAlertAsk>(true);
        c->spawn(c->migrate(), "first");
        c->spawn(c->migrate(), "second");
        QVERIFY(c->migrating());
        QTRY_COMPARE(to(aggregate()).size(), 2);
        QTRY_VERIFY(!c->migrating());
        QCOMPARE(dialogs->countOf<ConfirmAlertAsk>(), 1);
        QCOMPARE(posted().size(), 1);

        testBoxes(db).customer->put(customerOf("C2", 4));
        serveWizard({ticketOf("W1", "LATER", 10, 0, "C2")}, {});
        PaylaterMigrationWizardController w;
        runTask(w.loadData());
        QCOMPARE(w.models().size(), std::size_t(1));
        const PaylaterUserModel model = w.models().front();
        w.spawn(w.migrate(model), "first");
        w.spawn(w.migrate(model), "second");
        QVERIFY(w.migrating());
        QTRY_COMPARE(to(later()).size(), 2);
        QTRY_VERIFY(!w.migrating());
        QCOMPARE(posted().size(), 1 + 2);
    }

    // The example: tickets due 10 (nothing paid) and 25 with 5 paid, credit
    // 12: two debits of -10 and -20, then the credit of 12; both tickets
    // "PAID" at their totals with a marker record each; the credit 0; one
    // upload of the tickets; then the load again.
    void wizardExample()
    {
        answerJournal({R"({"status":true})"});
        const std::vector<TicketsObject> tickets{ticketOf("W1", "LATER", 10, 0), ticketOf("W2", "LATER", 25, 5)};
        testBoxes(db).tickets->put(tickets.front());  // W2 is known to the back-end only
        serveWizard(tickets, {customerOf("C1", 12)});
        PaylaterMigrationWizardController c;
        runTask(c.loadData());
        QCOMPARE(c.models().size(), std::size_t(1));
        const PaylaterUserModel model = c.models().front();
        QCOMPARE(model.laterValue(), 30.0);
        QCOMPARE(model.credit, 12.0);
        runTask(c.migrate(model));

        const QStringList bodies = posted();
        QCOMPARE(bodies.size(), 3);
        QCOMPARE(bodies[0], QString(meta(R"({"customer_id":"C1","amount":-10.0,"trans_type":"debit","date":"%1","ticket_id":"W1","meta_data":META2})")).arg(kDate));
        QCOMPARE(bodies[1], QString(meta(R"({"customer_id":"C1","amount":-20.0,"trans_type":"debit","date":"%1","ticket_id":"W2","meta_data":META2})")).arg(kDate));
        const Json credit = Json::parse(bodies[2].toStdString());
        const QString id = QString::fromStdString(credit["payment_record_id"].get<std::string>());
        QCOMPARE(bodies[2], QString(meta(R"({"customer_id":"C1","amount":12.0,"trans_type":"credit","date":"%1","payment_type":"Paylater Migration","payment_record_id":"%2","meta_data":META1})")).arg(kDate, id));

        for (const QString &tid : QStringList{"W1", "W2"}) {
            const TicketsObject t = stored(tid);
            QCOMPARE(t.ticketStatus, QString("PAID"));
            QCOMPARE(t.paid, t.subtotal);
            QCOMPARE(t.paid_from_customer_account, qint64(1));
        }
        QCOMPARE(testBoxes(db).tickets->count(), 2);
        std::vector<PaymentRecordObject> markers = testBoxes(db).paymentRecord->getAll();
        QCOMPARE(markers.size(), std::size_t(2));
        for (const PaymentRecordObject &r : markers) {
            QCOMPARE(r.name, mt::markerName);
            QCOMPARE(r.amount, 0.0);
            QCOMPARE(r.terminalId, qint64(3));
            QCOMPARE(r.userId, qint64(44));
            QCOMPARE(r.credit, qint64(1));
            QVERIFY(!r.ticketId && !r.customerId);
            QVERIFY(r.recordId.startsWith("3"));
        }
        QCOMPARE(storedCredit("C1"), 0.0);
        QTRY_COMPARE(framesOf("TICKET"), 2);
        QTRY_COMPARE(framesOf("PAYMENT_RECORD"), 2);
        QTRY_COMPARE(framesOf("CUSTOMER"), 1);
        QCOMPARE(auditRows("insertPaymentRecord"), 2);
        const QList<FakeBackend::Request> uploads = to(FakeBackend::api("ticket"));
        QCOMPARE(uploads.size(), 1);
        QVERIFY(uploads.front().body.contains("\"W1\"") && uploads.front().body.contains("\"W2\""));
        QCOMPARE(to(FakeBackend::api("paymentrecord")).size(), 2);
        QCOMPARE(to(FakeBackend::api("customers")).size(), 1);
        QCOMPARE(to(later()).size(), 2);
        QVERIFY(indicatorsClosed());
    }

    // A ticket of the back-end's list that this terminal has closed meanwhile
    // gets no debit; the others and the credit are posted as usual.
    void wizardSkipsTicketClosedHere()
    {
        answerJournal({R"({"status":true})"});
        const std::vector<TicketsObject> tickets{ticketOf("W1", "LATER", 10, 0), ticketOf("W2", "LATER", 25, 5)};
        for (const TicketsObject &t : tickets) testBoxes(db).tickets->put(t);
        serveWizard(tickets, {customerOf("C1", 12)});
        PaylaterMigrationWizardController c;
        runTask(c.loadData());
        QCOMPARE(c.models().size(), std::size_t(1));
        TicketsObject paidHere = stored("W1");
        paidHere.ticketStatus = "PAID";
        paidHere.paid = 10;
        testBoxes(db).tickets->put(paidHere);
        runTask(c.migrate(c.models().front()));

        const QStringList bodies = posted();
        QCOMPARE(bodies.size(), 2);
        QVERIFY(bodies[0].contains("\"ticket_id\":\"W2\""));
        QVERIFY(bodies[1].contains("\"trans_type\":\"credit\""));
        QCOMPARE(stored("W1").paid_from_customer_account, paidHere.paid_from_customer_account);
        QCOMPARE(stored("W2").ticketStatus, QString("PAID"));
        QCOMPARE(int(testBoxes(db).paymentRecord->getAll().size()), 1);  // W2's marker only
    }

    // The four load steps: the ids from tickets first in ticket order, then
    // the ones holding credit only; a customer from the credit list, else
    // from this terminal, else fetched once.
    void wizardLoad_data()
    {
        QTest::addColumn<QStringList>("ticketOwners");  // one ticket each
        QTest::addColumn<QStringList>("holders");       // in the credit list
        QTest::addColumn<QStringList>("local");         // stored here
        QTest::addColumn<QStringList>("models");        // "id:tickets:credit"
        QTest::newRow("credit only") << QStringList{} << QStringList{"A"} << QStringList{} << QStringList{"A:0:7"};
        QTest::newRow("tickets only: the local record") << QStringList{"B"} << QStringList{} << QStringList{"B"} << QStringList{"B:1:3"};
        QTest::newRow("in both: once, at its first ticket") << QStringList{"B", "A", "B"} << QStringList{"C", "B"} << QStringList{"A"}
                                                          << QStringList{"B:2:7", "A:1:3", "C:0:7"};
        QTest::newRow("three and two") << QStringList{"A", "B", "A", "B", "A"} << QStringList{} << QStringList{"A", "B"}
                                       << QStringList{"A:3:3", "B:2:3"};
        QTest::newRow("fetched from the back-end") << QStringList{"F"} << QStringList{} << QStringList{} << QStringList{"F:1:9"};
    }
    void wizardLoad()
    {
        QFETCH(QStringList, ticketOwners);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, local);
        QFETCH(QStringList, models);
        std::vector<TicketsObject> tickets;
        for (int i = 0; i < ticketOwners.size(); ++i) tickets.push_back(ticketOf(QString("T%1").arg(i), "LATER", 10, 0, ticketOwners[i]));
        std::vector<CustomerObject> list;
        for (const QString &id : holders) list.push_back(customerOf(id, 7));
        for (const QString &id : local) testBoxes(db).customer->put(customerOf(id, 3));
        backend->serveEnvelope(FakeBackend::api("customers_one"), Json::array({customerOf("F", 9).toJson()}));
        serveWizard(tickets, list);
        PaylaterMigrationWizardController c;
        runTask(c.loadData());
        QStringList got;
        for (const PaylaterUserModel &m : c.models())
            got << QString("%1:%2:%3").arg(m.customer.customerId).arg(m.tickets.size()).arg(m.credit);
        QCOMPARE(got, models);
        QCOMPARE(indicatorTexts(), (QStringList{mt::loadingTickets, mt::loadingCustomers, mt::loadingCredits, mt::computing}));
        QVERIFY(indicatorsClosed());
        QCOMPARE(to(FakeBackend::api("customers_one")).size(), ticketOwners.contains("F") ? 1 : 0);
        QCOMPARE(dialogs->countOf<ShowAlertAsk>(), 0);
    }

    // A failed step closes its indicator, says "<step> failed" and shows no cards.
    void wizardLoadFails_data()
    {
        QTest::addColumn<QByteArray>("tickets");  // the "paylatertickets" body; "500" fails it
        QTest::addColumn<QByteArray>("credits");
        QTest::addColumn<QString>("step");
        QTest::newRow("tickets not fetched") << QByteArray("500") << QByteArray(R"({"data":[]})") << mt::loadingTickets;
        QTest::newRow("no tickets list") << QByteArray(R"({"status":true})") << QByteArray(R"({"data":[]})") << mt::loadingTickets;
        QTest::newRow("a ticket unreadable") << QByteArray(R"({"tickets":[{"ticket_id":5}]})") << QByteArray(R"({"data":[]})") << mt::loadingTickets;
        TicketsObject nobody = ticketOf("T1", "LATER", 5, 0);
        nobody.customerId.reset();
        QTest::newRow("a ticket without customer") << QByteArray::fromStdString(Json{{"tickets", Json::array({nobody.toJson()})}}.dump())
                                                   << QByteArray(R"({"data":[]})") << mt::loadingCustomers;
        QTest::newRow("credits not a list") << QByteArray(R"({"tickets":[]})") << QByteArray(R"({"data":{}})") << mt::loadingCredits;
        QTest::newRow("credits not fetched") << QByteArray(R"({"tickets":[]})") << QByteArray("500") << mt::loadingCredits;
        QTest::newRow("a customer found nowhere") << QByteArray() << QByteArray(R"({"data":[]})") << mt::computing;
    }
    void wizardLoadFails()
    {
        QFETCH(QByteArray, tickets);
        QFETCH(QByteArray, credits);
        QFETCH(QString, step);
        const auto serve = [this](const QString &path, const QByteArray &body) {
            if (body == "500") backend->fail(path, FakeBackend::Failure::Status500);
            else backend->serveRaw(path, body, "application/json");
        };
        if (tickets.isEmpty()) tickets = QByteArray::fromStdString(Json{{"tickets", Json::array({ticketOf("T1", "LATER", 5, 0, "Z").toJson()})}}.dump());
        serve(later(), tickets);
        serve(this->credits(), credits);
        backend->fail(FakeBackend::api("customers_one"), FakeBackend::Failure::Status500);
        PaylaterMigrationWizardController c;
        runTask(c.loadData());
        QVERIFY(c.models().empty());
        QTRY_COMPARE(dialogs->countOf<ShowAlertAsk>(), 1);
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->title.text, mt::alert);
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->message.text, step + " failed");
        QCOMPARE(indicatorTexts().back(), step);
        QVERIFY(indicatorsClosed());
        QCOMPARE(to(FakeBackend::api("customers_one")).size(), step == mt::computing ? 1 : 0);
    }
};

QTEST_MAIN(TestJournalMigration)
#include "tst_journal_migration.moc"
