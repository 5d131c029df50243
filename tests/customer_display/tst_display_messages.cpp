// The display's message rules on its GUI-free model: which message turns the
// payment view on and off and what it keeps (a failed payment stays failed
// through a cart update), strict line reads that drop a bad cart whole, the
// Part's own total and tax, and the picture fetch against a fake second
// service (one request per refresh, a failed or misshapen answer empties the
// pictures).
#include "customer_display/Customer.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "DisplayFixture.h"
#include "support/FakeBackend.h"
#include "platform/JsonMetaType.h"
#include "platform/Timing.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace customer_display;
using displaytest::Json;
using displaytest::line;
using displaytest::modifier;

namespace {
struct Expected {
    bool view;
    QString status;  // "-" for none
    QString alert;
    QString type;
    int lines;
};
}  // namespace

Q_DECLARE_METATYPE(Expected)

class TestDisplayMessages : public QObject {
    Q_OBJECT
    std::unique_ptr<displaytest::DisplayEnv> env;
    std::unique_ptr<Customer> holder;
    std::unique_ptr<DisplayModel> model;

    void apply(const Json &messages)
    {
        for (const Json &m : messages) model->customerDisplayEvent(m);
    }
    // The pause before a picture fetch is cut short; the fetch's own time
    // limit stays as it is, so a slow answer on a loaded machine is still one.
    void fetchSoon(const Json &message)
    {
        Timing::setScale(0.01);
        model->customerDisplayEvent(message);
        Timing::setScale(1.0);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<displaytest::DisplayEnv>();
        holder = std::make_unique<Customer>();
        model = std::make_unique<DisplayModel>(*holder);
    }
    void cleanup()
    {
        model.reset();
        holder.reset();
        env.reset();
    }

    void messages_data()
    {
        QTest::addColumn<Json>("messages");
        QTest::addColumn<Expected>("expected");
        const Json cart = Json{{"orders", Json::array({line("Tea", 3, 1)})}, {"display", "55"}};
        const Json failed = Json{{"status", "Payment failed"}, {"tittle", "Payment Status...."}, {"type", "EFTPOS"}};
        QTest::newRow("a cart shows") << Json::array({cart}) << Expected{false, "-", "", "", 1};
        QTest::newRow("an empty cart ends the payment view")
            << Json::array({cart, failed, Json{{"orders", Json::array()}}}) << Expected{false, "-", "", "", 0};
        QTest::newRow("a failed payment stays failed through a cart update")
            << Json::array({cart, failed, cart}) << Expected{true, "Payment failed", "", "EFTPOS", 1};
        QTest::newRow("a failed payment stays failed through a picture change")
            << Json::array({cart, failed, Json{{"image_added", true}}}) << Expected{true, "Payment failed", "", "EFTPOS", 1};
        QTest::newRow("a typeless alert clears the outcome, the view stays")
            << Json::array({cart, failed, Json{{"alert", "Payment successful"}, {"tittle", "Payment Status...."}}})
            << Expected{true, "-", "", "EFTPOS", 1};
        QTest::newRow("a status without a type changes only the outcome")
            << Json::array({Json{{"status", "Payment failed"}}}) << Expected{false, "-", "", "", 0};
        QTest::newRow("status beats alert")
            << Json::array({Json{{"status", "Payment success"}, {"alert", "x"}, {"type", "Card"}}})
            << Expected{true, "Payment success", "", "Card", 0};
        QTest::newRow("change due is an alert with a type")
            << Json::array({cart, Json{{"alert", "Change Due: $5.00"}, {"tittle", "Payment Status...."}, {"type", "Cash"}}})
            << Expected{true, "-", "Change Due: $5.00", "Cash", 1};
        QTest::newRow("a new outcome replaces the old")
            << Json::array({failed, Json{{"status", "Payment successful"}, {"type", "EFTPOS"}}})
            << Expected{true, "Payment successful", "", "EFTPOS", 0};
        QTest::newRow("the QR payment") << Json::array({cart, Json{{"PAY_IT_NOW_QR", "data:image/png;base64,AAAA"}}})
                                        << Expected{true, "-", "", "crypto", 1};
        QTest::newRow("the QR close returns to the cart")
            << Json::array({cart, Json{{"PAY_IT_NOW_QR", "x"}}, Json{{"PAY_IT_NOW_QR_CLOSE", true}}}) << Expected{false, "-", "", "", 1};
        QTest::newRow("clear empties all") << Json::array({cart, failed, Json{{"clear", 1}}}) << Expected{false, "-", "", "EFTPOS", 0};
        QTest::newRow("pictures and a cart in one leave the cart")
            << Json::array({cart, Json{{"image_added", true}, {"orders", Json::array()}}}) << Expected{false, "-", "", "", 1};
        QTest::newRow("a null key is absent") << Json::array({cart, Json{{"status", nullptr}, {"orders", Json::array()}}})
                                              << Expected{false, "-", "", "", 0};
        QTest::newRow("not an object changes nothing") << Json::array({cart, failed, Json::array({1, 2}), Json("hello")})
                                                       << Expected{true, "Payment failed", "", "EFTPOS", 1};
        QTest::newRow("no known key changes nothing") << Json::array({cart, failed, Json{{"hello", 1}}})
                                                      << Expected{true, "Payment failed", "", "EFTPOS", 1};
        QTest::newRow("orders not a list changes nothing")
            << Json::array({cart, Json{{"orders", Json::object()}}}) << Expected{false, "-", "", "", 1};
    }
    void messages()
    {
        QFETCH(Json, messages);
        QFETCH(Expected, expected);
        apply(messages);
        QCOMPARE(model->paymentView(), expected.view);
        QCOMPARE(model->status().value_or(QStringLiteral("-")), expected.status);
        QCOMPARE(model->alert(), expected.alert);
        QCOMPARE(model->type(), expected.type);
        QCOMPARE(int(model->lines().size()), expected.lines);
    }

    // A line the display cannot read drops the whole cart: no line of it is taken.
    void strictLines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Json>("value");  // null: the key removed
        QTest::newRow("no count") << "count" << Json();
        QTest::newRow("count as text") << "count" << Json("2");
        QTest::newRow("no tempRate") << "tempRate" << Json();
        QTest::newRow("no rateOfDiscount") << "rateOfDiscount" << Json();
        QTest::newRow("no menu") << "menu" << Json();
        QTest::newRow("menu not an object") << "menu" << Json("Tea");
        QTest::newRow("no modifiers") << "modifiers" << Json();
        QTest::newRow("a modifier without a price") << "modifiers" << Json::array({Json{{"id", 1}, {"quantity", 1}, {"name", "x"}}});
        QTest::newRow("a fractional modifier quantity")
            << "modifiers" << Json::array({Json{{"id", 1}, {"quantity", 1.5}, {"name", "x"}, {"price", 1.0}}});
        QTest::newRow("voidItem not whole") << "voidItem" << Json(1.5);
        Json noPrice = displaytest::product("Tea");
        noPrice.erase("sale_price");
        QTest::newRow("menu without sale_price") << "menu" << noPrice;
        Json textOwner = displaytest::product("Tea");
        textOwner["user_id"] = "12/../x";
        QTest::newRow("user_id as text") << "menu" << textOwner;
    }
    void strictLines()
    {
        QFETCH(QString, key);
        QFETCH(Json, value);
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Old", 1, 1)})}});
        Json bad = line("Bad", 2, 1);
        if (value.is_null()) bad.erase(key.toStdString());
        else bad[key.toStdString()] = value;
        LogCapture log;
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Good", 1, 1), bad})}, {"discount", 5}});
        QCOMPARE(int(model->lines().size()), 1);
        QCOMPARE(model->lines().front().menu.name, QStringLiteral("Old"));
        QCOMPARE(model->discount(), QStringLiteral("0.00"));
        QVERIFY2(log.contains(QStringLiteral("ignored a cart")), qPrintable(log.dump()));
    }

    void totals_data()
    {
        QTest::addColumn<Json>("orders");
        QTest::addColumn<Json>("discount");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<double>("discountValue");
        const Json withModifier = line("B", 5, 2, 10, Json::array({modifier("Milk", 1, 1)}));
        QTest::newRow("discount percent and a modifier times the count")
            << Json::array({line("A", 5, 2, 10), withModifier}) << Json() << "20.00" << "2.61" << 0.0;
        Json voided = line("V", 5, 1);
        voided["voidItem"] = 1;
        Json crossed = line("X", 2, 1);
        crossed["voidItem"] = 2;
        QTest::newRow("voided lines count") << Json::array({voided, crossed, line("N", 3, 1)}) << Json() << "10.00" << "1.30" << 0.0;
        QTest::newRow("modifier price x quantity x count")
            << Json::array({line("M", 2, 3, 0, Json::array({modifier("Shot", 0.5, 2)}))}) << Json() << "9.00" << "1.17" << 0.0;
        Json noted = line("N", 4, 1);
        noted["notePrice"] = 1.5;
        noted["kitchenNote"] = "no ice";
        QTest::newRow("note price once") << Json::array({noted}) << Json() << "5.50" << "0.72" << 0.0;
        QTest::newRow("weighed goods") << Json::array({line("W", 10, 0.75)}) << Json() << "7.50" << "0.98" << 0.0;
        QTest::newRow("a discount of 2 on 23.00") << Json::array({line("D", 23, 1)}) << Json(2) << "23.00" << "3.00" << 2.0;
        QTest::newRow("a discount as text") << Json::array({line("D", 23, 1)}) << Json("2.50") << "23.00" << "3.00" << 2.5;
        QTest::newRow("a discount that is no number counts 0") << Json::array({line("D", 23, 1)}) << Json("abc") << "23.00" << "3.00" << 0.0;
        QTest::newRow("an empty cart") << Json::array() << Json() << "0.00" << "0.00" << 0.0;
    }
    void totals()
    {
        QFETCH(Json, orders);
        QFETCH(Json, discount);
        Json message{{"orders", orders}};
        if (!discount.is_null()) message["discount"] = discount;
        model->customerDisplayEvent(message);
        QTEST(model->getTotalSum(), "sum");
        QTEST(model->getTax(), "tax");
        QTEST(model->discountValue(), "discountValue");
    }

    void pictures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("footer");
        auto body = [](const Json &j) { return QByteArray::fromStdString(j.dump()); };
        const Json records = Json::array({Json{{"id", 1}, {"image", "http://127.0.0.1:1/a.png"}}, Json{{"id", 2}, {"image", "http://127.0.0.1:1/b.png"}}});
        QTest::newRow("the venue's pictures")
            << 200
            << body(Json{{"datas", {{"customerdisplayImages", records}, {"restaurant", {{"shop_logo", "http://127.0.0.1:1/logo.png"}}},
                                       {"meta", {{"footer_information", "Thanks!"}, {"mobile", "555"}}}}}})
            << QStringList{"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png"} << "Thanks!";
        QTest::newRow("no meta gives empty texts")
            << 200 << body(Json{{"datas", {{"customerdisplayImages", Json::array()}, {"restaurant", Json::object()}}}}) << QStringList{} << "";
        QTest::newRow("an error status empties the pictures") << 500 << QByteArray("{}") << QStringList{} << "Welcome ";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QStringList{} << "Welcome ";
        QTest::newRow("no datas") << 200 << body(Json{{"data", Json::array()}}) << QStringList{} << "Welcome ";
        const Json meta{{"footer_information", "Hi"}};
        QTest::newRow("pictures not a list")
            << 200 << body(Json{{"datas", {{"customerdisplayImages", {{"image", "x"}}}, {"meta", meta}}}}) << QStringList{} << "Welcome ";
        QTest::newRow("a record without its picture")
            << 200 << body(Json{{"datas", {{"customerdisplayImages", Json::array({Json{{"id", 1}}})}, {"meta", meta}}}})
            << QStringList{} << "Welcome ";
    }
    void pictures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeBackend backend;
        env->settings->setText(Keys::kNode, backend.baseUrl());
        const QString path = QStringLiteral("/customer/getcustomerdisplayimage/12");
        // Pictures there first: a failed fetch must empty them.
        holder->addImages(Json::array({Json{{"image", "http://127.0.0.1:1/old.png"}}}));
        backend.serveRaw(path, body, "application/json", status);
        fetchSoon(Json{{"orders", Json::array({line("Tea", 3, 1)})}});
        QTRY_COMPARE(backend.requestsTo(path).size(), 1);
        QFETCH(QStringList, images);
        QTRY_COMPARE(holder->images(), images);
        QTEST(model->footer(), "footer");
    }

    // Only a new account or "image_added" fetches; a refresh is one request,
    // and the same answer twice gives the same list, not a doubled one.
    void onePictureRequestPerRefresh()
    {
        FakeBackend backend;
        env->settings->setText(Keys::kNode, backend.baseUrl());
        QString stored;
        model->setAccountStore([&stored](const QString &id) { stored = id; });
        const QByteArray answer(QByteArray::fromStdString(Json{{"datas", {{"customerdisplayImages", Json::array({Json{{"image", "http://127.0.0.1:1/a.png"}}})}, {"restaurant", Json::object()}, {"meta", Json::object()}}}}.dump()));
        backend.serveRaw(QStringLiteral("/customer/getcustomerdisplayimage/12"), answer, "application/json");
        backend.serveRaw(QStringLiteral("/customer/getcustomerdisplayimage/40"), answer, "application/json");
        const Json cart{{"orders", Json::array({line("Tea", 3, 1), line("Cake", 4, 1, 0, Json::array(), 99)})}};
        fetchSoon(cart);
        fetchSoon(cart);
        model->customerDisplayEvent(Json{{"image_added", true}});  // joins the fetch waiting its pause
        QTRY_COMPARE(holder->images().size(), 1);
        QTest::qWait(100);
        QCOMPARE(backend.requests().size(), 1);
        QCOMPARE(stored, QStringLiteral("12"));

        fetchSoon(Json{{"image_added", true}});
        QTRY_COMPARE(backend.requests().size(), 2);
        QTRY_COMPARE(model->pictureRequests(), 2);
        QTest::qWait(100);
        QCOMPARE(holder->images(), QStringList{"http://127.0.0.1:1/a.png"});

        fetchSoon(Json{{"orders", Json::array({line("Pie", 3, 1, 0, Json::array(), 40)})}});
        QTRY_COMPARE(backend.requestsTo(QStringLiteral("/customer/getcustomerdisplayimage/40")).size(), 1);
        QCOMPARE(stored, QStringLiteral("40"));
        QCOMPARE(backend.requests().size(), 3);
        QVERIFY(backend.requests().last().header("Authorization").isEmpty());
    }

    // No second service set: nothing is asked, and the log says why.
    void noServiceNoRequest()
    {
        LogCapture log;
        Timing::setScale(0.01);
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Tea", 3, 1)})}});
        QTRY_VERIFY(log.contains(QStringLiteral("HOST_NODE")));
        QCOMPARE(model->pictureRequests(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDisplayMessages)
#include "tst_display_messages.moc"
