// The kiosk cart's suggestions on a real store and the fake back office: the
// cart suggestions' cache and fetch, the cart's opening sequence that offers
// them before the coupons and the rules, bad answers that leave the rest of
// the cart's offers, and the venue's product suggestions at checkout.
#include "customers/LoyaltyController.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/KioskTestStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "sales/CouponData.h"
#include "sales/WalletPoint.h"
#include "customers/CustomersAsks.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDir>
#include <QTest>
#include <QUuid>

namespace {
constexpr qint64 kNow = 1'760'000'000'000;  // a fixed clock, epoch ms
constexpr qint64 kHour = 60LL * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;
const QString kCache = QStringLiteral("CART_SUGGESTED_PRODUCTS");

QString cartPath() { return FakeBackend::api("cart_suggestion_list_kiosk"); }

QByteArray cacheText(const QByteArray &data, qint64 createdAt)
{
    return "{\"data\":" + data + ",\"createdAt\":" + QByteArray::number(createdAt) + "}";
}

QList<qint64> productIds(const QList<OrderModel> &lines)
{
    QList<qint64> ids;
    for (const OrderModel &l : lines) ids << l.menu.id;
    return ids;
}
}  // namespace

class TestKioskSuggestions : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    DatabaseController *db = nullptr;
    SelfkioskController *kiosk = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    QList<OrderModel> cart;

    // Products 2, 3 and 4 are stored; 1 is the cart's own.
    void catalogue()
    {
        CatalogueFixture f(*db);
        f.product(1, 10.0);
        f.product(2, 3.5);
        f.product(3, 2.25);
        f.product(4, 1.0);
    }
    OrderModel cartLine(qint64 product, double rate, std::optional<QString> comboBatch = std::nullopt)
    {
        OrderModel l;
        l.id = QString("line%1").arg(product);
        l.menu = *db->menu().productByIdSync(product);
        l.count = 1;
        l.tempRate = rate;
        l.rateOfDiscount = 0.0;
        if (comboBatch) {
            l.comboId = "7";
            l.comboBatch = comboBatch;
        }
        return l;
    }
    // One order coupon of 10 % for kiosks, so that the coupon step asks.
    void serveOrderCoupon()
    {
        CouponData order;
        order.id = 1;
        order.name = "Deal";
        order.result.type = "ORDER";
        order.result.DISCOUNT = 10;
        order.isKiosk = 1;
        backend->serve(FakeBackend::api("get_coupons_kiosk"), Json{{"status", true}, {"data", Json::array({order.toJson()})}});
    }
    QByteArray storedCache() const { return Pref::getPref(kCache).toUtf8(); }

private Q_SLOTS:
    void init()
    {
        kiosk = openKioskStore(env, db);
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Timing::setScale(0.02);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
        Clock::setFixedMs(kNow);
        catalogue();
        cart = {cartLine(1, 10.0)};
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        Clock::reset();
        backend.reset();
        Timing::setScale(1.0);
        env.reset();
    }

    // The cache is read for up to 10 whole days; otherwise, or when it holds
    // nothing, the back-end is asked and its answer (or an empty list) cached.
    // "same": the cache is left as it was; "": it is empty.
    void cartSuggestions_data()
    {
        QTest::addColumn<QByteArray>("cached");  // the cache's text; "" for none
        QTest::addColumn<QByteArray>("answer");  // the back-end's body; "" when it sends none
        QTest::addColumn<int>("requests");
        QTest::addColumn<QList<qint64>>("products");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray two = R"([{"product_id":2}])";
        const QByteArray three = R"({"data":[{"product_id":3}]})";
        const QByteArray fresh = cacheText(R"([{"product_id":3}])", kNow);
        QTest::newRow("5 days old: used, no request") << cacheText(two, kNow - 5 * kDay) << three << 0
                                                     << QList<qint64>{2} << QByteArray("same");
        QTest::newRow("10 days 23 h old: used") << cacheText(two, kNow - 11 * kDay + kHour) << three << 0
                                                << QList<qint64>{2} << QByteArray("same");
        QTest::newRow("11 days old: fetched and rewritten") << cacheText(two, kNow - 11 * kDay) << three << 1
                                                           << QList<qint64>{3} << fresh;
        QTest::newRow("dated ahead of the clock: fetched") << cacheText(two, kNow + kDay) << three << 1
                                                          << QList<qint64>{3} << fresh;
        QTest::newRow("cached data empty: fetched") << cacheText("[]", kNow - kDay) << three << 1
                                                   << QList<qint64>{3} << fresh;
        QTest::newRow("cache that does not read: fetched") << QByteArray("{oops") << three << 1
                                                          << QList<qint64>{3} << fresh;
        QTest::newRow("no cache: fetched") << QByteArray() << three << 1 << QList<qint64>{3} << fresh;
        QTest::newRow("answer order kept, unknown product skipped")
            << QByteArray() << QByteArray(R"({"data":[{"product_id":4},{"product_id":99},{"product_id":2}]})") << 1
            << QList<qint64>{4, 2} << cacheText(R"([{"product_id":4},{"product_id":99},{"product_id":2}])", kNow);
        QTest::newRow("empty answer cached as an empty list") << QByteArray() << QByteArray(R"({"data":[]})") << 1
                                                             << QList<qint64>{} << cacheText("[]", kNow);
        QTest::newRow("answer without data cached as an empty list")
            << QByteArray() << QByteArray(R"({"status":false})") << 1 << QList<qint64>{} << cacheText("[]", kNow);
        QTest::newRow("data not a list: none") << QByteArray() << QByteArray(R"({"data":{"product_id":2}})") << 1
                                              << QList<qint64>{} << cacheText("[]", kNow);
        QTest::newRow("a list, not an object: none") << QByteArray() << QByteArray(R"([{"product_id":2}])") << 1
                                                    << QList<qint64>{} << cacheText("[]", kNow);
        QTest::newRow("an entry not an object: none")
            << QByteArray() << QByteArray(R"({"data":[{"product_id":2},7]})") << 1 << QList<qint64>{}
            << cacheText(R"([{"product_id":2},7])", kNow);
        QTest::newRow("id not a whole number: skipped")
            << QByteArray() << QByteArray(R"({"data":[{"product_id":"2"},{"product_id":2.5},{"product_id":3}]})") << 1
            << QList<qint64>{3} << cacheText(R"([{"product_id":"2"},{"product_id":2.5},{"product_id":3}])", kNow);
        QTest::newRow("no id looks up product 0") << QByteArray() << QByteArray(R"({"data":[{}]})") << 1
                                                 << QList<qint64>{} << cacheText("[{}]", kNow);
        QTest::newRow("HTML: none, nothing cached") << QByteArray() << QByteArray("<html>") << 1 << QList<qint64>{}
                                                   << QByteArray("");
        QTest::newRow("no answer: none, the old cache cleared") << cacheText(two, kNow - 12 * kDay) << QByteArray() << 1
                                                               << QList<qint64>{} << QByteArray("");
    }
    void cartSuggestions()
    {
        QFETCH(QByteArray, cached);
        QFETCH(QByteArray, answer);
        QFETCH(int, requests);
        QFETCH(QList<qint64>, products);
        QFETCH(QByteArray, stored);
        runTask(Pref::setPref(kCache, QString::fromUtf8(cached)));
        if (answer.isEmpty()) backend->fail(cartPath(), FakeBackend::Failure::NoAnswer);
        else backend->serveRaw(cartPath(), answer, answer.startsWith('<') ? "text/html" : "application/json");
        const QList<OrderModel> lines = runTask(kiosk->loadCartSuggestions());
        QCOMPARE(backend->requestsTo(cartPath()).size(), requests);
        QCOMPARE(productIds(lines), products);
        if (stored == "same" || stored.isEmpty()) QCOMPARE(storedCache(), stored.isEmpty() ? stored : cached);
        else QCOMPARE(Json::parse(storedCache().toStdString(), nullptr, false),
            Json::parse(stored.toStdString(), nullptr, false));
    }

    // A cart suggestion is one unit at the sale price, made by the staff id
    // (default 1), with a batch of its own and nothing else.
    void cartSuggestionLines()
    {
        runTask(Pref::setPref("STAFF_ID", "7"));
        backend->serve(cartPath(), Json{{"data", Json::array({Json{{"product_id", 2}}, Json{{"product_id", 3}}})}});
        const QList<OrderModel> lines = runTask(kiosk->loadCartSuggestions());
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].batch != lines[1].batch);
        for (const OrderModel &l : lines) {
            QCOMPARE(l.count, 1.0);
            QCOMPARE(l.tempRate, l.menu.salePrice);
            QCOMPARE(l.createBy, qint64(7));
            QCOMPARE(QUuid(l.batch).version(), QUuid::Time);
            QCOMPARE(l.rateOfDiscount, std::optional<double>(0.0));
            QCOMPARE(l.notePrice, std::optional<double>(0.0));
            QVERIFY(!l.id && !l.sizeId && !l.comboBatch && !l.comboId && !l.kitchenNote && l.modifiers.isEmpty());
        }
    }

    // The opening offers the cart suggestions first and waits; the coupons,
    // the rules and the customer follow. Taken lines become rows of their own.
    void openingOffersThemFirst()
    {
        backend->serve(cartPath(), Json{{"data", Json::array({Json{{"product_id", 2}}, Json{{"product_id", 3}}})}});
        serveOrderCoupon();
        const QList<OrderModel> offered = runTask(kiosk->loadCartSuggestions());
        dialogs->answer<SuggestionAsk>({offered[1], offered[0]});
        CustomerObject who;
        who.customerId = "c1";
        who.name = "Ann";
        KioskCartController c(cart, "kiosk_dine_in", who);
        runTask(c.opening());
        QTRY_COMPARE(dialogs->countOf<CouponAsk>(), 1);
        QCOMPARE(dialogs->asked.front().as<SuggestionAsk>()->lines.size(), 2);
        QVERIFY(c.customer());
        QCOMPARE(productIds(cart), (QList<qint64>{1, 3, 2}));
        QCOMPARE(c.rows().size(), size_t(3));
        QCOMPARE(Money::text(c.subtotal()), QString("15.75"));
        // The cache answered this time: one request for both reads.
        QCOMPARE(backend->requestsTo(cartPath()).size(), 1);
        // The buffer minutes are fetched at the opening, not at the payment.
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("kiosk_buffer_time")).size(), 1);
    }

    // Suggestions that fail or come in the wrong shape are none: no dialog,
    // and the coupons, the wallet rule and the customer still load.
    void badSuggestionsLeaveTheOffers_data()
    {
        QTest::addColumn<QByteArray>("answer");  // "" when the request gets no answer
        QTest::addColumn<int>("status");
        QTest::newRow("HTML") << QByteArray("<html><body>Bad gateway</body></html>") << 200;
        QTest::newRow("no answer") << QByteArray() << 0;
        QTest::newRow("server error") << QByteArray(R"({"data":[{"product_id":2}]})") << 500;
        QTest::newRow("data not a list") << QByteArray(R"({"data":"2,3"})") << 200;
        QTest::newRow("entries not objects") << QByteArray(R"({"data":[2,3]})") << 200;
        QTest::newRow("no data") << QByteArray(R"({})") << 200;
    }
    void badSuggestionsLeaveTheOffers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        if (answer.isEmpty()) backend->fail(cartPath(), FakeBackend::Failure::NoAnswer);
        else backend->serveRaw(cartPath(), answer, answer.startsWith('<') ? "text/html" : "application/json", status);
        serveOrderCoupon();
        WalletPoint rule;
        rule.id = 1;
        rule.orderType = "kiosk_dine_in";
        rule.ratioPoints = 10;
        testBoxes(db).walletPoints->put(rule);
        CustomerObject who;
        who.customerId = "c1";
        KioskCartController c(cart, "kiosk_dine_in", who);
        runTask(c.opening());
        QTRY_COMPARE(dialogs->countOf<CouponAsk>(), 1);
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), 0);
        QVERIFY(c.cartSuggestions().isEmpty());
        QVERIFY(c.customer());
        QVERIFY(c.walletRule());
        QCOMPARE(cart.size(), 1);
        // Nothing is offered at checkout either.
        runTask(c.suggestedProducts());
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), 0);
    }

    // Offered again at checkout, taken ones included: taken twice, the same
    // suggestion makes two rows that change apart.
    void takenAgainAtCheckout()
    {
        backend->serve(cartPath(), Json{{"data", Json::array({Json{{"product_id", 2}}})}});
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        dialogs->answer<SuggestionAsk>(runTask(kiosk->loadCartSuggestions()));
        runTask(c.opening());
        QCOMPARE(cart.size(), 2);
        dialogs->answer<SuggestionAsk>(c.cartSuggestions());
        runTask(c.suggestedProducts());
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), 2);
        QCOMPARE(dialogs->lastOf<SuggestionAsk>()->lines.size(), 1);
        QCOMPARE(productIds(cart), (QList<qint64>{1, 2, 2}));
        QCOMPARE(c.rows().size(), size_t(3));
        c.plus(c.rows()[2].key);
        QCOMPARE(cart[1].count, 1.0);
        QCOMPARE(cart[2].count, 2.0);
        QCOMPARE(Money::text(c.subtotal()), QString("20.50"));
        // "Skip" and a tap beside it change nothing.
        dialogs->answer<SuggestionAsk>({});
        runTask(c.suggestedProducts());
        dialogs->dismiss<SuggestionAsk>();
        runTask(c.suggestedProducts());
        QCOMPARE(cart.size(), 3);
    }

    // The venue's suggestions less what the cart holds (combo parts too),
    // once per cart: "Skip" goes on to pay, a close or an addition ends the
    // attempt with the customer back on the cart.
    void productSuggestions_data()
    {
        QTest::addColumn<QString>("selected");  // KIOSK_SELECTED_PRODUCTS
        QTest::addColumn<QString>("answer");    // "skip", "close", "add"
        QTest::addColumn<QList<qint64>>("offered");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QList<qint64>>("cartAfter");
        QTest::newRow("skip goes on") << "4,2,3,1" << "skip" << QList<qint64>{4, 2} << true << QList<qint64>{1, 3};
        QTest::newRow("closed ends the attempt") << "3,4" << "close" << QList<qint64>{4} << false << QList<qint64>{1, 3};
        QTest::newRow("added ends the attempt") << "2,4" << "add" << QList<qint64>{2, 4} << false
                                                << QList<qint64>{1, 3, 2, 4};
        QTest::newRow("all in the cart: nothing offered") << "1,3" << "" << QList<qint64>{} << true
                                                         << QList<qint64>{1, 3};
        QTest::newRow("none set: nothing offered") << "" << "" << QList<qint64>{} << true << QList<qint64>{1, 3};
    }
    void productSuggestions()
    {
        QFETCH(QString, selected);
        QFETCH(QString, answer);
        QFETCH(QList<qint64>, offered);
        QFETCH(bool, goesOn);
        QFETCH(QList<qint64>, cartAfter);
        runTask(Pref::setPref("KIOSK_SELECTED_PRODUCTS", selected));
        runTask(Pref::setPref("STAFF_ID", "7"));
        cart << cartLine(3, 2.0, QString("b1"));
        // Offered as the "Add" below chooses: every line.
        if (answer == "skip") dialogs->answer<SuggestionAsk>({});
        else if (answer == "close") dialogs->dismiss<SuggestionAsk>();
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        if (answer == "add") {
            const QList<OrderModel> lines = runTask(kiosk->getFilteredSuggestedItems(cart));
            dialogs->answer<SuggestionAsk>(lines);
        }
        QCOMPARE(runTask(c.productSuggestions()), goesOn);
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), offered.isEmpty() ? 0 : 1);
        if (!offered.isEmpty()) QCOMPARE(productIds(dialogs->lastOf<SuggestionAsk>()->lines), offered);
        QCOMPARE(productIds(cart), cartAfter);
        QVERIFY(c.suggestionsOffered());
        for (qsizetype i = 2; i < cart.size(); ++i) {
            const OrderModel &l = cart[i];
            QCOMPARE(l.count, 1.0);
            QCOMPARE(l.tempRate, l.menu.salePrice);
            QCOMPARE(l.createBy, qint64(0));
            QCOMPARE(l.sizeId, std::optional<qint64>(0));
            QCOMPARE(l.batch, QString());
            QCOMPARE(l.kitchenNote, std::optional<QString>(QString()));
        }
        // Once per cart: the next attempt goes on without a dialog.
        QVERIFY(runTask(c.productSuggestions()));
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), offered.isEmpty() ? 0 : 1);
    }

    // "Proceed to Pay" offers the cart suggestions again, then the venue's
    // own once: lines added there send the customer back to the cart, and the
    // next tap goes on to the payment choice without them.
    void payOffersThemFirst()
    {
        backend->serve(cartPath(), Json{{"data", Json::array({Json{{"product_id", 2}}})}});
        runTask(Pref::setPref("KIOSK_SELECTED_PRODUCTS", "4"));
        KioskCartController c(cart, "kiosk_dine_in", std::nullopt);
        dialogs->answer<SuggestionAsk>({});
        runTask(c.opening());
        dialogs->answer<SuggestionAsk>({});
        dialogs->answer<SuggestionAsk>(runTask(kiosk->getFilteredSuggestedItems(cart)));
        QCOMPARE(runTask(c.pay()), KioskCheckout::Outcome::Cancelled);
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), 3);
        QCOMPARE(dialogs->countOf<PaymentSelectionAsk>(), 0);
        QCOMPARE(productIds(cart), (QList<qint64>{1, 4}));
        dialogs->answer<SuggestionAsk>({});
        dialogs->answer<PaymentSelectionAsk>(0);
        QCOMPARE(runTask(c.pay()), KioskCheckout::Outcome::Cancelled);
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), 4);
        QCOMPARE(dialogs->countOf<PaymentSelectionAsk>(), 1);
        QCOMPARE(productIds(cart), (QList<qint64>{1, 4}));
    }
};

QTEST_MAIN(TestKioskSuggestions)
#include "tst_kiosk_suggestions.moc"
