// The new-order pop-up: its texts and total for the kinds of order, what each
// action sends and stores, the completion of a tapped notification's order,
// the sound, pop-ups stacked on the window closing only themselves, and a
// failed acceptance that keeps its pop-up, pane or screen open.
#include "app/WidgetDialogHost.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "online/OnlineOrderAlertController.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderPaneController.h"
#include "online/OnlineOrderTabController.h"
#include "online/OnlineOrderTexts.h"
#include "online/OrderAlertCompletion.h"
#include "online/OrderScreenFixture.h"
#include "online/OnlineOrderIntakeService.h"
#include "online/ui/OnlineOrderAlertDialog.h"
#include "online/ui/OnlineScreens.h"
#include "shell/SnackBarAsk.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/DialogLink.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

using namespace order_screens;

class TestOrderPopup : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    OnlineOrderAlertDialog *top() const
    {
        OnlineOrderAlertDialog *last = nullptr;
        for (auto *d : f->nav->findChildren<OnlineOrderAlertDialog *>())
            if (d->isVisible()) last = d;
        return last;
    }
    QList<OnlineOrderAlertDialog *> openPopups() const
    {
        QList<OnlineOrderAlertDialog *> out;
        for (auto *d : f->nav->findChildren<OnlineOrderAlertDialog *>())
            if (f->nav->contains(d)) out << d;
        return out;
    }
    bool tapIn(QWidget *root, const QString &name)
    {
        auto *w = root->findChild<QWidget *>(name);
        if (!w || !w->isVisible() || !w->isEnabled()) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(1);
        return true;
    }
    OnlineOrderAlertDialog *open(const Json &order, std::shared_ptr<OrderAlertCompletion> completion = {})
    {
        const int before = openPopups().size();
        OnlineOrderAlertDialog::open(*f->nav, Json{{"data", order}}, std::move(completion));
        if (!QTest::qWaitFor([&] { return openPopups().size() == before + 1; }, 5000)) return nullptr;
        return openPopups().last();
    }

private Q_SLOTS:
    void initTestCase() { setZone(); }
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    // What the pop-up says. "now" stands for the clock's time in the zone.
    void texts_data()
    {
        QTest::addColumn<QString>("patch");  // JSON merged into the standard order; "{}" alone: the whole order
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("price");
        const QString due = "14-12-26 07:05 PM";
        const QString now = "14-12-26 06:00 PM";
        QTest::newRow("table side, no customer") << R"({"order_type": "dining", "customer_name": null})"
                                                 << "You have a new Table Side order" << "TableSide" << "Online Order" << "2" << "26.00";
        QTest::newRow("Dining is no table-side heading") << R"({"order_type": "Dining"})" << "You have a new Online order" << "Ana"
                                                         << "Online Order" << "2" << "26.00";
        QTest::newRow("no customer: tableside") << R"({"order_type": "Dining", "customer_name": null})"
                                                << "You have a new Tableside order" << "TableSide" << "Online Order" << "2" << "26.00";
        QTest::newRow("pickup") << R"({"order_type": "pickup"})" << "You have a new Online order" << "Ana" << "Takeout @ " + due << "2"
                                << "26.00";
        QTest::newRow("takeout") << R"({"order_type": "TAKEOUT"})" << "You have a new Online order" << "Ana" << "Takeout @ " + due
                                 << "2" << "26.00";
        QTest::newRow("delivery and booking") << R"({"order_type": "delivery_booking"})" << "You have a new prebooking" << "Ana"
                                              << "Delivery @ " + due << "2" << "26.00";
        QTest::newRow("prebooking") << R"({"order_type": "PREBOOKING"})" << "You have a new prebooking" << "Ana"
                                    << "Prebooking @ " + due << "2" << "26.00";
        QTest::newRow("uber with a customer") << R"({"order_type": "DELIVERY", "uber_order": true})" << "You have a new Uber order"
                                              << "Ana" << "Delivery @ " + due << "2" << "26.00";
        QTest::newRow("no type") << R"({"order_type": null})" << "You have a new Online order" << "Ana" << "Online Order" << "2"
                                 << "26.00";
        QTest::newRow("three lines of five") << R"({"data": [{"count": 5, "price": "1.00", "product_id": 1, "kitchen_note": ""},
            {"count": 5, "price": "1.00", "product_id": 1, "kitchen_note": ""},
            {"count": 5, "price": "1.00", "product_id": 2, "kitchen_note": ""}], "total": "15.00"})"
                                             << "You have a new Online order" << "Ana" << "Takeout @ " + due << "3" << "15.00";
        QTest::newRow("no deliver time: now") << R"({"deliver_time": null})" << "You have a new Online order" << "Ana"
                                              << "Takeout @ " + now << "2" << "26.00";
        // Orders that do not read: what can be shown, and no total.
        QTest::newRow("bad deliver time") << R"({"deliver_time": "soon"})" << "You have a new Online order" << "Ana"
                                          << "Takeout @ " + now << "2" << "";
        QTest::newRow("total no number") << R"({"total": "n/a"})" << "You have a new Online order" << "Ana" << "Takeout @ " + due
                                         << "2" << "";
        QTest::newRow("no data at all") << "{}" << "You have a new Tableside order" << "TableSide" << "Online Order" << "0" << "";
    }
    void texts()
    {
        QFETCH(QString, patch);
        QFETCH(QString, heading);
        QFETCH(QString, from);
        QFETCH(QString, kind);
        QFETCH(QString, items);
        QFETCH(QString, price);
        Json o = order("OOT-1");
        if (patch == "{}")
            o = Json();
        else
            o.merge_patch(Json::parse(patch.toStdString()));
        LogCapture logs;
        auto *popup = open(o);
        QVERIFY(popup);
        QTRY_VERIFY(popup->controller()->isConverted());
        QCOMPARE(f->text("orderAlert.heading"), heading);
        QCOMPARE(f->text("orderAlert.from"), from);
        QCOMPARE(f->text("orderAlert.kind"), kind);
        QCOMPARE(f->text("orderAlert.items"), items);
        QCOMPARE(f->text("orderAlert.price"), price);
        QCOMPARE(bool(f->find("orderAlert.uber")), patch.contains("uber_order"));
        QVERIFY(!f->stored("OOT-1"));
        if (price.isEmpty() && !o.is_null()) QCOMPARE(logs.count("OOT-1"), 1);
        QVERIFY2(!logs.contains("Ana"), qPrintable(logs.dump()));
    }

    // One order pushed twice opens two pop-ups; accepting on both at once makes one ticket.
    void acceptedFromTwoPopups()
    {
        OnlineOrderAlertController a(Json{{"data", order("OOT-2")}});
        OnlineOrderAlertController b(Json{{"data", order("OOT-2")}});
        a.opened();
        b.opened();
        QSignalSpy closedA(&a, &OnlineOrderAlertController::closeRequested);
        QSignalSpy closedB(&b, &OnlineOrderAlertController::closeRequested);
        ::spawn(a.acceptOrder(), "test");
        ::spawn(b.acceptOrder(), "test");
        QTRY_VERIFY(closedA.size() == 1 && closedB.size() == 1);
        QVERIFY(f->stored("OOT-2"));
        QCOMPARE(f->print->kitchen, QStringList{"OOT-2"});
        QCOMPARE(int(runTask(f->db->people().getAllCustomer()).size()), 1);
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
    }

    // An acceptance that cannot read the online-ordering settings tells staff
    // and leaves the order pending with its pop-up, pane or screen open; the
    // next tap, with the settings back, accepts it.
    void failedAcceptanceStaysOpen_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("pop-up") << "popup";
        QTest::newRow("selected-order pane") << "pane";
        QTest::newRow("pending-orders screen") << "tab";
    }
    void failedAcceptanceStaysOpen()
    {
        QFETCH(QString, opener);
        Json asap = order("OOT-5");
        asap["delivery_type"] = "ASAP";
        f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Status500);
        Json row = listRow("OOT-5", "PENDING");
        row["orderData"] = asap;
        f->backend->serve(FakeBackend::api("get_online_list"), Json{{"status", true}, {"data", Json::array({row})}});

        std::unique_ptr<QObject> controller;
        std::function<QCoro::Task<void>()> accept;
        if (opener == "popup") {
            auto *c = new OnlineOrderAlertController(Json{{"data", asap}});
            c->opened();
            accept = [c] { return c->acceptOrder(); };
            controller.reset(c);
        } else if (opener == "pane") {
            auto converted = runTask(OnlineOrderHelper(*f->db).processOnlineOrder(online::OrderData::fromJson(asap), "PENDING"));
            QVERIFY(converted);
            auto *c = new OnlineOrderPaneController(converted->ticket);
            accept = [c] { return c->accept(); };
            controller.reset(c);
        } else {
            auto *c = new OnlineOrderTabController();
            runTask(c->loadData());
            QCOMPARE(c->tickets().size(), 1);
            accept = [c] { return c->accept(); };
            controller.reset(c);
        }
        QSignalSpy closed(controller.get(), SIGNAL(closeRequested()));

        runTask(accept());
        QCOMPARE(closed.size(), 0);
        QVERIFY(!f->stored("OOT-5"));
        const SnackBarAsk *told = f->scripted->lastOf<SnackBarAsk>();
        QVERIFY(told);
        QCOMPARE(told->message.text, OnlineOrderTexts::notAcceptedNoSettings);
        QVERIFY(f->bodiesTo(FakeBackend::api("update_online_status")).isEmpty());

        f->backend->clearFailure(FakeBackend::api("getonlineMetadata"));
        runTask(accept());
        QCOMPARE(closed.size(), 1);
        QVERIFY(f->stored("OOT-5"));
    }

    void reject_data()
    {
        QTest::addColumn<bool>("uber");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("online order") << false << true << "we had other operational issues";
        QTest::newRow("an empty reason is sent") << false << true << "";
        QTest::newRow("uber: through the platform") << true << true << "closed early";
        QTest::newRow("reason dismissed: nothing") << false << false << "";
        QTest::newRow("uber, reason dismissed: nothing") << true << false << "";
    }
    void reject()
    {
        QFETCH(bool, uber);
        QFETCH(bool, answered);
        QFETCH(QString, reason);
        Json o = order("OOT-3", "DELIVERY");
        if (uber) o["uber_order"] = true;
        if (answered)
            f->scripted->answer<RejectReasonAsk>(reason);
        else
            f->scripted->dismiss<RejectReasonAsk>();
        OnlineOrderAlertController popup(Json{{"data", o}});
        popup.opened();
        QSignalSpy closed(&popup, &OnlineOrderAlertController::closeRequested);
        runTask(popup.reject());
        QCOMPARE(closed.size(), answered ? 1 : 0);
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        const QList<Json> statuses = f->bodiesTo(FakeBackend::api("update_online_status"));
        const QList<FakeBackend::Request> platform = f->backend->requestsTo(FakeBackend::node("uber/rejectOrder"));
        if (!answered) {
            QVERIFY(statuses.isEmpty());
            QVERIFY(platform.isEmpty());
            return;
        }
        if (uber) {
            QVERIFY(statuses.isEmpty());
            QCOMPARE(platform.size(), 1);
            QCOMPARE(platform[0].queryValue("orderId"), QStringLiteral("OOT-3"));
            QCOMPARE(platform[0].json(), (Json{{"reason", "Reject"}, {"details", reason.toStdString()}}));
            // The overlay stood while the request ran and its own link closed it.
            const auto overlay = std::find_if(f->scripted->asked.begin(), f->scripted->asked.end(),
                [](const DialogAsking &a) { return a.is<LoadingDialogAsk>(); });
            QVERIFY(overlay != f->scripted->asked.end());
            QCOMPARE(overlay->as<LoadingDialogAsk>()->loadingText->text, QStringLiteral("Rejecting uber order"));
            QVERIFY(overlay->place.link && overlay->place.link->isCloseRequested());
        } else {
            QVERIFY(platform.isEmpty());
            QCOMPARE(statuses.size(), 1);
            QCOMPARE(statuses[0]["status"], "REJECTED");
            QCOMPARE(statuses[0]["order_id"], "OOT-3");
            QCOMPARE(statuses[0]["response_text"], reason.toStdString());
            QCOMPARE(statuses[0]["short_id"], "");
        }
    }

    // A tapped notification's pop-up: each action completes it once, in the Part's place.
    void completion_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("view: after closing") << "view" << QStringList{"closed", "completed stored:0 asked:0"};
        QTest::newRow("accept: after storing and closing") << "accept" << QStringList{"closed", "completed stored:1 asked:0"};
        QTest::newRow("reject: before the reason") << "reject" << QStringList{"completed stored:0 asked:0", "closed"};
    }
    void completion()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, events);
        auto completion = std::make_shared<OrderAlertCompletion>();
        OnlineOrderAlertController popup(Json{{"data", order("OOT-4")}}, completion);
        popup.opened();
        QStringList seen;
        connect(&popup, &OnlineOrderAlertController::closeRequested, this, [&] { seen << "closed"; });
        connect(completion.get(), &OrderAlertCompletion::completed, this, [&](bool value) {
            QVERIFY(value);
            seen << QStringLiteral("completed stored:%1 asked:%2")
                        .arg(int(!f->db->tickets().getOrdersByTicketId("OOT-4").empty()))
                        .arg(f->scripted->countOf<RejectReasonAsk>());
        });
        if (action == "reject") f->scripted->answer<RejectReasonAsk>("x");
        if (action == "view") QVERIFY(runTask(popup.viewOrder()).has_value());
        if (action == "accept") runTask(popup.acceptOrder());
        if (action == "reject") runTask(popup.reject());
        QCOMPARE(seen, events);
        // A later action completes nothing more.
        f->scripted->dismiss<RejectReasonAsk>();
        runTask(popup.reject());
        QCOMPARE(seen, events);
        QVERIFY(completion->isCompleted());
    }

    // Pop-ups stack on the window; each action closes its own, never the one on top.
    void stackedPopupsCloseThemselves()
    {
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Real);
        OnlineOrderAlertDialog *a = open(order("OOT-5"));
        OnlineOrderAlertDialog *b = open(order("OOT-6"));
        QVERIFY(a && b);
        QTRY_VERIFY(a->controller()->isConverted() && b->controller()->isConverted());
        QCOMPARE(f->sounds->count("loop:on"), 2);

        // B's reason dialog closed beside it: nothing is sent, both stay, silent.
        QVERIFY(tapIn(b, "orderAlert.reject"));
        QTRY_VERIFY(f->shown("dlg.rejectReason"));
        f->tapOutside();
        QTRY_VERIFY(!f->shown("dlg.rejectReason"));
        QTest::qWait(20);
        QCOMPARE(openPopups(), (QList<OnlineOrderAlertDialog *>{a, b}));
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        QVERIFY(f->backend->requestsTo(FakeBackend::api("update_online_status")).isEmpty());

        // With a reason B goes, A stays.
        QVERIFY(tapIn(b, "orderAlert.reject"));
        QTRY_VERIFY(f->shown("dlg.rejectReason"));
        QVERIFY(f->tap("dlg.rejectReason.preset.0"));
        QVERIFY(f->tap("dlg.rejectReason.reject"));
        QTRY_COMPARE(openPopups(), QList<OnlineOrderAlertDialog *>{a});
        QTRY_COMPARE(f->bodiesTo(FakeBackend::api("update_online_status")).size(), 1);
        QCOMPARE(f->bodiesTo(FakeBackend::api("update_online_status"))[0]["order_id"], "OOT-6");

        // A new order pops up over A while A's acceptance runs: A goes, the new one stays.
        OnlineOrderAlertDialog *c = open(order("OOT-7"));
        QVERIFY(c);
        ::spawn(a->controller()->acceptOrder(), "test");
        QTRY_COMPARE(openPopups(), QList<OnlineOrderAlertDialog *>{c});
        QVERIFY(f->stored("OOT-5"));
        QVERIFY(!f->stored("OOT-7"));

        // A tap beside it closes it with nothing done, and the sound with it.
        f->sounds->clear();
        f->tapOutside();
        QTRY_VERIFY(openPopups().isEmpty());
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        QVERIFY(!f->stored("OOT-7"));
    }

    void viewOpensThePane()
    {
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Real);
        OnlineOrderAlertDialog *popup = open(order("OOT-8"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->controller()->isConverted());
        QVERIFY(tapIn(popup, "orderAlert.view"));
        QTRY_VERIFY(f->shown("orderPane"));
        QTRY_VERIFY(openPopups().isEmpty());
        QCOMPARE(f->text("orderPane.row.0"), QStringLiteral(":  OOT-8"));
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        QVERIFY(f->shown("orderPane.accept"));
        QVERIFY(!f->stored("OOT-8"));
    }

    // On the running terminal: an order pushed with automatic acceptance off opens the pop-up over the window.
    void pushedOrderOpensIt()
    {
        ScreenRegistry screens;
        registerOnlineScreens(screens);
        screens.putWindowSeams();
        OnlineOrderIntakeService::registerIn();
        runTask(Get::find<OnlineOrderIntake>()->orderEmitted(Json{{"data", order("OOT-11")}}));
        QTRY_COMPARE(openPopups().size(), 1);
        QCOMPARE(f->text("orderAlert.heading"), QStringLiteral("You have a new Online order"));
        QVERIFY(f->sounds->contains("loop:on"));
        QVERIFY(!f->stored("OOT-11"));
    }

    void screenshots_data() { themeColumns(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Real, dark);
        OnlineOrderAlertDialog *online = open(order("OOT-9"));
        QVERIFY(online);
        QTRY_VERIFY(online->controller()->isConverted());
        f->shoot("orderPopup-online-" + themeOf(dark));
        Json uber = order("OOT-10", "DELIVERY");
        uber["uber_order"] = true;
        uber["customer_name"] = "Bartholomew Longname-Fitzgerald";
        OnlineOrderAlertDialog *platform = open(uber);
        QVERIFY(platform);
        QTRY_VERIFY(platform->controller()->isConverted());
        f->shoot("orderPopup-uber-" + themeOf(dark));

        // Accept tapped while the online-ordering settings cannot be read:
        // the word to staff shows over the pop-up, which stays.
        f->backend->fail(FakeBackend::api("getonlineMetadata"), FakeBackend::Failure::Status500);
        Json asap = order("OOT-11");
        asap["delivery_type"] = "ASAP";
        OnlineOrderAlertDialog *pending = open(asap);
        QVERIFY(pending);
        QTRY_VERIFY(pending->controller()->isConverted());
        QVERIFY(tapIn(pending, "orderAlert.accept"));
        const auto snackShown = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (QLabel *l : top->findChildren<QLabel *>())
                    if (l->objectName().startsWith("snackBar.") && l->isVisible() && l->text() == OnlineOrderTexts::notAcceptedNoSettings)
                        return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(snackShown(), 5000);
        f->shoot("orderPopup-notAccepted-" + themeOf(dark));
        QVERIFY(openPopups().contains(pending));
        QVERIFY(!f->stored("OOT-11"));
    }
};

QTEST_MAIN(TestOrderPopup)
#include "tst_order_popup.moc"
