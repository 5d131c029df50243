// Accepting an online order on a temporary store against the fake back end:
// the ready time and message, what is stored and booked, the report, an order
// stored already, a ticket the store refuses, and two acceptances at once.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderStore.h"
#include "online/OnlineOrderTexts.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "sales/OrderModel.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/RelativeTime.h"
#include "shell/SnackBarAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/StoreFaults.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDir>
#include <QTest>

using Acceptance = OnlineOrderHelper::Acceptance;

namespace {
constexpr qint64 kStart = 1'780'000'000'000;  // the clock stands here
constexpr qint64 kMinute = 60'000;

// Two lines of 24.00 in all: 10.00 x 2 at 10 % off, and 5.00 + two add-ons of 0.50.
Json order(const QString &id, const QString &type, const QString &deliveryType, const QString &paid = "PAID")
{
    Json j = Json::parse(R"({"browserId": "b", "payment_type": "card", "server_secret": "x",
        "total": "24.00", "discount": 0, "surcharge": "1.20",
        "customer_name": "Ana", "customer_email": "ana@example.com", "customer_phone": "0400",
        "customer_address": "1 Main St", "customer_zipcode": "2000", "notes": "no onions",
        "deliver_time": "2026-06-01T18:30:00",
        "data": [{"count": 2, "discount": 10, "price": "10.00", "product_id": 1, "kitchen_note": ""},
                 {"count": 1, "price": 5, "product_id": 2, "kitchen_note": "", "combo_id": "null", "comboBatch": "cb-12",
                  "modifiers": [{"count": 2, "price": 1, "addOnId": 30, "groupId": 3, "addOnName": "Cheese"}]}]})");
    j["online_order_id"] = id.toStdString();
    j["order_type"] = type.toStdString();
    j["delivery_type"] = deliveryType.toStdString();
    j["payment_status"] = paid.toStdString();
    return j;
}

QString ms(qint64 epochMs) { return QDateTime::fromMSecsSinceEpoch(epochMs).toUTC().toString(Qt::ISODateWithMs); }
}  // namespace

class TestOnlineOrderAcceptance : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingPrintService *print = nullptr;
    std::unique_ptr<DatabaseController> db;

    TicketsObject converted(const Json &json)
    {
        auto c = runTask(OnlineOrderHelper(*db).processOnlineOrder(online::OrderData::fromJson(json), "PENDING"));
        if (!c) qFatal("the order did not convert");
        return c->ticket;
    }
    Acceptance accept(const TicketsObject &t)
    {
        const auto sent = [&] { return backend->requestsTo(FakeBackend::api("update_online_status")).size(); };
        const qsizetype before = sent();
        const Acceptance a = runTask(OnlineOrderHelper(*db).acceptOrder(t, t.orders));
        // Each report goes on a connection of its own: it arrives before the
        // next step, so the reports of one test come in the order made.
        if (OnlineOrderHelper::taken(a) && !QTest::qWaitFor([&] { return sent() > before; }, 10'000))
            qWarning("the acceptance's report did not arrive");
        return a;
    }
    QList<Json> reports()
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(FakeBackend::api("update_online_status"))) out << r.json();
        return out;
    }
    // The reports are sent without being waited for.
    bool waitForReports(int count)
    {
        return QTest::qWaitFor([&] { return backend->requestsTo(FakeBackend::api("update_online_status")).size() >= count; }, 10'000);
    }
    void serveMeta(const Json &data) { backend->serve(FakeBackend::api("getonlineMetadata"), Json{{"status", true}, {"data", data}}); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Clock::setFixedMs(kStart);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(FakeBackend::api("update_online_status"), Json{{"status", true}});
        serveMeta(Json::object());
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService));
        Get::put(new SyncController());
        Get::put(new OnlineOrderController());
        db = onlineOrderStore(*env);
        runTask(Pref::setPref("STAFF_ID", "5"));
    }
    void cleanup()
    {
        // The reports and reloads an acceptance starts unawaited end before the back-end goes.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(20);
        db.reset();
        backend.reset();
        env.reset();
        Clock::reset();
    }

    void readyTimeAndMessage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("deliveryType");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<qint64>("chosenMinutes");  // the dialog's answer; 0: dismissed
        QTest::addColumn<QString>("meta");
        QTest::addColumn<qint64>("readyMinutes");   // after the start; -1: the order's deliver time
        QTest::addColumn<bool>("storesReady");      // else 0 is stored
        QTest::addColumn<QString>("message");       // #S stands for the short number, @ for the phrase
        QTest::addColumn<qint64>("pickedAgoMs");    // how long before the acceptance the dialog's time was picked
        const QString buffers = R"({"pickup_buffer_time": 20, "delivery_buffer_time": 40})";
        QTest::newRow("pickup, no prompt") << "PICKUP" << "ASAP" << false << qint64(0) << buffers << qint64(20) << true
                                           << "Your order will be ready in 20 minutes from now, your order no is #S" << qint64(0);
        QTest::newRow("pickup, prompt dismissed") << "PICKUP" << "ASAP" << true << qint64(0) << buffers << qint64(20) << true
                                                  << "Your order will be ready in 20 minutes \n your order no is #S" << qint64(0);
        QTest::newRow("delivery, prompt dismissed") << "DELIVERY" << "ASAP" << true << qint64(0) << buffers << qint64(40) << true
                                                    << "Your order will be ready in 40 minutes from now, your order no is #S" << qint64(0);
        QTest::newRow("no buffers, no prompt") << "DELIVERY" << "ASAP" << false << qint64(0) << "{}" << qint64(30) << true
                                               << "Your order will be ready in 30 minutes from now, your order no is #S" << qint64(0);
        QTest::newRow("no buffers, prompt dismissed") << "DELIVERY" << "ASAP" << true << qint64(0) << "{}" << qint64(30) << true
                                                      << "Your order will be ready in 30 minutes from now,your order no is #S" << qint64(0);
        QTest::newRow("prompt answered") << "PICKUP" << "ASAP" << true << qint64(45) << buffers << qint64(45) << true
                                         << "Your order will be ready in 45 minutes from now \n your order no is #S" << qint64(0);
        // The phrase after "ready in" says no second "in", and the moment
        // since the pick does not make 30 minutes read as 29.
        QTest::newRow("prompt answered a moment ago") << "PICKUP" << "ASAP" << true << qint64(30) << buffers << qint64(30) << true
                                                      << "Your order will be ready in 30 minutes from now \n your order no is #S" << qint64(1500);
        QTest::newRow("scheduled") << "PICKUP" << "LATER" << true << qint64(0) << buffers << qint64(-1) << false
                                   << "Your order will be ready in @" << qint64(0);
    }
    void readyTimeAndMessage()
    {
        QFETCH(QString, type);
        QFETCH(QString, deliveryType);
        QFETCH(bool, prompt);
        QFETCH(qint64, chosenMinutes);
        QFETCH(QString, meta);
        QFETCH(qint64, readyMinutes);
        QFETCH(bool, storesReady);
        QFETCH(QString, message);
        QFETCH(qint64, pickedAgoMs);
        runTask(Pref::setPref("ONLINE_ORDER_ACCEPT_PROMPT", prompt ? "true" : "false"));
        serveMeta(Json::parse(meta.toStdString()));
        if (chosenMinutes > 0) dialogs->answer<AcceptTimeAsk>(AcceptResult{kStart - pickedAgoMs + chosenMinutes * kMinute});
        else dialogs->dismiss<AcceptTimeAsk>();

        const TicketsObject t = converted(order("OOT-1", type, deliveryType));
        QCOMPARE(accept(t), Acceptance::Accepted);
        QCOMPARE(dialogs->countOf<AcceptTimeAsk>(), prompt && deliveryType == "ASAP" ? 1 : 0);

        const qint64 ready = readyMinutes >= 0 ? kStart - pickedAgoMs * (chosenMinutes > 0) + readyMinutes * kMinute : *t.deliveryTime;
        const std::optional<TicketsObject> stored = runTask(db->tickets().getTicketByIdSync("OOT-1"));
        QVERIFY(stored);
        QCOMPARE(stored->ticketType, "ONLINE_" + type);
        QCOMPARE(stored->agreedDeliveryTime.value_or(-1), storesReady ? ready : 0);
        QVERIFY(stored->shortId && !stored->shortId->isEmpty());
        QVERIFY(waitForReports(1));
        const Json report = reports().front();
        QCOMPARE(report.value("status", ""), "ACCEPTED");
        QCOMPARE(report.value("order_id", ""), "OOT-1");
        QCOMPARE(QString::fromStdString(report.value("short_id", "")), *stored->shortId);
        QCOMPARE(QString::fromStdString(report.value("response_text", "")),
            QString(message).replace("#S", *stored->shortId).replace("@", RelativeTime::ahead(ready, kStart)));
        QCOMPARE(QString::fromStdString(report.value("datetime", "")), ms(ready));
        QCOMPARE(print->kitchen, QStringList{"OOT-1"});
    }

    // Without the online-ordering settings an ASAP order is left alone, and staff are told.
    void noSettingsDoesNothing()
    {
        backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Status500);
        QCOMPARE(accept(converted(order("OOT-2", "PICKUP", "ASAP"))), Acceptance::NoSettings);
        QTRY_VERIFY(dialogs->lastOf<SnackBarAsk>());
        QCOMPARE(dialogs->lastOf<SnackBarAsk>()->message.text, OnlineOrderTexts::notAcceptedNoSettings);
        QVERIFY(!runTask(db->tickets().getTicketByIdSync("OOT-2")));
        QVERIFY(runTask(db->people().getAllCustomer()).empty());
        settleEvents(20);
        QVERIFY(reports().isEmpty());
        QVERIFY(print->kitchen.isEmpty());
    }

    void prepaidBooking_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("discount");  // percent of the ticket
        QTest::addColumn<QString>("name");     // the payment's; empty: none
        QTest::addColumn<double>("amount");
        QTest::newRow("surcharge") << "PAID" << "PICKUP" << 0.0 << "ONLINE_PAID" << 25.20;
        QTest::newRow("surcharge and discount") << "PAID" << "PICKUP" << 10.0 << "ONLINE_PAID" << 22.80;
        QTest::newRow("delivery platform") << "PAID" << "UBER_DELIVERY" << 0.0 << "UBER_PAID" << 25.20;
        QTest::newRow("unpaid") << "UNPAID" << "PICKUP" << 0.0 << "" << 0.0;
    }
    void prepaidBooking()
    {
        QFETCH(QString, status);
        QFETCH(QString, type);
        QFETCH(double, discount);
        QFETCH(QString, name);
        QFETCH(double, amount);
        TicketsObject t = converted(order("OOT-3", type, "ASAP", status));
        QCOMPARE(t.subtotal, 24.00);
        QCOMPARE(t.surcharge, 5.0);
        t.discount = discount;
        QCOMPARE(accept(t), Acceptance::Accepted);
        const auto payments = runTask(db->tickets().getPaymentRecordByTicket("OOT-3"));
        QCOMPARE(int(payments.size()), name.isEmpty() ? 0 : 1);
        if (name.isEmpty()) return;
        QCOMPARE(payments[0].name, name);
        QCOMPARE(payments[0].amount, amount);
        QCOMPARE(payments[0].credit, qint64(1));
        QCOMPARE(payments[0].date.value_or(0), kStart);
        QVERIFY(payments[0].recordId.startsWith("3"));
        const auto stored = runTask(db->tickets().getTicketByIdSync("OOT-3"));
        QVERIFY(stored && stored->customerId);
        QCOMPARE(payments[0].customerId, stored->customerId);
    }

    // A known e-mail updates that customer; an order without one makes a new customer each time.
    void customers()
    {
        CustomerObject known;
        known.customerId = "C-1";
        known.email = "ana@example.com";
        known.name = "Old";
        runTask(db->people().addCustomer(known));

        accept(converted(order("OOT-4", "PICKUP", "ASAP")));
        const auto customers = runTask(db->people().getAllCustomer());
        QCOMPARE(int(customers.size()), 1);
        QCOMPARE(customers[0].name, QString("Ana"));
        QCOMPARE(customers[0].tel, QString("0400"));
        QCOMPARE(customers[0].addressLine1.value_or(""), QString("1 Main St"));
        QCOMPARE(runTask(db->tickets().getTicketByIdSync("OOT-4"))->customerId.value_or(""), QString("C-1"));

        for (const QString id : {"OOT-5", "OOT-6"}) {
            Json j = order(id, "PICKUP", "ASAP");
            j.erase("customer_email");
            accept(converted(j));
        }
        QCOMPARE(int(runTask(db->people().getAllCustomer()).size()), 3);
        QVERIFY(runTask(db->tickets().getTicketByIdSync("OOT-5"))->customerId.value_or("").startsWith("3"));
    }

    // A second acceptance of a stored order books nothing, reports the start
    // time and tells the customer the ticket's own number, taking no new one.
    void orderAlreadyStored()
    {
        const TicketsObject t = converted(order("OOT-7", "PICKUP", "ASAP"));
        QCOMPARE(accept(t), Acceptance::Accepted);
        const QString number = runTask(db->tickets().getTicketByIdSync("OOT-7"))->shortId.value_or("");
        QCOMPARE(number, QString("#1"));
        Clock::advanceMs(kMinute);
        QCOMPARE(accept(t), Acceptance::AlreadyStored);
        QCOMPARE(dialogs->lastOf<AlertAlertAsk>()->message.text, QString("Order Already In Pos"));
        QCOMPARE(int(runTask(db->tickets().getPaymentRecordByTicket("OOT-7")).size()), 1);
        QCOMPARE(print->kitchen.size(), 1);
        QVERIFY(waitForReports(2));
        const Json again = reports()[1];
        QCOMPARE(QString::fromStdString(again.value("datetime", "")), ms(kStart + kMinute));
        QCOMPARE(QString::fromStdString(again.value("short_id", "")), number);
        QVERIFY(QString::fromStdString(again.value("response_text", "")).endsWith("your order no is " + number));
        // The next order takes the next number.
        QCOMPARE(accept(converted(order("OOT-7b", "PICKUP", "ASAP"))), Acceptance::Accepted);
        QCOMPARE(runTask(db->tickets().getTicketByIdSync("OOT-7b"))->shortId.value_or(""), QString("#2"));
    }

    // The store gives no ticket: nothing is booked, printed or reported, and the order stays pending.
    void storeRefusesTheTicket()
    {
        const TicketsObject t = converted(order("OOT-8", "PICKUP", "ASAP"));
        QVERIFY(refuseWrites(*env, {"%Tickets%"}));  // a full disk
        QCOMPARE(accept(t), Acceptance::NotStored);
        QCOMPARE(dialogs->lastOf<AlertAlertAsk>()->message.text, QString("Something went wrong"));
        QVERIFY(runTask(db->tickets().getPaymentRecordByTicket("OOT-8")).empty());
        settleEvents(50);
        QVERIFY(print->kitchen.isEmpty());
        QVERIFY(reports().isEmpty());
    }

    // A customer found by e-mail takes what the order gives and keeps what it leaves out or sends empty.
    void knownCustomerKeepsWhatTheOrderLeavesOut_data()
    {
        QTest::addColumn<QString>("change");    // on the order: "-key" leaves the key out, "key=" sends it empty
        QTest::addColumn<QStringList>("after"); // name, tel, address line 1, address line 2
        QTest::newRow("all given") << "" << QStringList{"Ana", "0400", "1 Main St", "Unit 4"};
        QTest::newRow("left out") << "-customer_name,-customer_phone,-customer_address"
                                  << QStringList{"Old", "0999", "9 Old Rd", "Unit 4"};
        QTest::newRow("sent empty") << "customer_name=,customer_phone=,customer_address="
                                    << QStringList{"Old", "0999", "9 Old Rd", "Unit 4"};
    }
    void knownCustomerKeepsWhatTheOrderLeavesOut()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        CustomerObject known;
        known.customerId = "C-1";
        known.email = "ana@example.com";
        known.name = "Old";
        known.tel = "0999";
        known.addressLine1 = "9 Old Rd";
        known.addressLine2 = "Unit 4";
        runTask(db->people().addCustomer(known));
        Json j = order("OOT-10", "PICKUP", "ASAP");
        for (const QString &edit : change.split(',', Qt::SkipEmptyParts)) {
            if (edit.startsWith('-')) j.erase(edit.mid(1).toStdString());
            else j[edit.section('=', 0, 0).toStdString()] = edit.section('=', 1).toStdString();
        }
        QCOMPARE(accept(converted(j)), Acceptance::Accepted);
        const auto customers = runTask(db->people().getAllCustomer());
        QCOMPARE(int(customers.size()), 1);
        const CustomerObject &c = customers[0];
        QCOMPARE((QStringList{c.name, c.tel, c.addressLine1.value_or("<none>"), c.addressLine2.value_or("<none>")}), after);
        QCOMPARE(c.isSync, qint64(0));
        QCOMPARE(runTask(db->tickets().getTicketByIdSync("OOT-10"))->customerId.value_or(""), QString("C-1"));
    }

    // The settings' switches as the online-order screen writes them back
    // (booleans) still give the buffer time.
    void switchesAsBooleansGiveTheBuffer()
    {
        serveMeta(Json::parse(R"({"pickup": true, "delivery": false, "online_order_active": true, "pickup_buffer_time": 20})"));
        QCOMPARE(accept(converted(order("OOT-12", "PICKUP", "ASAP"))), Acceptance::Accepted);
        const std::optional<TicketsObject> stored = runTask(db->tickets().getTicketByIdSync("OOT-12"));
        QVERIFY(stored);
        QCOMPARE(stored->agreedDeliveryTime.value_or(-1), kStart + 20 * kMinute);
    }

    // A table-side order with no customer, with the till's customer and
    // zero-value rules on for its type, is taken with nobody at the till.
    void tableSideOrderMeetsNoTillRules()
    {
        runTask(Pref::setPrefBool("dining_CUSTOMER_INFO_MANDATORY", true));
        runTask(Pref::setPrefBool("CAN_PROCESS_ZERO_ORDER", false));
        Json j = order("OOT-11", "dining", "ASAP");
        j["is_tableside"] = true;
        j.erase("customer_email");
        j["data"][0]["price"] = "0";  // a free item
        const TicketsObject t = converted(j);
        QVERIFY(!t.customer);
        QCOMPARE(accept(t), Acceptance::Accepted);
        const std::optional<TicketsObject> stored = runTask(db->tickets().getTicketByIdSync("OOT-11"));
        QVERIFY(stored);
        QCOMPARE(stored->ticketType, QString("dining"));
        QVERIFY(!stored->customerId);
        QCOMPARE(dialogs->countOf<AlertAlertAsk>() + dialogs->countOf<ShowAlertAsk>(), 0);
    }

    // The socket, the pending check and staff may accept one order at once.
    void twoAcceptancesAtOnce()
    {
        const TicketsObject t = converted(order("OOT-9", "PICKUP", "ASAP"));
        auto *orders = Get::find<OnlineOrderController>();
        std::vector<Acceptance> ends;
        auto run = [&]() -> QCoro::Task<void> { ends.push_back(co_await OnlineOrderHelper(*db).acceptOrder(t, t.orders)); };
        runTask([&]() -> QCoro::Task<void> {
            QCoro::Task<void> a = run();
            QCoro::Task<void> b = run();
            co_await std::move(a);
            co_await std::move(b);
        }());
        std::sort(ends.begin(), ends.end());
        QCOMPARE(ends, (std::vector<Acceptance>{Acceptance::Accepted, Acceptance::AlreadyStored}));
        QCOMPARE(int(runTask(db->people().getAllCustomer()).size()), 1);
        QCOMPARE(int(runTask(db->tickets().getPaymentRecordByTicket("OOT-9")).size()), 1);
        QCOMPARE(print->kitchen.size(), 1);
        QCOMPARE(dialogs->countOf<AlertAlertAsk>(), 1);  // "Order Already In Pos", never "Something went wrong"
        QCOMPARE(orders->heldOrders(), 0);
    }
};

QTEST_MAIN(TestOnlineOrderAcceptance)
#include "tst_online_order_acceptance.moc"
