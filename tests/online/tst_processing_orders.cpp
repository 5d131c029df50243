// Orders in processing: the rows the back-end's list gives (a member missing
// or of the wrong type shows empty, a row without a text id cannot ask
// anything), the two requests each row sends, a malformed answer, and the
// screen in both themes.
#include "online/OnlineOrderProcessingController.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OnlineOrderInProcessingListing.h"
#include "shell/UtilDialogAsks.h"
#include "support/SettleEvents.h"

#include <QRegularExpression>

using namespace order_screens;

namespace {
Json processingList()
{
    return Json::parse(R"({"data": [
        {"order_id": "ord-1", "gateway": "stripe", "orderData": {"customer_name": "Ana", "total": "26.00"}},
        {"order_id": "ord-2", "gateway": 7, "orderData": {"customer_name": null, "total": 12.5}},
        {"order_id": 33, "gateway": "square", "orderData": {"customer_name": "<b>Bo</b>", "total": "9.00"}},
        "not a record"]})");
}
}  // namespace

class TestProcessingOrders : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    void open()
    {
        spawn(f->nav->push(new OnlineOrderInProcessingListing()), "test");
        QTRY_VERIFY(f->shown("processing.title.text"));
    }

private Q_SLOTS:
    void init()
    {
        setZone();
        f = std::make_unique<Fixture>();
        f->backend->serve(FakeBackend::api("get_all_processing_online_orders_for_pos"), processingList());
        f->backend->serve(FakeBackend::api("force_push_order"), Json{{"status", true}});
        f->backend->serve(FakeBackend::api("retry_online_order_payment_status_check"), Json{{"status", true}});
    }
    void cleanup() { f.reset(); }

    void rowsAsListed()
    {
        open();
        QTRY_VERIFY(f->shown("processing.row.3"));
        QCOMPARE(f->text("processing.title.text"), QString("Processing Orders"));
        const QStringList expected[] = {
            {"Ana", "26.00", "stripe"}, {"", "", ""}, {"<b>Bo</b>", "9.00", "square"}, {"", "", ""}};
        for (int i = 0; i < 4; ++i) {
            const QString row = QStringLiteral("processing.row.%1").arg(i);
            QCOMPARE((QStringList{f->text(row + ".customer"), f->text(row + ".total"), f->text(row + ".gateway")}), expected[i]);
            const bool asks = i < 2;
            QCOMPARE(f->find(row + ".forcepush")->isEnabled(), asks);
            QCOMPARE(f->find(row + ".recheck")->isEnabled(), asks);
        }
        QCOMPARE(f->find<QLabel>("processing.row.2.customer")->textFormat(), Qt::PlainText);
    }

    void requests_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::newRow("forcepush") << "forcepush" << "force_push_order" << "id";
        QTest::newRow("recheck") << "recheck" << "retry_online_order_payment_status_check" << "order_id";
    }
    void requests()
    {
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(QString, query);
        f->backend->fail(FakeBackend::api(path), FakeBackend::Failure::Status500);  // not reported either way
        open();
        QTRY_VERIFY(f->shown("processing.row.1"));
        QVERIFY(f->tap("processing.row.1." + button));
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api(path)).size(), 1);
        QCOMPARE(f->backend->requestsTo(FakeBackend::api(path)).front().queryValue(query), QString("ord-2"));
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);
        // The list is not read again and the row stays.
        QCOMPARE(f->backend->requestsTo(FakeBackend::api("get_all_processing_online_orders_for_pos")).size(), 1);
        QVERIFY(f->shown("processing.row.1"));
        // Nothing but the loading dialog was shown.
        for (const DialogAsking &a : f->scripted->asked) QVERIFY(a.is<LoadingDialogAsk>());
        // A row without a text id sends nothing.
        QVERIFY(!f->tap("processing.row.2." + button));
        runTask(static_cast<OnlineOrderInProcessingListing *>(f->find("processing"))->controller()->forcePush(2));
        QCOMPARE(f->backend->requestsTo(FakeBackend::api("force_push_order")).size(), button == "forcepush" ? 1 : 0);
    }

    void malformedAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("log");
        QTest::newRow("no data") << R"({"status": true})" << "no \"data\" list";
        QTest::newRow("data not a list") << R"({"data": {"order_id": "x"}})" << "no \"data\" list";
        QTest::newRow("a list, not an object") << R"([1, 2])" << "no \"data\" list";
        QTest::newRow("no answer") << "" << "not read";
    }
    void malformedAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, log);
        if (answer.isEmpty())
            f->backend->fail(FakeBackend::api("get_all_processing_online_orders_for_pos"), FakeBackend::Failure::Html);
        else
            f->backend->serve(FakeBackend::api("get_all_processing_online_orders_for_pos"), Json::parse(answer.toStdString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("orders in processing.*" + QRegularExpression::escape(log)));
        open();
        QTRY_COMPARE(f->backend->requestsTo(FakeBackend::api("get_all_processing_online_orders_for_pos")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        settleEvents(5);
        QVERIFY(!f->find("processing.row.0"));
        QVERIFY(f->shown("processing.title.text"));
    }

    void screen_data() { themeColumns(); }
    void screen()
    {
        QFETCH(bool, dark);
        runTask(f->state->setTheme(dark));
        UiUtil::applyToApplication();
        open();
        QTRY_VERIFY(f->shown("processing.row.3"));
        f->shoot("processing-orders-" + themeOf(dark));
    }
};

QTEST_MAIN(TestProcessingOrders)
#include "tst_processing_orders.moc"
