// The kiosk checkout from the payment choice on, over a real store, scripted
// dialogs, a recording print service and scripted providers: what each path
// stores, books and prints, and what it refuses to do.
#include "events/EventController.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/PaymentController.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/socketio/Client.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/StoreFaults.h"

using KioskCheckout::Outcome;

class TestKioskCheckout : public QObject {
    Q_OBJECT
    PaymentFixture f;

    static KioskCheckoutOrder twentyWithSurchargeAndCoupon()
    {
        OrderModel line;
        line.menu.id = 1;
        line.tempRate = 10.0;
        line.count = 2;
        return KioskCheckoutOrder{.lines = {line},
            .orderType = "kiosk_takeout",
            .pager = QString("12"),
            .surcharge = 10,
            .discount = 15,
            .subtotal = 20.0,
            .amountDue = 19.0};
    }
    std::vector<TicketsObject> tickets() const { return testBoxes(f.db).tickets->getAll(); }
    std::vector<PaymentRecordObject> records(const QString &ticketId) const
    {
        return runTask(f.db->tickets().getPaymentRecordByTicket(ticketId));
    }
    // A checkout started without waiting; its outcome once it ends.
    static std::shared_ptr<std::optional<Outcome>> startPay(DialogPlace place = DialogPlace())
    {
        auto out = std::make_shared<std::optional<Outcome>>();
        spawn([](std::shared_ptr<std::optional<Outcome>> into, DialogPlace where) -> QCoro::Task<void> {
            const Outcome outcome =
                co_await KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber(), where);
            *into = outcome;
        }(out, std::move(place)), "pay");
        return out;
    }
    // The main till's messages sent so far (held: the test has no event server).
    static int newOrderMessages() { return Get::find<EventController>()->socket().heldCount(); }

private Q_SLOTS:
    void init()
    {
        f.open();
        // 10 ms for the card notice, 30 ms of animation, a 50 ms card guard;
        // a loopback request still gets 3 s.
        Timing::setScale(0.01);
        // A card guard left by the case before ends first.
        QTRY_VERIFY(!KioskCheckout::cardGuarded());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        runTask(Pref::setPref("PORT", "20001"));
        runTask(Pref::setPrefBool("NEW_ORDER_ON_KIOSK_NOTIFICATION", true));
        Get::put(new PaymentController());
        Get::put(new EventController(QUrl("http://127.0.0.1:9")));
    }
    void cleanup() { f.close(); }

    // The waits the customer sees, at their real length.
    void realTimes()
    {
        QCOMPARE(KioskCheckout::kCardNotice, std::chrono::milliseconds(1'000));
        QCOMPARE(KioskCheckout::kAnimationTime, std::chrono::milliseconds(3'000));
        QCOMPARE(KioskCheckout::kCardGuard, std::chrono::milliseconds(5'000));
        QCOMPARE(KioskCheckout::kOrderPlacedReturn, std::chrono::milliseconds(10'000));
    }

    // Each path with surcharge 10 and coupon 15 on 20.00: the provider asked
    // for 19.00 in whole cents, the ticket's figures, its booking and prints.
    void paths_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        QTest::addColumn<int>("receipts");
        QTest::newRow("card") << 1 << "verifone 1900" << "EFTPOS" << "PAID" << 19.0 << 1;
        QTest::newRow("counter") << 2 << "" << "CASH" << "UNPAID" << 0.0 << 1;
        // Booked, so takings and refunds see it; the QR path prints two receipts.
        QTest::newRow("QR") << 3 << "pin 19.0" << "CRYPTO" << "PAID" << 19.0 << 2;
    }
    void paths()
    {
        QFETCH(int, code);
        QFETCH(QString, asked);
        QFETCH(QString, paymentType);
        QFETCH(QString, status);
        QFETCH(double, paid);
        QFETCH(int, receipts);
        f.dialogs->answer<PaymentSelectionAsk>(code);
        const QString number = KioskCheckout::ticketNumber();
        QVERIFY(QRegularExpression("^3\\d{13}$").match(number).hasMatch());

        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), number)), Outcome::Placed);

        QCOMPARE(f.providers->calls, asked.isEmpty() ? QStringList() : QStringList{asked});
        const std::vector<TicketsObject> stored = tickets();
        QCOMPARE(stored.size(), size_t(1));
        const TicketsObject &t = stored.front();
        QCOMPARE(t.ticketId, "kiosk" + number);
        QCOMPARE(t.subtotal, 20.0);
        QCOMPARE(t.surcharge, 10.0);
        QCOMPARE(t.discount, 15.0);
        QCOMPARE(t.ticketType, QString("kiosk_takeout"));
        QCOMPARE(t.pagerNo, std::optional<QString>("12"));
        QCOMPARE(t.paymentType, std::optional<QString>(paymentType));
        QCOMPARE(t.ticketStatus, status);
        QCOMPARE(t.terminalId, qint64(3));
        QVERIFY(!t.kioskBufferTime || *t.kioskBufferTime == 0);
        QCOMPARE(t.paid, paid);
        const std::vector<PaymentRecordObject> booked = records(t.ticketId);
        QCOMPARE(booked.size(), size_t(paid > 0 ? 1 : 0));
        if (!booked.empty()) {
            QCOMPARE(booked.front().amount, 19.0);
            QCOMPARE(booked.front().name, paymentType);
        }
        QCOMPARE(f.print->bills, QStringList(QList<QString>(receipts, t.ticketId)));
        QCOMPARE(f.print->kitchen, QStringList{t.ticketId});
        QCOMPARE(f.dialogs->countOf<KioskOrderAnimationAsk>(), 1);
        QTRY_COMPARE(f.dialogs->countOf<OrderPlacedAsk>(), 1);
        QCOMPARE(f.dialogs->lastOf<OrderPlacedAsk>()->orderNumber, t.shortId.value_or(QString()));
        // The main till hears of it once, after it was stored.
        QCOMPARE(newOrderMessages(), 1);
    }

    // Lines whose sum is not a whole number of cents in binary (12.60 +
    // 14.70 + 0.70 adds up to 27.999999999999996): the ticket, and so its
    // upload, carries 28.00, as the till's do.
    void subtotalInWholeCents_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("card") << 1;
        QTest::newRow("counter") << 2;
    }
    void subtotalInWholeCents()
    {
        QFETCH(int, code);
        KioskCheckoutOrder order = twentyWithSurchargeAndCoupon();
        order.lines.clear();
        double sum = 0;
        for (const double price : {12.6, 14.7, 0.7}) {
            OrderModel line;
            line.menu.id = 1;
            line.tempRate = price;
            line.count = 1;
            order.lines.append(line);
            sum += price;
        }
        QVERIFY(sum != 28.0);
        order.subtotal = sum;
        order.surcharge = 0;
        order.discount = 0;
        order.amountDue = sum;
        f.dialogs->answer<PaymentSelectionAsk>(code);
        QCOMPARE(runTask(KioskCheckout::pay(order, KioskCheckout::ticketNumber())), Outcome::Placed);
        const std::vector<TicketsObject> stored = tickets();
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(QString::number(stored.front().subtotal, 'g', 17), QString("28"));
        QCOMPARE(QString::fromStdString(stored.front().toJson()["subtotal"].dump()), QString("28.0"));
    }

    // "Cancel", or the page left without a choice: nothing asked, stored or printed.
    void cancelled_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("left") << -1;
    }
    void cancelled()
    {
        QFETCH(int, code);
        if (code < 0) f.dialogs->dismiss<PaymentSelectionAsk>();
        else f.dialogs->answer<PaymentSelectionAsk>(code);
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber())),
            Outcome::Cancelled);
        QVERIFY(f.providers->calls.isEmpty());
        QVERIFY(tickets().empty());
        QVERIFY(f.print->bills.isEmpty() && f.print->kitchen.isEmpty());
        QCOMPARE(newOrderMessages(), 0);
        QVERIFY(!KioskCheckout::paymentRunning());
    }

    // A cart the store would refuse never reaches the payment choice.
    void refusedCartNeverPays_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("zero value") << "CAN_PROCESS_ZERO_ORDER";
        QTest::newRow("customer required") << "kiosk_takeout_CUSTOMER_INFO_MANDATORY";
    }
    void refusedCartNeverPays()
    {
        QFETCH(QString, setting);
        KioskCheckoutOrder order = twentyWithSurchargeAndCoupon();
        if (setting == u"CAN_PROCESS_ZERO_ORDER") {
            runTask(Pref::setPrefBool(setting, false));
            order.lines.front().tempRate = 0;
        } else {
            runTask(Pref::setPrefBool(setting, true));
        }
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(KioskCheckout::pay(order, KioskCheckout::ticketNumber())), Outcome::Refused);
        QCOMPARE(f.dialogs->countOf<PaymentSelectionAsk>(), 0);
        QCOMPARE(f.dialogs->countOf<ShowAlertAsk>(), 1);
        QVERIFY(f.providers->calls.isEmpty());
        QVERIFY(tickets().empty());
    }

    // A declined card, or a card flow that ends without calling back (no
    // card kind set), stores nothing and says "Payment Failed".
    void declinedCard_data()
    {
        QTest::addColumn<QString>("paymentType");
        QTest::newRow("declined") << "EFTPOS";
        QTest::newRow("no card kind") << "CASH";
    }
    void declinedCard()
    {
        QFETCH(QString, paymentType);
        runTask(Pref::setPref("PAYMENT_TYPE", paymentType));
        f.providers->verifone = {PaymentStatus::TRANSACTION_DECLINED};
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber())),
            Outcome::Failed);
        QVERIFY(tickets().empty());
        QVERIFY(messagesOf<AlertAlertAsk>(*f.dialogs).contains(KioskTexts::paymentFailed));
        QVERIFY(f.print->bills.isEmpty());
        QCOMPARE(newOrderMessages(), 0);
    }

    // A second tap while the terminal still runs the first payment charges nothing.
    void secondTapWhileCardRuns()
    {
        f.providers->hold = true;
        f.dialogs->answer<PaymentSelectionAsk>(1);
        f.dialogs->answer<PaymentSelectionAsk>(1);
        const auto first = startPay();
        QTRY_COMPARE(f.providers->calls.size(), 1);
        QVERIFY(KioskCheckout::paymentRunning());
        const auto second = startPay();
        QTRY_COMPARE(*second, std::optional<Outcome>(Outcome::Busy));
        QVERIFY(shownOf<SnackBarAsk>(*f.dialogs).contains(KioskTexts::pleaseTryTitle + " / " + KioskTexts::pleaseTryMessage));
        f.providers->hold = false;
        QTRY_COMPARE(*first, std::optional<Outcome>(Outcome::Placed));
        QCOMPARE(f.providers->calls.size(), 1);
        QCOMPARE(tickets().size(), size_t(1));
        QVERIFY(!KioskCheckout::paymentRunning());
    }

    // The guard also holds for 5 s from the start of a payment that ended at once.
    void secondTapWithinFiveSeconds()
    {
        Timing::setScale(0.1);  // a 500 ms guard against two 100 ms notices
        f.providers->verifone = {PaymentStatus::TRANSACTION_DECLINED};
        f.dialogs->answer<PaymentSelectionAsk>(1);
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber())),
            Outcome::Failed);
        QVERIFY(KioskCheckout::cardGuarded());
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber())),
            Outcome::Busy);
        QCOMPARE(f.providers->calls.size(), 1);
        QTRY_VERIFY(!KioskCheckout::cardGuarded());
    }

    // The cart closed while the terminal runs (the kiosk went back to its
    // landing): the order still ends paid, its screen over what is shown now.
    void cartGoneMidPayment()
    {
        f.providers->hold = true;
        f.dialogs->answer<PaymentSelectionAsk>(1);
        auto *cart = new QObject();
        const auto outcome = startPay(DialogPlace(cart));
        QTRY_COMPARE(f.providers->calls.size(), 1);
        delete cart;
        f.providers->hold = false;
        QTRY_COMPARE(*outcome, std::optional<Outcome>(Outcome::Placed));
        const std::vector<TicketsObject> stored = tickets();
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().ticketStatus, QString("PAID"));
        QCOMPARE(records(stored.front().ticketId).size(), size_t(1));
        QCOMPARE(f.print->kitchen, QStringList{stored.front().ticketId});
        const auto placed = std::find_if(f.dialogs->asked.begin(), f.dialogs->asked.end(),
            [](const DialogAsking &a) { return a.is<OrderPlacedAsk>(); });
        QVERIFY(placed != f.dialogs->asked.end());
        QVERIFY(!placed->place.context);
    }

    // Money taken but the ticket refused by the store: the record stays under
    // the intended id and staff are called with the ticket and the amount.
    void paidButUnstored_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tender");
        QTest::newRow("card") << 1 << "EFTPOS";
        QTest::newRow("QR") << 3 << "CRYPTO";
    }
    void paidButUnstored()
    {
        QFETCH(int, code);
        QFETCH(QString, tender);
        QVERIFY(refuseWrites(*f.env, {"%Tickets%"}));
        f.dialogs->answer<PaymentSelectionAsk>(code);
        const QString number = KioskCheckout::ticketNumber();
        LogCapture log;
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), number)), Outcome::Unstored);
        QCOMPARE(log.count("paid kiosk order not stored: kiosk" + number + " " + tender + " 19.00"), 1);
        const std::vector<PaymentRecordObject> kept = records("kiosk" + number);
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(kept.front().amount, 19.0);
        QCOMPARE(kept.front().name, tender);
        const QStringList alerts = messagesOf<AlertAlertAsk>(*f.dialogs);
        QCOMPARE(alerts.size(), 1);
        QVERIFY(alerts.front().startsWith(KioskTexts::contactStaff));
        QVERIFY(alerts.front().contains("kiosk" + number) && alerts.front().contains("19.00"));
        QVERIFY(f.print->bills.isEmpty());
        QCOMPARE(f.dialogs->countOf<OrderPlacedAsk>(), 0);
        // A ticket the store refused was never announced.
        QCOMPARE(newOrderMessages(), 0);
    }

    // A failed QR payment stores nothing.
    void failedQr()
    {
        f.providers->pinFails = true;
        f.dialogs->answer<PaymentSelectionAsk>(3);
        QCOMPARE(runTask(KioskCheckout::pay(twentyWithSurchargeAndCoupon(), KioskCheckout::ticketNumber())),
            Outcome::Failed);
        QVERIFY(tickets().empty());
        QVERIFY(shownOf<SnackBarAsk>(*f.dialogs).contains(KioskTexts::alertSpaced + " / " + KioskTexts::qrPaymentFailed));
    }

    // The ready time: only with the option on and buffer minutes set.
    void readyTime_data()
    {
        QTest::addColumn<bool>("usage");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<bool>("stored");
        QTest::newRow("on, 15") << true << qint64(15) << true;
        QTest::newRow("off, 15") << false << qint64(15) << false;
        QTest::newRow("on, 0") << true << qint64(0) << false;
    }
    void readyTime()
    {
        QFETCH(bool, usage);
        QFETCH(qint64, minutes);
        QFETCH(bool, stored);
        runTask(Pref::setPrefBool("KIOSK_BUFFER_TIME_USAGE", usage));
        KioskCheckoutOrder order = twentyWithSurchargeAndCoupon();
        order.bufferMinutes = minutes;
        f.dialogs->answer<PaymentSelectionAsk>(2);
        const qint64 before = Clock::nowMs();
        QCOMPARE(runTask(KioskCheckout::pay(order, KioskCheckout::ticketNumber())), Outcome::Placed);
        const qint64 after = Clock::nowMs();
        const TicketsObject t = tickets().front();
        if (!stored) {
            QVERIFY(!t.kioskBufferTime || *t.kioskBufferTime == 0);
            return;
        }
        QVERIFY(t.kioskBufferTime);
        QVERIFY(*t.kioskBufferTime >= before + 15 * 60'000 && *t.kioskBufferTime <= after + 15 * 60'000);
        QCOMPARE(f.dialogs->lastOf<OrderPlacedAsk>()->ticket.kioskBufferTime, t.kioskBufferTime);
    }

    // The disclaimer shows only with a body, with its heading.
    void disclaimer()
    {
        runTask(KioskCheckout::disclaimer());
        QCOMPARE(f.dialogs->countOf<DisclaimerAsk>(), 0);
        runTask(Pref::setPref("DISCAILMER_HEADING", "Allergens"));
        runTask(Pref::setPref("DISCAILMER_BODY", "<b>Contains nuts</b>"));
        runTask(KioskCheckout::disclaimer());
        QCOMPARE(f.dialogs->countOf<DisclaimerAsk>(), 1);
        QCOMPARE(f.dialogs->lastOf<DisclaimerAsk>()->heading, QString("Allergens"));
        QCOMPARE(f.dialogs->lastOf<DisclaimerAsk>()->body, QString("<b>Contains nuts</b>"));
    }

    // The buffer cache: reused for 10 whole minutes, fetched after; the
    // answers' fallbacks.
    void bufferTime_data()
    {
        QTest::addColumn<qint64>("fetchedAgoMs");  // 0: never fetched
        QTest::addColumn<QByteArray>("answer");    // empty: unreachable
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("cached");       // KIOSK_BUFFER_TIM afterwards
        const QByteArray fifteen = R"({"data":{"kiosk_buffer_time":15}})";
        QTest::newRow("10 min 59 s ago: cached") << qint64(659'000) << fifteen << qint64(7) << "7";
        QTest::newRow("11 min ago: fetched") << qint64(660'000) << fifteen << qint64(15) << "15";
        QTest::newRow("never fetched") << qint64(0) << fifteen << qint64(15) << "15";
        QTest::newRow("stamp in the future: fetched") << qint64(-60'000) << fifteen << qint64(15) << "15";
        QTest::newRow("no data") << qint64(0) << QByteArray(R"({"data":null})") << qint64(0) << "7";
        QTest::newRow("not a number") << qint64(0) << QByteArray(R"({"data":{"kiosk_buffer_time":"soon"}})")
                                      << qint64(30) << "7";
        QTest::newRow("not JSON") << qint64(0) << QByteArray("<html>") << qint64(30) << "7";
        QTest::newRow("unreachable") << qint64(0) << QByteArray() << qint64(30) << "7";
    }
    void bufferTime()
    {
        QFETCH(qint64, fetchedAgoMs);
        QFETCH(QByteArray, answer);
        QFETCH(qint64, minutes);
        QFETCH(QString, cached);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("kiosk_buffer_time");
        if (answer.isEmpty()) backend.fail(path, FakeBackend::Failure::Status500);
        else backend.serveRaw(path, answer, "application/json");
        runTask(Pref::setPref("KIOSK_BUFFER_TIM", "7"));
        runTask(Pref::setPref("KIOSK_LAST_BUFFER_TIME_FETCHED_TIMESTAMP",
            QString::number(fetchedAgoMs ? Clock::nowMs() - fetchedAgoMs : 0)));
        QCOMPARE(runTask(utils::kioskBufferTime()), std::optional<qint64>(minutes));
        QCOMPARE(Pref::getPref("KIOSK_BUFFER_TIM"), cached);
        QCOMPARE(backend.requestsTo(path).size(), fetchedAgoMs == 659'000 ? 0 : 1);
    }
};

QTEST_MAIN(TestKioskCheckout)
#include "tst_kiosk_checkout.moc"
