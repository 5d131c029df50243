// A customer's journal page against a fake back-end with the clock fixed:
// the handed-over entries shown without a request, the range sent in UTC
// (midnight without a picked time), "Add Credit" through a scripted payment
// flow storing its record and posting its entry byte for byte, "Retry"
// posting the same bytes, bad answers keeping what is shown, the statement's
// rows, and the entry's ticket opened only when stored with its lines.
#include "customers/CustomerTabsController.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "customers/JournalTexts.h"
#include "sales/OrderObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "store/PrinterObject.h"
#include "support/EscPosDecoder.h"
#include "support/ScriptedDialogHost.h"
#include "support/StoreFaults.h"
#include "VoucherFixture.h"

#include <QTest>

namespace jt = journaltexts;

namespace {
constexpr qint64 kNow = 1717236000000;  // 2024-06-01 10:00:00 UTC

Json entry(const char *date, const char *type, double amount, const char *ticket, const char *record, const char *pretty)
{
    Json e = Json::object();
    e["date"] = date;
    e["trans_type"] = type;
    e["amount"] = amount;
    e["ticket_id"] = ticket ? Json(ticket) : Json(nullptr);
    e["payment_record_id"] = record ? Json(record) : Json(nullptr);
    if (pretty) e["meta_data"] = Json{{"pretty_data", pretty}};
    return e;
}
}  // namespace

class TestCustomerJournalPage : public QObject {
    Q_OBJECT
    VoucherFixture f;
    ScriptedNavigation *nav = nullptr;
    VoucherPrints *prints = nullptr;

    static QString journals() { return FakeBackend::api("get_customer_journals"); }
    static QString create() { return FakeBackend::api("create_customer_journal"); }
    CustomerObject customer() const
    {
        CustomerObject c;
        c.customerId = "C1";
        c.name = "Ann";
        c.email = "ann@example.com";
        return c;
    }
    QList<FakeBackend::Request> to(const QString &path) const { return f.backend->requestsTo(path); }
    void serveJournal(double total, Json entries)
    {
        f.backend->serve(journals(), Json{{"status", true}, {"customerTotalAmount", total}, {"customerJournals", std::move(entries)}});
    }
    // Every progress dialog a fetch showed was asked to close.
    bool progressClosed() const
    {
        for (const DialogAsking &a : f.dialogs().asked)
            if (a.is<LoadingDialogAsk>() && !(a.place.link && a.place.link->isCloseRequested())) return false;
        return true;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Clock::setFixedMs(kNow);
        prints = f.prints;
        nav = static_cast<ScriptedNavigation *>(Get::put<RootNavigation>(new ScriptedNavigation));
    }
    void cleanup() { f.close(); }

    void openingShowsHandedEntries()
    {
        CustomerTabsController c(customer());
        QCOMPARE(c.from(), QDateTime::fromMSecsSinceEpoch(kNow).addDays(-30));
        QCOMPARE(c.to(), QDateTime::fromMSecsSinceEpoch(kNow));
        c.open({entry("2024-05-30 08:00:00", "debit", -12.5, "T1", nullptr, nullptr)}, -12.5);
        QCOMPARE(c.total(), -12.5);
        QCOMPARE(c.entries().size(), std::size_t(1));
        QVERIFY(to(journals()).isEmpty());
    }

    // The picked day at the picked time, or at midnight when the time picker
    // was closed; sent as UTC with "Z".
    void rangeSentAsUtc_data()
    {
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<QTime>("time");
        QTest::newRow("from, time picker closed") << true << QTime();
        QTest::newRow("from at 14:35") << true << QTime(14, 35);
        QTest::newRow("to, time picker closed") << false << QTime();
        QTest::newRow("to at 23:59") << false << QTime(23, 59);
    }
    void rangeSentAsUtc()
    {
        QFETCH(bool, fromEnd);
        QFETCH(QTime, time);
        serveJournal(41.5, Json::array({entry("2024-05-20 09:30:00", "credit", 41.5, nullptr, "R1", "x")}));
        CustomerTabsController c(customer());
        const QDate day(2024, 5, 20);
        const std::optional<QTime> picked = time.isValid() ? std::optional<QTime>(time) : std::nullopt;
        runTask(c.rangePicked(fromEnd, day, picked));
        const QDateTime expected(day, time.isValid() ? time : QTime(0, 0));
        QCOMPARE(fromEnd ? c.from() : c.to(), expected);
        const QList<FakeBackend::Request> sent = to(journals());
        QCOMPARE(sent.size(), 1);
        const QString utc = expected.toUTC().toString(Qt::ISODateWithMs);
        QVERIFY(utc.endsWith('Z'));
        QCOMPARE(sent.front().queryValue(fromEnd ? "from_date" : "to_date"), utc);
        QCOMPARE(sent.front().queryValue("customer_id"), QStringLiteral("C1"));
        QCOMPARE(c.total(), 41.5);
        QCOMPARE(c.entries().size(), std::size_t(1));
        QTRY_VERIFY(progressClosed());
    }

    void badAnswersKeepWhatIsShown_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("not JSON") << QByteArray("<html>") << 200;
        QTest::newRow("status false") << QByteArray(R"({"status":false,"customerTotalAmount":1,"customerJournals":[]})") << 200;
        QTest::newRow("total a text") << QByteArray(R"({"status":true,"customerTotalAmount":"1","customerJournals":[]})") << 200;
        QTest::newRow("entries not a list") << QByteArray(R"({"status":true,"customerTotalAmount":1,"customerJournals":{}})") << 200;
        QTest::newRow("an entry not an object") << QByteArray(R"({"status":true,"customerTotalAmount":1,"customerJournals":[1]})") << 200;
        QTest::newRow("server error") << QByteArray(R"({"status":true,"customerTotalAmount":1,"customerJournals":[]})") << 500;
    }
    void badAnswersKeepWhatIsShown()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        f.backend->serveRaw(journals(), body, "application/json", status);
        CustomerTabsController c(customer());
        c.open({entry("2024-05-30 08:00:00", "debit", -3, "T1", nullptr, nullptr)}, -3);
        runTask(c.loadCustomerTabTransactions());
        QCOMPARE(c.total(), -3.0);
        QCOMPARE(c.entries().size(), std::size_t(1));
        QCOMPARE(f.dialogs().countOf<LoadingDialogAsk>(), 1);
        QTRY_VERIFY(progressClosed());
    }

    // A paid flow stores the credit's record and posts its entry; the success
    // dialog follows and the journal is fetched again up to now.
    void addCreditPostsEntry()
    {
        runTask(Pref::setPrefBool("TRAINING_MODE", true));
        serveJournal(20, Json::array());
        f.backend->serve(create(), Json{{"status", true}});
        nav->answers.push_back(voucherfixture::paid("Cash", QString("C1"), 20));
        CustomerTabsController c(customer());
        Clock::setFixedMs(kNow + 60000);
        runTask(c.addCreditToCustomer());
        QCOMPARE(nav->pushes.size(), std::size_t(1));
        QCOMPARE(nav->pushes.front().name, QStringLiteral("/PaymentFlowScreen"));
        QCOMPARE(nav->pushes.front().arguments.value("customerId").toString(), QStringLiteral("C1"));
        QCOMPARE(c.to(), QDateTime::fromMSecsSinceEpoch(kNow + 60000));

        const std::vector<PaymentRecordObject> records = testBoxes(f.db).paymentRecord->getAll();
        QCOMPARE(records.size(), std::size_t(1));
        const PaymentRecordObject &r = records.front();
        QVERIFY(QRegularExpression("^\\d{14,16}$").match(r.recordId).hasMatch());
        QCOMPARE(r.name, QStringLiteral("Cash"));
        QCOMPARE(r.amount, 20.0);
        QCOMPARE(r.credit, 1);
        QCOMPARE(r.refund, 0);
        QCOMPARE(r.date, std::optional<qint64>(kNow + 60000));
        QVERIFY(!r.ticketId && !r.customerId);
        QCOMPARE(r.trainingMode, true);

        QTRY_COMPARE(to(create()).size(), 1);
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(kNow + 60000);
        // The readable text's line breaks, escaped once in the inner text and again in the body.
        const QString pretty = "Date : " + now.toString("MMMM d, yyyy h:mm:ss AP") + "\\\\n\\\\nRecord : " + r.recordId
            + "\\\\nAmount : 20.0\\\\n        ";
        const QString expected = "{\"customer_id\":\"C1\",\"amount\":20.0,\"trans_type\":\"credit\",\"date\":\"2024-06-01T10:01:00.000Z\","
            "\"payment_type\":\"Cash\",\"payment_record_id\":\"" + r.recordId + "\",\"meta_data\":\"{\\\"pretty_data\\\":\\\"" + pretty
            + "\\\"}\"}";
        QCOMPARE(QString::fromUtf8(to(create()).front().body), expected);
        QTRY_VERIFY(f.dialogs().lastOf<ChoiceAsk>());
        QCOMPARE(f.dialogs().lastOf<ChoiceAsk>()->message.text, jt::added);
        QCOMPARE(f.dialogs().lastOf<ChoiceAsk>()->buttons, QStringList{"Ok"});
        // After the flow, and after the entry was created.
        QTRY_COMPARE(to(journals()).size(), 2);
        QTRY_VERIFY(progressClosed());
    }

    void flowWithoutSuccess_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("closed") << false;
        QTest::newRow("not paid") << true;
    }
    void flowWithoutSuccess()
    {
        QFETCH(bool, answered);
        serveJournal(0, Json::array());
        if (answered) nav->answers.push_back(voucherfixture::paid("Cash", QString("C1"), 20, false));
        CustomerTabsController c(customer());
        Clock::setFixedMs(kNow + 5000);
        runTask(c.addCreditToCustomer());
        QVERIFY(testBoxes(f.db).paymentRecord->getAll().empty());
        QVERIFY(to(create()).isEmpty());
        QCOMPARE(c.to(), QDateTime::fromMSecsSinceEpoch(kNow + 5000));
        QCOMPARE(to(journals()).size(), 1);
    }

    // A credit taken whose payment record the store refuses is never
    // dropped: staff are told with the amount and the record's id, "Retry"
    // stores it again, and the entry is posted either way.
    void refusedRecord_data()
    {
        QTest::addColumn<QList<int>>("choices");  // answers to the alert
        QTest::addColumn<bool>("heals");          // the store takes writes again before the first "Retry"
        QTest::addColumn<int>("stored");
        QTest::newRow("Retry once the store takes it") << QList<int>{1} << true << 1;
        QTest::newRow("Retry, refused again, OK") << QList<int>{1, 0} << false << 0;
        QTest::newRow("OK") << QList<int>{0} << false << 0;
    }
    void refusedRecord()
    {
        QFETCH(QList<int>, choices);
        QFETCH(bool, heals);
        QFETCH(int, stored);
        serveJournal(0, Json::array());
        f.backend->serve(create(), Json{{"status", true}});
        QVERIFY(refuseWrites(*f.env, {"%PaymentRecord%"}));
        for (int c : choices) f.dialogs().answer<ChoiceAsk>(c);
        bool healed = false;
        if (heals)
            f.dialogs().onAsk = [this, &healed](const DialogAsking &a) {
                if (!a.is<ChoiceAsk>() || healed) return;
                healed = allowWrites(*f.env);
            };
        nav->answers.push_back(voucherfixture::paid("Card", QString("C1"), 12.5));
        CustomerTabsController c(customer());
        runTask(c.addCreditToCustomer());

        QCOMPARE(healed, heals);
        QCOMPARE(int(testBoxes(f.db).paymentRecord->getAll().size()), stored);
        const std::vector<ChoiceAsk> alerts = f.dialogs().askedOf<ChoiceAsk>();
        QVERIFY(int(alerts.size()) >= int(choices.size()));
        QVERIFY2(alerts[0].message.text.startsWith(jt::recordNotStored + "12.50 Card "), qPrintable(alerts[0].message.text));
        QCOMPARE(alerts[0].buttons, (QStringList{"OK", "Retry"}));
        const QString recordId = alerts[0].message.text.section(' ', -1);
        QTRY_COMPARE(to(create()).size(), 1);
        const Json posted = to(create()).front().json();
        QCOMPARE(QString::fromStdString(posted["payment_record_id"].get<std::string>()), recordId);
        QCOMPARE(posted["amount"].get<double>(), 12.5);
        if (stored) QCOMPARE(testBoxes(f.db).paymentRecord->getAll().front().recordId, recordId);
        QTRY_COMPARE(f.dialogs().lastOf<ChoiceAsk>()->message.text, jt::added);
        f.dialogs().onAsk = {};
    }

    // A refused entry keeps its record; "Retry" posts the same bytes again.
    void retryPostsSameBytes()
    {
        serveJournal(0, Json::array());
        f.backend->serve(create(), Json{{"status", false}});
        f.dialogs().answer<ChoiceAsk>(1);  // "Retry" once, then "OK"
        f.dialogs().answer<ChoiceAsk>(0);
        nav->answers.push_back(voucherfixture::paid("Card", QString("C1"), 12.5));
        CustomerTabsController c(customer());
        runTask(c.addCreditToCustomer());
        QTRY_COMPARE(f.dialogs().countOf<ChoiceAsk>(), 2);
        const QList<FakeBackend::Request> posts = to(create());
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts[0].body, posts[1].body);
        const std::vector<PaymentRecordObject> records = testBoxes(f.db).paymentRecord->getAll();
        QCOMPARE(records.size(), std::size_t(1));
        const ChoiceAsk *error = f.dialogs().lastOf<ChoiceAsk>();
        QCOMPARE(error->message.text, jt::notCreated + records.front().recordId);
        QCOMPARE(error->buttons, (QStringList{"OK", "Retry"}));
        QCOMPARE(error->title.text, QStringLiteral("Alert"));
    }

    void statement_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("expanded off") << false;
        QTest::newRow("expanded on") << true;
    }
    void statement()
    {
        QFETCH(bool, expanded);
        CustomerTabsController c(customer());
        c.open({entry("2024-05-30 08:05:00", "debit", -12.5, "T9", "R4", "Ticket T9"),
                   entry("2024-05-31 17:00:00", "credit", 20, nullptr, "R5", nullptr)},
            7.5);
        runTask(c.printTickets(expanded));
        QVERIFY(prints->reports.isEmpty());  // no receipt printer

        PrinterObject printer;
        printer.printerType = "PRINTER_RECEIPT";
        printer.meta_data = QStringLiteral("{\"pw\":\"558\",\"hr\":\"20\"}");
        testBoxes(f.db).printerBox->put(printer);
        runTask(c.printTickets(expanded));
        QCOMPARE(prints->reports.size(), 1);
        KOVRA_DECODE(slip, prints->reports.front(), 558);
        const QStringList lines = slip.grids();
        const QString text = lines.join('\n');
        QVERIFY2(text.contains("Terminal Report"), qPrintable(text));
        // Double width: the two-column rows wrap on 80 mm paper.
        QVERIFY2(text.contains("Total") && text.contains("Balance") && text.contains("7.50"), qPrintable(text));
        QVERIFY2(text.contains("Ann") && text.contains("C1"), qPrintable(text));
        // Dates as sent, not moved to local time; the ticket id, else the record id.
        QVERIFY2(text.contains("05/30/24") && text.contains("08:05 AM") && text.contains("#T9"), qPrintable(text));
        QVERIFY2(text.contains("05/31/24") && text.contains("17:00 PM") && text.contains("#R5") && !text.contains("#R4"), qPrintable(text));
        QCOMPARE(text.contains("Ticket T9"), expanded);
        // Two rules around the heading rows, and one after each readable text.
        int rules = 0;
        for (const QString &l : lines)
            if (l.trimmed() == QString(20, '-')) ++rules;
        QCOMPARE(rules, expanded ? 3 : 2);
        QVERIFY(!slip.eventsOf(DecodedEvent::Cut).isEmpty());
    }

    // An entry's ticket opens only when stored here with lines; one missing
    // is fetched, its lines stored, and still does not open.
    void entryTicket_data()
    {
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("reloads");
        QTest::newRow("no ticket id") << QString() << false << 0;
        QTest::newRow("stored with lines") << "T1" << true << 0;
        QTest::newRow("stored without lines") << "T2" << false << 0;
        QTest::newRow("not stored") << "T3" << false << 1;
    }
    void entryTicket()
    {
        QFETCH(QString, ticket);
        QFETCH(bool, opens);
        QFETCH(int, reloads);
        for (const char *id : {"T1", "T2"}) {
            TicketsObject t;
            t.ticketId = id;
            t.ticketStatus = "PAID";
            testBoxes(f.db).tickets->put(t);
        }
        OrderObject line;
        line.orderId = "L1";
        line.ticketId = "T1";
        line.productId = 1;
        line.productCount = 1;
        testBoxes(f.db).orders->put(line);
        OrderObject fetched = line;
        fetched.orderId = "L3";
        fetched.ticketId = "T3";
        const QString reload = FakeBackend::api("ticketsreload");
        f.backend->serve(reload, Json{{"status", true}, {"orders", Json::array({fetched.toJson()})}});
        const Json e = entry("2024-05-30 08:05:00", "debit", -1, ticket.isEmpty() ? nullptr : qPrintable(ticket), "R1", nullptr);
        const std::optional<TicketsObject> opened = runTask(CustomerTabsController::openTicket(e));
        QCOMPARE(opened.has_value(), opens);
        if (opens) QCOMPARE(opened->ticketId, ticket);
        QCOMPARE(to(reload).size(), reloads);
        if (reloads) QCOMPARE(f.db->tickets().getOrdersByTicketIdSync("T3").size(), std::size_t(1));
    }
};

QTEST_MAIN(TestCustomerJournalPage)
#include "tst_customer_journal_page.moc"
