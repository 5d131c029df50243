// The pay-later list and the customer balances offscreen, tapped by object
// name over a real store and a fake back-end: both panes in landscape, one at
// a time in portrait, the search row, "Pay" to the payment screen, a balance
// card to the customer form; pictures in both themes and orientations.
#include "customers/CustomerTexts.h"
#include "support/TestBoxes.h"
#include "customers/PayLaterController.h"
#include "customers/PayLaterTexts.h"
#include "customers/PaylaterTabController.h"
#include "customers/RecordingNavigation.h"
#include "customers/ui/PayLater.h"
#include "customers/ui/PaylaterTab.h"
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

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace pt = paylatertexts;

namespace {
const char *const balanceAnswer = "{\"status\": true, \"data\": ["
    "{\"customer_id\": \"C1\", \"BalanceAmount\": 25.5}, {\"customer_id\": \"C9\", \"BalanceAmount\": 0},"
    "{\"customer_id\": \"C2\", \"BalanceAmount\": -40}, {\"customer_id\": \"C3\", \"BalanceAmount\": -12.75}]}";
}  // namespace

class TestPayLaterListScreens : public QObject {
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
    // A ticket tile is no button: a press and release on it.
    bool tapTile(const QString &ticketId) const
    {
        QWidget *tile = visible("selector." + ticketId);
        if (!tile) return false;
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        return true;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void customer(const QString &id, const QString &name)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        testBoxes(db).customer->put(c);
    }
    void ticket(const QString &id, const QString &customerId, double subtotal, qint64 payAt)
    {
        TicketsObject t;
        t.ticketId = id;
        t.shortId = "#" + id.right(2);
        t.ticketStatus = "LATER";
        t.ticketType = "dining";
        t.tableId = 3;
        t.subtotal = subtotal;
        t.customerId = customerId;
        t.payAt = payAt;
        t.createAt = payAt;
        testBoxes(db).tickets->put(t);
    }
    PayLater *openPayLater()
    {
        spawn(w->nav()->pushNamed(paylaterroutes::payLater, {}), QStringLiteral("test"));
        PayLater *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = qobject_cast<PayLater *>(w->nav()->topRoute())) && !page->controller()->tickets().empty(); }, 5000))
            return nullptr;
        settle();
        return page;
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
        routes = new RecordingNavigation;
        Get::putReplaceable<RootNavigation>(routes);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        customer("C1", "Ana Lima");
        customer("C2", "Ben Ruiz");
        ticket("T-0001", "C1", 32.5, QDateTime(QDate(2026, 3, 10), QTime(9, 0)).toMSecsSinceEpoch());
        ticket("T-0002", "C2", 18, QDateTime(QDate(2026, 3, 11), QTime(12, 30)).toMSecsSinceEpoch());
        ticket("T-0003", "C1", 7.25, QDateTime(QDate(2026, 3, 12), QTime(18, 5)).toMSecsSinceEpoch());
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        env.reset();
    }

    // Landscape: the list with the first ticket marked and its pane beside it,
    // without "Open" and the kitchen reprint; "Pay" reaches the payment screen.
    void landscape_data() { addThemeRows(); }
    void landscape()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        PayLater *page = openPayLater();
        QVERIFY(page);
        QVERIFY(visible("payLater.list"));
        QVERIFY(visible("selector.T-0001"));
        QVERIFY(visible("unpaidCart"));
        QVERIFY(!w->find<QWidget>("unpaidCart.open"));
        QVERIFY(!w->find<QWidget>("unpaidCart.kitchenReprint"));
        QCOMPARE(w->find<QWidget>("payLater.start")->property("text").toString(), pt::startHint);
        w->shoot(QString("paylater-landscape-%1").arg(dark ? "dark" : "light"));
        QVERIFY(tapTile("T-0002"));
        QTRY_COMPARE(page->controller()->selected()->ticketId, QString("T-0002"));
        settle();
        QVERIFY(visible("payLater.list"));
        QVERIFY(w->tap("unpaidCart.pay"));
        QTRY_COMPARE(routes->pushed, QStringList{"/PaymentScreen"});
        QCOMPARE(routes->arguments.back().value("ticketId").toString(), QString("T-0002"));
        QCOMPARE(routes->arguments.back().value("nested").toBool(true), false);
        // A search by customer from the row.
        auto *customerField = w->find<QLineEdit>("payLater.customer");
        customerField->setFocus();
        QTest::keyClicks(customerField, "ben");
        QVERIFY(w->tap("payLater.search"));
        QTRY_COMPARE(page->controller()->tickets().size(), size_t(1));
        settle();
        QVERIFY(visible("selector.T-0002"));
        QVERIFY(!w->find<QWidget>("selector.T-0001"));
    }

    // Portrait: the list alone, a tapped ticket alone, back to the list, then away.
    void portrait_data() { addThemeRows(); }
    void portrait()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        w->window()->resize(800, 1280);
        PayLater *page = openPayLater();
        QVERIFY(page);
        QVERIFY(visible("payLater.list"));
        QVERIFY(!w->find<QWidget>("unpaidCart"));
        w->shoot(QString("paylater-portrait-list-%1").arg(dark ? "dark" : "light"));
        QVERIFY(tapTile("T-0003"));
        QTRY_VERIFY(visible("unpaidCart"));
        QVERIFY(!w->find<QWidget>("payLater.list"));
        settle();
        w->shoot(QString("paylater-portrait-ticket-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("payLater.back"));
        QTRY_VERIFY(visible("payLater.list"));
        QCOMPARE(w->nav()->topRoute(), page);
        QVERIFY(w->tap("payLater.back"));
        QTRY_VERIFY(w->nav()->topRoute() != page);
    }

    // The balances: credit and debit with their totals, a stored customer's
    // name or "--"; a card opens the customer form for its id.
    void balances_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("light landscape") << false << false;
        QTest::newRow("dark landscape") << true << false;
        QTest::newRow("light portrait") << false << true;
        QTest::newRow("dark portrait") << true << true;
    }
    void balances()
    {
        QFETCH(bool, dark);
        QFETCH(bool, portrait);
        w->setDark(dark);
        if (portrait) w->window()->resize(800, 1280);
        backend->serve(FakeBackend::api("get_customer_balance"), Json::parse(balanceAnswer));
        spawn(w->nav()->pushNamed(paylaterroutes::paylaterTab, {}), QStringLiteral("test"));
        QVERIFY(visible("creditDebit.credit.row.C1"));
        settle();
        QCOMPARE(w->find<QLabel>("creditDebit.credit.total")->text(), QString("$25.50"));
        QCOMPARE(w->find<QLabel>("creditDebit.debit.total")->text(), QString("$-52.75"));
        QCOMPARE(w->find<QLabel>("creditDebit.credit.row.C1.name")->text(), QString("Ana Lima"));
        QCOMPARE(w->find<QLabel>("creditDebit.credit.row.C9.name")->text(), pt::noName);
        QCOMPARE(w->find<QLabel>("creditDebit.credit.row.C9.amount")->text(), QString("$0"));
        QCOMPARE(w->find<QLabel>("creditDebit.debit.row.C2.amount")->text(), QString("$-40"));
        QCOMPARE(w->find<QLabel>("creditDebit.debit.row.C3.amount")->text(), QString("$-12.75"));
        QWidget *credit = w->find<QWidget>("creditDebit.credit");
        QWidget *debit = w->find<QWidget>("creditDebit.debit");
        if (portrait)
            QVERIFY(debit->mapTo(w->window(), QPoint()).y() >= credit->mapTo(w->window(), QPoint()).y() + credit->height() + 20);
        else
            QVERIFY(debit->mapTo(w->window(), QPoint()).x() > credit->mapTo(w->window(), QPoint()).x() + credit->width());
        w->shoot(QString("paylatertab-%1-%2").arg(portrait ? "portrait" : "landscape", dark ? "dark" : "light"));
        QVERIFY(w->tap("creditDebit.credit.row.C9"));
        QTRY_COMPARE(w->nav()->currentRouteName(), CustomerRoutes::form);
    }
};

QTEST_MAIN(TestPayLaterListScreens)
#include "tst_pay_later_list_screens.moc"
