// The till's payment and line controls on screen, offscreen, by the names a
// cashier's taps reach: an order paid with a fast-cash amount ending on the
// balance dialog, "Pay" opening the payment screen, the portrait "Fast
// EFTPOS" lock, and a submitted line's options voiding it.
#include "TillScreenTestSupport.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "TillTestSupport.h"

#include "platform/Money.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "print/PrintController.h"
#include "support/ui/DialogWindow.h"
#include "till/ui/CatalogueGrid.h"
#include "shell/ui/InactiveTextButton.h"
#include "till/ui/ProductScreen.h"

#include <QTest>

namespace {
// The kitchen prints recorded; the print alert is the real dialog.
struct AlertingPrints : TicketListPrints {
    std::unique_ptr<PrintController> real;
    QCoro::Task<bool> printAlert(DisplayText content, std::optional<double> cashOut, std::optional<TicketsObject> ticket,
        DisplayText title, std::function<void()> click) override
    {
        alerts << title.text + "|" + content.text;
        if (!real) real = std::make_unique<PrintController>();
        co_return co_await real->printAlert(std::move(content), cashOut, std::move(ticket), std::move(title), std::move(click));
    }
};
}  // namespace

class TestTillPaymentUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::unique_ptr<DialogWindow> win;
    AlertingPrints *prints = nullptr;

    ProductScreen *open(QSize size, ProductScreenState::Arguments a) { return openTill(*win, size, std::move(a)); }
    QWidget *visible(const QString &name) const { return shownChild(*win, name); }
    void tap(const QString &name)
    {
        QWidget *b = nullptr;
        QTRY_VERIFY((b = visible(name)));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QTest::qWait(20);
    }
    void pressTile(const QString &name)
    {
        CatalogueGrid *g = win->window()->findChild<CatalogueGrid *>();
        QVERIFY(g);
        QRect r;
        QTRY_VERIFY(!(r = g->tileRect(name)).isEmpty());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(20);
    }
    QString storedTicket()
    {
        auto t = w->till(TillWorld::dining(3, 2));
        runTask(t->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        runTask(t->sendTo());
        return w->tickets().front().ticketId;
    }

private Q_SLOTS:
    void init()
    {
        prints = new AlertingPrints;
        w = std::make_unique<TillWorld>(false, prints);
        win = std::make_unique<DialogWindow>();
        w->category(1, 0);
        w->catalogue->product(1, 12.30);
        w->set("FAST_CASH", "true");
    }
    void cleanup()
    {
        win.reset();
        w.reset();
    }

    void orderPaidWithFastCash_data() { addThemeRows(); }
    void orderPaidWithFastCash()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        win->setDark(dark);
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2));
        QVERIFY(till);
        pressTile("grid.tile.1");
        QTRY_COMPARE(till->state()->cart().unorderedList.size(), 1);
        QTRY_VERIFY(visible("till.pay"));
        QCOMPARE(static_cast<QPushButton *>(visible("till.pay"))->text(), QString("Pay : $12.30"));
        for (const char *name : {"till.fastCash.5", "till.fastCash.10", "till.fastCash.20", "till.fastCash.50",
                 "till.fastCash.other", "till.fastCash.due", "till.fastEftpos"})
            QVERIFY2(visible(name), name);
        QCOMPARE(static_cast<QPushButton *>(visible("till.fastCash.20"))->text(), QString(" $ 20"));
        // Landscape: a plain button, guarded by the till's one action at a time.
        QVERIFY(!qobject_cast<InactiveTextButton *>(visible("till.fastEftpos")));
        win->shoot("till-fast-cash-" + theme);

        tap("till.fastCash.20");
        QTRY_VERIFY(visible("dlg.printAlert"));
        QTest::qWait(30);
        win->shoot("till-balance-" + theme);
        QCOMPARE(prints->alerts, QStringList{"Balance|7.70"});
        const auto tickets = w->tickets();
        QCOMPARE(int(tickets.size()), 1);
        QCOMPARE(tickets.front().ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(Money::toCents(tickets.front().paid), 1230);
        QCOMPARE(int(testBoxes(w->db).paymentRecord->getAll().size()), 1);
        tap("dlg.printAlert.close");
        // Then to the table plan, every screen closed.
        QTRY_VERIFY(!visible("till"));
    }

    void payOpensThePaymentScreen()
    {
        const QString id = storedTicket();
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2, id));
        QVERIFY(till);
        QTRY_COMPARE(till->state()->cart().orderedList.size(), 1);
        QTRY_VERIFY(visible("till.pay"));
        tap("till.pay");
        QTRY_COMPARE(win->nav()->currentRouteName(), QString("/PaymentScreen"));
        QTRY_COMPARE(runTask(w->db->tickets().getTicketById(id))->ticketStatus, std::optional<QString>("HOLD"));
    }

    void portraitEftposLocksItself()
    {
        ProductScreen *till = open(QSize(800, 1280), TillWorld::dining(3, 2));
        QVERIFY(till);
        auto *eftpos = qobject_cast<InactiveTextButton *>(visible("till.fastEftpos"));
        QVERIFY(eftpos);
        QVERIFY(visible("till.pay"));
        // An empty cart pays nothing, but the tap still locks the button.
        QTest::mouseClick(eftpos, Qt::LeftButton, {}, eftpos->rect().center());
        QVERIFY(eftpos->isLocked());
        QVERIFY(!eftpos->isEnabled());
        QTRY_VERIFY(!eftpos->isLocked());
        QVERIFY(w->tickets().empty());
    }

    void optionsOfASubmittedLine_data() { addThemeRows(); }
    void optionsOfASubmittedLine()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        win->setDark(dark);
        w->catalogue->product(2, 4.0);
        auto first = w->till(TillWorld::dining(3, 2));
        runTask(first->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        runTask(first->cart().addToUnorderedList(*w->db->menu().getFoodById(2)));
        runTask(first->sendTo());
        const QString id = w->tickets().front().ticketId;
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2, id));
        QVERIFY(till);
        QTRY_COMPARE(till->state()->cart().orderedList.size(), 2);
        QTRY_COMPARE(till->state()->cart().cartTab, 1);
        QWidget *row = nullptr;
        QTRY_VERIFY((row = visible("cart.submitted.0.0")));
        // A tap selects one unit of it.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
        QTRY_COMPARE(int(till->state()->cart().selectedOrders.size()), 1);
        // The options of its long press (the row is rebuilt under a held press offscreen).
        ProductScreenState *state = till->state();
        state->spawn(state->moreOptionsLong(state->cart().orderedList.front()), "test.moreOptionsLong");
        QTRY_VERIFY(visible("dlg.lineOptions"));
        for (const char *name : {"dlg.lineOptions.discount", "dlg.lineOptions.void", "dlg.lineOptions.changePrice"})
            QVERIFY2(visible(name), name);
        QTest::qWait(30);
        win->shoot("till-line-options-" + theme);
        tap("dlg.lineOptions.void");
        QTRY_VERIFY(visible("dlg.voidReason"));
        tap("dlg.voidReason.confirm");
        const auto voided = [&] {
            const std::vector<OrderObject> lines = w->orders();
            return std::count_if(lines.begin(), lines.end(), [](const OrderObject &o) { return o.voidItem == 1; });
        };
        QTRY_COMPARE(voided(), 1);
        QCOMPARE(w->lock->asked, QStringList{"Void Order"});
        QCOMPARE(runTask(w->db->tickets().getTicketById(id))->ticketStatus, std::optional<QString>("UNPAID"));
    }
};

QTEST_MAIN(TestTillPaymentUi)
#include "tst_till_payment_ui.moc"
