// Wallet points at the kiosk checkout, over the card terminal on loopback
// and the fake back office: the points are claimed once the card is
// approved, under the number of the order placed, and a declined or
// cancelled card leaves them unclaimed and the cart at its full price.
#include "customers/LoyaltyController.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/PaymentController.h"
#include "payment/PaymentFixture.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/FakeCardTerminal.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "terminals/PaymentUtil.h"
#include "terminals/SmartConnectController.h"

using Reply = FakeCardTerminal::Reply;
using KioskCheckout::Outcome;

namespace {
OrderModel line(const QString &id, double rate, std::optional<qint64> loyalty)
{
    OrderModel l;
    l.id = id;
    l.menu.id = id.toLongLong();
    l.menu.loyaltyConsumable = loyalty;
    l.count = 1;
    l.tempRate = rate;
    l.rateOfDiscount = 0.0;
    return l;
}
}  // namespace

class TestKioskWalletClaim : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<FakeCardTerminal> terminal;
    QList<OrderModel> cart;

    static QString walletUrl() { return FakeBackend::api("wallet_point_claim_kiosk"); }
    std::unique_ptr<KioskCartController> open()
    {
        WalletPoint w;
        w.id = 1;
        w.orderType = "kiosk_dine_in";
        w.ratioPoints = 10;
        w.minConsumablePoints = 0;
        w.maximumConsumablePoints = 100;
        testBoxes(f.db).walletPoints->put(w);
        CustomerObject c;
        c.customerId = "c1";
        c.name = "Ann";
        c.customerWalletPoints = 250;
        auto controller = std::make_unique<KioskCartController>(cart, "kiosk_dine_in", c);
        controller->loadRules();
        return controller;
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        Timing::setScale(0.01);
        QTRY_VERIFY(!KioskCheckout::cardGuarded());
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        terminal = std::make_unique<FakeCardTerminal>();
        Get::putReplaceable<::SmartConnectController>(new terminals::SmartConnectController());
        Get::put<::PaymentUtil>(new terminals::PaymentUtil());
        Get::put(new PaymentController());
        Get::put(new EventController(QUrl("http://127.0.0.1:9")));
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", FakeCardTerminal::host()));
        runTask(Pref::setPref("PORT", QString::number(terminal->port())));
        cart = {line("1", 20.0, 1), line("2", 6.0, std::nullopt), line("3", 4.0, 2)};
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        terminal.reset();
        backend.reset();
        f.close();
    }

    // Balance 250, ratio 10, maximum 100 on 30.00 of eligible lines: 100
    // points worth 10.00, shared by every line of the eligible total.
    void claimedOnlyWhenPaid_data()
    {
        QTest::addColumn<QString>("card");  // the terminal's response code
        QTest::addColumn<bool>("paid");
        QTest::newRow("approved") << "00" << true;
        QTest::newRow("declined") << "55" << false;
        QTest::newRow("cancelled") << "CC" << false;
    }
    void claimedOnlyWhenPaid()
    {
        QFETCH(QString, card);
        QFETCH(bool, paid);
        backend->serve(walletUrl(), Json{{"status", true}});
        terminal->script("RS?", {Reply::code(card)});
        auto c = open();
        f.dialogs->answer<KioskQuestionAsk>(1);  // "Proceed" to the points
        f.dialogs->answer<PaymentSelectionAsk>(1);

        const Outcome outcome = runTask(c->pay());

        QCOMPARE(outcome, paid ? Outcome::Placed : Outcome::Failed);
        QCOMPARE(f.dialogs->countOf<KioskQuestionAsk>(), 1);
        const QList<FakeBackend::Request> claims = backend->requestsTo(walletUrl());
        if (!paid) {
            QVERIFY(claims.isEmpty());
            QVERIFY(!c->walletClaim());
            // The cart at its full price again, every line eligible for the next try.
            for (const OrderModel &l : cart) {
                QCOMPARE(l.rateOfDiscount, std::optional<double>(0.0));
                QCOMPARE(l.typeOfWalletDiscount, std::optional<qint64>(0));
            }
            QCOMPARE(Money::toCents(KioskCartController::getCartTotalWithoutDiscounted(cart)), qint64(3000));
            QVERIFY(testBoxes(f.db).tickets->getAll().empty());
            return;
        }
        QTRY_COMPARE(backend->requestsTo(walletUrl()).size(), qsizetype(1));
        const std::vector<TicketsObject> stored = testBoxes(f.db).tickets->getAll();
        QCOMPARE(stored.size(), size_t(1));
        const Json body = backend->requestsTo(walletUrl())[0].json();
        QCOMPARE(body["wallet_points"].get<qint64>(), qint64(100));
        QCOMPARE(body["wallet_amount"].get<double>(), 10.0);
        QCOMPARE("kiosk" + QString::fromStdString(body["order_id"].get<std::string>()), stored[0].ticketId);
        // The card was asked for the price with the points off: 30.00 - 10.00.
        QVERIFY2(terminal->received().first().payload.endsWith(",2000"), qPrintable(terminal->received().first().payload));
        qint64 share = 0;
        for (const OrderObject &o : testBoxes(f.db).orders->getAll()) {
            QCOMPARE(o.typeOfWalletDiscount, std::optional<qint64>(2));
            QVERIFY(qAbs(o.rateOfDiscount - 100.0 / 3.0) < 1e-9);
            share += o.walletPointsConsumed.value_or(0);
        }
        QVERIFY(share <= 100 && share >= 98);  // each line's share rounded down
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("customers_one")).size(), qsizetype(1));
    }

    // A second try after a declined card offers the points again, and only
    // the paid try's number is claimed.
    void declinedThenApproved()
    {
        backend->serve(walletUrl(), Json{{"status", true}});
        terminal->script("RS?", {Reply::code("55"), Reply::code("00")});
        auto c = open();
        f.dialogs->answer<KioskQuestionAsk>(1);
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(c->pay()), Outcome::Failed);
        QTRY_VERIFY(!KioskCheckout::cardGuarded());
        f.dialogs->answer<KioskQuestionAsk>(1);
        f.dialogs->answer<PaymentSelectionAsk>(1);
        QCOMPARE(runTask(c->pay()), Outcome::Placed);
        QCOMPARE(f.dialogs->countOf<KioskQuestionAsk>(), 2);
        QTRY_COMPARE(backend->requestsTo(walletUrl()).size(), qsizetype(1));
        QCOMPARE(backend->requestsTo(walletUrl())[0].json()["wallet_points"].get<qint64>(), qint64(100));
    }
};

QTEST_MAIN(TestKioskWalletClaim)
#include "tst_kiosk_wallet_claim.moc"
