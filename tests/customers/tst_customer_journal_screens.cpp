// A customer's journal page offscreen, reached from the form's balance card
// over a real store and a fake back-end: the handed entries drawn without a
// request, "Expanded" showing each entry's text, a "from" day picked with the
// time picker closed fetching from midnight, "Add Credit" opening the payment
// flow; pictures in both themes and orientations.
#include "customers/CustomerTabsController.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "customers/RecordingNavigation.h"
#include "customers/ui/AddEditCustomer.h"
#include "customers/ui/CustomerTabs.h"
#include "customers/AddEditCustomerController.h"
#include "data/DataTestSupport.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/CustomerObject.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "tables/ui/CustomerTicketPanes.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {
const char *const journal = "{\"status\": true, \"customerTotalAmount\": -32.5, \"customerJournals\": ["
    "{\"date\": \"2026-03-10 09:00:00\", \"trans_type\": \"debit\", \"amount\": -52.5, \"ticket_id\": \"T-0001\","
    " \"payment_record_id\": null, \"meta_data\": {\"pretty_data\": \"Ticket T-0001 on pay later\"}},"
    "{\"date\": \"2026-03-11 17:45:10\", \"trans_type\": \"credit\", \"amount\": 20, \"ticket_id\": null,"
    " \"payment_record_id\": \"1773251110000417\", \"meta_data\": {\"pretty_data\": \"Record : 1773251110000417\"}}]}";
}  // namespace

class TestCustomerJournalScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<DialogWindow> w;
    std::unique_ptr<FakeBackend> backend;
    RecordingNavigation *routes = nullptr;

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
    QString journals() const { return FakeBackend::api("get_customer_journals"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Clock::setFixedMs(QDateTime(QDate(2026, 3, 12), QTime(15, 30)).toMSecsSinceEpoch());
        Timing::setScale(0.05);
        Get::put<SlaveRelay>(new RecordingRelay);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        w = std::make_unique<DialogWindow>();
        Get::put<TicketPanes>(new CustomerTicketPanes());
        routes = new RecordingNavigation;
        Get::putReplaceable<RootNavigation>(routes);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        CustomerObject c;
        c.customerId = "C1";
        c.name = "Ana Lima";
        c.email = "ana@example.com";
        testBoxes(db).customer->put(c);
        backend->serve(journals(), Json::parse(journal));
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        env.reset();
        Clock::reset();
    }

    void journalPage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("light landscape") << false << false;
        QTest::newRow("dark landscape") << true << false;
        QTest::newRow("light portrait") << false << true;
        QTest::newRow("dark portrait") << true << true;
    }
    void journalPage()
    {
        QFETCH(bool, dark);
        QFETCH(bool, portrait);
        w->setDark(dark);
        w->window()->resize(portrait ? QSize(800, 1280) : QSize(1280, 800));
        spawn(w->nav()->pushNamed(CustomerRoutes::form, {{"customerId", "C1"}}), QStringLiteral("test"));
        AddEditCustomer *form = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            return (form = qobject_cast<AddEditCustomer *>(w->nav()->topRoute())) && !form->controller()->journalEntries().empty();
        }, 5000));
        settle();
        QCOMPARE(backend->requestsTo(journals()).size(), 1);
        QWidget *card = w->find<QWidget>("addEditCustomer.card.balance");
        QVERIFY(card && card->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(card, "click"));
        CustomerTabs *page = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (page = qobject_cast<CustomerTabs *>(w->nav()->topRoute())) != nullptr; }, 5000));
        QTRY_COMPARE(page->controller()->entries().size(), std::size_t(2));
        settle();
        // What the form fetched, without a request of the page's own.
        QCOMPARE(backend->requestsTo(journals()).size(), 1);
        QCOMPARE(w->find<QLabel>("customerTabs.total")->text(), QString("-32.50"));
        QVERIFY(visible("customerTabs.entry.0"));
        QCOMPARE(w->find<QLabel>("customerTabs.entry.0.date")->text(), QString("March 10, 2026 9:00:00 AM"));
        QCOMPARE(w->find<QLabel>("customerTabs.entry.0.ref")->text(), QString(" #T-0001"));
        QCOMPARE(w->find<QLabel>("customerTabs.entry.1.ref")->text(), QString(" #1773251110000417"));
        QCOMPARE(w->find<QLabel>("customerTabs.entry.1.amount")->text(), QString("20"));
        QVERIFY(!w->find<QWidget>("customerTabs.entry.0.pretty"));
        const QString tail = QString("%1-%2").arg(portrait ? "portrait" : "landscape", dark ? "dark" : "light");
        w->shoot("customer-tabs-" + tail);

        QVERIFY(w->tap("customerTabs.expanded"));
        QTRY_VERIFY(visible("customerTabs.entry.0.pretty"));
        QCOMPARE(w->find<QLabel>("customerTabs.entry.1.pretty")->text(), QString("Record : 1773251110000417"));
        settle();
        w->shoot("customer-tabs-expanded-" + tail);

        // "from": a day picked, the time picker closed: that day at midnight.
        QVERIFY(w->tap("customerTabs.from"));
        QVERIFY(visible("customerTabs.fromPicker.ok"));
        settle();
        w->shoot("customer-tabs-from-picker-" + tail);
        const QDate day = page->controller()->from().date();
        QVERIFY(w->tap("customerTabs.fromPicker.ok"));
        QVERIFY(visible("customerTabs.timePicker.cancel"));
        QVERIFY(w->tap("customerTabs.timePicker.cancel"));
        QTRY_COMPARE(backend->requestsTo(journals()).size(), 2);
        QCOMPARE(page->controller()->from(), QDateTime(day, QTime(0, 0)));
        QCOMPARE(backend->requestsTo(journals()).back().queryValue("from_date"),
            QDateTime(day, QTime(0, 0)).toUTC().toString(Qt::ISODateWithMs));

        QVERIFY(w->tap("customerTabs.addCredit"));
        QTRY_COMPARE(routes->pushed, QStringList{"/PaymentFlowScreen"});
        QCOMPARE(routes->arguments.back().value("customerId").toString(), QString("C1"));
    }
};

QTEST_MAIN(TestCustomerJournalScreens)
#include "tst_customer_journal_screens.moc"
