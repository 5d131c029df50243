// The ticket changes of the till on a real store: the customer and its
// wallet discounts, the table move and merge, moving and repeating submitted
// lines, the order type and the ticket note.
#include "TillScreensRecorder.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"

#include "cart/CartAsks.h"
#include "cart/LineEditorController.h"
#include "sales/PaymentRecordObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/UtilDialogAsks.h"
#include "tables/TablesAsks.h"
#include "till/OrderTypeChangeState.h"
#include "till/TillBarTexts.h"

#include <algorithm>
#include <tuple>

using Args = ProductScreenState::Arguments;
namespace texts = TillBarTexts;

namespace {
QStringList kinds(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    for (const DialogAsking &a : dialogs.asked) out << QString::fromLatin1(a.name);
    return out;
}
}  // namespace

class TestTillTicketChanges : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::shared_ptr<TillScreensRecorder> screens;

    std::unique_ptr<ProductScreenState> till(Args a) { return tillOn(*w, screens, std::move(a)); }
    CartController::Line add(ProductScreenState &t, qint64 productId) { return addProduct(*w, t, productId); }
    // A dining ticket on `table` with `lines` lines of product 1 (10.00 each), stored.
    QString send(qint64 table, int lines = 1)
    {
        const QStringList before = ids();
        auto t = till(TillWorld::dining(table, 2));
        for (int i = 0; i < lines; ++i) add(*t, 1);
        runTask(t->sendTo());
        w->log.clear();
        w->prints->kitchen.clear();
        w->dialogs->asked.clear();
        for (const QString &id : ids())
            if (!before.contains(id)) return id;
        return {};
    }
    QStringList ids() const
    {
        QStringList out;
        for (const auto &t : w->tickets()) out << t.ticketId;
        return out;
    }
    TicketsObject ticket(const QString &id) const { return *runTask(w->db->tickets().getTicketByIdSync(id)); }
    void changeTicket(const QString &id, const std::function<void(TicketsObject &)> &change)
    {
        TicketsObject t = ticket(id);
        change(t);
        testBoxes(w->db).tickets->put(t);
    }
    void changeLines(const QString &ticketId, const std::function<void(OrderObject &)> &change)
    {
        for (OrderObject o : w->orders())
            if (o.ticketId == ticketId) {
                change(o);
                testBoxes(w->db).orders->put(o);
            }
    }
    std::vector<OrderObject> linesOf(const QString &ticketId) const
    {
        std::vector<OrderObject> out;
        for (const OrderObject &o : w->orders())
            if (o.ticketId == ticketId) out.push_back(o);
        return out;
    }
    qint64 table(qint64 seats)
    {
        TableModelObject t;
        t.name = QStringLiteral("T%1").arg(seats);
        t.tablesgroupId = 1;
        t.totalSeatCount = seats;
        return testBoxes(w->db).table->put(t);
    }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
        screens = std::make_shared<TillScreensRecorder>();
        screens->routes = {TillRoutes::customerForm};
        w->category(1, 0);
        w->catalogue->product(1, 10.0);
    }
    void cleanup()
    {
        w.reset();
        Config::appFlavor.reset();
    }

    // --- the customer ---------------------------------------------------------------------

    void openCustomerRefusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("wallet");
        QTest::addColumn<QString>("notice");
        QTest::newRow("online order") << "ONLINE_ORDER" << false << texts::onlineCustomer;
        QTest::newRow("online order with wallet points: the wallet first") << "ONLINE_ORDER" << true << texts::walletLocked;
        QTest::newRow("dining with wallet points") << "dining" << true << texts::walletLocked;
    }
    void openCustomerRefusals()
    {
        QFETCH(QString, type);
        QFETCH(bool, wallet);
        QFETCH(QString, notice);
        auto t = till(TillWorld::ofType(type));
        if (wallet) {
            auto paid = std::make_shared<OrderModel>();
            paid->typeOfWalletDiscount = 2;
            t->cart().orderedList.append(paid);
        }
        QCOMPARE(t->checkWalletUsage(), !wallet);
        runTask(t->openCustomer());
        QCOMPARE(shownOf<NotifyAsk>(*w->dialogs), QStringList{notice});
        QVERIFY(screens->pushed.isEmpty());
    }

    void openCustomerMergesCounts()
    {
        auto t = till(TillWorld::dining(3, 2));
        t->cart().customerPurchaseMap.count(12);
        t->cart().customerPurchaseMap.count(40);
        t->cart().customerPurchaseMap.count(40);
        CustomerObject chosen = w->catalogue->customer("C1", QStringLiteral("{\"12\":3}"));
        chosen.name = "Ada";
        screens->pushResults = {QVariant(), QVariant(-1), QVariant::fromValue(chosen)};
        // Closed, then saved with no name: the till stays without a customer.
        runTask(t->openCustomer());
        runTask(t->openCustomer());
        QVERIFY(!t->cart().customer);
        runTask(t->openCustomer());
        QCOMPARE(screens->pushed.front(), QString("/AddEditCustomer {\"customerId\":null,\"picker\":true}"));
        QVERIFY(t->cart().customer);
        QCOMPARE(t->cart().customer->customerId, QString("C1"));
        const PurchaseLedger::Entries expected{{"12", 4}, {"40", 2}};
        QCOMPARE(t->cart().customerPurchaseMap.entries(), expected);
        // The form opens on the attached customer next time.
        runTask(t->openCustomer());
        QCOMPARE(screens->pushed.back(), QString("/AddEditCustomer {\"customerId\":\"C1\",\"picker\":true}"));
    }

    void removeCustomerWithWallet_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Confirm: discounts reset, customer gone") << std::optional<bool>(true) << true;
        QTest::newRow("Cancel") << std::optional<bool>(false) << false;
        QTest::newRow("close icon: as Cancel") << std::optional<bool>() << false;
    }
    void removeCustomerWithWallet()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, removed);
        w->catalogue->customer("C1", std::nullopt);
        const QString id = send(3, 3);
        runTask(w->db->tickets().updateTicketCustomer(QStringLiteral("C1"), id));
        // Three lines the points paid for: one voided, one printed and paid.
        int n = 0;
        changeLines(id, [&](OrderObject &o) {
            o.typeOfWalletDiscount = 2;
            o.rateOfDiscount = 10;
            o.walletPointsConsumed = 50;
            o.voidItem = n == 0 ? 1 : 0;
            o.kotPrint = n == 1 ? 1 : 0;
            o.paidcount = n == 1 ? 1 : 0;
            ++n;
        });
        auto t = till(TillWorld::dining(3, 2, id));
        QVERIFY(t->cart().customer);
        QVERIFY(!t->checkWalletUsage());
        if (answer) w->dialogs->answer<ConfirmAlertAsk>(*answer);
        runTask(t->removeCustomer());
        QCOMPARE(shownOf<ConfirmAlertAsk>(*w->dialogs), QStringList{texts::removeWallet});
        QCOMPARE(!t->cart().customer, removed);
        QCOMPARE(ticket(id).customerId.has_value(), !removed);
        const auto lines = linesOf(id);
        QCOMPARE(int(lines.size()), 3);
        std::vector<std::tuple<qint64, qint64, qint64>> marks;
        for (const OrderObject &o : lines) {
            QCOMPARE(o.typeOfWalletDiscount, std::optional<qint64>(removed ? 0 : 2));
            QCOMPARE(o.rateOfDiscount, removed ? 0.0 : 10.0);
            QCOMPARE(o.walletPointsConsumed, std::optional<qint64>(removed ? 0 : 50));
            marks.emplace_back(o.voidItem, o.kotPrint, o.paidcount);
        }
        std::sort(marks.begin(), marks.end());
        // The void, kitchen and paid marks as they were stored.
        const std::vector<std::tuple<qint64, qint64, qint64>> kept{{0, 0, 0}, {0, 1, 1}, {1, 0, 0}};
        QVERIFY(marks == kept);
        if (removed) QVERIFY(t->checkWalletUsage());
    }

    void removeCustomerFromNewCartSaysNothing()
    {
        auto t = till(TillWorld::dining(3, 2));
        add(*t, 1);
        t->cart().attachCustomer(w->catalogue->customer("C1", std::nullopt));
        runTask(t->removeCustomer());
        QVERIFY(!t->cart().customer);
        QVERIFY(w->dialogs->asked.empty());
        QVERIFY(w->tickets().empty());
        QCOMPARE(t->cart().unorderedList.size(), 1);
    }

    void removeCustomerStoresTheTicket()
    {
        w->catalogue->customer("C1", std::nullopt);
        const QString id = send(3);
        runTask(w->db->tickets().updateTicketCustomer(QStringLiteral("C1"), id));
        auto t = till(TillWorld::dining(3, 2, id));
        add(*t, 1);
        runTask(t->removeCustomer());
        QVERIFY(w->dialogs->asked.empty());
        QVERIFY(!ticket(id).customerId);
        // The unsent line is stored and shows as submitted.
        QCOMPARE(int(linesOf(id).size()), 2);
        QCOMPARE(ticket(id).subtotal, 20.0);
        QVERIFY(t->cart().unorderedList.isEmpty());
        QCOMPARE(t->cart().orderedList.size(), 2);
    }

    // --- table move and merge -------------------------------------------------------------

    void move_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("seats");
        QTest::addColumn<bool>("moved");
        QTest::newRow("stored ticket to a free table") << true << qint64(4) << true;
        QTest::newRow("too few seats: table and guests kept") << true << qint64(1) << false;
        QTest::newRow("order not stored: on screen only") << false << qint64(4) << true;
    }
    void move()
    {
        QFETCH(bool, stored);
        QFETCH(qint64, seats);
        QFETCH(bool, moved);
        const qint64 target = table(seats);
        const QString id = stored ? send(3) : QString();
        auto t = till(stored ? TillWorld::dining(3, 2, id) : TillWorld::dining(3, 2));
        screens->table = TableMoveChoice{target, 3, QStringLiteral("update")};
        runTask(t->barTapped(TillBarKeys::changeTable));
        QCOMPARE(screens->tableAsked.size(), 1);
        QCOMPARE(screens->tableAsked.front().tableId, std::optional<qint64>(3));
        QCOMPARE(screens->tableAsked.front().guest, std::optional<qint64>(2));
        QCOMPARE(screens->tableAsked.front().mergeAllowed, stored);
        QCOMPARE(t->tableId, std::optional<qint64>(moved ? target : 3));
        QCOMPARE(t->cart().guest, std::optional<qint64>(moved ? 3 : 2));
        if (!moved) {
            QCOMPARE(shownOf<NotifyAsk>(*w->dialogs), QStringList{texts::seatsTooFew});
            QCOMPARE(ticket(id).tableId, std::optional<qint64>(3));
            QVERIFY(w->log.isEmpty());
        } else if (stored) {
            QCOMPARE(ticket(id).tableId, std::optional<qint64>(target));
            QCOMPARE(ticket(id).guest, std::optional<qint64>(3));
            QCOMPARE(w->log, QStringList{"close 0"});
            QCOMPARE(shownOf<ShowAlertAsk>(*w->dialogs), QStringList{"TICKET Moved / Ticket moved successfully"});
        } else {
            // Nothing stored, nothing said, the till stays.
            QVERIFY(w->tickets().empty());
            QVERIFY(w->dialogs->asked.empty());
            QVERIFY(w->log.isEmpty());
        }
    }

    void mergeIntoOwnTableOffersTheOthers()
    {
        const QString a = send(3), b = send(3);
        auto t = till(TillWorld::dining(3, 2, a));
        add(*t, 1);
        w->dialogs->answer<SelectTicketAsk>(0);  // the first row offered
        runTask(t->mergeTable(3));
        QVERIFY(w->dialogs->asked.front().is<SelectTicketAsk>());
        QCOMPARE(w->dialogs->asked.front().as<SelectTicketAsk>()->ticketIds, QStringList{b});
        QCOMPARE(ticket(a).ticketStatus, std::optional<QString>("MERGED"));
        // The unsent line came along, and the target's subtotal counts it.
        QCOMPARE(int(linesOf(b).size()), 3);
        QCOMPARE(ticket(b).subtotal, 30.0);
        QCOMPARE(w->log, QStringList{"close 0"});
        QCOMPARE(shownOf<ShowAlertAsk>(*w->dialogs), QStringList{"TICKET MERGED / Ticket merged into " + b + " successfully"});
    }

    void mergeFindsNoOrders()
    {
        const QString a = send(3);
        auto t = till(TillWorld::dining(3, 2, a));
        runTask(t->mergeTable(3));
        QCOMPARE(kinds(*w->dialogs), QStringList{"Toast"});
        QCOMPARE(w->dialogs->asked.front().message, texts::noOrders);
        QCOMPARE(ticket(a).ticketStatus, std::optional<QString>("UNPAID"));
        QVERIFY(w->log.isEmpty());
    }

    void singleMergeRefusesAPaidTicket()
    {
        const QString a = send(3), b = send(5);
        PaymentRecordObject r;
        r.recordId = "R1";
        r.ticketId = a;
        r.amount = 5;
        testBoxes(w->db).paymentRecord->put(r);
        auto t = till(TillWorld::dining(3, 2, a));
        add(*t, 1);
        w->dialogs->answer<SelectTicketAsk>(0);
        runTask(t->mergeTable(5));
        QCOMPARE(shownOf<ShowAlertAsk>(*w->dialogs), QStringList{"Alert / " + texts::paidNoMerge});
        QCOMPARE(int(linesOf(a).size()), 1);
        QCOMPARE(int(linesOf(b).size()), 1);
        QCOMPARE(t->cart().unorderedList.size(), 1);
        QVERIFY(w->log.isEmpty());
    }

    void mergeSeveral_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("merged");
        QTest::newRow("C then B ticked: C is the target") << QList<int>{1, 0} << true << true;
        QTest::newRow("none ticked") << QList<int>{} << true << false;
        QTest::newRow("declined") << QList<int>{1, 0} << false << false;
    }
    void mergeSeveral()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(bool, confirm);
        QFETCH(bool, merged);
        const QString a = send(3), b = send(5), c = send(5, 2);
        changeTicket(b, [](TicketsObject &t) { t.paid = 4; });
        changeTicket(c, [](TicketsObject &t) {
            t.paid = 1;
            t.surcharge = 10;
            t.discount = 5;
            t.gratuity = 2;
        });
        auto t = till(TillWorld::dining(3, 2, a));
        w->dialogs->answer<SelectTicketAsk>(ticked);
        w->dialogs->answer<ConfirmAlertAsk>(confirm);
        runTask(t->mergeTable(5));
        QCOMPARE(shownOf<ConfirmAlertAsk>(*w->dialogs), QStringList{texts::mergeAll});
        if (!merged) {
            for (const QString &id : {a, b, c}) QCOMPARE(ticket(id).ticketStatus, std::optional<QString>("UNPAID"));
            QVERIFY(w->log.isEmpty());
            return;
        }
        const TicketsObject target = ticket(c);
        QCOMPARE(target.subtotal, 40.0);
        QCOMPARE(target.paid, 5.0);
        QCOMPARE(target.surcharge, 10.0);
        QCOMPARE(target.discount, 5.0);
        QCOMPARE(target.gratuity, 2.0);
        QCOMPARE(ticket(a).ticketStatus, std::optional<QString>("MERGED"));
        QCOMPARE(ticket(b).ticketStatus, std::optional<QString>("MERGED"));
        QCOMPARE(int(linesOf(c).size()), 4);
        QCOMPARE(w->log, QStringList{"close 0"});
    }

    // --- moving and repeating submitted lines ---------------------------------------------

    void moveOrders_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no stored ticket") << "new" << texts::paidNoMove;
        QTest::newRow("something paid") << "paid" << texts::paidNoMove;
        QTest::newRow("part of a line") << "partial" << texts::partialMove;
        QTest::newRow("whole lines") << "whole" << QString();
    }
    void moveOrders()
    {
        QFETCH(QString, state);
        QFETCH(QString, refusal);
        std::unique_ptr<ProductScreenState> t;
        QString id;
        if (state == "new") {
            t = till(TillWorld::dining(3, 2));
        } else {
            id = send(3, 2);
            changeLines(id, [](OrderObject &o) { o.productCount = 3; });
            if (state == "paid") changeTicket(id, [](TicketsObject &x) { x.paid = 5; });
            t = till(TillWorld::dining(3, 2, id));
            for (const auto &line : t->cart().orderedList)
                t->cart().selectedOrders.push_back({line, state == "partial" && line == t->cart().orderedList.back() ? 1 : 3});
        }
        runTask(t->barTapped(TillBarKeys::moveOrders));
        if (!refusal.isEmpty()) {
            QCOMPARE(shownOf<ShowAlertAsk>(*w->dialogs), QStringList{"Sorry / " + refusal});
            QVERIFY(screens->moves.isEmpty());
            return;
        }
        QVERIFY(w->dialogs->asked.empty());
        QCOMPARE(screens->movedFrom, QStringList{id});
        QCOMPARE(screens->moves.front().size(), 2);
        QCOMPARE(screens->moves.front().front().id, t->cart().orderedList.front()->id);
    }

    void reorder_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<int>("added");
        QTest::newRow("confirmed: 1 of 3") << std::optional<bool>(true) << 1;
        QTest::newRow("declined") << std::optional<bool>(false) << 0;
        QTest::newRow("closed") << std::optional<bool>() << 0;
    }
    void reorder()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(int, added);
        const QString id = send(3);
        changeLines(id, [](OrderObject &o) {
            o.productCount = 3;
            o.kotPrint = 1;
            o.voidReason = "x";
        });
        auto t = till(TillWorld::dining(3, 2, id));
        QTRY_COMPARE(t->cart().cartTab, 1);
        const CartController::Line stored = t->cart().orderedList.front();
        t->cart().selectedOrders.push_back({stored, 1});
        if (answer) w->dialogs->answer<ConfirmAlertAsk>(*answer);
        runTask(t->barTapped(TillBarKeys::reorder));
        QCOMPARE(shownOf<ConfirmAlertAsk>(*w->dialogs), QStringList{texts::reorderQuestion});
        QCOMPARE(w->dialogs->askedOf<ConfirmAlertAsk>().front().message.fontSize, 30);
        QCOMPARE(t->cart().cartTab, 0);
        QCOMPARE(int(t->cart().unorderedList.size()), added);
        QCOMPARE(stored->count, 3.0);
        QCOMPARE(t->cart().selectedOrders.size(), size_t(1));
        if (!added) return;
        const CartController::Line copy = t->cart().unorderedList.front();
        QCOMPARE(copy->count, 1.0);
        QVERIFY(copy->id != stored->id);
        QVERIFY(copy->batch.isEmpty());
        QCOMPARE(copy->printKot, qint64(0));
        QVERIFY(!copy->voidReason);
        QCOMPARE(copy->menu.id, stored->menu.id);

        // Edited and confirmed, the copy leaves the stored line alone.
        t->cart().onOrderSelect(copy);
        copy->count = 5;
        runTask(t->lineEditor()._confirmClick());
        const auto lines = linesOf(id);
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(lines.front().productCount, 3.0);
        QCOMPARE(lines.front().kotPrint, qint64(1));
    }

    void reorderTwiceGivesTwoComboBatches()
    {
        const QString id = send(3);
        changeLines(id, [](OrderObject &o) {
            o.comboId = "9";
            o.comboBatchId = "B1";
        });
        auto t = till(TillWorld::dining(3, 2, id));
        t->cart().selectedOrders.push_back({t->cart().orderedList.front(), 1});
        w->dialogs->answer<ConfirmAlertAsk>(true);
        w->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(t->reorder());
        QTest::qWait(3);
        runTask(t->reorder());
        QCOMPARE(t->cart().unorderedList.size(), 2);
        const auto first = t->cart().unorderedList.front()->comboBatch.value_or(QString());
        const auto second = t->cart().unorderedList.back()->comboBatch.value_or(QString());
        QVERIFY(first.startsWith("B1") && second.startsWith("B1"));
        QVERIFY(first != second);
        QVERIFY(t->cart().unorderedList.front()->id != t->cart().unorderedList.back()->id);
    }

    // --- order type and note --------------------------------------------------------------

    void typesOffered_data()
    {
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("all on") << QStringList{} << QStringList{"dining", "delivery", "bar", "takeout", "PICKUP"};
        QTest::newRow("no takeout: no pickup either") << QStringList{"ENABLE_TAKEOUT"} << QStringList{"dining", "delivery", "bar"};
        QTest::newRow("tables off, the other table option on") << QStringList{"ENABLE_TABLE"}
                                                               << QStringList{"dining", "delivery", "bar", "takeout", "PICKUP"};
        QTest::newRow("both table options off") << QStringList{"ENABLE_TABLE", "alt_table_option"}
                                                << QStringList{"delivery", "bar", "takeout", "PICKUP"};
        QTest::newRow("delivery and bar off") << QStringList{"ENABLE_DELIVERY", "ENABLE_BAR"}
                                              << QStringList{"dining", "takeout", "PICKUP"};
    }
    void typesOffered()
    {
        QFETCH(QStringList, off);
        QFETCH(QStringList, types);
        for (const QString &key : off) w->set(key, "false");
        OrderTypeChangeState state({}, {});
        QCOMPARE(state.orderTypes, types);
        QStringList labels;
        for (const QString &type : types) labels << OrderTypeChangeState::label(type);
        if (types.size() == 5) QCOMPARE(labels, (QStringList{"Dining", "Delivery", "Bar", "Takeout", "Pickup"}));
    }

    void typeChosen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("covers");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QVariant>("table");
        QTest::addColumn<qint64>("guest");
        QTest::addColumn<QVariant>("ticket");
        QTest::addColumn<int>("asked");
        QTest::newRow("dining, covers off: 1 guest, not asked") << "dining" << false << true << QVariant() << QVariant(7) << qint64(1) << QVariant("T7") << 0;
        QTest::newRow("dining with covers: the count typed") << "dining" << true << true << QVariant(4) << QVariant(7) << qint64(4) << QVariant("T7") << 1;
        QTest::newRow("dining with covers, keypad closed") << "dining" << true << true << QVariant() << QVariant(7) << qint64(0) << QVariant("T7") << 1;
        QTest::newRow("dining, picker closed") << "dining" << false << false << QVariant() << QVariant() << qint64(0) << QVariant() << 0;
        QTest::newRow("takeout") << "takeout" << false << true << QVariant() << QVariant() << qint64(0) << QVariant() << 0;
    }
    void typeChosen()
    {
        QFETCH(QString, type);
        QFETCH(bool, covers);
        QFETCH(bool, picked);
        QFETCH(QVariant, typed);
        QFETCH(QVariant, table);
        QFETCH(qint64, guest);
        QFETCH(QVariant, ticket);
        QFETCH(int, asked);
        if (covers) w->set("DISABLE_TABLE_COVER", "false");
        int guestAsked = 0;
        OrderTypeChangeState state(
            [picked]() -> QCoro::Task<std::optional<TableDataModel>> {
                if (!picked) co_return std::nullopt;
                TableDataModel m;
                m.table.id = 7;
                TicketsObject open;
                open.ticketId = "T7";
                m.tickets = {open, TicketsObject{}};
                co_return m;
            },
            [&guestAsked, typed]() -> QCoro::Task<std::optional<qint64>> {
                ++guestAsked;
                if (!typed.isValid()) co_return std::nullopt;
                co_return typed.toLongLong();
            });
        const OrderTypeChoice choice = runTask(state.choose(type));
        QCOMPARE(choice.type, std::optional<QString>(type));
        QCOMPARE(choice.table, table.isValid() ? std::optional<qint64>(table.toLongLong()) : std::nullopt);
        QCOMPARE(choice.guest, std::optional<qint64>(guest));
        QCOMPARE(choice.ticketId, ticket.isValid() ? std::optional<QString>(ticket.toString()) : std::nullopt);
        QCOMPARE(guestAsked, asked);
    }

    void changeOrderTypeOfNewOrder()
    {
        const QString open = send(5);
        auto t = till(TillWorld::ofType("takeout"));
        add(*t, 1);
        // Dismissed, then without a type: nothing changes.
        runTask(t->changeOrderType());
        screens->orderType = OrderTypeChoice{};
        runTask(t->changeOrderType());
        QCOMPARE(shownOf<AlertAlertAsk>(*w->dialogs), QStringList{texts::typeNotSelected});
        QCOMPARE(t->arguments.type, QString("takeout"));
        // "dining" on a table with an open ticket: that ticket loads, the unsent line stays.
        screens->orderType = OrderTypeChoice{QStringLiteral("dining"), 5, 1, open};
        runTask(t->changeOrderType());
        QTRY_COMPARE(t->cart().orderedList.size(), 1);
        QCOMPARE(t->cart().unorderedList.size(), 1);
        QCOMPARE(t->cart().ticketId, std::optional<QString>(open));
        QCOMPARE(t->tableId, std::optional<qint64>(5));
        // The loaded ticket brings its own guest count.
        QCOMPARE(t->cart().guest, std::optional<qint64>(2));
        QCOMPARE(t->cart().type, QString("dining"));
        QCOMPARE(int(w->tickets().size()), 1);
    }

    void changeOrderTypeToTakeoutHasNoTable()
    {
        auto t = till(TillWorld::dining(3, 2));
        screens->orderType = OrderTypeChoice{QStringLiteral("takeout"), std::nullopt, 0, std::nullopt};
        runTask(t->changeOrderType());
        QVERIFY(!t->tableId);
        QCOMPARE(t->cart().guest, std::optional<qint64>(0));
        QCOMPARE(t->arguments.type, QString("takeout"));
        QVERIFY(w->tickets().empty());
    }

    void changeOrderTypeOfStoredTicket()
    {
        const QString id = send(3);
        auto t = till(TillWorld::dining(3, 2, id));
        screens->orderType = OrderTypeChoice{QStringLiteral("takeout"), std::nullopt, 0, std::nullopt};
        runTask(t->changeOrderType());
        const TicketsObject stored = ticket(id);
        QCOMPARE(stored.ticketType, QString("takeout"));
        // No table for a type without one, in the till and in the store alike.
        QVERIFY(!stored.tableId);
        QVERIFY(!t->tableId);
        QCOMPARE(stored.guest, std::optional<qint64>(0));
        QCOMPARE(t->cart().ticketId, std::optional<QString>(id));
    }

    void ticketNote()
    {
        auto t = till(TillWorld::dining(3, 2));
        w->dialogs->answer<TicketNoteAsk>(NoteAnswer{QStringLiteral("No nuts"), QString()});
        runTask(t->barTapped(TillBarKeys::note));
        QCOMPARE(t->cart().note, QString("No nuts"));
        // Reopened, it shows the note typed earlier; closing it changes nothing.
        runTask(t->onSelectTicketNote());
        QCOMPARE(w->dialogs->asked.size(), size_t(2));
        QVERIFY(w->dialogs->last<TicketNoteAsk>());
        QCOMPARE(w->dialogs->last<TicketNoteAsk>()->initialNote, QString("No nuts"));
        QCOMPARE(t->cart().note, QString("No nuts"));
        // Saved empty, it clears the note.
        w->dialogs->answer<TicketNoteAsk>(NoteAnswer{QString(), QString()});
        runTask(t->onSelectTicketNote());
        QVERIFY(t->cart().note.isEmpty());
    }

    void storedTicketNote()
    {
        const QString id = send(3);
        changeTicket(id, [](TicketsObject &x) { x.co_ref_note = "Window"; });
        auto t = till(TillWorld::dining(3, 2, id));
        w->dialogs->answer<TicketNoteAsk>(NoteAnswer{QStringLiteral("Door"), QString()});
        runTask(t->onSelectTicketNote());
        QVERIFY(!w->dialogs->asked.empty() && w->dialogs->asked.front().is<TicketNoteAsk>());
        QCOMPARE(w->dialogs->asked.front().as<TicketNoteAsk>()->initialNote, QString("Window"));
        QCOMPARE(t->cart().ticket->co_ref_note, std::optional<QString>("Door"));
        QCOMPARE(t->cart().note, QString("Door"));
        // Stored with the ticket's next update.
        runTask(t->updateTick(t->total()));
        QCOMPARE(ticket(id).co_ref_note, std::optional<QString>("Door"));
    }

    void noteWhileALineIsEdited()
    {
        auto t = till(TillWorld::dining(3, 2));
        t->cart().onOrderSelect(add(*t, 1));
        runTask(t->onSelectTicketNote());
        QCOMPARE(w->dialogs->asked.size(), size_t(1));
        QVERIFY(!w->dialogs->asked.empty() && w->dialogs->asked.front().is<KitchenNoteAsk>());
    }
};

QTEST_MAIN(TestTillTicketChanges)
#include "tst_till_ticket_changes.moc"
