// The selected online-order pane: the actions each kind of order offers (one
// table), what each action stores and sends, its header and lines, paying in
// its place, and how it looks wide, narrow and upright.
#include "app/WidgetDialogHost.h"
#include "data/TicketStore.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderPaneController.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OnlineOrderSelectedTile.h"
#include "platform/ui/TouchButton.h"
#include "sales/OrderModel.h"
#include "shell/AlertBoxAsks.h"
#include "support/CatalogueFixture.h"

#include <QPointer>

using namespace order_screens;

class TestOrderPane : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;
    QJsonObject paymentArguments;

    TicketsObject pending(const Json &o)
    {
        auto c = runTask(OnlineOrderHelper(*f->db).processOnlineOrder(online::OrderData::fromJson(o), "PENDING"));
        if (!c) qFatal("the order did not convert");
        return c->ticket;
    }
    // Accepted and stored, read back as the lists give it: its lines, no server status.
    TicketsObject accepted(const QString &id)
    {
        const TicketsObject t = pending(order(id));
        runTask(OnlineOrderHelper(*f->db).acceptOrder(t, t.orders));
        std::optional<TicketsObject> stored = runTask(f->db->tickets().getTicketByIdSync(id));
        if (!stored) qFatal("the order was not stored");
        for (const OrderModel &line : f->db->tickets().getTickets(id)) stored->orders << line;
        return *stored;
    }
    OnlineOrderSelectedTile *open(const TicketsObject &t)
    {
        OnlineOrderSelectedTile::open(*f->nav, t);
        QTest::qWait(5);
        return pane();
    }
    OnlineOrderSelectedTile *pane() const
    {
        for (auto *p : f->nav->findChildren<OnlineOrderSelectedTile *>())
            if (f->nav->contains(p)) return p;
        return nullptr;
    }
    QString buttons() const
    {
        QStringList out;
        for (const char *b : {"accept", "reject", "reprint", "pay", "ready", "completed"})
            if (f->shown(QStringLiteral("orderPane.") + b)) out << b;
        return out.join(',');
    }
    static QString names(const OnlineOrderPaneController::Actions &a)
    {
        QStringList out;
        const std::pair<bool, const char *> all[] = {{a.accept, "accept"}, {a.reject, "reject"}, {a.reprint, "reprint"},
            {a.pay, "pay"}, {a.ready, "ready"}, {a.completed, "completed"}};
        for (const auto &[on, name] : all)
            if (on) out << name;
        return out.join(',');
    }

private Q_SLOTS:
    void initTestCase() { setZone(); }
    void init()
    {
        f = std::make_unique<Fixture>();
        RouteTable table;
        table["/PaymentScreen"] = [this](const QJsonObject &a) -> QWidget * {
            paymentArguments = a;
            return new Page("payment");
        };
        f->nav->setRouteTable(table);
        paymentArguments = {};
    }
    void cleanup() { f.reset(); }

    void actions_data()
    {
        QTest::addColumn<QString>("server");  // empty: a stored ticket's none
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("kitchen");  // "-": none
        QTest::addColumn<qint64>("createAt");
        QTest::addColumn<QString>("offered");
        QTest::newRow("pending") << "PENDING" << "PAID" << "-" << qint64(kNow) << "accept,reject";
        QTest::newRow("rejected") << "REJECTED" << "UNPAID" << "-" << qint64(kNow) << "accept";
        QTest::newRow("accepted, unpaid") << "" << "UNPAID" << "-" << qint64(kNow) << "reprint,pay,ready";
        QTest::newRow("accepted, paid, empty state") << "" << "PAID" << "" << qint64(kNow) << "reprint,ready";
        QTest::newRow("ready, unpaid") << "" << "UNPAID" << "ready" << qint64(kNow) << "reprint,pay,completed";
        QTest::newRow("ready, paid") << "" << "PAID" << "ready" << qint64(kNow) << "reprint,completed";
        QTest::newRow("completed, unpaid") << "" << "UNPAID" << "completed" << qint64(kNow) << "reprint,pay";
        QTest::newRow("completed, paid") << "" << "PAID" << "completed" << qint64(kNow) << "reprint";
        QTest::newRow("processing at the back end") << "PROCESSING" << "PAID" << "-" << qint64(kNow) << "reprint,ready";
        QTest::newRow("made at 100") << "" << "UNPAID" << "-" << qint64(100) << "";
        QTest::newRow("pending, made at 100") << "PENDING" << "UNPAID" << "-" << qint64(100) << "accept,reject";
    }
    void actions()
    {
        QFETCH(QString, server);
        QFETCH(QString, status);
        QFETCH(QString, kitchen);
        QFETCH(qint64, createAt);
        QFETCH(QString, offered);
        TicketsObject t = pending(order("OOT-30"));
        t.onlineOrderStatus = server.isEmpty() ? std::nullopt : std::optional<QString>(server);
        t.ticketStatus = status;
        t.order_state = kitchen == "-" ? std::nullopt : std::optional<QString>(kitchen);
        t.createAt = createAt;
        QCOMPARE(names(OnlineOrderPaneController::actionsFor(t)), offered);
        QVERIFY(open(t));
        QCOMPARE(buttons(), offered);
    }

    // The kitchen states: what the store keeps and the back end hears.
    void kitchenState_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");  // stored after it
        QTest::addColumn<bool>("notices");   // the order-ready and take-out notices
        QTest::addColumn<bool>("closes");
        QTest::newRow("Mark as Ready") << "ready" << "ready" << true << true;
        QTest::newRow("Mark as completed") << "completed" << "completed" << false << true;
        QTest::newRow("REPRINT KITCHEN") << "reprint" << "" << false << false;
    }
    void kitchenState()
    {
        QFETCH(QString, button);
        QFETCH(QString, state);
        QFETCH(bool, notices);
        QFETCH(bool, closes);
        TicketsObject t = accepted("OOT-31");
        if (button == "completed") t.order_state = QStringLiteral("ready");
        f->print->kitchen.clear();
        QVERIFY(open(t));
        QVERIFY(f->tap("orderPane." + button));
        if (closes) QTRY_VERIFY(!pane());
        settleEvents(20);
        QTRY_COMPARE(runTask(f->db->tickets().getTicketByIdSync("OOT-31"))->order_state.value_or(QString()), state);
        const Json id{{"order_id", "OOT-31"}};
        QTRY_COMPARE(f->bodiesTo(FakeBackend::api("mark_as_ready")), notices ? QList<Json>{id} : QList<Json>{});
        QTRY_COMPARE(f->bodiesTo(FakeBackend::api("outfor")), notices ? QList<Json>{id} : QList<Json>{});
        QCOMPARE(f->print->kitchen, button == "reprint" ? QStringList{"OOT-31"} : QStringList{});
        if (!closes) QVERIFY(pane());
        if (button == "ready") QTRY_COMPARE(f->orders->readyOrders().size(), 1);
        if (button == "completed") QTRY_COMPARE(f->orders->completedOrders().size(), 1);
    }

    // A long press on "Mark as Ready" rejects instead.
    void longPressOnReadyRejects()
    {
        TicketsObject t = accepted("OOT-32");
        f->scripted->answer<RejectReasonAsk>(QStringLiteral("we had other operational issues"));
        QVERIFY(open(t));
        QPointer<TouchButton> ready = f->find<TouchButton>("orderPane.ready");
        QVERIFY(ready);
        QTest::mousePress(ready, Qt::LeftButton, {}, ready->rect().center());
        QTest::qWait(TouchButton::kLongPressMs + 150);
        // The rejection may already have closed the pane, its button with it.
        if (ready) QTest::mouseRelease(ready, Qt::LeftButton, {}, ready->rect().center());
        QTRY_VERIFY(!pane());
        const QList<Json> statuses = f->bodiesTo(FakeBackend::api("update_online_status"));
        QCOMPARE(statuses.size(), 2);  // the acceptance's, then the rejection
        QCOMPARE(statuses[1]["status"], "REJECTED");
        QCOMPARE(statuses[1]["response_text"], "we had other operational issues");
        QVERIFY(!runTask(f->db->tickets().getTicketByIdSync("OOT-32"))->order_state.has_value());
        QVERIFY(f->bodiesTo(FakeBackend::api("mark_as_ready")).isEmpty());
    }

    void reject_data()
    {
        QTest::addColumn<bool>("uber");
        QTest::addColumn<bool>("answered");
        QTest::newRow("online order") << false << true;
        QTest::newRow("uber: the status update too") << true << true;
        QTest::newRow("dismissed: nothing, the pane stays") << false << false;
    }
    void reject()
    {
        QFETCH(bool, uber);
        QFETCH(bool, answered);
        Json o = order("OOT-33", "DELIVERY");
        if (uber) o["uber_order"] = true;
        if (answered)
            f->scripted->answer<RejectReasonAsk>(QString());
        else
            f->scripted->dismiss<RejectReasonAsk>();
        QVERIFY(open(pending(o)));
        QVERIFY(f->tap("orderPane.reject"));
        // A rejection closes the pane once its request has been answered.
        if (answered) {
            QTRY_VERIFY_WITH_TIMEOUT(!pane(), 10000);
        } else {
            settleEvents(50);
            QVERIFY(pane());
        }
        const QList<Json> statuses = f->bodiesTo(FakeBackend::api("update_online_status"));
        QVERIFY(f->backend->requestsTo(FakeBackend::node("uber/rejectOrder")).isEmpty());
        if (!answered) {
            QVERIFY(statuses.isEmpty());
            return;
        }
        QCOMPARE(statuses.size(), 1);
        QCOMPARE(statuses[0]["status"], "REJECTED");
        QCOMPARE(statuses[0]["order_id"], "OOT-33");
        QCOMPARE(statuses[0]["response_text"], "");
        QVERIFY(!f->stored("OOT-33"));
    }

    void acceptRejected_data()
    {
        QTest::addColumn<int>("answer");  // 1 confirm, 0 cancel, -1 the cross
        QTest::addColumn<bool>("stored");
        QTest::newRow("confirmed") << 1 << true;
        QTest::newRow("cancelled") << 0 << false;
        QTest::newRow("closed") << -1 << false;
    }
    void acceptRejected()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        TicketsObject t = pending(order("OOT-34"));
        t.onlineOrderStatus = QStringLiteral("REJECTED");
        if (answer >= 0)
            f->scripted->answer<ConfirmAlertAsk>(answer == 1);
        else
            f->scripted->dismiss<ConfirmAlertAsk>();
        QVERIFY(open(t));
        QVERIFY(f->tap("orderPane.accept"));
        settleEvents(50);
        QVERIFY(f->scripted->lastOf<ConfirmAlertAsk>());
        QCOMPARE(f->scripted->lastOf<ConfirmAlertAsk>()->message.text, QStringLiteral("Would You Like To Accept Rejected Order"));
        QTRY_COMPARE(f->stored("OOT-34"), stored);
        QTRY_COMPARE(bool(pane()), !stored);
    }

    // "PAY" puts the payment screen in the pane's place: going back does not return to it.
    void payReplacesThePane()
    {
        TicketsObject t = accepted("OOT-35");
        QVERIFY(open(t));
        QVERIFY(f->tap("orderPane.pay"));
        QTRY_COMPARE(f->nav->currentRouteName(), QStringLiteral("/PaymentScreen"));
        QCOMPARE(paymentArguments, (QJsonObject{{"ticketId", "OOT-35"}, {"nested", false}}));
        QTRY_VERIFY(!pane());
        QCOMPARE(f->nav->depth(), 2);
    }

    void headerAndLines()
    {
        CatalogueFixture(*f->db).combo(8, 12.0, std::nullopt, QStringLiteral("Lunch Deal"));
        Json o = order("OOT-36");
        o["data"][0]["combo_id"] = "8";
        o["data"][0]["size"] = Json::array({Json{{"id", 4}, {"size_name", "Large"}, {"size_amount", 1}, {"user_id", 7}}});
        o["data"][0]["sizeenabled"] = true;
        QVERIFY(open(pending(o)));
        QStringList rows;
        for (int n = 0; f->find(QStringLiteral("orderPane.row.%1").arg(n)); ++n)
            rows << f->text(QStringLiteral("orderPane.row.%1.label").arg(n)) + f->text(QStringLiteral("orderPane.row.%1").arg(n));
        QCOMPARE(rows, (QStringList{"Invoice Number:  OOT-36", "Payment Status:  UNPAID", "Ticket Type:  PICKUP",
                           "Schedule Type:  SCHEDULED", "Delivery Time:  14 12 2026 @ 07:05", "Total:  26.00", "Notesring twice"}));
        QCOMPARE(f->text("orderPane.customer.0"), QStringLiteral("Ana"));
        QCOMPARE(f->text("orderPane.customer.address"), QStringLiteral("1 Main St"));
        QStringList first;
        for (QLabel *l : f->find("orderPane.line.0")->findChildren<QLabel *>()) first << l->text();
        QCOMPARE(first, (QStringList{"2", "Product 1", "   Lunch Deal", "  Large", "  no salt", "$ 20.00"}));
        QStringList second;
        for (QLabel *l : f->find("orderPane.line.1")->findChildren<QLabel *>()) second << l->text();
        QCOMPARE(second, (QStringList{"1", "Product 2", "   -> Cheese X 2  $0.50", "$ 5.00"}));

        // Without a delivery time, a table or a customer.
        f->nav->removeRoute(pane());
        TicketsObject bare = pending(order("OOT-37"));
        bare.deliveryTime.reset();
        bare.customer.reset();
        bare.co_ref_note.reset();
        QTRY_VERIFY(!pane());
        QVERIFY(open(bare));
        QCOMPARE(f->text("orderPane.row.4.label") + f->text("orderPane.row.4"), QStringLiteral("Delivery Time"));
        QCOMPARE(f->text("orderPane.row.6.label") + f->text("orderPane.row.6"), QStringLiteral("Notes"));
        QVERIFY(!f->find("orderPane.customer.0"));
    }

    // Wide and narrow landscape, and portrait.
    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("columnShare");  // of the width; 1: alone, with the way back
        QTest::newRow("wide") << QSize(1280, 800) << 0.40;
        QTest::newRow("narrow") << QSize(800, 600) << 0.60;
        QTest::newRow("portrait") << QSize(600, 1000) << 1.0;
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(double, columnShare);
        f->nav->resize(size);
        QVERIFY(open(pending(order("OOT-38"))));
        QTest::qWait(20);
        QWidget *column = f->find("orderPane.column");
        QTRY_VERIFY(qAbs(column->width() - columnShare * size.width()) < 3);
        QCOMPARE(f->shown("orderPane.blur"), columnShare < 1);
        QCOMPARE(f->shown("orderPane.back"), columnShare == 1);
        if (columnShare < 1) {
            // A tap on the blurred page below closes the pane.
            QVERIFY(f->tap("orderPane.blur"));
            QTRY_VERIFY(!pane());
        }
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (bool dark : {true, false})
            for (const auto &[name, size] : {std::pair{"wide", QSize(1280, 800)}, {"narrow", QSize(800, 600)}, {"portrait", QSize(600, 1000)}})
                QTest::newRow(qPrintable(themeOf(dark) + "-" + name)) << dark << size;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Scripted, dark);
        f->nav->resize(size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(open(pending(order("OOT-39"))));
        QTest::qWait(400);  // slid in
        f->shoot("orderPane-pending-" + tag);
        f->nav->removeRoute(pane());
        QTRY_VERIFY(!pane());
        QVERIFY(open(accepted("OOT-40")));
        QTest::qWait(400);
        f->shoot("orderPane-accepted-" + tag);
    }
};

QTEST_MAIN(TestOrderPane)
#include "tst_order_pane.moc"
