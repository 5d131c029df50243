#include "tables/TicketHeader.h"
#include "support/TestBoxes.h"
#include "tables/ui/CartHeader.h"

#include "data/DatabaseController.h"
#include "payment/ui/PayRecordList.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/DialogLink.h"
#include "shell/SnackBarAsk.h"
#include "shell/UiSeams.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/FutureTable.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"

#include "data/DataSeams.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/UiUtilEmail.h"
#include "state/relay/RelayClient.h"
#include "support/FakeBackend.h"
#include "support/RelayHead.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/SyncController.h"
#include "tables/TicketListWorld.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Json = nlohmann::ordered_json;

// The ticket header and its payments, offscreen over a real store; its share
// button against the real cluster head on loopback, its e-mail against the
// fake back-end.
class TestTicketHeader : public QObject {
    Q_OBJECT
    std::unique_ptr<TicketListWorld> world;
    FakeBackend *backend = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;

    TicketsObject ticket(const QString &id, const QString &type)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketType = type;
        t.ticketStatus = "PAID";
        t.createAt = QDateTime(QDate(2024, 3, 5), QTime(14, 30)).toMSecsSinceEpoch();
        t.subtotal = 25;
        testBoxes(db).tickets->put(t);
        return t;
    }
    void payment(const QString &ticketId, const QString &recordId, const QString &name, double amount,
        std::optional<double> cashOut = {})
    {
        PaymentRecordObject p;
        p.recordId = recordId;
        p.ticketId = ticketId;
        p.name = name;
        p.amount = amount;
        p.cashOut = cashOut;
        testBoxes(db).paymentRecord->put(p);
    }
    CustomerObject customer(const QString &id, const QString &name, const QString &tel, const QString &email)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.tel = tel;
        c.email = email;
        c.addressLine1 = "1 Quay St";
        c.zipCode = "2000";
        testBoxes(db).customer->put(c);
        return c;
    }
    static QString textOf(QWidget *w, const QString &name)
    {
        auto *label = w->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TicketListWorld>();
        backend = world->backend.get();
        dialogs = world->dialogs;
        db = world->db;
    }
    void cleanup() { world.reset(); }

    // Charges show only above 0, as that percent of the subtotal.
    void charges_data()
    {
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("gratuity");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("none") << 0.0 << 0.0 << 0.0 << QStringList{"<none>", "<none>", "<none>"};
        QTest::newRow("10 % discount of 25.00") << 10.0 << 0.0 << 0.0 << QStringList{"Discount : 2.50", "<none>", "<none>"};
        QTest::newRow("all three") << 10.0 << 12.5 << 1.5
                                   << QStringList{"Discount : 2.50", "Gratuity : 3.13", "Surcharge : 0.38"};
    }
    void charges()
    {
        QFETCH(double, discount);
        QFETCH(double, gratuity);
        QFETCH(double, surcharge);
        QFETCH(QStringList, rows);
        TicketsObject t = ticket("C1", "takeout");
        t.discount = discount;
        t.gratuity = gratuity;
        t.surcharge = surcharge;
        CartHeader header(t);
        QCOMPARE(QStringList({textOf(&header, "cartHeader.discount"), textOf(&header, "cartHeader.gratuity"),
                     textOf(&header, "cartHeader.surcharge")}),
            rows);
        QCOMPARE(textOf(&header, "cartHeader.type"), "TAKEOUT");
        QCOMPARE(textOf(&header, "cartHeader.created"), "Created : 2024-03-05  02:30 PM , ");
        QVERIFY(!header.findChild<QWidget *>("cartHeader.delivery"));
        QVERIFY(!header.findChild<QWidget *>("cartHeader.pay"));
        QVERIFY(!header.findChild<QWidget *>("cartHeader.kiosk"));
    }

    // The delivery block: the customer lines only for a ticket that carries
    // its customer (the orders lists leave it empty), the card when a delivery
    // type is set.
    void delivery_data()
    {
        QTest::addColumn<bool>("carriesCustomer");
        QTest::addColumn<QString>("deliveryType");
        QTest::addColumn<QString>("customerLine");  // "<none>": no line
        QTest::addColumn<QString>("card");
        QTest::newRow("pickup from the orders lists, scheduled") << false << "SCHEDULED" << "<none>" << "SCHEDULED - 06-03-2024 06:15 PM";
        QTest::newRow("no delivery type") << false << "" << "<none>" << "<none>";
        QTest::newRow("carried customer, phone from the store") << true << "ASAP" << "Ann - 0400 111 222 - ann@example.com" << "ASAP";
    }
    void delivery()
    {
        QFETCH(bool, carriesCustomer);
        QFETCH(QString, deliveryType);
        QFETCH(QString, customerLine);
        QFETCH(QString, card);
        customer("CU1", "Ann Stored", "0400 111 222", "stored@example.com");
        TicketsObject t = ticket("P1", "PICKUP");
        t.customerId = "CU1";
        if (!deliveryType.isEmpty()) t.deliveryType = deliveryType;
        t.deliveryTime = QDateTime(QDate(2024, 3, 6), QTime(18, 15)).toMSecsSinceEpoch();
        t.payBy = 4;
        t.payAt = QDateTime(QDate(2024, 3, 5), QTime(9, 5)).toMSecsSinceEpoch();
        t.pagerNo = "12";
        if (carriesCustomer) {
            CustomerObject carried;
            carried.name = "Ann";
            carried.email = "ann@example.com";  // no phone, no address of its own
            t.customer = carried;
        }
        CartHeader header(t);
        QVERIFY(header.findChild<QWidget *>("cartHeader.delivery"));
        QCOMPARE(textOf(&header, "cartHeader.delivery.customer"), customerLine);
        QCOMPARE(textOf(&header, "cartHeader.delivery.address"), carriesCustomer ? QString("1 Quay St") : QString("<none>"));
        QCOMPARE(textOf(&header, "cartHeader.delivery.card"), card);
        QCOMPARE(textOf(&header, "cartHeader.pay"), "Pay : 2024-03-05  09:05 AM , ");
        QCOMPARE(textOf(&header, "cartHeader.pager"), "Pager No : 12");
        header.resize(520, CartHeader::kMaxHeight);
        header.show();
        QTest::qWait(20);
        shoot(&header, "ticket-header-" + QString(QTest::currentDataTag()).replace(' ', '-').replace(',', ""));
    }

    // The id copies exactly, without " #", and the snack bar says so.
    void invoiceIdCopies()
    {
        CartHeader header(ticket("T-778", "takeout"));
        auto *id = header.findChild<QPushButton *>("cartHeader.invoiceId");
        QCOMPARE(id->text(), " #T-778");
        QGuiApplication::clipboard()->clear();
        id->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), "T-778");
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(1));
        QVERIFY(dialogs->asked[0].is<SnackBarAsk>());
        QCOMPARE(dialogs->asked[0].as<SnackBarAsk>()->title.text, "Alert");
        QCOMPARE(dialogs->asked[0].as<SnackBarAsk>()->message.text, "Ticket Id copied");
    }

    // Each tender with its amount, a cash-out only when it is not 0.
    void payments_data()
    {
        QTest::addColumn<QList<double>>("cashOuts");  // -1: none
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no payments") << QList<double>{} << QStringList{};
        QTest::newRow("cash and card") << QList<double>{-1, -1} << QStringList{"Cash $20.00", "EFTPOS $15.50"};
        QTest::newRow("cash-out 10") << QList<double>{10, 0} << QStringList{"Cash $20.00", "Cashout $10.00", "EFTPOS $15.50"};
    }
    void payments()
    {
        QFETCH(QList<double>, cashOuts);
        QFETCH(QStringList, shown);
        const std::pair<const char *, double> tenders[] = {{"Cash", 20}, {"EFTPOS", 15.5}};
        for (int i = 0; i < cashOuts.size(); ++i)
            payment("K1", QString("R%1").arg(i), tenders[i].first, tenders[i].second,
                cashOuts[i] < 0 ? std::nullopt : std::optional<double>(cashOuts[i]));
        payment("OTHER", "R9", "Cash", 99);
        PayRecordList list("K1", db);
        QTRY_VERIFY(list.isLoaded());
        QStringList got;
        for (int i = 0; i < cashOuts.size(); ++i) {
            got << textOf(&list, QString("payRecordList.%1.name").arg(i)) + " " + textOf(&list, QString("payRecordList.%1.amount").arg(i));
            if (list.findChild<QLabel *>(QString("payRecordList.%1.cashOut").arg(i)))
                got << "Cashout " + textOf(&list, QString("payRecordList.%1.cashOut").arg(i));
        }
        QCOMPARE(got, shown);
        QCOMPARE(list.rowCount(), shown.size());
        QCOMPARE(list.findChildren<QLabel *>().size(), shown.size() * 2);
    }

    // Share: the customer, the ticket, its payments, then each line followed
    // by its own modifiers, as frames at the cluster head.
    void shareReachesTheHeadInOrder()
    {
        RelayHead head;
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", head.endpoint()));
        RelayClient client;
        struct Forward : SlaveRelay {
            RelayClient *c = nullptr;
            void emitSocketDataForSlaves(const QString &e, const nlohmann::ordered_json &d) override { c->emitSocketDataForSlaves(e, d); }
        };
        auto *forward = new Forward;
        forward->c = &client;
        Get::put<SlaveRelay>(forward);
        runTask(client.loacSyncInit());
        QTRY_VERIFY(client.isLocalSyncConnected());
        const int before = head.received().size();

        customer("CU9", "Bo", "1", "bo@example.com");
        TicketsObject t = ticket("S1", "takeout");
        t.customerId = "CU9";
        testBoxes(db).tickets->put(t);
        payment("S1", "PR1", "Cash", 5);
        payment("S1", "PR2", "EFTPOS", 6);
        for (const char *line : {"L1", "L2"}) {
            OrderObject o;
            o.orderId = line;
            o.ticketId = "S1";
            testBoxes(db).orders->put(o);
        }
        for (const auto &[mod, line] : {std::pair{"M2", "L2"}, {"M1a", "L1"}, {"M1b", "L1"}}) {
            OrderModifierObject m;
            m.ordermodifierId = mod;
            m.orderId = line;
            testBoxes(db).orderModifier->put(m);
        }
        CartHeader header(t);
        header.findChild<QPushButton *>("cartHeader.share")->click();
        QTRY_COMPARE_WITH_TIMEOUT(head.received().size() - before, 9, 5000);
        QStringList got;
        for (int i = before; i < head.received().size(); ++i) {
            const RelayHead::Frame &f = head.received()[i];
            const char *key = f.event == "CUSTOMER" ? "customer_id" : f.event == "TICKET" ? "ticket_id"
                : f.event == "PAYMENT_RECORD"   ? "record_id" : f.event == "ORDER" ? "order_id" : "ordermodifier_id";
            got << f.event + ":" + QString::fromStdString(f.data.value(key, std::string()));
        }
        QCOMPARE(got, QStringList({"CUSTOMER:CU9", "TICKET:S1", "PAYMENT_RECORD:PR1", "PAYMENT_RECORD:PR2", "ORDER:L1",
                          "ORDER_MODIFIER:M1a", "ORDER_MODIFIER:M1b", "ORDER:L2"}) << "ORDER_MODIFIER:M2");
    }

    // The e-mail goes to the stored customer with the ticket's lines and
    // payments; the waiting indicator closes whether the back-end took it or
    // failed. Without a stored customer the button is off.
    void email_data()
    {
        QTest::addColumn<int>("failure");  // -1: the back-end takes it
        QTest::newRow("sent") << -1;
        QTest::newRow("back-end fails") << int(FakeBackend::Failure::Html);
    }
    void email()
    {
        QFETCH(int, failure);
        // A dialog over the spinner must survive the spinner's closing.
        struct Routes : WindowRoutes {
            int closes = 0;
            bool isDialogOpen() const override { return true; }
            void closeOnce() override { ++closes; }
            void closeGetDialog() override { ++closes; }
        };
        auto *routes = new Routes;
        Get::put<WindowRoutes>(routes);
        TicketsObject none = ticket("E0", "takeout");
        CartHeader without(none);
        QVERIFY(without.findChild<QPushButton *>("cartHeader.email")->isEnabled());

        customer("CU5", "Cleo", "0411", "cleo@example.com");
        TicketsObject t = ticket("E1", "takeout");
        t.customerId = "CU5";
        testBoxes(db).tickets->put(t);
        payment("E1", "PE1", "Cash", 12);
        OrderObject o;
        o.orderId = "EL1";
        o.ticketId = "E1";
        testBoxes(db).orders->put(o);
        const QString path = FakeBackend::api("email_invoice");
        if (failure < 0)
            backend->serve(path, Json{{"status", true}});
        else
            backend->fail(path, FakeBackend::Failure(failure));
        CartHeader header(t);
        auto *button = header.findChild<QPushButton *>("cartHeader.email");
        QVERIFY(button->isEnabled());
        button->click();
        QTRY_COMPARE(backend->requestsTo(path).size(), 1);
        const Json data = backend->requestsTo(path)[0].json().at("data");
        QCOMPARE(data.value("ticket_id", ""), "E1");
        QCOMPARE(data.value("customer_email", ""), "cleo@example.com");
        QCOMPARE(data.value("customer_name", ""), "Cleo");
        QCOMPARE(data.value("customer_adddress", ""), "1 Quay St, 2000");
        QCOMPARE(data.at("payment_records").size(), std::size_t(1));
        QCOMPARE(data.at("payment_records")[0].value("record_id", ""), "PE1");
        QCOMPARE(data.at("orders").size(), std::size_t(1));
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        QVERIFY(dialogs->asked[0].is<LoadingDialogAsk>());
        const std::shared_ptr<DialogLink> spinner = dialogs->asked[0].place.link;
        QVERIFY(spinner);
        QTRY_VERIFY(!spinner->isOpen());
        QCOMPARE(routes->closes, 0);
    }

    // A customer id with no stored customer: the details dialog asks who gets
    // it; "Skip" sends nothing, "Share" sends its name and address.
    void emailWithoutStoredCustomerAsksForDetails_data()
    {
        QTest::addColumn<bool>("share");
        QTest::newRow("skip") << false;
        QTest::newRow("share") << true;
    }
    void emailWithoutStoredCustomerAsksForDetails()
    {
        QFETCH(bool, share);
        const QString path = FakeBackend::api("email_invoice");
        backend->serve(path, Json{{"status", true}});
        TicketsObject t = ticket("E2", "takeout");
        t.customerId = "GONE";
        if (share) dialogs->answer<CustomerDataFetchAsk>(CustomerDetails{"Walk In", "walk@example.com"});
        else dialogs->dismiss<CustomerDataFetchAsk>();
        runTask(UiUtil::sendEmail(t));
        QCOMPARE(dialogs->countOf<CustomerDataFetchAsk>(), 1);
        if (!share) {
            QVERIFY(backend->requestsTo(path).isEmpty());
            QCOMPARE(dialogs->asked.size(), std::size_t(1));
            return;
        }
        QTRY_COMPARE(backend->requestsTo(path).size(), 1);
        const Json data = backend->requestsTo(path)[0].json().at("data");
        QCOMPARE(data.value("customer_name", ""), "Walk In");
        QCOMPARE(data.value("customer_email", ""), "walk@example.com");
        QCOMPARE(data.value("customer_adddress", "x"), "");
    }

    // A dining ticket names its table and guests; its payments close the header.
    void diningHeader()
    {
        TableModelObject table;
        table.name = "T7";
        TicketsObject t = ticket("D1", "dining");
        t.tableId = testBoxes(db).table->put(table);
        t.guest = 3;
        t.discount = 10;
        payment("D1", "RD1", "Cash", 20, 10.0);
        payment("D1", "RD2", "EFTPOS", 2.5);
        CartHeader header(t);
        header.resize(520, CartHeader::kMaxHeight);
        header.show();
        auto *tableLabel = header.findChild<FutureTable *>("cartHeader.table");
        QVERIFY(tableLabel);
        QTRY_COMPARE(tableLabel->text(), "Table T7 , 3 guests");
        QVERIFY(!header.findChild<QWidget *>("cartHeader.type"));
        auto *payments = header.findChild<PayRecordList *>();
        QTRY_VERIFY(payments->isLoaded());
        QCOMPARE(payments->rowCount(), 3);
        QVERIFY(header.maximumHeight() <= 200);
        shoot(&header, "ticket-header-dining");
    }
};

QTEST_MAIN(TestTicketHeader)
#include "tst_ticket_header.moc"
