#include "DataTestSupport.h"
#include "cart/TicketGate.h"
#include "catalogue/ProductObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ToastAsk.h"
#include "store/LoggerModel.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/ScriptedDialogHost.h"

#include <QRegularExpression>
#include <QTest>

// Ticket and line changes over a real store: voids, merges, refunds, status
// changes, line edits and split-tender plans, with their change marks,
// relays and audit rows.
class TestDatabaseUpdates : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;
    CountingReloads *reloads = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    // Stored as an already uploaded record of another terminal, so the
    // change marks of a write show.
    TicketsObject storeTicket(const QString &id, const QString &status = "UNPAID", double paid = 0,
                              qint64 createAt = 0)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.paid = paid;
        t.customerId = QStringLiteral("c1");
        t.isSync = 1;
        t.transId = QStringLiteral("old");
        t.editedTerminal = 99;
        t.createAt = createAt;
        testBoxes(db).tickets->put(t);
        return t;
    }
    OrderObject storeLine(const QString &ticket, const QString &id, double count = 1, qint64 voided = 0,
                          const QString &reason = QString())
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = 1;
        o.tempRate = 2.5;
        o.productCount = count;
        o.voidItem = voided;
        if (voided) o.voidReason = reason;
        o.kotPrint = 1;
        o.isSync = 1;
        o.transId = QStringLiteral("old");
        o.editedTerminal = 99;
        o.terminalId = 3;
        o.batch = QStringLiteral("b1");
        testBoxes(db).orders->put(o);
        return o;
    }
    TicketsObject ticketNow(const QString &id)
    {
        return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
    }
    OrderObject lineNow(const QString &id)
    {
        return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst();
    }
    OrderModel cartLine(const QString &id, double count = 1, qint64 paidCount = 0)
    {
        OrderModel m;
        m.id = id;
        m.count = count;
        m.paidCount = paidCount;
        m.menu.id = 1;
        return m;
    }
    template <class R>
    static void verifyStamped(const R &r, qint64 before)
    {
        QCOMPARE(r.isSync.value_or(-1), qint64(0));
        QVERIFY(r.transId && *r.transId != "old");
        QCOMPARE(r.editedTerminal, qint64(7));
        QVERIFY(r.updateAt >= before);
    }
    static void verifyLineStamped(const OrderObject &o, qint64 before)
    {
        QCOMPARE(o.isSync, qint64(0));
        QVERIFY(!o.transId.isEmpty() && o.transId != "old");
        QCOMPARE(o.editedTerminal, qint64(7));
        QVERIFY(o.updateAt >= before);
    }
    int framesOf(const QString &event, const QString &key, const QString &value) const
    {
        int n = 0;
        for (const auto &[e, data] : relay->frames)
            if (e == event && data.value(key.toStdString(), std::string()) == value.toStdString()) ++n;
        return n;
    }
    bool audited(const QString &methodName) const
    {
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll())
            if (Json::parse(row.metaData.value_or("{}").toStdString()).value("method", std::string()) == methodName.toStdString())
                return true;
        return false;
    }
    using Json = nlohmann::ordered_json;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        reloads = new CountingReloads;
        Get::put<TablePlanReload>(reloads);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        ProductObject p;
        p.id = 1;
        p.name = "Tea";
        testBoxes(db).products->put(p);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void voidAndUnvoidTicket()
    {
        storeTicket("T1");
        storeLine("T1", "L1");
        storeLine("T1", "L2", 2, 1, "dropped");
        storeLine("T2", "other");
        const qint64 before = Clock::nowMs();

        runTask(db->tickets().voidTicket("T1", "spill"));
        TicketsObject t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("VOID"));
        QCOMPARE(t.voidReason, std::optional<QString>("spill"));
        verifyStamped(t, before);
        OrderObject l1 = lineNow("L1");
        QCOMPARE(l1.voidItem, qint64(1));
        QCOMPARE(l1.voidReason, std::optional<QString>("spill"));
        QCOMPARE(l1.kotPrint, qint64(0));  // the kitchen receives the void
        verifyLineStamped(l1, before);
        QCOMPARE(lineNow("L2").voidReason, std::optional<QString>("dropped"));
        QCOMPARE(lineNow("L2").transId, QString("old"));  // already void: untouched
        QCOMPARE(lineNow("other").voidItem, qint64(0));
        QTRY_COMPARE(framesOf("TICKET", "ticket_id", "T1"), 1);
        QTRY_COMPARE(framesOf("ORDER", "order_id", "L1"), 1);
        QTRY_VERIFY(audited("voidTicket"));

        runTask(db->tickets().UnvoidTicket("T1"));
        t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        QVERIFY(!t.voidReason);
        for (const QString id : {"L1", "L2"}) {
            const OrderObject l = lineNow(id);
            QCOMPARE(l.voidItem, qint64(0));
            QCOMPARE(l.voidReason, std::optional<QString>(""));
            QCOMPARE(l.kotPrint, qint64(1));
            verifyLineStamped(l, before);
        }
        QVERIFY(reloads->tables >= 2);
    }

    void lineVoidSkipsWhatIsNotStored_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::newRow("no id") << false;
        QTest::newRow("unknown id") << true;
    }
    void lineVoidSkipsWhatIsNotStored()
    {
        QFETCH(bool, withId);
        storeLine("T1", "L1");
        const auto id = withId ? std::optional<QString>("nope") : std::nullopt;
        runTask(db->tickets().voidOrder(id, "x"));
        runTask(db->tickets().UnvoidOrder(id));
        QCOMPARE(testBoxes(db).orders->count(), qint64(1));
        QCOMPARE(lineNow("L1").voidItem, qint64(0));
        QCOMPARE(lineNow("L1").transId, QString("old"));
    }

    void partialVoidStoresANewLineWithItsModifiers()
    {
        storeLine("T1", "L1", 2);
        OrderModel c = cartLine("L1", 3);
        c.comboId = "combo";
        for (int i = 0; i < 2; ++i) {
            ModifierModel m;
            m.id = 10 + i;
            m.quantity = 1;
            m.name = QString("m%1").arg(i);
            m.price = 0.5;
            m.ordermodifierId = QString("src%1").arg(i);
            c.modifiers.append(m);
        }
        const std::optional<OrderModel> made = runTask(db->tickets().createNewVoidOrder(c, 1));
        QVERIFY(made && made->id && *made->id != "L1");
        QCOMPARE(made->count, 1.0);
        QVERIFY(!made->comboId);
        const OrderObject n = lineNow(*made->id);
        QCOMPARE(n.productCount, 1.0);
        QCOMPARE(n.voidItem, qint64(1));
        QCOMPARE(n.kotPrint, qint64(0));
        QCOMPARE(n.batch, QString("b1"));
        QCOMPARE(n.isSync, qint64(0));
        const auto mods = testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals(n.orderId)).build().find();
        QCOMPARE(mods.size(), size_t(2));
        QVERIFY(mods[0].ordermodifierId != mods[1].ordermodifierId);
        QCOMPARE(made->modifiers[0].ordermodifierId, std::optional<QString>(mods[0].ordermodifierId));
        QCOMPARE(lineNow("L1").productCount, 2.0);  // the caller lowers its own line
        QVERIFY(!runTask(db->tickets().createNewVoidOrder(cartLine("nope"), 1)));
    }

    void voidAll_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("voids");
        QTest::newRow("confirmed") << std::optional<bool>(true) << true;
        QTest::newRow("cancelled") << std::optional<bool>(false) << false;
        QTest::newRow("closed") << std::optional<bool>() << false;
    }
    void voidAll()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, voids);
        // More than one round of 100, and tickets that are not open.
        std::vector<TicketsObject> many;
        for (int i = 0; i < 130; ++i) {
            TicketsObject t;
            t.ticketId = QString("T%1").arg(i);
            t.ticketStatus = i % 2 ? "UNPAID" : "HOLD";
            t.createAt = i;
            many.push_back(t);
        }
        testBoxes(db).tickets->putMany(many);
        storeTicket("P", "PAID", 5);
        storeLine("T5", "L5");  // voided in the second round
        if (answer) dialogs->answer<ConfirmAlertAsk>(*answer);

        QVERIFY(runTask(TicketGate::voidAllUnpaidTickets(*db)));
        QVERIFY(dialogs->asked.front().is<ConfirmAlertAsk>());
        QCOMPARE(dialogs->asked.front().message,
                 QString("Would you like to confirm void all unapid tickets?"));
        const auto open = testBoxes(db).tickets->query(TicketsObject_::ticketStatus.oneOf(QStringList{"UNPAID", "HOLD"}))
                              .build()
                              .count();
        QCOMPARE(open, voids ? qint64(0) : qint64(130));
        QCOMPARE(ticketNow("P").ticketStatus, std::optional<QString>("PAID"));
        if (voids) {
            QCOMPARE(ticketNow("T7").voidReason, std::optional<QString>("end shift trigger"));
            QCOMPARE(lineNow("L5").voidReason, std::optional<QString>("end shift trigger"));
            QVERIFY(dialogs->asked.back().is<ToastAsk>());
            QCOMPARE(dialogs->asked.back().message, QString("All tickets are force void"));
        } else {
            QCOMPARE(dialogs->asked.size(), size_t(1));
        }
    }

    void mergedTicketClosesOnlyTheSource()
    {
        storeTicket("SRC");
        storeTicket("DST");
        storeLine("SRC", "L1");
        const qint64 before = Clock::nowMs();
        runTask(db->tickets().mergedTicket("SRC"));
        const TicketsObject t = ticketNow("SRC");
        QCOMPARE(t.ticketStatus, std::optional<QString>("MERGED"));
        QVERIFY(t.payAt.value_or(0) >= before);
        verifyStamped(t, before);
        QCOMPARE(ticketNow("DST").transId, std::optional<QString>("old"));
        QCOMPARE(lineNow("L1").ticketId, QString("SRC"));  // moving lines is the caller's
        QTRY_COMPARE(framesOf("TICKET", "ticket_id", "SRC"), 1);
        runTask(db->tickets().mergedTicket("nope"));  // nothing stored: still no error
    }

    void refund_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paidAfter");
        QTest::addColumn<bool>("overRefund");
        QTest::newRow("partial") << 10.0 << 4.0 << "PAID" << 6.0 << false;
        QTest::newRow("equal in cents") << (0.1 + 0.2) << 0.3 << "REFUND" << 0.0 << false;
        QTest::newRow("equal") << 12.5 << 12.5 << "REFUND" << 0.0 << false;
        QTest::newRow("over") << 5.0 << 8.0 << "PAID" << -3.0 << true;
    }
    void refund()
    {
        QFETCH(double, paid);
        QFETCH(double, amount);
        QFETCH(QString, status);
        QFETCH(double, paidAfter);
        QFETCH(bool, overRefund);
        const TicketsObject t = storeTicket("T1", "PAID", paid);
        storeLine("T1", "L1", 2);
        storeLine("T1", "L2", 3);
        if (overRefund) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exceeds its paid"));
        const qint64 before = Clock::nowMs();

        QCOMPARE(runTask(db->tickets().refundTickets(t, {}, {}, "Cash", amount)), std::optional<int>(1));
        const TicketsObject after = ticketNow("T1");
        QCOMPARE(after.ticketStatus, std::optional<QString>(status));
        QVERIFY(qAbs(after.paid - paidAfter) < 1e-9);
        verifyStamped(after, before);
        // Every stored line refunded with its whole count.
        QCOMPARE(lineNow("L1").refund, std::optional<qint64>(2));
        QCOMPARE(lineNow("L2").refund, std::optional<qint64>(3));
        const auto records = testBoxes(db).paymentRecord->getAll();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].amount, -amount);
        QCOMPARE(records[0].refund, qint64(1));
        QCOMPARE(records[0].credit, qint64(0));
        QCOMPARE(records[0].ticketId, std::optional<QString>("T1"));
        QTRY_VERIFY(audited("refundTickets"));
    }

    void refundCountsAddToWhatWasRefunded()
    {
        const TicketsObject t = storeTicket("T1", "PAID", 10);
        OrderObject l = storeLine("T1", "L1", 4);
        l.refund = 1;
        testBoxes(db).orders->put(l);
        storeLine("T1", "L2", 2);
        TicketStore::RefundCounts counts{{cartLine("L1"), 2}};
        QCOMPARE(runTask(db->tickets().refundTickets(t, counts, {}, "Cash", 2.5)), std::optional<int>(1));
        QCOMPARE(lineNow("L1").refund, std::optional<qint64>(3));
        QVERIFY(!lineNow("L2").refund);  // not named in the counts
        QVERIFY(!runTask(db->tickets().refundTickets(cartTicket("nope"), {}, {}, "Cash", 1)));
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(1));
    }

    void statusChanges()
    {
        storeTicket("T1");
        const qint64 before = Clock::nowMs();
        TicketsObject arg;
        arg.ticketId = "T1";
        runTask(db->tickets().updateTicketStatus(std::nullopt, "HOLD", arg));
        TicketsObject t = ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>("HOLD"));
        QCOMPARE(t.customerId, std::optional<QString>("c1"));  // none keeps it
        verifyStamped(t, before);
        QVERIFY(t.payAt.value_or(0) >= before);

        runTask(db->tickets().updateTicketStatus(QString("c2"), "PAID", arg, 1));
        t = ticketNow("T1");
        QCOMPARE(t.customerId, std::optional<QString>("c2"));
        QCOMPARE(t.paid_from_customer_account, std::optional<qint64>(1));

        QCOMPARE(runTask(db->tickets().updateTicketCustomer(std::nullopt, "T1")), 1);
        QVERIFY(!ticketNow("T1").customerId);  // none clears it

        db->tickets().changeTicketStatus("T1", "ready");
        t = ticketNow("T1");
        QCOMPARE(t.order_state, std::optional<QString>("ready"));
        QCOMPARE(t.ticketStatus, std::optional<QString>("PAID"));
        QTRY_VERIFY(audited("changeTicketStatus"));

        const size_t shown = dialogs->asked.size();
        QVERIFY(!TicketGate::changeTicketStatus(*db, "nope", "ready"));
        QCOMPARE(dialogs->asked.size(), shown + 1);
        QCOMPARE(dialogs->asked.back().message, QString("Ticket not found"));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
    }

    void updateTicketStoresOnlyRealChanges_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<bool>("written");
        QTest::newRow("guest count only") << 0.0 << true << false;
        QTest::newRow("new total with lines") << 9.5 << true << true;
        QTest::newRow("new total, no lines") << 9.5 << false << true;
    }
    void updateTicketStoresOnlyRealChanges()
    {
        QFETCH(double, total);
        QFETCH(bool, withLines);
        QFETCH(bool, written);
        TicketsObject stored = storeTicket("T1");
        stored.marked_as_complete_by_kds = true;
        stored.writeKds = QStringList{"4"};
        stored.tableId = 2;
        testBoxes(db).tickets->put(stored);
        std::vector<OrderModel> added;
        if (withLines) added.push_back(cartLine("new"));
        runTask(db->tickets().updateTicket(std::nullopt, 1, QString("c1"), 6, added, 2, 7, "T1", total, 1));
        const TicketsObject t = ticketNow("T1");
        QCOMPARE(t.transId != std::optional<QString>("old"), written);
        QCOMPARE(t.guest, written ? std::optional<qint64>(6) : std::nullopt);
        QCOMPARE(t.writeKds.isEmpty(), written && withLines);
        QCOMPARE(t.marked_as_complete_by_kds, std::optional<bool>(!(written && withLines)));
        QVERIFY(reloads->tables >= 1);
        // The added lines are stored whether the header changed or not.
        const auto lines = testBoxes(db).orders->query(OrderObject_::ticketId.equals("T1")).build().find();
        QCOMPARE(lines.size(), size_t(withLines ? 1 : 0));
        if (withLines) {
            QCOMPARE(lines[0].kotPrint, qint64(0));
            QCOMPARE(lines[0].terminalId, qint64(7));
        }
    }

    void failedCardPaymentIsRecordedWithoutTicket()
    {
        QCOMPARE(runTask(db->tickets().updateFailedTicketPayment("nope", "PAID", 10, 10)), 1);
        const auto records = testBoxes(db).paymentRecord->getAll();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].name, QString("EFTPOS"));
        QCOMPARE(records[0].amount, 10.0);
        QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
    }

    void lineEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("method");
        QTest::newRow("price") << "price" << "changePrice";
        QTest::newRow("discount") << "discount" << "discountOrder";
        QTest::newRow("cart discount") << "cartDiscount" << "updateOrder";
    }
    void lineEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, method);
        storeLine("T1", "L1");
        const qint64 before = Clock::nowMs();
        if (edit == "price") {
            runTask(db->tickets().changePrice(QString("L1"), 4.2));
        } else if (edit == "discount") {
            runTask(db->tickets().discountOrder("L1", "staff", 15));
        } else {
            OrderModel c = cartLine("L1");
            c.rateOfDiscount = 15;
            runTask(db->tickets().orderUpdateDiscount(c));
        }
        const OrderObject l = lineNow("L1");
        QCOMPARE(l.tempRate, edit == "price" ? 4.2 : 2.5);
        QCOMPARE(l.rateOfDiscount, edit == "price" ? 0.0 : 15.0);
        QCOMPARE(l.discount_reason, edit == "discount" ? std::optional<QString>("staff") : std::nullopt);
        verifyLineStamped(l, before);
        QTRY_COMPARE(framesOf("ORDER", "order_id", "L1"), 1);
        QTRY_VERIFY(audited(method));
    }

    void splitRaisesPaidCounts()
    {
        storeLine("T1", "L1", 3, 1, "x");
        TicketStore::PaidCounts paid{{cartLine("L1", 3, 1), 0.5}, {cartLine("nope"), 1}};
        runTask(db->tickets().updateToSplit(paid));
        const OrderObject l = lineNow("L1");
        QCOMPARE(l.paidcount, qint64(2));
        QCOMPARE(l.voidItem, qint64(0));
        QCOMPARE(l.isSync, qint64(0));
        QCOMPARE(testBoxes(db).orders->count(), qint64(1));
    }

    void rewrittenLineDropsItsRefund()
    {
        OrderObject l = storeLine("T1", "L1", 2);
        l.refund = 2;
        testBoxes(db).orders->put(l);
        OrderModel c = cartLine("L1", 5);
        c.tempRate = 3;
        runTask(db->tickets().UpdateOrders(8, 1, {c}, 7, "T1", 1));
        const OrderObject after = lineNow("L1");
        QCOMPARE(testBoxes(db).orders->count(), qint64(1));
        QCOMPARE(after.productCount, 5.0);
        QCOMPARE(after.tempRate, 3.0);
        QVERIFY(!after.refund);
        QCOMPARE(after.createBy, qint64(8));
        QCOMPARE(after.kotPrint, qint64(1));
        QCOMPARE(after.isSync, qint64(0));
    }

    void dividedModifierPriceIsUploadedAgain()
    {
        OrderModifierObject m;
        m.ordermodifierId = "M1";
        m.orderId = "L1";
        m.price = 3;
        m.isSync = 1;
        testBoxes(db).orderModifier->put(m);
        runTask(db->tickets().updateOrderModifier("M1", 1.5));
        const auto after = testBoxes(db).orderModifier->query(OrderModifierObject_::ordermodifierId.equals("M1")).build().findFirst();
        QCOMPARE(after->price, 1.5);
        QCOMPARE(after->isSync, qint64(0));
        QTRY_COMPARE(framesOf("ORDER_MODIFIER", "ordermodifier_id", "M1"), 1);
    }

    void splitPlanIsStoredWholeAndRelayed()
    {
        const auto part = [](const QString &ticket, double value) {
            PaymentSplitModel p;
            p.ticket_id = ticket;
            p.total_value = 30;
            p.splitted_value = value;
            p.split_count = 3;
            return p;
        };
        runTask(db->tickets().updatepaymentSplitIntoDb({part("T1", 15), part("T1", 15), part("T2", 5)}));
        QCOMPARE(runTask(db->tickets().deleteAllPaymentSplitFromDB("T1")), 2);
        relay->frames.clear();
        runTask(db->tickets().updatepaymentSplitIntoDb({part("T1", 10), part("T1", 10), part("T1", 10)}));
        QCOMPARE(db->tickets().getSplitPaymentRecords("T1").size(), size_t(3));
        QTRY_VERIFY(!relay->frames.isEmpty());
        QTest::qWait(Timing::scaled(600));  // past the relay delay: every pending relay has gone
        // Both writes of T1's plan relay what is stored then: the 3 new parts.
        for (const auto &[event, data] : relay->frames) {
            QCOMPARE(event, QString("PAYMENT_SPLIT"));
            QCOMPARE(data["data"].size(), size_t(3));
            for (const auto &p : data["data"]) QCOMPARE(p.value("splitted_value", 0.0), 10.0);
        }
        QTRY_VERIFY(audited("updatePaymentSplitIntoDb"));

        const qint64 rows = testBoxes(db).loggerModel->count();
        relay->frames.clear();
        runTask(db->tickets().updatepaymentSplitIntoDb({}));
        QTest::qWait(Timing::scaled(600));  // past the relay delay
        QVERIFY(relay->frames.isEmpty());
        QCOMPARE(testBoxes(db).loggerModel->count(), rows);
    }

    void kitchenLineMark()
    {
        db->tickets().markOrderAsCompleted(true, "42");
        QTRY_VERIFY(Pref::getPrefBool("42ORDER_ID", false));
    }

private:
    static TicketsObject cartTicket(const QString &id)
    {
        TicketsObject t;
        t.ticketId = id;
        return t;
    }
};

QTEST_GUILESS_MAIN(TestDatabaseUpdates)
#include "tst_database_updates.moc"
