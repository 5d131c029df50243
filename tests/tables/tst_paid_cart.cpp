#include "TicketListFixture.h"
#include "shell/AlertBoxAsks.h"
#include "support/AskedTexts.h"
#include "tables/PaidCartController.h"
#include "tables/TicketListTexts.h"

#include "platform/Money.h"

#include <QTest>

// The closed ticket's pane: what a refund comes to, which units can be
// chosen, the cap at what the ticket still holds, the combo rule, and the
// refund and undo-void flows over a real store.
struct Line {
    double rate = 0;
    double count = 1;
    qint64 refunded = 0;
    double modifier = 0;
    bool combo = false;
    bool voided = false;
    double discountPercent = 0;
};
Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(QList<Line>)

class TestPaidCart : public QObject {
    Q_OBJECT
    TicketListFixture f;

    // Stores the ticket with its lines (and a "Wallet" part) and shows it.
    void showTicket(PaidCartController &cart, const QList<Line> &lines, double paid, double wallet = 0,
                    double discount = 0, double surcharge = 0, double gratuity = 0)
    {
        TicketsObject t = f.ticket("T1", "PAID", paid);
        t.discount = discount;
        t.surcharge = surcharge;
        t.gratuity = gratuity;
        testBoxes(f.db).tickets->put(t);
        for (int i = 0; i < lines.size(); ++i) {
            const Line &l = lines[i];
            f.line("T1", "L" + QString::number(i), l.rate, l.count, l.refunded, l.modifier,
                   l.combo ? std::optional<QString>("combo-1") : std::nullopt, l.voided ? 1 : 0);
            if (l.discountPercent > 0) {
                OrderObject o = *testBoxes(f.db).orders->query(OrderObject_::orderId.equals("L" + QString::number(i))).build().findFirst();
                o.rateOfDiscount = l.discountPercent;
                testBoxes(f.db).orders->put(o);
            }
        }
        if (wallet > 0) {
            storePaymentRecord(*f.db, "T1", wallet);
            PaymentRecordObject r = testBoxes(f.db).paymentRecord->getAll().back();
            r.name = "Wallet";
            testBoxes(f.db).paymentRecord->put(r);
        }
        // In the store's line order: the pane's lines are indexed by position.
        std::vector<OrderModel> stored = f.db->tickets().getTickets("T1");
        std::sort(stored.begin(), stored.end(), [](const OrderModel &a, const OrderModel &b) { return *a.id < *b.id; });
        cart.show(storedTicket(*f.db, "T1"), stored);
        runTask(cart.getPaymentRecords());
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void refundArithmetic_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("wallet");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<double>("amount");   // the refund amount, uncapped
        QTest::addColumn<double>("offered");  // what the button shows and passes on
        QTest::newRow("10% off, 5% surcharge: value x 0.95")
            << QList<Line>{{10, 2}} << 10.0 << 5.0 << 100.0 << 0.0 << QList<int>{} << 19.0 << 19.0;
        QTest::newRow("a voided line counts nowhere")
            << QList<Line>{{5, 1}, {.rate = 3, .voided = true}} << 0.0 << 0.0 << 50.0 << 0.0 << QList<int>{1} << 5.0 << 5.0;
        QTest::newRow("1 of 2 units: half the modifiers")
            << QList<Line>{{.rate = 5, .count = 2, .modifier = 1}} << 0.0 << 0.0 << 11.0 << 0.0 << QList<int>{0} << 5.5 << 5.5;
        QTest::newRow("2 of 2 units: all the modifiers")
            << QList<Line>{{.rate = 5, .count = 2, .modifier = 1}} << 0.0 << 0.0 << 11.0 << 0.0 << QList<int>{0, 0} << 11.0 << 11.0;
        QTest::newRow("a tap past the units: the whole again")
            << QList<Line>{{.rate = 5, .count = 2, .modifier = 1}, {4, 1}} << 0.0 << 0.0 << 15.0 << 0.0 << QList<int>{0, 0, 0} << 15.0 << 15.0;
        QTest::newRow("a line's discount on the chosen units")
            << QList<Line>{{.rate = 10, .count = 3, .discountPercent = 20}} << 0.0 << 0.0 << 24.0 << 0.0 << QList<int>{0} << 8.0 << 8.0;
        QTest::newRow("a fully refunded line cannot be chosen")
            << QList<Line>{{.rate = 5, .count = 2, .refunded = 2}, {3, 1}} << 0.0 << 0.0 << 3.0 << 0.0 << QList<int>{0} << 3.0 << 3.0;
        // Modifiers stay whole on a partly refunded line: the rest shows 6.00.
        QTest::newRow("rest above paid: capped at paid")
            << QList<Line>{{.rate = 5, .count = 2, .refunded = 1, .modifier = 1}} << 0.0 << 0.0 << 5.5 << 0.0 << QList<int>{} << 6.0 << 5.5;
        QTest::newRow("cash rounded down when paid: capped")
            << QList<Line>{{12.35, 1}} << 0.0 << 0.0 << 12.30 << 0.0 << QList<int>{} << 12.35 << 12.30;
        QTest::newRow("wallet part taken off")
            << QList<Line>{{10, 1}} << 0.0 << 0.0 << 10.0 << 4.0 << QList<int>{} << 10.0 << 6.0;
        QTest::newRow("wallet part taken off after the cap")
            << QList<Line>{{12.35, 1}} << 0.0 << 0.0 << 12.30 << 2.0 << QList<int>{} << 12.35 << 10.30;
    }
    void refundArithmetic()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(double, discount);
        QFETCH(double, surcharge);
        QFETCH(double, paid);
        QFETCH(double, wallet);
        QFETCH(QList<int>, taps);
        QFETCH(double, amount);
        QFETCH(double, offered);
        PaidCartController cart;
        showTicket(cart, lines, paid, wallet, discount, surcharge);
        for (int tap : taps) cart.selectOrder(tap);
        QCOMPARE(Money::toCents(cart.refundAmount()), Money::toCents(amount));
        QCOMPARE(Money::toCents(cart.refundOffered()), Money::toCents(offered));
        QCOMPARE(cart.refundLabel(), "Refund $" + Money::text(offered));
    }

    void choosingUnits()
    {
        PaidCartController cart;
        showTicket(cart, {{.rate = 5, .count = 2, .refunded = 1}, {.rate = 3, .voided = true}, {4, 3}}, 50);
        QVERIFY(cart.isTappable(0));
        QVERIFY(!cart.isTappable(1));
        cart.selectOrder(1);
        QVERIFY(!cart.isSelected(1));
        cart.selectOrder(2);
        cart.selectOrder(2);
        QCOMPARE(cart.getCount(2), qint64(2));
        cart.selectOrder(0);  // one unit left on it
        QCOMPARE(cart.getCount(0), qint64(1));
        cart.selectOrder(0);
        QVERIFY(!cart.isSelected(0));
        // A redraw of the list starts the pane afresh.
        cart.show(cart.ticket(), cart.lines());
        QVERIFY(!cart.isSelected(2));
        QCOMPARE(Money::toCents(cart.refundAmount()), Money::toCents(cart.getRefund()));
    }

    void comboRule_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<bool>("refunds");
        QTest::newRow("nothing chosen") << QList<Line>{{.rate = 5, .count = 2, .combo = true}, {4, 1}} << QList<int>{} << false;
        QTest::newRow("one of two combo units") << QList<Line>{{.rate = 5, .count = 2, .combo = true}} << QList<int>{0} << false;
        QTest::newRow("all combo units") << QList<Line>{{.rate = 5, .count = 2, .combo = true}, {4, 1}} << QList<int>{0, 0} << true;
        QTest::newRow("a voided combo line does not block")
            << QList<Line>{{.rate = 5, .combo = true, .voided = true}, {.rate = 2, .combo = true}} << QList<int>{1} << true;
        QTest::newRow("a combo refunded before does not block")
            << QList<Line>{{.rate = 5, .count = 2, .refunded = 2, .combo = true}, {4, 1}} << QList<int>{1} << true;
        QTest::newRow("the units left of a partly refunded combo line")
            << QList<Line>{{.rate = 5, .count = 3, .refunded = 1, .combo = true}} << QList<int>{0, 0} << true;
    }
    void comboRule()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QList<int>, taps);
        QFETCH(bool, refunds);
        PaidCartController cart;
        cart.setRefundAction(refundThroughSeam());
        showTicket(cart, lines, 100);
        for (int tap : taps) cart.selectOrder(tap);
        runTask(cart.refund());
        QCOMPARE(f.refunds->amounts.size(), refunds ? 1 : 0);
        QCOMPARE(f.messages().contains(TicketListTexts::comboPartly), !refunds);
        QCOMPARE(f.pin->asked, refunds ? QStringList{"Refund"} : QStringList{});
    }

    void refusedPinRefundsNothing()
    {
        PaidCartController cart;
        cart.setRefundAction(refundThroughSeam());
        showTicket(cart, {{10, 1}}, 10);
        f.pin->answer = false;
        runTask(cart.refund());
        QCOMPARE(f.pin->asked, QStringList{"Refund"});
        QVERIFY(f.refunds->amounts.isEmpty());
        QCOMPARE(storedTicket(*f.db, "T1").ticketStatus, std::optional<QString>("PAID"));
    }

    // The two tickets whose lines come to more than was taken end refunded.
    void fullRefundEndsTheTicket_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<double>("paid");
        QTest::newRow("6.00 against 5.50") << QList<Line>{{.rate = 5, .count = 2, .refunded = 1, .modifier = 1}} << 5.5;
        QTest::newRow("12.35 taken as 12.30") << QList<Line>{{12.35, 1}} << 12.30;
    }
    void fullRefundEndsTheTicket()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(double, paid);
        PaidCartController cart;
        cart.setRefundAction(refundThroughSeam());
        showTicket(cart, lines, paid);
        runTask(cart.refund());
        const TicketsObject after = storedTicket(*f.db, "T1");
        QCOMPARE(after.ticketStatus, std::optional<QString>("REFUND"));
        QCOMPARE(Money::toCents(after.paid), qint64(0));
    }

    void buttonsByStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("withRefund");
        QTest::addColumn<bool>("refund");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<bool>("undo");
        QTest::newRow("paid") << "PAID" << true << true << true << false;
        QTest::newRow("refunded still refunds") << "REFUND" << true << true << true << false;
        QTest::newRow("void") << "VOID" << true << false << false << true;
        QTest::newRow("no refund dialog on this terminal") << "PAID" << false << false << true << false;
    }
    void buttonsByStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, withRefund);
        QFETCH(bool, refund);
        QFETCH(bool, kitchen);
        QFETCH(bool, undo);
        PaidCartController cart;
        if (withRefund) cart.setRefundAction(refundThroughSeam());
        cart.show(f.ticket("T1", status, 10), {});
        QCOMPARE(cart.showsRefund(), refund);
        QCOMPARE(cart.showsReprintKitchen(), kitchen);
        QCOMPARE(cart.showsUndoVoid(), undo);
    }

    void undoVoid_data()
    {
        QTest::addColumn<bool>("storeWorks");
        QTest::newRow("stored again") << true;
        QTest::newRow("store refuses") << false;
    }
    void undoVoid()
    {
        QFETCH(bool, storeWorks);
        PaidCartController cart;
        cart.show(f.ticket("T1", "VOID"), {});
        if (!storeWorks) QVERIFY(refuseTicketUpdates(*f.env));
        f.dialogs->answer<ConfirmAlertAsk>(true);
        QCOMPARE(runTask(cart.undoVoid()), storeWorks);
        QCOMPARE(storedTicket(*f.db, "T1").ticketStatus, std::optional<QString>(storeWorks ? "UNPAID" : "VOID"));
        const QStringList shown = f.messages();
        QCOMPARE(shown.first(), TicketListTexts::moveToActive);
        QCOMPARE(shown.contains(TicketListTexts::backNow), storeWorks);
        QCOMPARE(shown.contains(TicketListTexts::tryAgain), !storeWorks);
        if (storeWorks) QCOMPARE(askedTitle(f.dialogs->asked.back()), TicketListTexts::hurray);

        // "Cancel" changes nothing.
        f.dialogs->answer<ConfirmAlertAsk>(false);
        QVERIFY(!runTask(cart.undoVoid()));
    }
};

QTEST_GUILESS_MAIN(TestPaidCart)
#include "tst_paid_cart.moc"
