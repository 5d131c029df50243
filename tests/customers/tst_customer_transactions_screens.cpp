// The customer transactions screen, the pay-all dialog and the account
// statement offscreen: opened from the customer form, tapped by object name,
// against a fake back-end and a real store; pictures of each in both themes.
#include "customers/AccountTexts.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "customers/RecordingNavigation.h"
#include "customers/TransactionController.h"
#include "customers/ui/TransactionScreen.h"
#include "data/DataTestSupport.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentTypeObject.h"
#include "state/KovraController.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "tables/ui/CustomerTicketPanes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace at = accounttexts;

namespace {
TicketsObject ticketOf(const QString &id, const QString &status, double subtotal, double paid, qint64 createAt)
{
    TicketsObject t;
    t.ticketId = id;
    t.shortId = QStringLiteral("#") + id;
    t.ticketStatus = status;
    t.ticketType = QStringLiteral("dining");
    t.tableId = 4;
    t.subtotal = subtotal;
    t.paid = paid;
    t.createAt = createAt;
    t.customerId = QStringLiteral("C1");
    return t;
}
}  // namespace

class TestCustomerTransactionsScreens : public QObject {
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
    // The form of customer C1, then its "Transactions": the loaded screen.
    TransactionScreen *openFromTheForm()
    {
        spawn(w->nav()->pushNamed(CustomerRoutes::form, {{"customerId", "C1"}}), QStringLiteral("test"));
        if (!visible(QStringLiteral("addEditCustomer.transactions")) || !w->tap(QStringLiteral("addEditCustomer.transactions"))) return nullptr;
        TransactionScreen *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = qobject_cast<TransactionScreen *>(w->nav()->topRoute())) && page->controller()->loaded(); }, 5000))
            return nullptr;
        settle();
        return page;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);  // the messages' seconds, not the requests' time limit
        Get::put<SlaveRelay>(new RecordingRelay);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        w = std::make_unique<DialogWindow>();
        // What the start-up puts in the locator for the window.
        Get::put<TicketPanes>(new CustomerTicketPanes());
        routes = new RecordingNavigation;
        Get::putReplaceable<RootNavigation>(routes);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        runTask(Pref::setPrefBool("laterSynced", true));
        CustomerObject c;
        c.customerId = "C1";
        c.name = "Ana Lima";
        c.credit = 12.5;
        testBoxes(db).customer->put(c);
        PaymentTypeObject voucher;
        voucher.name = "Voucher";
        voucher.isPos = 1;
        testBoxes(db).paymentTypes->put(voucher);
        const std::vector<TicketsObject> tickets{ticketOf("T1", "LATER", 30, 0, 1714000000000), ticketOf("T2", "UNPAID", 50, 20, 1713000000000),
            ticketOf("T3", "HOLD", 18.4, 0, 1712000000000)};
        Json list = Json::array();
        for (const TicketsObject &t : tickets) {
            testBoxes(db).tickets->put(t);
            list.push_back(t.toJson());
        }
        PaymentRecordObject deposit;
        deposit.recordId = "R1";
        deposit.name = "Cash";
        deposit.amount = 50;
        deposit.credit = 1;
        deposit.date = 1714000000000;
        deposit.customerId = "C1";
        PaymentRecordObject used = deposit;
        used.recordId = "R2";
        used.name = "Customer";
        used.amount = -12;
        used.ticketId = "T0";
        Json records = Json::array({deposit.toJson(), used.toJson()});
        backend->serve(FakeBackend::api("get_customer_aggargate"),
            Json{{"status", true}, {"data", c.toJson()}, {"all_transaction", records}, {"alltickets", list}});
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        env.reset();
    }

    // Landscape: both panes; "Open" and "Pay" reach the till and the payment
    // screen with the selected ticket.
    void landscape_data() { addThemeRows(); }
    void landscape()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        TransactionScreen *page = openFromTheForm();
        QVERIFY(page);
        QCOMPARE(w->find<QLabel>("transactions.amountToPay")->text(), at::amountToPay + "$78.40");
        QCOMPARE(w->find<QLabel>("transactions.totalCredits")->text(), at::totalCredits + "$12.5");
        QVERIFY(visible("transactions.settle"));
        QVERIFY(visible("transactions.list"));
        QVERIFY(visible("unpaidCart"));
        QCOMPARE(w->find<QLabel>("transactions.row.T2.title")->text(), QString("T2 ( #T2 ) "));
        QCOMPARE(w->find<QLabel>("transactions.row.T2.remaining")->text(), QString("Remaining 30.00"));
        QVERIFY(!w->find<QWidget>("transactions.row.T1")->graphicsEffect());
        QVERIFY(w->find<QWidget>("transactions.row.T2")->graphicsEffect());
        QVERIFY(!w->find<QWidget>("unpaidCart.kitchenReprint"));
        w->shoot(QString("transactions-landscape-%1").arg(dark ? "dark" : "light"));

        QVERIFY(w->tap("unpaidCart.open"));
        QTRY_COMPARE(routes->pushed, QStringList{accountroutes::till});
        QCOMPARE(routes->arguments.back().value("ticketId").toString(), QString("T1"));
        QCOMPARE(routes->arguments.back().value("type").toString(), QString("dining"));
        QVERIFY(w->tap("unpaidCart.pay"));
        QTRY_COMPARE(routes->pushed.size(), 2);
        QCOMPARE(routes->pushed.back(), accountroutes::payment);
        QCOMPARE(routes->arguments.back().value("nested").toBool(true), false);
        // A ticket with something paid offers no "Pay".
        QVERIFY(w->tap("transactions.row.T2"));
        QTRY_VERIFY(visible("unpaidCart"));
        settle();
        QVERIFY(!w->find<QWidget>("unpaidCart.pay"));
    }

    // Portrait: the list, a ticket's pane after a tap, and the back action
    // returning to the list before it leaves the page.
    void portrait_data() { addThemeRows(); }
    void portrait()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        w->window()->resize(800, 1280);
        TransactionScreen *page = openFromTheForm();
        QVERIFY(page);
        QVERIFY(visible("transactions.list"));
        QVERIFY(!w->find<QWidget>("unpaidCart"));
        w->shoot(QString("transactions-portrait-list-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("transactions.row.T3"));
        QTRY_VERIFY(visible("unpaidCart"));
        QVERIFY(!w->find<QWidget>("transactions.list"));
        w->shoot(QString("transactions-portrait-ticket-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("transactions.back"));
        QTRY_VERIFY(visible("transactions.list"));
        QCOMPARE(w->nav()->topRoute(), page);
        QVERIFY(w->tap("transactions.back"));
        QTRY_VERIFY(w->nav()->topRoute() != page);
    }

    // "Add Credit" opens the pay-all dialog; a cash payment closes it and the
    // page loads again.
    void payAll_data() { addThemeRows(); }
    void payAll()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        TransactionScreen *page = openFromTheForm();
        QVERIFY(page);
        QVERIFY(w->tap("transactions.addCredit"));
        QVERIFY(visible("dlg.payAll"));
        QTRY_COMPARE(w->find<QLabel>("dlg.payAll.credit")->text(), at::totalCredits + "$12.5");
        QVERIFY(w->tap("dlg.payAll.others"));
        QVERIFY(visible("dlg.payAll.type.Voucher"));
        settle();
        w->shoot(QString("payall-%1").arg(dark ? "dark" : "light"));
        auto *amount = w->find<QLineEdit>("dlg.payAll.amount");
        amount->setFocus();
        QTest::keyClicks(amount, "40");
        QVERIFY(w->tap("dlg.payAll.cash"));
        QTRY_VERIFY(!w->find<QWidget>("dlg.payAll"));
        QTRY_COMPARE(db->people().getCustomerByIdSync(QString("C1"))->credit, 22.5);
        QCOMPARE(runTask(db->tickets().getTicketById("T1"))->ticketStatus, QString("PAID"));
    }

    // "Payment Records" opens the statement; its print without a receipt printer says so.
    void statement_data() { addThemeRows(); }
    void statement()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        TransactionScreen *page = openFromTheForm();
        QVERIFY(page);
        QVERIFY(w->tap("transactions.paymentRecords"));
        QTRY_COMPARE(w->nav()->currentRouteName(), accountroutes::statement);
        QVERIFY(visible("cusTerminal.rows"));
        QCOMPARE(w->find<QLabel>("cusTerminal.title.text")->text(), QString("Ana Lima's Transactions"));
        QCOMPARE(w->find<QLabel>("cusTerminal.row.0.type")->text(), at::onAccount);
        QCOMPARE(w->find<QLabel>("cusTerminal.row.1.debit")->text(), QString("$ -12.00"));
        settle();
        w->shoot(QString("statement-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("cusTerminal.print"));
        QTRY_VERIFY(([&] {
            for (QLabel *l : w->window()->findChildren<QLabel *>())
                if (l->isVisible() && l->text() == at::noPrinter) return true;
            return false;
        }()));
        w->shoot(QString("statement-no-printer-%1").arg(dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestCustomerTransactionsScreens)
#include "tst_customer_transactions_screens.moc"
