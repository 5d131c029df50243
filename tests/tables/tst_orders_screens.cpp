#include "TicketListFixture.h"
#include "shell/AlertBoxAsks.h"
#include "support/ui/Screenshots.h"
#include "tables/OrdersScreenController.h"
#include "tables/PaidCartController.h"
#include "tables/PaidTabController.h"
#include "tables/UnpaidTabController.h"
#include "tables/ui/OrderScreen.h"
#include "tables/ui/PaidCart.h"
#include "tables/ui/PaidTab.h"
#include "tables/ui/Selector.h"
#include "tables/ui/SelectorScreen.h"
#include "tables/ui/UnpaidCart.h"
#include "tables/ui/UnpaidScreen.h"
#include "tables/ui/UnpaidTab.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"

#include <QTabWidget>
#include <QTest>

// The orders screens and the paid pane as staff see them, landscape and
// portrait, driven by taps; PNGs when KOVRA_SCREENSHOTS names a folder.
class TestOrdersScreens : public QObject {
    Q_OBJECT
    TicketListFixture f;
    std::unique_ptr<Navigator> nav;

    void openTickets()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        f.ticket("T-dine", "UNPAID", 0, now, "dining", now - 3000);
        f.line("T-dine", "L1", 4.5, 2, 0, 0.5);
        f.line("T-dine", "L2", 12, 1);
        f.ticket("T-bar", "HOLD", 0, now, "bar", now - 2000);
        f.line("T-bar", "L3", 7, 1);
    }
    void paidTickets()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        f.ticket("P-cash", "PAID", 21, now - 60000, "dining", now - 90000);
        f.line("P-cash", "M1", 5, 2, 0, 1);
        f.line("P-cash", "M2", 10, 1);
        f.ticket("P-void", "VOID", 0, now - 30000, "bar", now - 40000);
        f.line("P-void", "M3", 3, 1, 0, 0, std::nullopt, 1);
    }
    template <class W>
    W *open(W *page, QSize size)
    {
        nav->resize(size);
        nav->show();
        nav->push(page);
        QTest::qWait(20);
        return page;
    }
    // The visible one of that name (the hidden tabs hold their own).
    template <class T>
    T *visible(QWidget *in, const QString &name)
    {
        for (T *w : in->findChildren<T *>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    template <class T>
    T *child(QWidget *in, const QString &name)
    {
        T *w = nullptr;
        const bool seen = QTest::qWaitFor([&] { return (w = visible<T>(in, name)) != nullptr; });
        if (!seen) qFatal("nothing visible named %s", qPrintable(name));
        return w;
    }
    void tapTile(QWidget *in, int index)
    {
        auto *list = child<SelectorScreen>(in, "selectorScreen");
        const QList<Selector *> tiles = list->tiles();
        QTest::mouseClick(tiles.at(index), Qt::LeftButton, {}, tiles.at(index)->rect().center());
        QTest::qWait(20);  // the tab redraws on the next turn
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        nav = std::make_unique<Navigator>();
        nav->push(new QWidget, {.name = "/Home"});
    }
    void cleanup()
    {
        nav.reset();
        f.close();
    }

    void unpaidScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("landscape") << QSize(1280, 800);
        QTest::newRow("portrait") << QSize(800, 1280);
    }
    void unpaidScreen()
    {
        QFETCH(QSize, size);
        const bool wide = size.width() > size.height();
        openTickets();
        auto *page = open(new UnpaidScreen(), size);
        auto *tabs = page->findChild<QTabWidget *>("orders.tabs");
        QCOMPARE(tabs->count(), 7);
        QCOMPARE(tabs->tabText(0), QString("ALL-UNPAID"));
        child<SelectorScreen>(page, "selectorScreen");
        if (wide) child<UnpaidCart>(page, "unpaidCart");
        shoot(nav.get(), QString("orders-unpaid-%1").arg(wide ? "landscape" : "portrait"));

        tapTile(page, 1);  // the older ticket, second in the list
        auto *pane = child<UnpaidCart>(page, "unpaidCart");
        QCOMPARE(visible<SelectorScreen>(page, "selectorScreen") != nullptr, wide);
        QVERIFY(visible<QWidget>(pane, "cart.row.1"));
        for (const char *b : {"unpaidCart.printBill", "unpaidCart.open", "unpaidCart.pay", "unpaidCart.kitchenReprint"})
            QVERIFY2(pane->findChild<TouchButton *>(b), b);
        shoot(nav.get(), QString("orders-unpaid-%1-detail").arg(wide ? "landscape" : "portrait"));

        QTest::mouseClick(visible<TouchButton>(pane, "unpaidCart.kitchenReprint"), Qt::LeftButton);
        QTRY_COMPARE(f.prints->kitchen, QStringList{"T-dine+all"});
        // The back key leaves, even from a ticket's detail.
        QTest::mouseClick(page->findChild<QWidget *>("orders.back"), Qt::LeftButton);
        QTRY_COMPARE(nav->currentRouteName(), QString("/Home"));
    }

    void orderScreen_data() { unpaidScreen_data(); }
    void orderScreen()
    {
        QFETCH(QSize, size);
        const bool wide = size.width() > size.height();
        openTickets();
        auto *page = open(new OrderScreen(), size);
        auto *tabs = page->findChild<QTabWidget *>("orders.tabs");
        QCOMPARE(tabs->tabText(5), QString("ONLINE DELIVERY"));
        child<SelectorScreen>(page, "selectorScreen");
        shoot(nav.get(), QString("orders-settings-%1").arg(wide ? "landscape" : "portrait"));
        if (wide) return;
        tapTile(page, 0);
        child<UnpaidCart>(page, "unpaidCart");
        // A tall screen's back key shows the list again first.
        QTest::mouseClick(page->findChild<QWidget *>("orders.back"), Qt::LeftButton);
        child<SelectorScreen>(page, "selectorScreen");
        QCOMPARE(nav->depth(), 2);
    }

    void paidPaneWithASelection_data() { unpaidScreen_data(); }
    void paidPaneWithASelection()
    {
        QFETCH(QSize, size);
        const bool wide = size.width() > size.height();
        paidTickets();
        auto *page = open(new UnpaidScreen(6), size);
        auto *tabs = page->findChild<QTabWidget *>("orders.tabs");
        QCOMPARE(tabs->currentIndex(), 6);
        auto *paid = child<PaidTab>(page, "paidTab");
        QTRY_COMPARE(paid->controller()->tickets().size(), size_t(2));
        tapTile(paid, 1);  // the older, cash ticket
        auto *refund = child<TouchButton>(paid, "paidCart.refund");
        QCOMPARE(refund->text(), QString("Refund $21.00"));
        // One unit of the first line: 5.00 and half of its modifier.
        QWidget *row = child<QWidget>(paid, "cart.row.0");
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        QTest::qWait(20);
        QTRY_COMPARE(child<TouchButton>(paid, "paidCart.refund")->text(), QString("Refund $5.50"));
        QVERIFY(visible<TouchButton>(paid, "paidCart.reprintKitchen"));
        QVERIFY(!visible<TouchButton>(paid, "paidCart.undoVoid"));
        shoot(nav.get(), QString("orders-paid-%1-selection").arg(wide ? "landscape" : "portrait"));

        QTest::mouseClick(child<TouchButton>(paid, "paidCart.reprintReceipt"), Qt::LeftButton);
        QTRY_COMPARE(f.prints->bills, QStringList{"P-cash"});
        if (!wide) {
            QTest::mouseClick(page->findChild<QWidget *>("orders.back"), Qt::LeftButton);
            child<SelectorScreen>(paid, "selectorScreen");
            QCOMPARE(nav->depth(), 2);
        }
    }

    void voidTicketOffersUndoVoid()
    {
        paidTickets();
        auto *page = open(new UnpaidScreen(6), QSize(1280, 800));
        auto *paid = child<PaidTab>(page, "paidTab");
        QTRY_COMPARE(paid->controller()->selected()->ticketId, QString("P-void"));
        child<TouchButton>(paid, "paidCart.undoVoid");
        QVERIFY(!visible<TouchButton>(paid, "paidCart.refund"));
        QVERIFY(!visible<TouchButton>(paid, "paidCart.reprintKitchen"));
        shoot(nav.get(), "orders-paid-void");
        f.dialogs->answer<ConfirmAlertAsk>(true);
        QTest::mouseClick(child<TouchButton>(paid, "paidCart.undoVoid"), Qt::LeftButton);
        QTRY_COMPARE(nav->currentRouteName(), QString("/Home"));  // the orders screen closed
        QCOMPARE(storedTicket(*f.db, "P-void").ticketStatus, std::optional<QString>("UNPAID"));
    }

    void unpaidCartButtons_data()
    {
        QTest::addColumn<bool>("printBill");
        QTest::addColumn<bool>("handHeld");
        QTest::addColumn<bool>("canKot");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << true << false << true << QStringList{"printBill", "open", "pay", "kitchenReprint"};
        QTest::newRow("no bill on this screen") << false << false << true << QStringList{"open", "pay", "kitchenReprint"};
        QTest::newRow("hand-held: no pay") << true << true << true << QStringList{"printBill", "open", "kitchenReprint"};
        QTest::newRow("no kitchen reprint") << true << false << false << QStringList{"printBill", "open", "pay"};
    }
    void unpaidCartButtons()
    {
        QFETCH(bool, printBill);
        QFETCH(bool, handHeld);
        QFETCH(bool, canKot);
        QFETCH(QStringList, shown);
        if (handHeld) {
            f.close();
            f.open(true, Flavor::HAND_HELD);
        }
        runTask(Pref::setPrefBool("PRINT_BILL_ON_UNPAID_SCREEN", printBill));
        UnpaidCart pane(f.ticket("T1", "UNPAID"), {}, {.canKot = canKot});
        QStringList found;
        for (const TouchButton *b : pane.findChildren<TouchButton *>())
            if (b->objectName().startsWith("unpaidCart.")) found << b->objectName().mid(11);
        QCOMPARE(found, shown);
    }
};

QTEST_MAIN(TestOrdersScreens)
#include "tst_orders_screens.moc"
