#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "customers/CustomersAsks.h"
#include "customers/VoucherController.h"
#include "platform/JsonMetaType.h"
#include "data/DataSeams.h"
#include "sales/CustomerObject.h"
#include "sales/WalletPoint.h"
#include "shell/ChoiceAsks.h"
#include "shell/Pref.h"
#include "store/ShortestDecimal.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "sync/SyncController.h"

// Wallet points and gift vouchers on the payment screen against the real
// store and the fake back office.
class TestPaymentLoyalty : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<FakeBackend> backend;

    struct CountingDownload : CustomerDownload {
        QStringList asked;
        QCoro::Task<void> customerDownSyncOne(QString key) override
        {
            asked << key;
            co_return;
        }
    };

    QString line(double rate, double count, qint64 product, std::optional<qint64> loyalty = std::nullopt)
    {
        ProductObject p;
        p.id = product;
        p.loyaltyConsumable = loyalty;
        return f.storeProductLine("T1", rate, count, p);
    }
    OrderObject stored(const QString &orderId) const { return f.lineNow(orderId); }
    void customer(const QString &id, qint64 points = 0)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = "Ann";
        c.tel = "1";
        c.customerWalletPoints = points;
        testBoxes(f.db).customer->put(c);
    }
    void attach(const QString &id)
    {
        TicketsObject t = f.ticketNow("T1");
        t.customerId = id;
        testBoxes(f.db).tickets->put(t);
    }
    void rule(std::optional<qint64> ratio, qint64 minimum, std::optional<qint64> maximum)
    {
        WalletPoint w;
        w.id = 1;
        w.orderType = "dining";
        w.ratioPoints = ratio;
        w.minConsumablePoints = minimum;
        w.maximumConsumablePoints = maximum;
        testBoxes(f.db).walletPoints->put(w);
    }
    std::unique_ptr<PaymentScreenState> screen()
    {
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }
    static Json voucher(double value, qint64 claimed = 0, const QString &owner = "c9")
    {
        return Json{{"voucher_code", "12345678901"}, {"value", value}, {"claimed", claimed}, {"cus_id", owner.toStdString()},
            {"updated_at", "2024-06-01"}, {"created_at", "2024-06-01T10:00:00Z"}, {"id", 5}};
    }
    QString lookup() const { return FakeBackend::api("vouchers/get/code"); }
    QString claim() const { return FakeBackend::api("vouchers/claim"); }
    QString wallet() const { return FakeBackend::api("wallet_point_claim_kiosk"); }
    std::vector<PaymentRecordObject> vouchersPaid() const
    {
        std::vector<PaymentRecordObject> out;
        for (const PaymentRecordObject &r : f.records("T1"))
            if (r.name == "VOUCHER") out.push_back(r);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Timing::setScale(0.02);  // the back office's time-outs long enough for loopback
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::put(new SyncController());
        Get::put<CustomerDownload>(new CountingDownload());
        Get::put(new VoucherController());
        f.storeTicket("T1");
    }
    void cleanup()
    {
        backend.reset();
        f.close();
    }

    // --- wallet points ---

    // P, V and the percent on every eligible line from balance 500, ratio 10, minimum 100.
    void walletClaim_data()
    {
        QTest::addColumn<QList<double>>("rates");  // eligible line unit prices (count 1)
        QTest::addColumn<std::optional<qint64>>("maximum");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<double>("value");
        QTest::newRow("80.00") << QList<double>{50, 30} << std::optional<qint64>(1000) << qint64(500) << 50.0;
        QTest::newRow("10.50") << QList<double>{10.5} << std::optional<qint64>(1000) << qint64(95) << 9.5;
        QTest::newRow("maximum 200") << QList<double>{50, 30} << std::optional<qint64>(200) << qint64(200) << 20.0;
    }
    void walletClaim()
    {
        QFETCH(QList<double>, rates);
        QFETCH(std::optional<qint64>, maximum);
        QFETCH(qint64, points);
        QFETCH(double, value);
        customer("c1", 500);
        attach("c1");
        rule(10, 100, maximum);
        QStringList eligible;
        for (int i = 0; i < rates.size(); ++i) eligible << line(rates[i], 1, 10 + i, i == 0 ? std::optional<qint64>() : 1);
        const QString manual = line(20, 1, 20, 1), noLoyalty = line(20, 1, 21, 0);
        OrderObject m = stored(manual);
        m.rateOfDiscount = 15;
        testBoxes(f.db).orders->put(m);
        backend->serve(wallet(), Json{{"status", true}});
        auto s = screen();
        QVERIFY(s->walletPointsShown());
        f.dialogs->answer<ChoiceAsk>(1);  // "Proceed"
        runTask(s->redeemWalletPoints());

        QVERIFY(f.dialogs->last<ChoiceAsk>());
        const ChoiceAsk &question = *f.dialogs->last<ChoiceAsk>();
        QCOMPARE(question.title.text, QString("Redeem Wallet Points"));
        QCOMPARE(question.message.text, QString("You have a wallet balance of 500 points of which %1 points can be redeemed and you can save $%2.\n Would you like to proceed?")
                     .arg(points).arg(utils::shortestDecimal(value)));
        const auto posts = backend->requestsTo(wallet());
        QCOMPARE(posts.size(), qsizetype(1));
        const Json body = posts[0].json();
        QStringList keys;
        for (auto it = body.begin(); it != body.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"customer_id", "wallet_points", "wallet_amount", "wallet_order_type", "order_id"}));
        QCOMPARE(body["customer_id"], "c1");
        QCOMPARE(body["wallet_points"].get<qint64>(), points);
        QCOMPARE(body["wallet_amount"].get<double>(), value);
        QCOMPARE(body["wallet_order_type"], "dining");
        QCOMPARE(body["order_id"], "T1");

        double total = 0;
        for (double r : rates) total += r;
        qint64 consumed = 0;
        double discounted = 0;
        for (int i = 0; i < eligible.size(); ++i) {
            const OrderObject o = stored(eligible[i]);
            QCOMPARE(o.rateOfDiscount, value / total * 100);
            QCOMPARE(o.typeOfWalletDiscount, std::optional<qint64>(2));
            QCOMPARE(o.walletPointsConsumed, std::optional<qint64>(qint64(std::floor(points * rates[i] / total))));
            consumed += *o.walletPointsConsumed;
            discounted += o.tempRate * o.rateOfDiscount / 100;
        }
        QVERIFY(consumed <= points);
        // The points buy exactly their value.
        QCOMPARE(Money::toCents(discounted), Money::toCents(value));
        QCOMPARE(stored(manual).rateOfDiscount, 15.0);
        QCOMPARE(stored(noLoyalty).rateOfDiscount, 0.0);
        QVERIFY(!s->walletPointsShown());
        QCOMPARE(static_cast<CountingDownload *>(Get::find<CustomerDownload>())->asked, QStringList{"c1"});
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("customers_one")).size(), qsizetype(1));
    }

    // Nothing is claimed when nothing can be redeemed; a refused claim changes no line.
    void walletNothing_data()
    {
        QTest::addColumn<double>("eligible");
        QTest::addColumn<std::optional<qint64>>("ratio");
        QTest::addColumn<std::optional<qint64>>("maximum");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<bool>("refreshed");
        const Json yes{{"status", true}};
        QTest::newRow("no maximum: 0 points") << 80.0 << std::optional<qint64>(10) << std::optional<qint64>() << true << yes << false;
        QTest::newRow("0.50 eligible") << 0.5 << std::optional<qint64>(10) << std::optional<qint64>(1000) << false << yes << false;
        QTest::newRow("ratio 0") << 80.0 << std::optional<qint64>(0) << std::optional<qint64>(1000) << false << yes << false;
        QTest::newRow("refused") << 80.0 << std::optional<qint64>(10) << std::optional<qint64>(1000) << true << Json{{"status", false}} << true;
        QTest::newRow("no status") << 80.0 << std::optional<qint64>(10) << std::optional<qint64>(1000) << true << Json::object() << true;
        // null: the claim is read, its answer lost. Sent once; the balance is looked up.
        QTest::newRow("answer lost") << 80.0 << std::optional<qint64>(10) << std::optional<qint64>(1000) << true << Json() << true;
    }
    void walletNothing()
    {
        QFETCH(double, eligible);
        QFETCH(std::optional<qint64>, ratio);
        QFETCH(std::optional<qint64>, maximum);
        QFETCH(bool, asked);
        QFETCH(Json, answer);
        QFETCH(bool, refreshed);
        customer("c1", 500);
        attach("c1");
        rule(ratio, 100, maximum);
        const QString a = line(eligible, 1, 10);
        if (answer.is_null())
            backend->fail(wallet(), FakeBackend::Failure::DropAfterRequest);
        else
            backend->serve(wallet(), answer);
        auto s = screen();
        f.dialogs->answer<ChoiceAsk>(1);
        runTask(s->redeemWalletPoints());
        QCOMPARE(f.dialogs->last<ChoiceAsk>() != nullptr, asked);
        QCOMPARE(int(backend->requestsTo(wallet()).size()), refreshed ? 1 : 0);
        QCOMPARE(stored(a).rateOfDiscount, 0.0);
        QCOMPARE(stored(a).typeOfWalletDiscount.value_or(0), qint64(0));
        if (refreshed) QTRY_COMPARE(backend->requestsTo(FakeBackend::api("customers_one")).size(), qsizetype(1));
    }

    // --- vouchers ---

    void voucherPays_data()
    {
        QTest::addColumn<double>("cashFirst");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("question");
        QTest::newRow("30 on 50") << 0.0 << 30.0 << false << "UNPAID" << 30.0 << 30.0 << "Would you like to pay 30.0 using this voucher ?";
        QTest::newRow("80 on 50, customer") << 0.0 << 80.0 << true << "PAID" << 50.0 << 50.0
                                            << "Would you like to pay 50.0 using this voucher \n remaining 30.0 will be created as another voucher ?";
        QTest::newRow("40 after 20 cash") << 20.0 << 40.0 << false << "PAID" << 30.0 << 50.0
                                          << "Would you like to pay 30.0 using this voucher \n remaining 10.0 will be created as another voucher ?";
        QTest::newRow("exactly due") << 0.0 << 50.0 << false << "PAID" << 50.0 << 50.0 << "Would you like to pay 50.0 using this voucher ?";
    }
    void voucherPays()
    {
        QFETCH(double, cashFirst);
        QFETCH(double, value);
        QFETCH(bool, withCustomer);
        QFETCH(QString, status);
        QFETCH(double, recorded);
        QFETCH(double, paid);
        QFETCH(QString, question);
        line(50, 1, 1);
        customer("c9");  // the voucher's owner
        if (withCustomer) {
            customer("c1");
            attach("c1");
        }
        auto s = screen();
        if (cashFirst > 0) {
            s->openKeypad("Cash");
            s->amountEntry = QString::number(cashFirst);
            runTask(s->paymentUpdate("Cash"));
        }
        backend->serve(lookup(), Json{{"status", true}, {"data", Json::array({voucher(value)})}});
        Json answer{{"status", true}};
        if (value > 50 - cashFirst) answer["voucherNew"] = voucher(value - (50 - cashFirst));
        backend->serve(claim(), answer);
        f.dialogs->asked.clear();
        f.dialogs->answer<VoucherAsk>("12345678901");
        f.dialogs->answer<ChoiceAsk>(0);  // "yes"
        const PaymentNavigation next = runTask(s->getVoucherCode());

        QVERIFY(!f.dialogs->asked.empty() && f.dialogs->asked[0].is<VoucherAsk>());
        QVERIFY(f.dialogTexts().contains(question));
        const TicketsObject t = f.ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>(status));
        QCOMPARE(Money::toCents(t.paid), Money::toCents(paid));
        const auto records = vouchersPaid();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].amount, recorded);
        QCOMPARE(next.kind, status == "PAID" ? PaymentNavigation::Kind::Table : PaymentNavigation::Kind::Stay);
        QVERIFY(f.dialogTexts().contains("Voucher claimed"));
        QCOMPARE(f.print->vouchers.size(), size_t(answer.contains("voucherNew") ? 1 : 0));
        if (status == "PAID") QCOMPARE(f.print->kitchen, QStringList{"T1"});
        else QCOMPARE(Money::toCents(s->amountDue()), qint64(2000));

        const Json sent = backend->requestsTo(claim())[0].json();
        QStringList keys;
        for (auto it = sent.begin(); it != sent.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"flowFull", "cusId", "voucherValue", "amount", "voucher_code", "newCode"}));
        QCOMPARE(sent["flowFull"].get<bool>(), value <= 50 - cashFirst);
        QCOMPARE(sent["amount"].get<double>(), 50 - cashFirst);
        // No customer on the screen: the owner is found in the store.
        QCOMPARE(sent["cusId"], withCustomer ? "c1" : "c9");
        QCOMPARE(sent["newCode"].get<std::string>().size(), size_t(11));
    }

    // The claim's answer lost after the back office read it: sent once, and
    // the voucher looked up by its code decides the tender; the rest voucher
    // is found by the code the claim proposed.
    void voucherClaimAnswerLost_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("booked");         // the back office booked the claim before the drop
        QTest::addColumn<int>("lookupFailures");  // look-ups after the drop answered 500 first
        QTest::addColumn<QList<int>>("choices");  // answers to the unknown-state alert
        QTest::addColumn<double>("recorded");     // the voucher tender; 0: none
        QTest::newRow("whole voucher booked") << 30.0 << true << 0 << QList<int>{} << 30.0;
        QTest::newRow("rest voucher booked") << 80.0 << true << 0 << QList<int>{} << 50.0;
        QTest::newRow("not booked") << 30.0 << false << 0 << QList<int>{} << 0.0;
        QTest::newRow("look-up fails, Retry") << 80.0 << true << 1 << QList<int>{1} << 50.0;
        QTest::newRow("look-up fails, OK") << 30.0 << true << 1 << QList<int>{0} << 0.0;
    }
    void voucherClaimAnswerLost()
    {
        QFETCH(double, value);
        QFETCH(bool, booked);
        QFETCH(int, lookupFailures);
        QFETCH(QList<int>, choices);
        QFETCH(double, recorded);
        line(50, 1, 1);
        customer("c9");
        customer("c1");
        attach("c1");
        auto s = screen();
        struct Books {
            bool claimed = false;
            QString rest;
            int checks = 0;
            int failures = 0;
        };
        auto books = std::make_shared<Books>();
        books->failures = lookupFailures;
        backend->answerWith(claim(), [books, booked](const FakeBackend::Request &r) {
            if (booked) {
                books->claimed = true;
                if (!r.json()["flowFull"].get<bool>()) books->rest = QString::fromStdString(r.json()["newCode"].get<std::string>());
            }
            FakeBackend::Reply reply;
            reply.drop = true;
            return reply;
        });
        backend->answerWith(lookup(), [books, value](const FakeBackend::Request &r) {
            if (books->checks++ > 0 && books->failures-- > 0) return FakeBackend::Reply{Json{{"status", false}}, 500};
            Json list = Json::array();
            const QString code = r.queryValue("voucher_code");
            if (code == "12345678901") list.push_back(voucher(value, books->claimed ? 1 : 0));
            else if (!books->rest.isEmpty() && code == books->rest) {
                Json rest = voucher(value - 50);
                rest["voucher_code"] = code.toStdString();
                list.push_back(rest);
            }
            return FakeBackend::Reply{Json{{"status", true}, {"data", list}}};
        });
        f.dialogs->answer<VoucherAsk>("12345678901");
        f.dialogs->answer<ChoiceAsk>(0);  // "yes"
        for (int c : choices) f.dialogs->answer<ChoiceAsk>(c);
        runTask(s->getVoucherCode());

        QCOMPARE(backend->requestsTo(claim()).size(), qsizetype(1));
        const auto records = vouchersPaid();
        QCOMPARE(records.size(), size_t(recorded > 0 ? 1 : 0));
        if (recorded > 0) {
            QCOMPARE(records[0].amount, recorded);
            QVERIFY(f.dialogTexts().contains("Voucher claimed"));
        } else {
            QVERIFY2(f.dialogTexts().contains("Somthing went wrong"), qPrintable(f.dialogTexts().join(" | ")));
            QCOMPARE(f.ticketNow("T1").paid, 0.0);
        }
        QCOMPARE(f.dialogs->countOf<ChoiceAsk>(), 1 + int(choices.size()));
        const bool rest = recorded > 0 && value > 50;
        QCOMPARE(f.print->vouchers.size(), size_t(rest ? 1 : 0));
        if (rest) QCOMPARE(f.print->vouchers[0].voucher_code, books->rest);
    }

    // A voucher that is not spent: the message, and nothing stored or printed.
    void voucherRefused_data()
    {
        QTest::addColumn<Json>("found");
        QTest::addColumn<int>("claimStatus");
        QTest::addColumn<Json>("claimAnswer");
        using Entered = std::optional<QString>;
        QTest::addColumn<Entered>("entered");
        QTest::addColumn<QString>("message");
        const Json one = Json{{"status", true}, {"data", Json::array({voucher(30)})}};
        const Json ok{{"status", true}};
        QTest::newRow("dialog closed") << one << 200 << ok << Entered() << "No voucher found";
        QTest::newRow("empty code") << one << 200 << ok << Entered("") << "No voucher found";
        QTest::newRow("none found") << Json{{"status", true}, {"data", Json::array()}} << 200 << ok << Entered("1") << "No Voucher found";
        QTest::newRow("not a voucher list") << Json{{"status", true}, {"data", Json::array({Json{{"value", 3}}})}} << 200 << ok << Entered("1") << "No Voucher found";
        QTest::newRow("empty entry") << Json{{"status", true}, {"data", Json::array({Json::object()})}} << 200 << ok << Entered("1") << "Something went wrong";
        QTest::newRow("claimed") << Json{{"status", true}, {"data", Json::array({voucher(30, 1)})}} << 200 << ok << Entered("1") << "Sorry voucher is already claimed";
        QTest::newRow("claim 4xx") << one << 422 << Json{{"message", "no"}} << Entered("1") << "Somthing went wrong";
        QTest::newRow("claim status false") << one << 200 << Json{{"status", false}} << Entered("1") << "Somthing went wrong";
        QTest::newRow("claim not JSON object") << one << 200 << Json::array() << Entered("1") << "Somthing went wrong";
        QTest::newRow("no customer, worth more") << Json{{"status", true}, {"data", Json::array({voucher(80, 0, "nobody")})}} << 200 << ok
                                                  << Entered("1") << "Please select customer to and try again.";
    }
    void voucherRefused()
    {
        QFETCH(Json, found);
        QFETCH(int, claimStatus);
        QFETCH(Json, claimAnswer);
        QFETCH(std::optional<QString>, entered);
        QFETCH(QString, message);
        line(50, 1, 1);
        auto s = screen();
        backend->serve(lookup(), found);
        backend->serve(claim(), claimAnswer, claimStatus);
        if (entered) f.dialogs->answer<VoucherAsk>(*entered);
        else f.dialogs->dismiss<VoucherAsk>();
        f.dialogs->answer<ChoiceAsk>(0);
        const PaymentNavigation next = runTask(s->getVoucherCode());
        QVERIFY2(f.dialogTexts().contains(message), qPrintable(f.dialogTexts().join(" | ")));
        QCOMPARE(next.kind, PaymentNavigation::Kind::Stay);
        QVERIFY(vouchersPaid().empty());
        QCOMPARE(f.ticketNow("T1").paid, 0.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));
        QVERIFY(f.print->vouchers.empty());
        if (message == "Please select customer to and try again.") QVERIFY(backend->requestsTo(claim()).isEmpty());
        QVERIFY(!s->moneyBusy());
    }

    // "No" spends nothing; the code never reaches the log.
    void voucherNoAndLog()
    {
        line(50, 1, 1);
        auto s = screen();
        backend->serve(lookup(), Json{{"status", true}, {"data", Json::array({voucher(30)})}});
        LogCapture log;
        f.dialogs->answer<VoucherAsk>("98765432109");
        f.dialogs->answer<ChoiceAsk>(1);  // "No"
        runTask(s->getVoucherCode());
        QVERIFY(backend->requestsTo(claim()).isEmpty());
        QVERIFY(vouchersPaid().empty());
        QCOMPARE(backend->requestsTo(lookup()).size(), qsizetype(1));
        QVERIFY2(log.contains("vouchers/get/code"), qPrintable(log.dump()));
        QVERIFY2(!log.contains("98765432109"), qPrintable(log.dump()));
        QVERIFY2(!log.contains("12345678901"), qPrintable(log.dump()));
        QVERIFY(log.contains("voucher look-up: status 200 vouchers 1"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentLoyalty)
#include "tst_payment_loyalty.moc"
