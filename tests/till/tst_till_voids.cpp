// Voids and the submitted lines' actions at the till, on a real store with
// scripted dialogs and lock screen: the whole ticket or the lines selected,
// the selection by taps, the options of a long press, discounts and prices.
#include "TillTestSupport.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/CartAsks.h"
#include "payment/PaymentAsks.h"
#include "platform/Money.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"
#include "till/TillTexts.h"

using Line = CartController::Line;
Q_DECLARE_METATYPE(QList<int>)

class TestTillVoids : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;

    // A stored dining ticket with product 1 (10.00) x `first` and product 2 (4.00) x 1.
    QString storedTicket(double first = 1)
    {
        w->catalogue->product(1, 10.0);
        w->catalogue->product(2, 4.0);
        auto t = w->till(TillWorld::dining(3, 2));
        const Line a = runTask(t->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        a->count = first;
        runTask(t->cart().addToUnorderedList(*w->db->menu().getFoodById(2)));
        runTask(t->sendTo());
        w->log.clear();
        w->prints->kitchen.clear();
        w->dialogs->asked.clear();
        return w->tickets().front().ticketId;
    }
    std::unique_ptr<ProductScreenState> reopen(const QString &id) { return w->till(TillWorld::dining(3, 2, id)); }
    Line line(ProductScreenState &t, qint64 productId) const
    {
        for (const Line &l : t.cart().orderedList)
            if (l->menu.id == productId) return l;
        return nullptr;
    }
    std::optional<OrderObject> stored(const QString &orderId) const
    {
        for (const OrderObject &o : w->orders())
            if (o.orderId == orderId) return o;
        return std::nullopt;
    }
    QString status(const QString &id) const { return runTask(w->db->tickets().getTicketById(id))->ticketStatus.value_or(QString()); }
    void pay(const QString &id, double amount)
    {
        (void)runTask(w->db->tickets().updateTicketPayment(
            {.tenderName = "Cash", .ticketId = id, .status = "UNPAID", .amount = amount, .subtotal = 14}));
    }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
        w->category(1, 0);
    }
    void cleanup()
    {
        w.reset();
        Config::appFlavor.reset();
    }

    void everyLineSelectedVoidsTheTicket()
    {
        const QString id = storedTicket();
        auto t = reopen(id);
        t->moreOptions(line(*t, 1));
        t->moreOptions(line(*t, 2));
        w->dialogs->answer<ConfirmAlertAsk>(true);
        const std::optional<bool> result = runTask(t->voidCart());
        QVERIFY(!result);
        QCOMPARE(messagesOf<ConfirmAlertAsk>(*w->dialogs), QStringList{TillPayTexts::emptyCart});
        QCOMPARE(w->dialogs->countOf<VoidReasonAsk>(), 0);
        QCOMPARE(status(id), QString("VOID"));
        for (const OrderObject &o : w->orders()) QCOMPARE(o.voidItem, qint64(1));
        QCOMPARE(w->lock->asked, QStringList{"Void Order"});
        // The kitchen is asked for every line again; whether a void prints is the print engine's setting.
        QCOMPARE(w->prints->kitchen, QStringList{id + "+all"});
        QCOMPARE(w->log, QStringList{"close 1"});
    }

    void paidTicket_data()
    {
        QTest::addColumn<QString>("allow");
        QTest::addColumn<QString>("after");
        QTest::newRow("refused") << "false" << "UNPAID";
        QTest::newRow("allowed") << "true" << "VOID";
    }
    void paidTicket()
    {
        QFETCH(QString, allow);
        QFETCH(QString, after);
        w->set("ALLOW_VOID_IN_PAID_TICKET", allow);
        const QString id = storedTicket();
        pay(id, 0.01);
        auto t = reopen(id);
        w->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(t->voidCart());
        QCOMPARE(status(id), after);
        if (after == u"UNPAID") QCOMPARE(messagesOf<NotifyAsk>(*w->dialogs), QStringList{"Sorry Paid Orders cant be void"});
    }

    void pinRefusedVoidsNothing()
    {
        const QString id = storedTicket();
        auto t = reopen(id);
        w->lock->answer = false;
        QCOMPARE(runTask(t->voidCart()), std::optional<bool>(false));
        QCOMPARE(status(id), QString("UNPAID"));
        QVERIFY(w->dialogs->asked.empty());
    }

    void partOfALine()
    {
        const QString id = storedTicket(3);
        auto t = reopen(id);
        const Line three = line(*t, 1);
        const QString orderId = *three->id;
        t->moreOptions(three);
        QCOMPARE(t->cart().selectedCount(three), 1);
        w->dialogs->answer<ConfirmAlertAsk>(true);
        w->dialogs->answer<VoidReasonAsk>("Dropped");
        runTask(t->voidCart());
        QCOMPARE(messagesOf<ConfirmAlertAsk>(*w->dialogs), QStringList{TillPayTexts::voidProducts});
        QCOMPARE(stored(orderId)->productCount, 2.0);
        QCOMPARE(stored(orderId)->voidItem, qint64(0));
        std::vector<OrderObject> voids;
        for (const OrderObject &o : w->orders())
            if (o.voidItem == 1) voids.push_back(o);
        QCOMPARE(int(voids.size()), 1);
        QCOMPARE(voids.front().productCount, 1.0);
        QCOMPARE(voids.front().productId, qint64(1));
        QCOMPARE(voids.front().voidReason, std::optional<QString>("Dropped"));
        QCOMPARE(status(id), QString("UNPAID"));
        QVERIFY(w->log.isEmpty());  // the till stays open
    }

    void reasonForTheWholeTicket_data()
    {
        QTest::addColumn<QString>("mandatory");
        QTest::addColumn<std::optional<QString>>("reason");  // none: dismissed
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("reasonDialogs");
        using R = std::optional<QString>;
        QTest::newRow("not asked") << "false" << R() << "VOID" << 0;
        QTest::newRow("given") << "true" << R("Wrong table") << "VOID" << 1;
        QTest::newRow("empty") << "true" << R(QString()) << "UNPAID" << 1;
        QTest::newRow("dismissed") << "true" << R() << "UNPAID" << 1;
    }
    void reasonForTheWholeTicket()
    {
        QFETCH(QString, mandatory);
        QFETCH(std::optional<QString>, reason);
        QFETCH(QString, after);
        QFETCH(int, reasonDialogs);
        w->set("VOID_REASON_MANDATORY", mandatory);
        const QString id = storedTicket();
        auto t = reopen(id);
        w->dialogs->answer<ConfirmAlertAsk>(true);
        if (reason) w->dialogs->answer<VoidReasonAsk>(*reason);
        runTask(t->voidCart());
        QCOMPARE(status(id), after);
        QCOMPARE(w->dialogs->countOf<VoidReasonAsk>(), reasonDialogs);
        if (after == u"UNPAID") {
            QCOMPARE(messagesOf<ShowAlertAsk>(*w->dialogs), QStringList{TillPayTexts::reasonNeeded});
        } else if (reason) {
            QCOMPARE(runTask(w->db->tickets().getTicketById(id))->voidReason, std::optional<QString>("Wrong table"));
        }
    }

    void halfAComboVoidsNothing()
    {
        const QString id = storedTicket();
        for (OrderObject o : w->orders()) {
            o.comboBatchId = QString("1700000000000000");
            testBoxes(w->db).orders->put(o);
        }
        auto t = reopen(id);
        // A tap on a combo line takes the whole combo; one line of it taken back leaves half.
        t->moreOptions(line(*t, 1));
        QCOMPARE(int(t->cart().selectedOrders.size()), 2);
        t->cart().selectedOrders.pop_back();
        w->dialogs->answer<ConfirmAlertAsk>(true);
        w->dialogs->answer<VoidReasonAsk>("x");
        runTask(t->voidCart());
        QCOMPARE(messagesOf<NotifyAsk>(*w->dialogs), QStringList{TillPayTexts::comboPart});
        for (const OrderObject &o : w->orders()) QCOMPARE(o.voidItem, qint64(0));
    }

    void tapsSelectUnits_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<QList<int>>("afterTaps");
        QTest::newRow("count 2") << 2.0 << QList<int>{1, 2, 0};
        QTest::newRow("weighed 0.5") << 0.5 << QList<int>{0, 0};
    }
    void tapsSelectUnits()
    {
        QFETCH(double, count);
        QFETCH(QList<int>, afterTaps);
        const QString id = storedTicket(count);
        auto t = reopen(id);
        const Line l = line(*t, 1);
        for (int expected : afterTaps) {
            t->moreOptions(l);
            QCOMPARE(t->cart().selectedCount(l), expected);
        }
    }

    void comboIsSelectedWhole()
    {
        const QString id = storedTicket(2);
        for (OrderObject o : w->orders()) {
            o.comboBatchId = QString("1700000000000000");
            testBoxes(w->db).orders->put(o);
        }
        auto t = reopen(id);
        t->moreOptions(line(*t, 2));
        QCOMPARE(t->cart().selectedCount(line(*t, 1)), 2);
        QCOMPARE(t->cart().selectedCount(line(*t, 2)), 1);
        t->moreOptions(line(*t, 2));  // past its count of 1: the whole combo goes
        QVERIFY(t->cart().selectedOrders.empty());
    }

    void optionsOfALine_data()
    {
        QTest::addColumn<bool>("voided");
        QTest::addColumn<std::optional<int>>("choice");
        QTest::addColumn<std::optional<int>>("result");
        QTest::newRow("live: void") << false << std::optional<int>(2) << std::optional<int>(2);
        QTest::newRow("live: dismissed") << false << std::optional<int>() << std::optional<int>();
        QTest::newRow("voided: undo") << true << std::optional<int>(1) << std::optional<int>(1);
        QTest::newRow("voided: nothing else") << true << std::optional<int>(2) << std::optional<int>();
    }
    void optionsOfALine()
    {
        QFETCH(bool, voided);
        QFETCH(std::optional<int>, choice);
        QFETCH(std::optional<int>, result);
        const QString id = storedTicket();
        auto t = reopen(id);
        if (choice) w->dialogs->answer<LineMenuAsk>(*choice);
        else w->dialogs->dismiss<LineMenuAsk>();
        QCOMPARE(runTask(t->selectMoreOptions(voided)), result);
        const LineMenuAsk *r = w->dialogs->last<LineMenuAsk>();
        QVERIFY(r);
        QCOMPARE(r->till, true);
        QCOMPARE(r->voided, voided);
    }

    void voidItem_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("allow");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<qint64>("voided");
        QTest::newRow("paid, refused before the PIN") << 5.0 << "false" << QStringList() << qint64(0);
        QTest::newRow("paid, allowed") << 5.0 << "true" << QStringList{"Void Order"} << qint64(1);
        QTest::newRow("open ticket") << 0.0 << "false" << QStringList{"Void Order"} << qint64(1);
    }
    void voidItem()
    {
        QFETCH(double, paid);
        QFETCH(QString, allow);
        QFETCH(QStringList, pins);
        QFETCH(qint64, voided);
        w->set("ALLOW_VOID_IN_PAID_TICKET", allow);
        const QString id = storedTicket();
        if (paid > 0) pay(id, paid);
        auto t = reopen(id);
        const Line l = line(*t, 1);
        w->dialogs->answer<LineMenuAsk>(2);
        w->dialogs->answer<VoidReasonAsk>("Cold");
        runTask(t->moreOptionsLong(l));
        QCOMPARE(w->lock->asked, pins);
        QCOMPARE(stored(*l->id)->voidItem, voided);
        QCOMPARE(l->voidItem, voided);
        if (voided) QCOMPARE(stored(*l->id)->voidReason, std::optional<QString>("Cold"));
        // Another line is still live: the ticket stays.
        QCOMPARE(status(id), QString("UNPAID"));
        QVERIFY(w->log.isEmpty());
    }

    void lastLiveLineGoesOnToTheTicket()
    {
        const QString id = storedTicket();
        auto t = reopen(id);
        runTask(t->voidOrder(line(*t, 2), "Cold"));
        QCOMPARE(t->getVoidOrders(), 1);
        w->dialogs->answer<LineMenuAsk>(2);
        w->dialogs->answer<ConfirmAlertAsk>(true);
        w->dialogs->answer<VoidReasonAsk>("Cold");
        runTask(t->moreOptionsLong(line(*t, 1)));
        QCOMPARE(t->getVoidOrders(), 0);
        // The ticket void's own PIN and question followed.
        QCOMPARE(w->lock->asked, (QStringList{"Void Order", "Void Order"}));
        QCOMPARE(messagesOf<ConfirmAlertAsk>(*w->dialogs), QStringList{TillPayTexts::emptyCart});
        QCOMPARE(status(id), QString("VOID"));
        QCOMPARE(w->log, QStringList{"close 1"});
    }

    void undoVoid_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<qint64>("after");
        QTest::newRow("confirmed") << true << qint64(0);
        QTest::newRow("cancelled") << false << qint64(1);
    }
    void undoVoid()
    {
        QFETCH(bool, answer);
        QFETCH(qint64, after);
        const QString id = storedTicket();
        auto t = reopen(id);
        const QString orderId = *line(*t, 1)->id;
        runTask(t->voidOrder(line(*t, 1), "Cold"));
        const Line before = line(*t, 1);
        w->dialogs->answer<LineMenuAsk>(1);
        w->dialogs->answer<ConfirmAlertAsk>(answer);
        runTask(t->moreOptionsLong(before));
        QCOMPARE(messagesOf<ConfirmAlertAsk>(*w->dialogs), QStringList{TillPayTexts::undoQuestion});
        QCOMPARE(stored(orderId)->voidItem, after);
        // Either way the lines come again from the store.
        QTRY_VERIFY(line(*t, 1) && line(*t, 1) != before);
        QCOMPARE(line(*t, 1)->voidItem, after);
    }

    void discount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("10 %") << "10" << 10.0 << QStringList();
        QTest::newRow("clamped to 100") << "250" << 100.0 << QStringList();
        QTest::newRow("not a number") << "ten" << 0.0 << QStringList{"Invalid Discount"};
    }
    void discount()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QStringList, toasts);
        const QString id = storedTicket();
        auto t = reopen(id);
        const Line l = line(*t, 1);
        w->dialogs->answer<LineMenuAsk>(1);
        w->dialogs->answer<DiscountAsk>(DiscountAnswer{typed, QStringLiteral("Staff"), nlohmann::ordered_json::object()});
        runTask(t->moreOptionsLong(l));
        QCOMPARE(w->lock->asked, QStringList{"Discount"});
        QCOMPARE(messagesOf<ToastAsk>(*w->dialogs), toasts);
        QCOMPARE(this->stored(*l->id)->rateOfDiscount, stored);
        QCOMPARE(l->rateOfDiscount.value_or(0), stored);
    }

    void changePrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<double>("price");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("stored") << "12.5" << false << 12.5 << QStringList();
        QTest::newRow("not a number") << "1x" << false << 10.0 << QStringList{TillPayTexts::enterValidAmount};
        QTest::newRow("below 0") << "-1" << false << 10.0 << QStringList{TillPayTexts::enterValidAmount};
        // The store refuses: the old price comes back on screen.
        QTest::newRow("write fails") << "12.5" << true << 10.0 << QStringList{"Something went wrong"};
    }
    void changePrice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refuse);
        QFETCH(double, price);
        QFETCH(QStringList, messages);
        const QString id = storedTicket();
        auto t = reopen(id);
        const Line l = line(*t, 1);
        if (refuse) QVERIFY(refuseWrites(w->env, {"OrderObject%"}));
        w->dialogs->answer<LineMenuAsk>(3);
        w->dialogs->answer<ChangePriceAsk>(typed);
        runTask(t->moreOptionsLong(l));
        QCOMPARE(w->lock->asked, QStringList{"Change Price"});
        QCOMPARE((messagesOf<ToastAsk, AlertAlertAsk>(*w->dialogs)), messages);
        QCOMPARE(l->tempRate, price);
        QCOMPARE(stored(*l->id)->tempRate, price);
    }
};

QTEST_MAIN(TestTillVoids)
#include "tst_till_voids.moc"
