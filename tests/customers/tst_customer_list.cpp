// The customer list page's and picker's controller over a real store: the
// filter after every change, overlapping loads, the delete and its question,
// the form opened from a line or "+", and the picker's choice.
#include "customers/CustomerListController.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "data/DataTestSupport.h"
#include "shell/ChoiceAsks.h"
#include "state/KovraController.h"

#include <QCoro/QCoroSignal>
#include <QTest>

namespace texts = CustomerTexts;

namespace {
// The window's page opener: records what it was asked to open and closes
// each page at once with the answer set.
struct FakeNavigation : RootNavigation {
    QList<QPair<QString, QJsonObject>> pushes;
    std::optional<QVariant> answer = QVariant();
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        pushes.append({name, arguments});
        co_return answer;
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return {}; }
};

// Holds a load until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    void open() { emit opened(); }
Q_SIGNALS:
    void opened();
};

QStringList names(const std::vector<CustomerObject> &customers)
{
    QStringList out;
    for (const CustomerObject &c : customers) out << c.name;
    return out;
}
}  // namespace

class TestCustomerList : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    ScriptedDialogHost *dialogs = nullptr;
    FakeNavigation *nav = nullptr;

    void store(const QString &id, const QString &name, const QString &tel, const QString &email, qint64 deleted = 0)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.tel = tel;
        c.email = email;
        c.isDelete = deleted;
        c.addressLine1 = QString("1 Main St");
        testBoxes(db).customer->put(c);
    }
    std::unique_ptr<CustomerListController> loaded()
    {
        auto list = std::make_unique<CustomerListController>(db.get());
        runTask(list->loadData());
        return list;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::put<SlaveRelay>(new RecordingRelay);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        nav = static_cast<FakeNavigation *>(Get::put<RootNavigation>(new FakeNavigation));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "4"));
        store("C1", "Joanne", "0211", "jo@example.com");
        store("C2", "Bea", "0555", "bea.ANN@example.com");
        store("C3", "Annie", "0213", "annie@example.com", 1);
        store("C4", "Cy", "0777", "cy@example.com");
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    // Name, e-mail or phone, ignoring case; never a deleted customer; store order.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ann: a name and an e-mail") << "ann" << QStringList{"Joanne", "Bea"};
        QTest::newRow("upper case") << "ANN" << QStringList{"Joanne", "Bea"};
        QTest::newRow("phone") << "055" << QStringList{"Bea"};
        QTest::newRow("nothing matches") << "zz" << QStringList{};
        QTest::newRow("cleared") << "" << QStringList{"Joanne", "Bea", "Cy"};
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        auto list = loaded();
        QCOMPARE(names(list->customers()), (QStringList{"Joanne", "Bea", "Cy"}));
        runTask(list->setSearch("x"));
        runTask(list->setSearch(text));
        QCOMPARE(names(list->customers()), shown);
    }

    // A load that ends after a later one has started shows nothing.
    void aLaterLoadHasTheLastWord()
    {
        Gate gate;
        DatabaseController *gateway = db.get();
        CustomerListController list(db.get(), [gateway, &gate](QString text) -> QCoro::Task<std::vector<CustomerObject>> {
            if (text == "jo") co_await qCoro(&gate, &Gate::opened);
            co_return co_await gateway->people().filterCustomer(text);
        });
        bool slowDone = false;
        auto slow = [](CustomerListController &l, bool &done) -> QCoro::Task<void> {
            co_await l.setSearch("jo");
            done = true;
        }(list, slowDone);
        runTask(list.setSearch("bea"));
        QCOMPARE(names(list.customers()), QStringList{"Bea"});
        gate.open();
        runTask(std::move(slow));
        QVERIFY(slowDone);
        QCOMPARE(names(list.customers()), QStringList{"Bea"});
    }

    // Only "Ok" deletes: the customer as stored now, marked and relayed, and the line goes.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");  // -1: closed without one
        QTest::newRow("Cancel") << 0;
        QTest::newRow("closed") << -1;
        QTest::newRow("Ok") << 1;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        auto list = loaded();
        const CustomerObject shown = list->customers()[1];
        runTask(db->people().addCreditToCustomer("C2", 5));  // stored after the list was read
        if (answer < 0) dialogs->dismiss<ChoiceAsk>();
        else dialogs->answer<ChoiceAsk>(answer);
        const bool deleted = runTask(list->deleteCustomer(shown));
        const ChoiceAsk asked = *dialogs->lastOf<ChoiceAsk>();
        QCOMPARE(asked.title.text, texts::alertTitle);
        QCOMPARE(asked.message.text, texts::deleteQuestion);
        QCOMPARE(asked.buttons, (QStringList{texts::cancel, texts::ok}));
        const CustomerObject now = *db->people().getCustomerByIdSync("C2");
        QCOMPARE(deleted, answer == 1);
        if (answer != 1) {
            QCOMPARE(now.isDelete, qint64(0));
            QCOMPARE(names(list->customers()), (QStringList{"Joanne", "Bea", "Cy"}));
            return;
        }
        QCOMPARE(now.isDelete, qint64(1));
        QCOMPARE(now.isSync, qint64(0));
        QCOMPARE(now.terminalId, qint64(4));
        QCOMPARE(now.credit, 5.0);
        QCOMPARE(names(list->customers()), (QStringList{"Joanne", "Cy"}));
        QCOMPARE(int(testBoxes(db).customer->count()), 4);  // a soft delete
    }

    // After the form closes the list shows everyone, the old search text still in the field.
    void theFormFromALine()
    {
        auto list = loaded();
        runTask(list->setSearch("bea"));
        runTask(list->openForm(QString("C2")));
        QCOMPARE(nav->pushes.size(), 1);
        QCOMPARE(nav->pushes[0].first, CustomerRoutes::form);
        QCOMPARE(nav->pushes[0].second, (QJsonObject{{"customerId", "C2"}}));
        QCOMPARE(list->search(), QString("bea"));
        QCOMPARE(names(list->customers()), (QStringList{"Joanne", "Bea", "Cy"}));
        runTask(list->openForm(std::nullopt));
        QCOMPARE(nav->pushes[1].second, QJsonObject());
    }

    // --- the picker ---

    void choosingNarrowsAndClearingForgets()
    {
        auto list = loaded();
        const CustomerObject bea = list->customers()[1];
        runTask(list->choose(bea));
        QCOMPARE(list->search(), QString("Bea"));
        QCOMPARE(names(list->customers()), QStringList{"Bea"});
        QVERIFY(list->isChosen(list->customers()[0]));
        const CustomerListController::Outcome picked = runTask(list->confirm());
        QVERIFY(picked.close);
        QCOMPARE(picked.customer->customerId, QString("C2"));
        QVERIFY(nav->pushes.isEmpty());
        runTask(list->setSearch(""));
        QVERIFY(!list->chosen());
        QCOMPARE(names(list->customers()), (QStringList{"Joanne", "Bea", "Cy"}));
    }

    // "+" (or the check without a choice): the form named as the search; what it closes with.
    void addingThroughTheForm_data()
    {
        QTest::addColumn<QVariant>("formResult");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("customer");
        QTest::newRow("a new id") << QVariant(QString("C4")) << true << "C4";
        QTest::newRow("-1 (empty name)") << QVariant(-1) << false << "";
        QTest::newRow("dismissed") << QVariant() << false << "";
        QTest::newRow("an id no longer stored") << QVariant(QString("GONE")) << true << "";
    }
    void addingThroughTheForm()
    {
        QFETCH(QVariant, formResult);
        QFETCH(bool, closes);
        QFETCH(QString, customer);
        nav->answer = formResult;
        auto list = loaded();
        runTask(list->setSearch("Dana"));
        const CustomerListController::Outcome outcome = runTask(list->confirm());
        QCOMPARE(nav->pushes.size(), 1);
        QCOMPARE(nav->pushes[0].second, (QJsonObject{{"name", "Dana"}}));
        QCOMPARE(outcome.close, closes);
        QCOMPARE(outcome.customer ? outcome.customer->customerId : QString(), customer);
    }

    void badge_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::newRow("one letter") << "A" << "";
        QTest::newRow("two letters") << "Al" << "A";
        QTest::newRow("empty") << "" << "";
    }
    void badge()
    {
        QFETCH(QString, name);
        QFETCH(QString, badge);
        CustomerObject c;
        c.name = name;
        QCOMPARE(CustomerListController::badge(c), badge);
    }
};

QTEST_MAIN(TestCustomerList)
#include "tst_customer_list.moc"
