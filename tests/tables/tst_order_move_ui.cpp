#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "state/KovraController.h"
#include "tables/OrderMoveController.h"
#include "tables/TableController.h"
#include "tables/ui/OrderMoveDialog.h"

#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

// The order-move dialog over a page standing in for the till, on a real store.
class TestOrderMoveUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    QPointer<QWidget> till;

    void storeTicket(const QString &id, const QString &shortId, double subtotal, qint64 age)
    {
        TicketsObject t;
        t.ticketId = id;
        t.shortId = shortId;
        t.ticketStatus = "UNPAID";
        t.ticketType = "dining";
        t.subtotal = subtotal;
        t.createAt = QDateTime::currentMSecsSinceEpoch() - age;
        testBoxes(db).tickets->put(t);
    }
    void storeLine(const QString &ticket, const QString &id, qint64 product, double rate, double count)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = product;
        o.tempRate = rate;
        o.productCount = count;
        testBoxes(db).orders->put(o);
    }
    template <class W>
    W *find(const QString &name) const { return root->findChild<W *>(name); }
    void tap(const QString &name)
    {
        auto *w = find<QWidget>(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QString lineTicket(const QString &id) { return testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst()->ticketId; }
    bool messageShown() const
    {
        for (const ShowAlertAsk &r : dialogs->askedOf<ShowAlertAsk>())
            if (r.message.text == "Order Moved Successfully" && r.title.text == "Success") return true;
        return false;
    }
    void openOver(const QList<OrderModel> &lines)
    {
        Navigator *nav = root->navigator();
        till = new QWidget;
        RouteOptions page;
        page.name = QStringLiteral("/ProductScreen");
        ::spawn(nav->push(till, page), "test.till");
        const TicketsObject current = *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("S")).build().findFirst();
        ::spawn(OrderMoveDialog::open(till, lines, current), "test.move");
        QTRY_VERIFY(find<QWidget>("orderMove"));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        runTask(Pref::setPrefBool("FIRST_LOGIN", false));
        runTask(Pref::setPrefBool("AUTO_LOGOUT", false));
        dialogs = new ScriptedDialogHost;
        Get::put<DialogHost>(dialogs);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        for (const auto &[id, name, price] : {std::tuple{1, "Flat white", 4.5}, std::tuple{2, "Banana bread", 6.0}}) {
            ProductObject p;
            p.id = id;
            p.name = name;
            p.salePrice = price;
            testBoxes(db).products->put(p);
        }
        storeTicket("S", "#12", 15.0, 60'000);
        storeLine("S", "S1", 1, 4.5, 2);
        storeLine("S", "S2", 2, 6.0, 1);
        storeTicket("T", "#13", 9.0, 30'000);
        storeLine("T", "T1", 2, 6.0, 1);
        storeTicket("U", "#14", 0.0, 10'000);
        root = std::make_unique<Kovra>();
        root->setRouteTable(Route::route());
        root->resize(1280, 800);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        Get::find<RootNavigation>()->replace("/table");
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        Get::reset();
        env.reset();
    }

    void theCurrentTicketIsNeverOfferedAndNoTargetMovesNothing()
    {
        const std::vector<OrderModel> rows = db->tickets().getTickets("S");
        openOver(QList<OrderModel>(rows.begin(), rows.end()));
        QTRY_VERIFY(find<QWidget>("selector.T"));
        QVERIFY(find<QWidget>("selector.U"));
        QVERIFY(!find<QWidget>("selector.S"));
        QVERIFY(find<QWidget>("cart.row.1"));
        tap("orderMove.move");
        QTest::qWait(20);
        QVERIFY(find<QWidget>("orderMove"));
        QCOMPARE(lineTicket("S1"), QString("S"));
    }

    void theMoveClosesTheDialogAndTheTillThenSaysSo()
    {
        Timing::setScale(1);  // the message's own delay
        const std::vector<OrderModel> rows = db->tickets().getTickets("S");
        // Only the coffee moves.
        openOver({rows.front()});
        QTRY_VERIFY(find<QWidget>("selector.T"));
        tap("selector.T");
        QTRY_VERIFY(qobject_cast<OrderMoveDialog *>(find<QWidget>("orderMove"))->controller()->chosen() == std::optional<QString>("T"));
        QTest::qWait(50);
        shoot(root.get(), "order-move-dialog");

        tap("orderMove.move");
        QTRY_VERIFY(!find<QWidget>("orderMove"));
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY(!till);
        QCOMPARE(root->navigator()->currentRouteName(), QString("/table"));
        QVERIFY(!messageShown());
        QTRY_VERIFY_WITH_TIMEOUT(messageShown(), 3000);
        QVERIFY(since.elapsed() >= 400);

        QCOMPARE(lineTicket("S1"), QString("T"));
        QCOMPARE(lineTicket("S2"), QString("S"));
        QCOMPARE(testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("S")).build().findFirst()->subtotal, 6.0);
        QCOMPARE(testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T")).build().findFirst()->subtotal, 15.0);
    }
};

QTEST_MAIN(TestOrderMoveUi)
#include "tst_order_move_ui.moc"
