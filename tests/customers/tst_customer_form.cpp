// The customer form's controller over a real store: what each way of opening
// and closing it gives, the mandatory fields, the adds and codes it refuses,
// switching customers, and the journal balance against the fake back-end.
#include "customers/AddEditCustomerController.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "customers/EmailGrammar.h"
#include "data/DataTestSupport.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "sales/MembershipModel.h"
#include "sales/OrderObject.h"
#include "shell/AlertBoxAsks.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace texts = CustomerTexts;
using Field = AddEditCustomerController::Field;

namespace {
QString journalPath() { return FakeBackend::api("get_customer_journals"); }

Json journal(double total, int entries = 1)
{
    Json rows = Json::array();
    for (int i = 0; i < entries; ++i) rows.push_back(Json{{"type", "credit"}, {"amount", total}});
    return Json{{"status", true}, {"customerTotalAmount", total}, {"customerJournals", rows}};
}
}  // namespace

class TestCustomerForm : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<FakeBackend> backend;

    struct Open {
        std::unique_ptr<AddEditCustomerController> form;
        std::shared_ptr<std::optional<QVariant>> result = std::make_shared<std::optional<QVariant>>();
    };

    Open open(QJsonObject arguments)
    {
        Open o;
        o.form = std::make_unique<AddEditCustomerController>(AddEditCustomerController::Arguments::fromJson(arguments), db.get());
        auto result = o.result;
        connect(o.form.get(), &AddEditCustomerController::finished, this, [result](const QVariant &v) { *result = v; });
        runTask(o.form->loadData());
        return o;
    }

    CustomerObject store(const QString &id, const QString &name, const QString &tel = {}, const QString &email = {},
        qint64 deleted = 0, std::optional<QString> code = std::nullopt)
    {
        CustomerObject c;
        c.customerId = id;
        c.customerCode = code;
        c.name = name;
        c.tel = tel;
        c.email = email;
        c.isDelete = deleted;
        testBoxes(db).customer->put(c);
        return c;
    }
    std::optional<CustomerObject> stored(const QString &id) { return db->people().getCustomerByIdSync(id); }
    QStringList alerts() const
    {
        QStringList out;
        for (const ShowAlertAsk &a : dialogs->askedOf<ShowAlertAsk>()) out << a.message.text;
        return out;
    }
    void useBackend()
    {
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
    }

private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules("kovra.customers.form.info=false"); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::put<SlaveRelay>(new RecordingRelay);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "77"));
    }
    void cleanup()
    {
        backend.reset();
        db.reset();
        env.reset();
        Clock::reset();
    }

    // Each way of opening, pressed with a name (or without one): its result
    // and what reached the store.
    void buttonResults_data()
    {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");  // "customer", "id", "none", "-1"
        QTest::addColumn<int>("customers");
        QTest::newRow("picker on a stored customer") << true << true << "Ann B" << "customer" << 1;
        QTest::newRow("picker, new customer") << false << true << "Ann B" << "customer" << 2;
        QTest::newRow("add") << false << false << "Ann B" << "id" << 2;
        QTest::newRow("update") << true << false << "Ann B" << "none" << 1;
        QTest::newRow("empty name, picker") << true << true << "" << "-1" << 1;
        QTest::newRow("empty name, add") << false << false << "" << "-1" << 1;
    }
    void buttonResults()
    {
        QFETCH(bool, withCustomer);
        QFETCH(bool, picker);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(int, customers);
        store("C1", "Ann", "021", "ann@example.com");
        QJsonObject args{{"picker", picker}};
        if (withCustomer) args.insert("customerId", "C1");
        Open o = open(args);
        QCOMPARE(o.form->buttonText(), picker ? texts::proceed : (withCustomer ? texts::update : texts::add));
        if (!withCustomer) o.form->setText(Field::Phone, "0999");
        o.form->setText(Field::Name, name);
        runTask(o.form->finalButtonClick());
        QVERIFY(o.result->has_value());
        const QVariant r = **o.result;
        QCOMPARE(int(testBoxes(db).customer->count()), customers);
        if (result == "-1") {
            QCOMPARE(r.metaType(), QMetaType::fromType<int>());
            QCOMPARE(r.toInt(), -1);
            QCOMPARE(stored("C1")->name, QString("Ann"));
        } else if (result == "none") {
            QVERIFY(!r.isValid());
            QCOMPARE(stored("C1")->name, name);
            QCOMPARE(stored("C1")->isSync, qint64(0));
        } else if (result == "id") {
            QCOMPARE(r.metaType(), QMetaType::fromType<QString>());
            QCOMPARE(stored(r.toString())->name, name);
        } else {
            QCOMPARE(r.metaType(), QMetaType::fromType<CustomerObject>());
            const CustomerObject c = r.value<CustomerObject>();
            QCOMPARE(c.name, name);
            QCOMPARE(c.id, stored(c.customerId)->id);  // read back from the store
        }
        QVERIFY(alerts().isEmpty());
    }

    // The new customer: the id rule, the code it gets whatever was typed, and the stored fields.
    void addStoresTheNewCustomer()
    {
        runTask(Pref::setPref("TERMINAL_ID", "007"));
        Clock::setFixedMs(1765000000123);
        IdSource::reset();
        MembershipModel gold;
        gold.id = 9;
        gold.name = "Gold";
        testBoxes(db).membership->put(gold);
        Open o = open({});
        QCOMPARE(o.form->memberships().size(), std::size_t(1));
        QCOMPARE(o.form->chosenMembership(), -1);  // nothing chosen, and no empty entry to choose
        o.form->setText(Field::Name, "Bo");
        o.form->setText(Field::CustomerCode, "TYPED");
        o.form->setText(Field::Address, "1 Quay St");
        o.form->chooseMembership(0);
        runTask(o.form->finalButtonClick());
        const QString id = (*o.result)->toString();
        QCOMPARE(id, QString("71765000000123"));
        const CustomerObject c = *stored(id);
        QCOMPARE(c.customerCode, std::optional<QString>(id));
        QCOMPARE(c.terminalId, qint64(7));
        QCOMPARE(c.userId, qint64(77));
        QCOMPARE(c.addressLine1, std::optional<QString>("1 Quay St"));
        QCOMPARE(c.addressLine2, std::optional<QString>(""));  // stored as typed: empty, not absent
        QCOMPARE(c.membershipType, std::optional<qint64>(9));
        QCOMPARE(c.updateAt, std::optional<qint64>(1765000000123));
        QCOMPARE(c.loyalitys, std::optional<double>(0.0));
    }

    // Two customers made in one millisecond keep apart.
    void twoAddsInOneMillisecond()
    {
        Clock::setFixedMs(1765000000000);
        IdSource::reset();
        QStringList ids;
        for (const char *name : {"One", "Two"}) {
            Open o = open({});
            o.form->setText(Field::Name, name);
            runTask(o.form->finalButtonClick());
            ids << (*o.result)->toString();
        }
        QVERIFY(ids[0] != ids[1]);
        QCOMPARE(int(testBoxes(db).customer->count()), 2);
        QCOMPARE(stored(ids[0])->name, QString("One"));
        QCOMPARE(stored(ids[1])->name, QString("Two"));
    }

    // Only in picker mode with an order type, name before address before telephone.
    void mandatoryFields_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("alert");
        QTest::newRow("name and telephone, both empty") << QStringList{"Name", "Telephone"} << QStringList{} << true << texts::nameMissing;
        QTest::newRow("name filled, telephone empty") << QStringList{"Name", "Telephone"} << QStringList{"name"} << true << texts::telephoneMissing;
        QTest::newRow("address before telephone") << QStringList{"Address", "Telephone"} << QStringList{"name"} << true << texts::addressMissing;
        QTest::newRow("all filled") << QStringList{"Name", "Address", "Telephone"} << QStringList{"name", "address", "phone"} << true << QString();
        QTest::newRow("not a picker") << QStringList{"Address"} << QStringList{"name"} << false << QString();
    }
    void mandatoryFields()
    {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, filled);
        QFETCH(bool, picker);
        QFETCH(QString, alert);
        for (const QString &s : switches) runTask(Pref::setPrefBool("dining_CUSTOMER_INFO_MANDATORY" + s, true));
        Open o = open({{"picker", picker}, {"orderType", "dining"}});
        if (filled.contains("name")) o.form->setText(Field::Name, "Cy");
        if (filled.contains("address")) o.form->setText(Field::Address, "2 Rd");
        if (filled.contains("phone")) o.form->setText(Field::Phone, "0223");
        runTask(o.form->finalButtonClick());
        if (alert.isEmpty()) {
            QVERIFY(alerts().isEmpty());
            QVERIFY(o.result->has_value());
            return;
        }
        QCOMPARE(alerts(), QStringList{alert});
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->title.text, texts::alertTitle);
        QVERIFY(!o.result->has_value());  // stays open, fields kept
        QCOMPARE(o.form->text(Field::Name), filled.contains("name") ? QString("Cy") : QString());
        QCOMPARE(int(testBoxes(db).customer->count()), 0);
    }

    // What an add refuses: deleted customers still block, the phone matches inside a stored one.
    void refusedAdds_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("alert");
        QTest::newRow("phone inside a stored one") << "555" << "" << texts::phoneTaken;
        QTest::newRow("a deleted customer's phone") << "0277" << "" << texts::phoneTaken;
        QTest::newRow("a deleted customer's e-mail, other case") << "" << "Gone@Example.com" << texts::emailTaken;
        QTest::newRow("an e-mail as phone") << "x@y.co" << "" << texts::invalidPhone;
    }
    void refusedAdds()
    {
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, alert);
        store("C1", "Ann", "0215551", "ann@example.com");
        store("C2", "Gone", "0277", "gone@example.com", 1);
        Open o = open({});
        o.form->setText(Field::Name, "New");
        o.form->setText(Field::Phone, phone);
        o.form->setText(Field::Email, email);
        runTask(o.form->finalButtonClick());
        QCOMPARE(alerts(), QStringList{alert});
        QVERIFY(!o.result->has_value());
        QVERIFY(!o.form->loadedCustomer());
        QCOMPARE(int(testBoxes(db).customer->count()), 2);
    }

    // An edited code must be free, or the customer's own; an emptied one is refused.
    void editedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("alert");
        QTest::newRow("another customer's code") << "B-CODE" << texts::codeTaken;
        QTest::newRow("another customer's id is no code") << "C2" << QString();
        QTest::newRow("its own code") << "A-CODE" << QString();
        QTest::newRow("a fresh code") << "A-NEW" << QString();
        QTest::newRow("emptied") << "" << texts::codeMissing;
    }
    void editedCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, alert);
        store("C1", "Ann", "021", "", 0, QString("A-CODE"));
        store("C2", "Bea", "022", "", 0, QString("B-CODE"));
        Open o = open({{"customerId", "C1"}});
        QCOMPARE(o.form->text(Field::CustomerCode), QString("A-CODE"));
        o.form->setText(Field::CustomerCode, code);
        o.form->setText(Field::Name, "Ann Z");
        runTask(o.form->finalButtonClick());
        if (alert.isEmpty()) {
            QVERIFY(alerts().isEmpty());
            QCOMPARE(stored("C1")->customerCode, std::optional<QString>(code));
            QCOMPARE(stored("C1")->name, QString("Ann Z"));
            QVERIFY(o.result->has_value());
            return;
        }
        QCOMPARE(alerts(), QStringList{alert});
        QVERIFY(!o.result->has_value());
        QCOMPARE(o.form->text(Field::Name), QString("Ann Z"));
        QCOMPARE(stored("C1")->name, QString("Ann"));
        QCOMPARE(stored("C1")->customerCode, std::optional<QString>("A-CODE"));
    }

    // A credit, wallet or loyalty change stored while the form is open stays.
    void updateKeepsWhatWasStoredMeanwhile()
    {
        CustomerObject c = store("C1", "Ann", "021");
        c.membershipType = 4;
        testBoxes(db).customer->put(c);
        Open o = open({{"customerId", "C1"}});
        runTask(db->people().addCreditToCustomer("C1", 20));
        CustomerObject later = *stored("C1");
        later.customerWalletPoints = 15;
        later.loyalitys = 2.5;
        testBoxes(db).customer->put(later);
        o.form->setText(Field::Name, "Ann Z");
        runTask(o.form->finalButtonClick());
        const CustomerObject now = *stored("C1");
        QCOMPARE(now.name, QString("Ann Z"));
        QCOMPARE(now.credit, 20.0);
        QCOMPARE(now.customerWalletPoints, std::optional<qint64>(15));
        QCOMPARE(now.loyalitys, std::optional<double>(2.5));
        QCOMPARE(now.membershipType, std::optional<qint64>(4));  // none chosen: the stored one stays
        QCOMPARE(int(testBoxes(db).customer->count()), 1);
    }

    // Suggestions come from the live customers; taking one switches the form
    // to it, and "Add" then stores an update of it and returns its id.
    void suggestionsSwitchTheForm()
    {
        store("C1", "Joanne", "0215551");
        store("C2", "ANNA", "0299");
        store("C3", "Annie", "0211", "", 1);
        Open o = open({});
        o.form->setText(Field::Name, "anN");
        QStringList names;
        for (const CustomerObject &c : o.form->suggestions(Field::Name)) names << c.name;
        QCOMPARE(names, (QStringList{"Joanne", "ANNA"}));
        o.form->setText(Field::Phone, "555");
        QCOMPARE(o.form->suggestions(Field::Phone).size(), std::size_t(1));
        runTask(o.form->takeSuggestion(Field::Name, *stored("C2")));
        QCOMPARE(o.form->loadedCustomer()->customerId, QString("C2"));
        QCOMPARE(o.form->text(Field::Phone), QString("0299"));
        QCOMPARE(o.form->buttonText(), texts::add);
        o.form->setText(Field::Email, "anna@example.com");
        runTask(o.form->finalButtonClick());
        QCOMPARE((*o.result)->toString(), QString("C2"));
        QCOMPARE(stored("C2")->email, QString("anna@example.com"));
        QCOMPARE(int(testBoxes(db).customer->count()), 3);
    }

    void noSuggestionsWhenTurnedOff()
    {
        runTask(Pref::setPrefBool("DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER", true));
        store("C1", "Joanne", "0215551");
        Open o = open({});
        o.form->setText(Field::Name, "jo");
        QVERIFY(o.form->suggestions(Field::Name).empty());
    }

    // Enter on the code: a match by code, then by id, loads the customer (and
    // closes a picker with it); none leaves the typed values to add.
    void codeLookup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("found");
        QTest::newRow("by code") << "A-CODE" << false << "C1";
        QTest::newRow("by id") << "C2" << false << "C2";
        QTest::newRow("case counts") << "a-code" << false << "";
        QTest::newRow("picker closes") << "A-CODE" << true << "C1";
    }
    void codeLookup()
    {
        QFETCH(QString, typed);
        QFETCH(bool, picker);
        QFETCH(QString, found);
        store("C1", "Ann", "021", "", 0, QString("A-CODE"));
        store("C2", "Bea", "022");
        Open o = open({{"customerId", "C2"}, {"picker", picker}});
        o.form->setText(Field::CustomerCode, typed);
        runTask(o.form->lookUpCode());
        if (found.isEmpty()) {
            QVERIFY(!o.form->loadedCustomer());
            QCOMPARE(o.form->text(Field::Name), QString("Bea"));  // typed values stay
            o.form->setText(Field::Phone, "0444");
            runTask(o.form->finalButtonClick());
            QCOMPARE(int(testBoxes(db).customer->count()), 3);  // the button adds
            return;
        }
        QCOMPARE(o.form->loadedCustomer()->customerId, found);
        QCOMPARE(o.result->has_value(), picker);
        if (picker) QCOMPARE((*o.result)->value<CustomerObject>().customerId, found);
    }

    // The free products count lines, not quantities; Reset leaves the id.
    void loadedCustomerCardsAndReset()
    {
        CustomerObject c = store("C1", "Ann");
        c.customerWalletPoints = 40;
        testBoxes(db).customer->put(c);
        OrderObject line;
        line.orderId = "L1";
        line.customerid = "C1";
        line.customerPromoId = 5;
        line.productCount = 3;
        testBoxes(db).orders->put(line);
        Open o = open({{"customerId", "C1"}});
        QCOMPARE(o.form->freeProducts(), qint64(1));
        QCOMPARE(o.form->walletPoints(), qint64(40));
        o.form->reset();
        QVERIFY(!o.form->loadedCustomer());
        QCOMPARE(o.form->currentCustomerId(), std::optional<QString>("C1"));
        for (int f = 0; f < AddEditCustomerController::kFieldCount; ++f) QVERIFY(o.form->text(Field(f)).isEmpty());
    }

    // A customer id the store does not hold: empty fields, and the button adds.
    void unknownCustomerIdAdds()
    {
        Open o = open({{"customerId", "GONE"}, {"picker", true}});
        QVERIFY(!o.form->loadedCustomer());
        o.form->setText(Field::Name, "Dee");
        runTask(o.form->finalButtonClick());
        QCOMPARE((*o.result)->value<CustomerObject>().name, QString("Dee"));
    }

    // The one address grammar: the details dialog's check and the phone refusal.
    void emailGrammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::newRow("plain") << "ann@example.com" << true;
        QTest::newRow("dotted local part") << "ann.b@mail.example.co" << true;
        QTest::newRow("quoted local part") << "\"a b\"@example.com" << true;
        QTest::newRow("IPv4 in brackets") << "ann@[10.0.0.1]" << true;
        QTest::newRow("no dot after @") << "ann@localhost" << false;
        QTest::newRow("one-letter ending") << "ann@example.c" << false;
        QTest::newRow("two dots") << "ann..b@example.com" << false;
        QTest::newRow("space") << "ann b@example.com" << false;
        QTest::newRow("a phone") << "021 555" << false;
        QTest::newRow("trailing text") << "ann@example.com x" << false;
    }
    void emailGrammar()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        QCOMPARE(EmailGrammar::isEmailAddress(text), address);
        QCOMPARE(EmailGrammar::emailError(text), address ? QString() : texts::enterEmail);
    }

    // --- the journal ---

    // The last 30 days in UTC, with milliseconds and "Z".
    void journalAsksTheLast30DaysInUtc()
    {
        useBackend();
        backend->serve(journalPath(), journal(-12.5, 2));
        Clock::setFixedMs(1765000000123);  // 2025-12-06T05:46:40.123Z
        store("C1", "Ann");
        Open o = open({{"customerId", "C1"}});
        QTRY_COMPARE(o.form->journalEntries().size(), std::size_t(2));
        QCOMPARE(o.form->journalTotal(), -12.5);
        QVERIFY(o.form->balanceNegative());
        const FakeBackend::Request asked = backend->requestsTo(journalPath()).first();
        QCOMPARE(asked.queryValue("customer_id"), QString("C1"));
        QCOMPARE(asked.queryValue("to_date"), QString("2025-12-06T05:46:40.123Z"));
        QCOMPARE(asked.queryValue("from_date"), QString("2025-11-06T05:46:40.123Z"));
    }

    void balanceColour_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("negative");
        QTest::newRow("owing") << -0.01 << true;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("in credit") << 30.0 << false;
    }
    void balanceColour()
    {
        QFETCH(double, total);
        QFETCH(bool, negative);
        useBackend();
        backend->serve(journalPath(), journal(total));
        store("C1", "Ann");
        Open o = open({{"customerId", "C1"}});
        QTRY_COMPARE(backend->requestsTo(journalPath()).size(), 1);
        QTRY_COMPARE(o.form->journalEntries().size(), std::size_t(1));
        QCOMPARE(o.form->balanceNegative(), negative);
    }

    // A failed or malformed answer keeps the last balance and entries.
    void journalFailureKeepsTheLastValue_data()
    {
        QTest::addColumn<QString>("answer");  // JSON, or a failure's name
        QTest::newRow("status 500") << "500";
        QTest::newRow("html") << "html";
        QTest::newRow("status false") << R"({"status": false, "customerTotalAmount": 1, "customerJournals": []})";
        QTest::newRow("total as text") << R"({"status": true, "customerTotalAmount": "1", "customerJournals": []})";
        QTest::newRow("entries missing") << R"({"status": true, "customerTotalAmount": 1})";
        QTest::newRow("an entry not an object") << R"({"status": true, "customerTotalAmount": 1, "customerJournals": [3]})";
        QTest::newRow("a list") << R"([1, 2])";
    }
    void journalFailureKeepsTheLastValue()
    {
        QFETCH(QString, answer);
        QLoggingCategory::setFilterRules("kovra.customers.form.warning=false\nkovra.customers.form.info=false");
        useBackend();
        backend->serve(journalPath(), journal(7.25, 3));
        store("C1", "Ann");
        Open o = open({{"customerId", "C1"}});
        QTRY_COMPARE(o.form->journalEntries().size(), std::size_t(3));
        if (answer == "500") backend->fail(journalPath(), FakeBackend::Failure::Status500);
        else if (answer == "html") backend->fail(journalPath(), FakeBackend::Failure::Html);
        else backend->serve(journalPath(), Json::parse(answer.toStdString()));
        runTask(o.form->loadCustomerTabTransactions());
        QCOMPARE(backend->requestsTo(journalPath()).size(), 2);
        QCOMPARE(o.form->journalTotal(), 7.25);
        QCOMPARE(o.form->journalEntries().size(), std::size_t(3));
        QLoggingCategory::setFilterRules("kovra.customers.form.info=false");
    }

    // Switching customers fetches the new one's balance, whatever answer comes
    // last; Reset clears the card.
    void switchingFetchesTheNewBalance()
    {
        useBackend();
        backend->answerWith(journalPath(), [](const FakeBackend::Request &r) {
            return FakeBackend::Reply{.body = journal(r.queryValue("customer_id") == "C1" ? 10.0 : -4.0)};
        });
        store("C1", "Ann");
        store("C2", "Bea");
        Open o = open({{"customerId", "C1"}});
        runTask(o.form->selectCustomer(*stored("C2")));  // before C1's answer came
        QTRY_COMPARE(backend->requestsTo(journalPath()).size(), 2);
        QTRY_COMPARE(NetworkUtil::requestsInFlight(), 0);  // both answers are in, in whichever order
        QCOMPARE(o.form->journalTotal(), -4.0);
        o.form->reset();
        QCOMPARE(o.form->journalTotal(), 0.0);
        QVERIFY(o.form->journalEntries().empty());
    }
};

QTEST_MAIN(TestCustomerForm)
#include "tst_customer_form.moc"
