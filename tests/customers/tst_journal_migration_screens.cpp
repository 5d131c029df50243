// The moves into the customer journal offscreen, reached by their tap paths
// against a fake back-end and a real store: settings, General, "Paylater
// Migration" to the wizard and its "Migrate this record"; the customer form,
// "Transactions" and "Migrate" with its confirmation. Pictures of each in
// both themes and orientations.
#include "customers/CustomerTexts.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/MigrationTexts.h"
#include "customers/RecordingNavigation.h"
#include "customers/PaylaterMigrationWizardController.h"
#include "customers/TransactionController.h"
#include "customers/ui/PaylaterMigrationWizard.h"
#include "customers/ui/TransactionScreen.h"
#include "data/DataTestSupport.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/CustomerObject.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "tables/ui/CustomerTicketPanes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace mt = migrationtexts;

namespace {
TicketsObject ticketOf(const QString &id, const QString &customer, double subtotal, double paid)
{
    TicketsObject t;
    t.ticketId = id;
    t.shortId = QStringLiteral("#") + id;
    t.ticketStatus = QStringLiteral("LATER");
    t.ticketType = QStringLiteral("dining");
    t.subtotal = subtotal;
    t.paid = paid;
    t.createAt = 1714000000000;
    t.customerId = customer;
    return t;
}

CustomerObject customerOf(const QString &id, const QString &name, double credit)
{
    CustomerObject c;
    c.customerId = id;
    c.name = name;
    c.credit = credit;
    return c;
}
}  // namespace

class TestJournalMigrationScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<DialogWindow> w;
    std::unique_ptr<FakeBackend> backend;

    template <class T = QWidget>
    T *visible(const QString &name) const
    {
        T *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = w->find<T>(name)) && found->isVisible(); }, 5000)) return nullptr;
        return found;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    int posts() const { return int(backend->requestsTo(FakeBackend::api("create_customer_journal")).size()); }
    void orient(bool portrait) const
    {
        if (portrait) w->window()->resize(800, 1280);
    }
    static QString shot(const char *what, bool portrait, bool dark)
    {
        return QString("%1-%2-%3").arg(what, portrait ? "portrait" : "landscape", dark ? "dark" : "light");
    }
    static void addRows()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("landscape, light") << false << false;
        QTest::newRow("landscape, dark") << true << false;
        QTest::newRow("portrait, light") << false << true;
        QTest::newRow("portrait, dark") << true << true;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        Get::put<SlaveRelay>(new RecordingRelay);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        w = std::make_unique<DialogWindow>();
        Get::put<TicketPanes>(new CustomerTicketPanes());
        Get::putReplaceable<RootNavigation>(new RecordingNavigation);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        runTask(Pref::setPrefBool("laterSynced", true));
        backend->serve(FakeBackend::api("create_customer_journal"), Json{{"status", true}});
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        env.reset();
    }

    // Settings, General, "Paylater Migration": the wizard with a card per
    // customer; "Migrate this record" moves that customer and loads again.
    void wizard_data() { addRows(); }
    void wizard()
    {
        QFETCH(bool, dark);
        QFETCH(bool, portrait);
        w->setDark(dark);
        orient(portrait);
        const std::vector<TicketsObject> tickets{ticketOf("T1", "C1", 10, 0), ticketOf("T2", "C1", 25, 5), ticketOf("T3", "C2", 42.5, 0)};
        Json list = Json::array();
        for (const TicketsObject &t : tickets) list.push_back(t.toJson());
        backend->serve(FakeBackend::api("paylatertickets"), Json{{"status", true}, {"tickets", list}});
        const Json holders = Json::array({customerOf("C1", "Ana Lima", 12).toJson(), customerOf("C3", "Bruno Costa-Ferreira", 7.5).toJson()});
        backend->serve(FakeBackend::api("customers_credits"), Json{{"status", true}, {"data", holders}});
        testBoxes(db).customer->put(customerOf("C2", "Chen Wei", 0));

        spawn(w->nav()->pushNamed("/GeneralSetting"), QStringLiteral("test"));
        QVERIFY(w->tap("generalSettings.tile.5"));
        PaylaterMigrationWizard *page = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (page = qobject_cast<PaylaterMigrationWizard *>(w->nav()->topRoute())); }, 5000));
        QVERIFY(visible("migrationWizard.card.C3"));
        QCOMPARE(w->find<QLabel>("migrationWizard.title.text")->text(), QString());
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C1.id")->text(), mt::customerId + "C1");
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C1.name")->text(), mt::name + "Ana Lima");
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C1.tickets")->text(), mt::ticketCount + "2");
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C1.value")->text(), mt::laterValue + "30.0");
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C1.credit")->text(), mt::totalCredit + "12.00");
        QCOMPARE(w->find<QLabel>("migrationWizard.card.C3.tickets")->text(), mt::ticketCount + "0");
        // About 300 wide: several side by side in landscape.
        const QWidget *first = w->find<QWidget>("migrationWizard.card.C1");
        const QWidget *second = w->find<QWidget>("migrationWizard.card.C2");
        QCOMPARE(first->y() == second->y(), true);
        QVERIFY(first->width() >= 280 && first->width() <= 420);
        settle();
        w->shoot(shot("migration-wizard", portrait, dark));

        QVERIFY(w->tap("migrationWizard.card.C2.migrate"));
        QTRY_COMPARE(page->controller()->migrating(), true);
        QTRY_COMPARE(page->controller()->migrating(), false);
        QCOMPARE(posts(), 2);
        QCOMPARE(storedTicket(*db, "T3").ticketStatus, QString("PAID"));
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("paylatertickets")).size(), 2);
        QVERIFY(visible("migrationWizard.card.C1"));
    }

    // The customer form, "Transactions", "Migrate": the confirmation with the
    // net figure; confirming moves the account and the screen loads again.
    void transactions_data() { addRows(); }
    void transactions()
    {
        QFETCH(bool, dark);
        QFETCH(bool, portrait);
        w->setDark(dark);
        orient(portrait);
        const CustomerObject c = customerOf("C1", "Ana Lima", 50);
        testBoxes(db).customer->put(c);
        const std::vector<TicketsObject> tickets{ticketOf("T1", "C1", 30, 0), ticketOf("T2", "C1", 60, 10)};
        Json list = Json::array();
        for (const TicketsObject &t : tickets) {
            testBoxes(db).tickets->put(t);
            list.push_back(t.toJson());
        }
        backend->serve(FakeBackend::api("get_customer_aggargate"),
            Json{{"status", true}, {"data", c.toJson()}, {"all_transaction", Json::array()}, {"alltickets", list}});

        spawn(w->nav()->pushNamed(CustomerRoutes::form, {{"customerId", "C1"}}), QStringLiteral("test"));
        QVERIFY(w->tap("addEditCustomer.transactions"));
        TransactionScreen *page = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (page = qobject_cast<TransactionScreen *>(w->nav()->topRoute())) && page->controller()->loaded(); }, 5000));
        QVERIFY(visible("transactions.migrate"));
        settle();
        w->shoot(shot("transactions-migrate", portrait, dark));

        QVERIFY(w->tap("transactions.migrate"));
        QVERIFY(visible("dlg.confirm.ok"));
        QVERIFY(([&] {
            for (QLabel *l : w->window()->findChildren<QLabel *>())
                if (l->isVisible() && l->text() == "The amount to be reflected after migration is -30.00 And customer is in Debit") return true;
            return false;
        }()));
        settle();
        w->shoot(shot("transactions-migrate-confirm", portrait, dark));
        // A second tap meanwhile starts nothing.
        QVERIFY(!w->find<QAbstractButton>("transactions.migrate")->isEnabled());
        QVERIFY(w->tap("dlg.confirm.ok"));
        QTRY_COMPARE(posts(), 1);
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("get_customer_aggargate")).size(), 2);
        QTRY_VERIFY(!page->controller()->migrating());
        QCOMPARE(storedTicket(*db, "T1").ticketStatus, QString("PAID"));
        QCOMPARE(db->people().getCustomerByIdSync(QString("C1"))->credit, 0.0);
        QVERIFY(w->find<QAbstractButton>("transactions.migrate")->isEnabled());
        QCOMPARE(posts(), 1);
    }
};

QTEST_MAIN(TestJournalMigrationScreens)
#include "tst_journal_migration_screens.moc"
