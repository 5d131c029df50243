// The pending online-orders screen: the buttons each status offers, the last
// order selected, an accept tapped twice, the ticket an accept stores (the
// same as anywhere else), a reason dialog closed without a reason, a picked
// day on the 24-hour clock, a record that does not convert, and the screen
// per status in both themes.
#include "online/OnlineOrderHelper.h"
#include "data/TicketStore.h"
#include "online/OnlineOrderTabController.h"
#include "online/OrderScreenFixture.h"
#include "online/OnlineOrderAsks.h"
#include "online/ui/OnlineOrderTab.h"
#include "support/SettleEvents.h"

#include <QRadioButton>
#include <QRegularExpression>

using namespace order_screens;

class TestOnlineOrderTab : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    // Every status answers its own rows: "<status>-1", "<status>-2".
    void serveLists(std::function<void(Json &)> change = {})
    {
        f->backend->answerWith(FakeBackend::api("get_online_list"), [change](const FakeBackend::Request &r) {
            const QString status = r.queryValue("status");
            Json rows = Json::array();
            for (int i = 1; i <= 2; ++i) rows.push_back(listRow(QStringLiteral("%1-%2").arg(status.toLower()).arg(i), status));
            if (change) change(rows);
            return FakeBackend::Reply{Json{{"status", true}, {"data", rows}}};
        });
    }
    OnlineOrderTab *openTab()
    {
        auto *page = new OnlineOrderTab();
        spawn(f->nav->push(page), "test");
        QTest::qWait(5);
        return page;
    }
    QString buttons() const
    {
        QStringList out;
        for (const char *b : {"accept", "reject", "stripe", "reprintKitchen", "reprintBill"})
            if (f->shown(QStringLiteral("orderAccept.") + b)) out << b;
        return out.join(',');
    }
    int statusPosts(const QString &status) const
    {
        int n = 0;
        for (const Json &b : f->bodiesTo(FakeBackend::api("update_online_status")))
            if (b.value("status", "") == status.toStdString()) ++n;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        setZone();
        f = std::make_unique<Fixture>();
        f->backend->serve(FakeBackend::api("stripe_order_status_check"), Json{{"status", true}});
    }
    void cleanup() { f.reset(); }

    void buttonsPerStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("PENDING") << "PENDING" << "accept,reject";
        QTest::newRow("PROCESSING") << "PROCESSING" << "stripe";
        QTest::newRow("ACCEPTED") << "ACCEPTED" << "reprintKitchen,reprintBill";
        QTest::newRow("REJECTED") << "REJECTED" << "";
    }
    void buttonsPerStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, buttons);
        serveLists();
        openTab();
        QTRY_VERIFY(f->shown("orderAccept"));
        if (status != "PENDING") QVERIFY(f->tap("onlineOrderTab.status." + status));
        QTRY_VERIFY(f->backend->requestsTo(FakeBackend::api("get_online_list")).back().queryValue("status") == status);
        QTRY_COMPARE(this->buttons(), buttons);
        // The last of the reply is the one shown.
        auto *c = static_cast<OnlineOrderTab *>(f->find("onlineOrderTab"))->controller();
        QTRY_COMPARE(c->tickets().size(), 2);
        QCOMPARE(c->selectedTicket()->ticketId, status.toLower() + "-2");
        QCOMPARE(f->shown("onlineOrderTab.from"), status != "PENDING");
        QCOMPARE(f->shown("onlineOrderTab.to"), status != "PENDING");
    }

    void emptyList()
    {
        openTab();
        QTRY_VERIFY(f->shown("onlineOrderTab.empty"));
        QCOMPARE(f->text("onlineOrderTab.empty"), QString("You have no pending Orders"));
        QVERIFY(!f->find("orderAccept"));
    }

    // Today's range at first; a picked day starts at its midnight, on the 24-hour clock.
    void pickedDays()
    {
        OnlineOrderTabController c;
        QCOMPARE(c.fromText(), QString("2026-12-14T00:00:00"));
        QCOMPARE(c.toText(), QString("2026-12-14T23:59:59"));
        runTask(c.setStatus("ACCEPTED"));
        runTask(c.setFrom(QDate(2026, 12, 1)));
        runTask(c.setTo(QDate(2026, 12, 13)));
        const FakeBackend::Request last = f->backend->requestsTo(FakeBackend::api("get_online_list")).back();
        QCOMPARE(last.queryValue("from_date"), QString("2026-12-01 00:00:00"));
        QCOMPARE(last.queryValue("to_date"), QString("2026-12-13 00:00:00"));
        // Back to "PENDING": the picked range still bounds the query.
        runTask(c.setStatus("PENDING"));
        QCOMPARE(f->backend->requestsTo(FakeBackend::api("get_online_list")).back().queryValue("from_date"), QString("2026-12-01 00:00:00"));
    }

    void acceptTappedTwice()
    {
        serveLists();
        openTab();
        QTRY_VERIFY(f->shown("orderAccept.accept"));
        auto *c = static_cast<OnlineOrderTab *>(f->find("onlineOrderTab"))->controller();
        spawn(c->accept(), "test");
        spawn(c->accept(), "test");
        QTRY_VERIFY(f->stored("pending-2"));
        QTRY_VERIFY(!f->find("onlineOrderTab") || !f->shown("onlineOrderTab"));
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        QCOMPARE(statusPosts("ACCEPTED"), 1);
        QCOMPARE(int(runTask(f->db->tickets().getPaymentRecordByTicket("pending-2")).size()), 0);  // unpaid
    }

    // Accepted here or through the pop-up's helper, one order is one ticket.
    void storedAsEverywhereElse()
    {
        const auto withSurcharge = [](Json &rows) {
            for (Json &row : rows) {
                row["orderData"]["surcharge"] = "10";
                row["orderData"]["payment_status"] = "PAID";
                row["payment_status"] = "PAID";
            }
        };
        serveLists(withSurcharge);
        OnlineOrderTabController c;
        runTask(c.loadData());
        QCOMPARE(c.tickets().size(), 2);
        runTask(c.accept());
        Json other = order("elsewhere");
        other["surcharge"] = "10";
        other["payment_status"] = "PAID";
        auto converted = runTask(OnlineOrderHelper(*f->db).processOnlineOrder(online::OrderData::fromJson(other), "PENDING"));
        QVERIFY(converted);
        runTask(OnlineOrderHelper(*f->db).acceptOrder(converted->ticket, converted->ticket.orders));
        const std::optional<TicketsObject> here = runTask(f->db->tickets().getTicketByIdSync("pending-2"));
        const std::optional<TicketsObject> there = runTask(f->db->tickets().getTicketByIdSync("elsewhere"));
        QVERIFY(here && there);
        QCOMPARE(here->subtotal, there->subtotal);
        QCOMPARE(here->surcharge, there->surcharge);
        QCOMPARE(here->discount, there->discount);
        QCOMPARE(here->paid, there->paid);
        QCOMPARE(here->paymentType, there->paymentType);
        const auto herePaid = runTask(f->db->tickets().getPaymentRecordByTicket("pending-2"));
        const auto therePaid = runTask(f->db->tickets().getPaymentRecordByTicket("elsewhere"));
        QCOMPARE(int(herePaid.size()), 1);
        QCOMPARE(int(therePaid.size()), 1);
        QCOMPARE(herePaid.front().amount, therePaid.front().amount);
        QCOMPARE(f->db->tickets().getTickets("pending-2").size(), f->db->tickets().getTickets("elsewhere").size());
    }

    void reject_data()
    {
        QTest::addColumn<bool>("uber");
        QTest::addColumn<bool>("reason");
        QTest::newRow("dismissed") << false << false;
        QTest::newRow("dismissed, platform order") << true << false;
        QTest::newRow("with a reason") << false << true;
        QTest::newRow("with a reason, platform order") << true << true;
    }
    void reject()
    {
        QFETCH(bool, uber);
        QFETCH(bool, reason);
        serveLists([uber](Json &rows) {
            for (Json &row : rows) row["uber_order"] = uber;
        });
        if (reason) f->scripted->answer<RejectReasonAsk>(QStringLiteral("we had other operational issues"));
        openTab();
        QTRY_VERIFY(f->shown("orderAccept.reject"));
        QVERIFY(f->tap("orderAccept.reject"));
        QTRY_COMPARE(f->scripted->countOf<RejectReasonAsk>(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);
        const QList<Json> platform = f->bodiesTo(FakeBackend::node("uber/rejectOrder"));
        QCOMPARE(int(platform.size()), reason && uber ? 1 : 0);
        QCOMPARE(statusPosts("REJECTED"), reason && !uber ? 1 : 0);
        if (reason && uber) QCOMPARE(platform.front().value("details", ""), std::string("we had other operational issues"));
        if (reason && !uber)
            QCOMPARE(f->bodiesTo(FakeBackend::api("update_online_status")).front().value("response_text", ""),
                std::string("we had other operational issues"));
        // Without a reason the screen stays.
        QTRY_COMPARE(f->shown("onlineOrderTab"), !reason);
    }

    void stripeCheckClosesTheScreen()
    {
        serveLists();
        auto *page = openTab();
        QVERIFY(f->tap("onlineOrderTab.status.PROCESSING"));
        QTRY_VERIFY(f->shown("orderAccept.stripe"));
        QVERIFY(f->tap("orderAccept.stripe"));
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api("stripe_order_status_check")).size(), 1);
        QCOMPARE(f->backend->requestsTo(FakeBackend::api("stripe_order_status_check")).front().queryValue("order_id"), QString("processing-2"));
        QTRY_VERIFY(!f->nav->contains(page));
    }

    void reprints()
    {
        serveLists();
        OnlineOrderTabController c;
        runTask(c.setStatus("ACCEPTED"));
        // Not in the store: no bill.
        runTask(c.reprintBill());
        QVERIFY(f->print->bills.isEmpty());
        auto converted = runTask(OnlineOrderHelper(*f->db).processOnlineOrder(online::OrderData::fromJson(order("accepted-2")), "PENDING"));
        QVERIFY(converted);
        runTask(OnlineOrderHelper(*f->db).acceptOrder(converted->ticket, converted->ticket.orders));
        f->print->kitchen.clear();
        runTask(c.reprintBill());
        QCOMPARE(f->print->bills, QStringList{"accepted-2"});
        c.reprintKitchen();
        QTRY_COMPARE(f->print->kitchen, QStringList{"accepted-2"});
    }

    void recordThatDoesNotConvert()
    {
        serveLists([](Json &rows) {
            rows[0]["orderData"]["total"] = "lots";   // no number
            rows[1].erase("order_id");                 // not a record
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("online orders PENDING row 1 left out"));
        OnlineOrderTabController c;
        runTask(c.loadData());
        QVERIFY(c.tickets().isEmpty());
        QVERIFY(!c.selected());
    }

    void screens_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("status");
        for (const bool dark : {true, false})
            for (const char *status : {"PENDING", "PROCESSING", "ACCEPTED", "REJECTED"})
                QTest::newRow(qPrintable(themeOf(dark) + " " + status)) << dark << QString(status);
    }
    void screens()
    {
        QFETCH(bool, dark);
        QFETCH(QString, status);
        runTask(f->state->setTheme(dark));
        UiUtil::applyToApplication();
        serveLists();
        openTab();
        QTRY_VERIFY(f->shown("orderAccept"));
        if (status != "PENDING") QVERIFY(f->tap("onlineOrderTab.status." + status));
        QTRY_COMPARE(static_cast<OnlineOrderTab *>(f->find("onlineOrderTab"))->controller()->tickets().size(), 2);
        QTRY_VERIFY(f->shown("orderAccept"));
        settleEvents(10);
        f->shoot(QStringLiteral("online-order-tab-%1-%2").arg(themeOf(dark), status.toLower()));
    }
};

QTEST_MAIN(TestOnlineOrderTab)
#include "tst_online_order_tab.moc"
