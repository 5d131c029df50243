#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "cart/TicketGate.h"
#include "data/NewTicket.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/UtilDialogAsks.h"
#include "store/LoggerModel.h"
#include "store/TableModelObject.h"

#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/ScriptedDialogHost.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <chrono>

// Turning a cart into a stored ticket over a real store: ids, lines,
// modifiers, audit rows, relays, the submission guard and the dialogs.
class TestDatabaseCreate : public QObject {
    Q_OBJECT
    using Creation = TicketStore::TicketCreation;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;
    CountingReloads *reloads = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    struct FakeCustomers : CustomerPicker {
        std::optional<CustomerObject> answer;
        int opened = 0;
        QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override
        {
            ++opened;
            co_return answer;
        }
    };
    // Answers after a pause, so a second submission can arrive meanwhile.
    struct FakeTables : TablePicker {
        std::optional<qint64> table;
        std::optional<qint64> guests;
        int pauseMs = 0;
        int opened = 0;
        int keypads = 0;
        QCoro::Task<std::optional<qint64>> pickTable() override
        {
            ++opened;
            if (pauseMs > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(pauseMs));
            co_return table;
        }
        QCoro::Task<std::optional<qint64>> askGuestCount() override
        {
            ++keypads;
            co_return guests;
        }
    };

    static OrderModel cartLine(qint64 productId, double rate, double count, int modifiers = 0)
    {
        OrderModel l;
        l.menu.id = productId;
        l.tempRate = rate;
        l.count = count;
        for (int m = 0; m < modifiers; ++m) {
            ModifierModel mod;
            mod.id = 100 + m;
            mod.name = "Extra " + QString::number(m);
            mod.quantity = 1 + m;
            mod.price = 0.5;
            l.modifiers.append(mod);
        }
        return l;
    }

    QCoro::Task<TicketStore::CreatedTicket> send(double total, CreateTicketOptions opts = {},
                                                        QString orderType = "takeaway",
                                                        std::optional<qint64> tableId = std::nullopt,
                                                        std::vector<OrderModel> lines = {})
    {
        if (lines.empty()) lines = {cartLine(1, total, 1)};
        return TicketGate::createTicket(*db, ticketOf(total, std::move(opts), orderType, tableId, std::move(lines)),
            TicketGate::Asking::Cashier);
    }
    static NewTicket ticketOf(double total, CreateTicketOptions opts, QString orderType, std::optional<qint64> tableId,
        std::vector<OrderModel> lines)
    {
        return NewTicket{.agreedDeliveryTime = 1234,
            .note = "note",
            .createBy = 5,
            .guest = 2,
            .lines = std::move(lines),
            .tableId = tableId,
            .terminalId = 3,
            .status = "UNPAID",
            .orderType = orderType,
            .total = total,
            .userId = 77,
            .options = std::move(opts)};
    }
    // The audit rows and relays run behind the caller; every check of them
    // counts exactly, so it lets them all end rather than waiting for the first.
    void settle(int realMs = 200) { QTest::qWait(Timing::scaled(realMs) + 30); }
    std::vector<LoggerModel> audit()
    {
        settle(0);
        return testBoxes(db).loggerModel->getAll();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.1);
        reloads = new CountingReloads;
        Get::put<TablePlanReload>(reloads);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("USER_ID", "77"));
        runTask(Pref::setPref("terminal_short_code", "K"));
    }
    void cleanup()
    {
        settle();
        db.reset();
        env.reset();
    }

    void storesTicketLinesModifiersAuditAndRelays_data()
    {
        QTest::addColumn<bool>("training");
        QTest::newRow("live") << false;
        QTest::newRow("training mode") << true;
    }
    void storesTicketLinesModifiersAuditAndRelays()
    {
        QFETCH(bool, training);
        runTask(Pref::setPrefBool("TRAINING_MODE", training));
        OrderModel second = cartLine(2, 3.25, 2);
        second.voidReason = std::nullopt;
        second.kitchenNote = QString("no ice");
        const auto r = runTask(send(12.5, {.cartToken = QString("cart-1")}, "takeaway", std::nullopt,
                                    {cartLine(1, 6, 1, 2), second}));
        QVERIFY(r.created());
        QVERIFY(r.ticketId->startsWith("3"));

        const auto stored = testBoxes(db).tickets->getAll();
        QCOMPARE(stored.size(), size_t(1));
        const TicketsObject &t = stored[0];
        QCOMPARE(t.ticketId, *r.ticketId);
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(t.shortId, std::optional<QString>("#K1"));
        QCOMPARE(t.subtotal, 12.5);
        QCOMPARE(db->tickets().lastCreatedTicketTotal, 12.5);
        QCOMPARE(t.guest, std::optional<qint64>(2));
        QCOMPARE(t.userId, std::optional<qint64>(77));
        QCOMPARE(t.isSync, std::optional<qint64>(0));
        QCOMPARE(t.editedTerminal, qint64(3));
        QCOMPARE(t.trainingMode, training);
        QCOMPARE(t.agreedDeliveryTime, std::optional<qint64>(1234));
        QVERIFY(t.transId && !t.transId->isEmpty());

        const auto lines = testBoxes(db).orders->getAll();
        QCOMPARE(lines.size(), size_t(2));
        const auto mods = testBoxes(db).orderModifier->getAll();
        QCOMPARE(mods.size(), size_t(2));
        // One running index over lines and modifiers in cart order.
        QVERIFY(lines[0].orderId.endsWith("0"));
        QVERIFY(mods[0].ordermodifierId.endsWith("1"));
        QVERIFY(mods[1].ordermodifierId.endsWith("2"));
        QVERIFY(lines[1].orderId.endsWith("3"));
        QVERIFY(lines[0].orderId.startsWith("3"));
        QVERIFY(!lines[0].batch.isEmpty());
        QCOMPARE(lines[1].batch, lines[0].batch);
        QCOMPARE(mods[0].orderId, lines[0].orderId);
        QCOMPARE(mods[1].modifierCount, qint64(2));
        QCOMPARE(mods[1].userId, qint64(77));
        QCOMPARE(mods[0].trainingMode, training);
        QCOMPARE(lines[1].ticketId, t.ticketId);
        QCOMPARE(lines[1].productId, qint64(2));
        QCOMPARE(lines[1].productCount, 2.0);
        QCOMPARE(lines[1].tempRate, 3.25);
        QCOMPARE(lines[1].voidReason, std::optional<QString>(""));
        QCOMPARE(lines[1].kitchenNote, std::optional<QString>("no ice"));
        QCOMPARE(lines[1].kotPrint, qint64(0));
        QCOMPARE(lines[1].createBy, qint64(5));
        QCOMPARE(lines[1].trainingMode, training);

        QCOMPARE(reloads->tables, 1);
        // Each relay reads its record back on the store's thread, which a busy
        // machine may hold past the settle; the wait after catches any extra frame.
        if (!training) QTRY_COMPARE(relay->frames.size(), 5);
        settle();
        QStringList methods;
        for (const LoggerModel &row : audit()) methods << row.associatedArea + ":" + row.metaData.value_or("");
        QCOMPARE(methods.count("Tickets:{\"method\":\"createTicket\"}"), 1);
        QCOMPARE(methods.count("Tickets:{\"method\":\"createTicket\",\"name\":\"Insert Ticket\"}"), 1);
        QCOMPARE(methods.count("OrderObject:{\"method\":\"createOrders\"}"), 2);
        QCOMPARE(methods.count("OrderModifier:{\"method\":\"updateOrderModifierS\"}"), 2);

        QStringList events;
        for (const auto &f : relay->frames) events << f.first;
        if (training) {
            QVERIFY(events.isEmpty());
        } else {
            QCOMPARE(events.count("TICKET"), 1);
            QCOMPARE(events.count("ORDER"), 2);
            QCOMPARE(events.count("ORDER_MODIFIER"), 2);
        }
    }

    void createOrdersSharesOneBatchPerCall()
    {
        runTask(db->tickets().createOrders(5, 1, {cartLine(1, 2, 1), cartLine(2, 3, 1)}, 3, "T1", 77));
        runTask(db->tickets().createOrders(5, 0, {cartLine(3, 4, 1)}, 3, "T1", 77));
        const auto lines = testBoxes(db).orders->getAll();
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(lines[0].batch, lines[1].batch);
        QVERIFY(lines[2].batch != lines[0].batch);
        QCOMPARE(lines[0].kotPrint, qint64(1));
        QCOMPARE(lines[2].kotPrint, qint64(0));
        QCOMPARE(lines[0].isSync, qint64(0));
        QVERIFY(lines[0].orderId != lines[2].orderId);  // index 0 twice, never the same key
    }

    void submissionGuard_data()
    {
        QTest::addColumn<QString>("firstToken");
        QTest::addColumn<QString>("secondToken");
        QTest::addColumn<bool>("overlap");  // the second arrives while the first waits for its table
        QTest::addColumn<bool>("secondStored");
        QTest::newRow("another cart, same total, at once") << "A" << "B" << true << true;
        QTest::newRow("another cart, same total, right after") << "A" << "B" << false << true;
        QTest::newRow("double tap while the first runs") << "A" << "A" << true << false;
        QTest::newRow("double tap after the first is stored") << "A" << "A" << false << false;
    }
    void submissionGuard()
    {
        QFETCH(QString, firstToken);
        QFETCH(QString, secondToken);
        QFETCH(bool, overlap);
        QFETCH(bool, secondStored);
        auto *tables = static_cast<FakeTables *>(Get::put<TablePicker>(new FakeTables));
        tables->table = 4;
        tables->pauseMs = 50;
        auto first = send(9.99, {.cartToken = firstToken}, "dining");
        if (!overlap) QVERIFY(runTask(std::move(first)).created());
        const auto second = runTask(send(9.99, {.cartToken = secondToken}, "dining"));
        if (overlap) QVERIFY(runTask(std::move(first)).created());
        QCOMPARE(second.created(), secondStored);
        QCOMPARE(second.doubleSubmission(), !secondStored);
        QCOMPARE(second.ticketId.has_value(), secondStored);
        QCOMPARE(testBoxes(db).tickets->count(), qint64(secondStored ? 2 : 1));
        QCOMPARE(testBoxes(db).orders->count(), qint64(secondStored ? 2 : 1));
    }

    void refusedSubmissionCanBeSentAgain()
    {
        runTask(Pref::setPrefBool("CAN_PROCESS_ZERO_ORDER", false));
        QCOMPARE(int(runTask(send(0, {.cartToken = QString("A")})).outcome), int(Creation::ZeroValueOrder));
        runTask(Pref::setPrefBool("CAN_PROCESS_ZERO_ORDER", true));
        QVERIFY(runTask(send(0, {.cartToken = QString("A")})).created());
    }

    void onlineOrderIdGuard_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("while the first runs") << "overlap";
        QTest::newRow("after it was created") << "after";
        QTest::newRow("stored before a restart") << "stored";
    }
    void onlineOrderIdGuard()
    {
        QFETCH(QString, when);
        const CreateTicketOptions opts{.prefix = "W", .ticketId = QString("K42")};
        if (when == "stored") {
            TicketsObject t;
            t.ticketId = "WK42";
            testBoxes(db).tickets->put(t);
            const auto r = runTask(send(5, opts));
            QVERIFY(r.doubleSubmission());
            QCOMPARE(testBoxes(db).orders->count(), qint64(0));
            return;
        }
        // The first waits for its table while the second arrives.
        auto *tables = static_cast<FakeTables *>(Get::put<TablePicker>(new FakeTables));
        tables->table = 4;
        tables->pauseMs = 50;
        auto first = send(5, opts, "dining");
        if (when == "after") QVERIFY(runTask(std::move(first)).created());
        QVERIFY(runTask(send(5, opts, "dining")).doubleSubmission());
        if (when == "overlap") QVERIFY(runTask(std::move(first)).created());
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
        QCOMPARE(testBoxes(db).tickets->getAll()[0].ticketId, QString("WK42"));
        // A different online order with the same total is its own ticket.
        QVERIFY(runTask(send(5, {.ticketId = QString("K43")}, "dining")).created());
    }

    void customerAndZeroRefusals_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QStringList>("onSettings");
        QTest::addColumn<QStringList>("offSettings");
        QTest::addColumn<int>("customer");  // -1 no picker, 0 none picked, 1 complete, 2 no name, 3 empty address, 4 no address line, 5 no telephone
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("lineRate");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QStringList none;
        const QString m = "takeaway_CUSTOMER_INFO_MANDATORY";
        const QStringList zeroOff{"CAN_PROCESS_ZERO_ORDER"};
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("no picker on this terminal") << "takeaway" << QStringList{m} << none << -1 << 5.0 << 5.0
                                          << int(Creation::CustomerMissing) << "Alert"
                                          << "Please select customer to forward";
        row("picker closed") << "takeaway" << QStringList{m} << none << 0 << 5.0 << 5.0
                             << int(Creation::CustomerMissing) << "Alert" << "Please select customer to forward";
        row("name required, none") << "takeaway" << QStringList{m, m + "Name"} << none << 2 << 5.0 << 5.0
                                   << int(Creation::CustomerMissing) << "Alert"
                                   << "Please select customer to forward";
        row("address required, empty") << "takeaway" << QStringList{m, m + "Address"} << none << 3 << 5.0 << 5.0
                                        << int(Creation::CustomerAddressMissing) << "Alert"
                                        << "Please add Customer Address forward";
        row("address required, no line at all") << "takeaway" << QStringList{m, m + "Address"} << none << 4 << 5.0
                                                << 5.0 << int(Creation::Created) << QString() << QString();
        row("telephone required, empty") << "takeaway" << QStringList{m, m + "Telephone"} << none << 5 << 5.0
                                         << 5.0 << int(Creation::CustomerTelephoneMissing) << "Alert"
                                         << "Please add Customer Telephone forward";
        row("customer picked") << "takeaway" << QStringList{m, m + "Name", m + "Telephone"} << none << 1 << 5.0
                               << 5.0 << int(Creation::Created) << QString() << QString();
        row("other order type not asked") << "dining_x" << QStringList{m} << none << -1 << 5.0 << 5.0
                                          << int(Creation::Created) << QString() << QString();
        row("zero total refused") << "takeaway" << none << zeroOff << -1 << 0.0 << 0.0
                                  << int(Creation::ZeroValueOrder) << "ALERT"
                                  << "Sorry we cant process zero value order cart";
        row("zero item refused") << "takeaway" << none << zeroOff << -1 << 5.0 << 0.0
                                 << int(Creation::ZeroValueItem) << "ALERT"
                                 << "Sorry we cant process orders with zero value item";
        row("zero total online") << "ONLINE_dining" << none << zeroOff << -1 << 0.0 << 0.0
                                 << int(Creation::Created) << QString() << QString();
        row("zero total allowed by default") << "takeaway" << none << none << -1 << 0.0 << 0.0
                                             << int(Creation::Created) << QString() << QString();
    }
    void customerAndZeroRefusals()
    {
        QFETCH(QString, orderType);
        QFETCH(QStringList, onSettings);
        QFETCH(QStringList, offSettings);
        QFETCH(int, customer);
        QFETCH(double, total);
        QFETCH(double, lineRate);
        QFETCH(int, outcome);
        QFETCH(QString, title);
        QFETCH(QString, message);
        for (const QString &k : onSettings) runTask(Pref::setPrefBool(k, true));
        for (const QString &k : offSettings) runTask(Pref::setPrefBool(k, false));
        if (customer >= 0) {
            auto *picker = static_cast<FakeCustomers *>(Get::put<CustomerPicker>(new FakeCustomers));
            if (customer > 0) {
                CustomerObject c;
                c.customerId = "C9";
                c.name = customer == 2 ? "" : "Ann";
                c.tel = customer == 5 ? "" : "0400";
                if (customer != 4) c.addressLine1 = customer == 3 ? "" : "1 Main St";
                picker->answer = c;
            }
        }
        const auto r = runTask(send(total, {}, orderType, std::nullopt, {cartLine(1, lineRate, 1)}));
        QCOMPARE(int(r.outcome), outcome);
        if (outcome != int(Creation::Created)) {
            QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
            QCOMPARE(testBoxes(db).orders->count(), qint64(0));
            QCOMPARE(dialogs->asked.size(), size_t(1));
            QVERIFY(dialogs->asked[0].is<ShowAlertAsk>());
            QCOMPARE(dialogs->asked[0].as<ShowAlertAsk>()->title.text, title);
            QCOMPARE(dialogs->asked[0].message, message);
        } else {
            QVERIFY(dialogs->asked.empty());
            QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
            if (customer > 0) QCOMPARE(testBoxes(db).tickets->getAll()[0].customerId, std::optional<QString>("C9"));
        }
    }

    // An online order, table-side ones too, comes with its customer and its
    // price: accepted with nobody at the till, it opens no picker and meets no
    // zero-value refusal. A till's own ticket of the same type still does.
    void onlineOrdersSkipTheTillsRules_data()
    {
        QTest::addColumn<QString>("ticketId");  // empty: made at the till
        QTest::addColumn<QString>("setting");   // switched on, or off for CAN_PROCESS_ZERO_ORDER
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("outcome");
        const QString mandatory = "dining_CUSTOMER_INFO_MANDATORY";
        QTest::newRow("online, customer required") << "OOT-1" << mandatory << 5.0 << int(Creation::Created);
        QTest::newRow("online, zero value") << "OOT-2" << "CAN_PROCESS_ZERO_ORDER" << 0.0 << int(Creation::Created);
        QTest::newRow("till, customer required") << "" << mandatory << 5.0 << int(Creation::CustomerMissing);
        QTest::newRow("till, zero value") << "" << "CAN_PROCESS_ZERO_ORDER" << 0.0 << int(Creation::ZeroValueOrder);
    }
    void onlineOrdersSkipTheTillsRules()
    {
        QFETCH(QString, ticketId);
        QFETCH(QString, setting);
        QFETCH(double, total);
        QFETCH(int, outcome);
        runTask(Pref::setPrefBool(setting, setting != "CAN_PROCESS_ZERO_ORDER"));
        auto *picker = static_cast<FakeCustomers *>(Get::put<CustomerPicker>(new FakeCustomers));  // picks nobody
        CreateTicketOptions opts;
        if (!ticketId.isEmpty()) opts.ticketId = ticketId;
        const auto r = runTask(send(total, std::move(opts), "dining", std::optional<qint64>(4), {cartLine(1, total, 1)}));
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(picker->opened, setting == "CAN_PROCESS_ZERO_ORDER" || !ticketId.isEmpty() ? 0 : 1);
        if (outcome == int(Creation::Created)) {
            QVERIFY(dialogs->asked.empty());
            QCOMPARE(r.ticketId, std::optional<QString>(ticketId));
        }
    }

    // The store decides alone, and an unattended caller (the kiosk, online
    // orders) asks nobody: what a cashier would be asked for is refused with
    // its reason, silently, and nothing is stored.
    void refusalsWithNobodyToAsk_data()
    {
        QTest::addColumn<bool>("throughTheGate");  // false: the store itself
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("setting");  // switched on, or off for CAN_PROCESS_ZERO_ORDER
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("lineRate");
        QTest::addColumn<int>("outcome");
        for (const bool gate : {false, true}) {
            const char *path = gate ? "unattended" : "store";
            QTest::addRow("%s, customer required", path) << gate << "takeaway" << "takeaway_CUSTOMER_INFO_MANDATORY"
                                                         << 5.0 << 5.0 << int(Creation::CustomerMissing);
            QTest::addRow("%s, zero total", path) << gate << "takeaway" << "CAN_PROCESS_ZERO_ORDER" << 0.0 << 0.0
                                                  << int(Creation::ZeroValueOrder);
            QTest::addRow("%s, zero item", path) << gate << "takeaway" << "CAN_PROCESS_ZERO_ORDER" << 5.0 << 0.0
                                                 << int(Creation::ZeroValueItem);
            QTest::addRow("%s, dine-in without a table", path) << gate << "dining" << "" << 5.0 << 5.0
                                                               << int(Creation::NoTable);
        }
    }
    void refusalsWithNobodyToAsk()
    {
        QFETCH(bool, throughTheGate);
        QFETCH(QString, orderType);
        QFETCH(QString, setting);
        QFETCH(double, total);
        QFETCH(double, lineRate);
        QFETCH(int, outcome);
        if (!setting.isEmpty()) runTask(Pref::setPrefBool(setting, setting != "CAN_PROCESS_ZERO_ORDER"));
        auto *customers = static_cast<FakeCustomers *>(Get::put<CustomerPicker>(new FakeCustomers));
        customers->answer = CustomerObject{};
        auto *tables = static_cast<FakeTables *>(Get::put<TablePicker>(new FakeTables));
        tables->table = 4;
        NewTicket in = ticketOf(total, {.cartToken = QString("cart-1")}, orderType, std::nullopt, {cartLine(1, lineRate, 1)});
        const auto r = throughTheGate ? runTask(TicketGate::createTicket(*db, in, TicketGate::Asking::Nobody))
                                      : runTask(db->tickets().createTicket(in));
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY(!r.ticketId);
        QCOMPARE(customers->opened + tables->opened + tables->keypads, 0);
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(testBoxes(*db).tickets->count(), qint64(0));
        QCOMPARE(testBoxes(db).orders->count(), qint64(0));
        // A refusal gives the cart back: sent as it should be, it is stored.
        in.customerId = QString("C1");
        in.tableId = 4;
        in.total = 5;
        in.lines = {cartLine(1, 5, 1)};
        QVERIFY(runTask(db->tickets().createTicket(in)).created());
    }

    // A second tap while the cashier is still in the customer form is the
    // same submission: it asks nothing more and stores nothing.
    void secondTapWhileTheCustomerFormIsOpen()
    {
        runTask(Pref::setPrefBool("takeaway_CUSTOMER_INFO_MANDATORY", true));
        struct SlowCustomers : FakeCustomers {
            QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override
            {
                ++opened;
                co_await QCoro::sleepFor(std::chrono::milliseconds(50));
                CustomerObject c;
                c.customerId = "C9";
                co_return c;
            }
        };
        auto *picker = static_cast<SlowCustomers *>(Get::put<CustomerPicker>(new SlowCustomers));
        auto first = send(5, {.cartToken = QString("A")});
        const auto second = runTask(send(5, {.cartToken = QString("A")}));
        QVERIFY(second.doubleSubmission());
        QVERIFY(runTask(std::move(first)).created());
        QCOMPARE(picker->opened, 1);
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(testBoxes(*db).tickets->count(), qint64(1));
        QCOMPARE(testBoxes(*db).tickets->getAll()[0].customerId, std::optional<QString>("C9"));
    }

    void diningTable_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("ticketId");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<bool>("askCover");  // DISABLE_TABLE_COVER off
        QTest::addColumn<int>("keypad");     // -1: closed without a number
        QTest::addColumn<bool>("created");
        QTest::addColumn<int>("table");      // -1: none
        QTest::addColumn<int>("guest");
        QTest::addColumn<int>("pickersOpened");
        QTest::addColumn<int>("keypadsOpened");
        QTest::newRow("table only") << "dining" << "" << true << false << -1 << true << 7 << 1 << 1 << 0;
        QTest::newRow("table and guests") << "dining" << "" << true << true << 4 << true << 7 << 4 << 1 << 1;
        QTest::newRow("keypad closed") << "dining" << "" << true << true << -1 << true << 7 << 1 << 1 << 1;
        QTest::newRow("no picker") << "dining" << "" << false << false << -1 << false << -1 << 0 << 0 << 0;
        QTest::newRow("other case") << "Dining" << "" << true << false << -1 << true << -1 << 2 << 0 << 0;
        QTest::newRow("online dining") << "ONLINE_dining" << "" << true << false << -1 << true << -1 << 2 << 0 << 0;
        QTest::newRow("online order to the temp table") << "dining" << "OOT1" << true << true << 4 << true << 2
                                                        << 1 << 0 << 0;
    }
    void diningTable()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, ticketId);
        QFETCH(bool, picker);
        QFETCH(bool, askCover);
        QFETCH(int, keypad);
        QFETCH(bool, created);
        QFETCH(int, table);
        QFETCH(int, guest);
        QFETCH(int, pickersOpened);
        QFETCH(int, keypadsOpened);
        for (const char *name : {"Bar", "Temporary", "Temp 2"}) {
            TableModelObject t;
            t.name = name;
            testBoxes(db).table->put(t);  // ids 1, 2, 3
        }
        runTask(Pref::setPrefBool("DISABLE_TABLE_COVER", !askCover));
        FakeTables *tables = nullptr;
        if (picker) {
            tables = static_cast<FakeTables *>(Get::put<TablePicker>(new FakeTables));
            tables->table = 7;
            if (keypad >= 0) tables->guests = keypad;
        }
        CreateTicketOptions opts;
        if (!ticketId.isEmpty()) opts.ticketId = ticketId;
        const auto r = runTask(send(8, opts, orderType));
        QCOMPARE(r.created(), created);
        if (tables) {
            QCOMPARE(tables->opened, pickersOpened);
            QCOMPARE(tables->keypads, keypadsOpened);
        }
        if (!created) {
            QCOMPARE(int(r.outcome), int(Creation::NoTable));
            QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
            QCOMPARE(dialogs->asked.size(), size_t(1));
            QVERIFY(dialogs->asked[0].is<AlertAlertAsk>());
            QCOMPARE(dialogs->asked[0].message, QString("Something went wrong"));
            return;
        }
        QVERIFY(dialogs->asked.empty());
        const TicketsObject t = testBoxes(db).tickets->getAll()[0];
        QCOMPARE(t.tableId, table < 0 ? std::nullopt : std::optional<qint64>(table));
        QCOMPARE(t.guest, std::optional<qint64>(guest));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseCreate)
#include "tst_database_create.moc"
