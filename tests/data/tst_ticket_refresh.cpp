#include "DataTestSupport.h"
#include "support/TestBoxes.h"
#include "sales/OrderObject.h"
#include "sync/StoreDataGateway.h"

#include "shell/Pref.h"

#include <QTest>

// A reloaded ticket's lines reach the store by the download rule: a line
// changed here and not sent yet is kept against an answer that is not newer.
class TestTicketRefresh : public QObject {
    Q_OBJECT
    using Json = nlohmann::ordered_json;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    CountingReloads *reloads = nullptr;
    RecordingRelay *relay = nullptr;

    static OrderObject line(const QString &orderId, qint64 updateAt, qint64 isSync, double rate)
    {
        OrderObject l;
        l.orderId = orderId;
        l.ticketId = "T1";
        l.updateAt = updateAt;
        l.isSync = isSync;
        l.tempRate = rate;
        l.productCount = 1;
        return l;
    }
    std::optional<OrderObject> stored(const QString &orderId)
    {
        return testBoxes(db).orders->query(OrderObject_::orderId.equals(orderId)).build().findFirst();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        reloads = static_cast<CountingReloads *>(Get::put<TablePlanReload>(new CountingReloads));
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        db = openGateway(*env);
    }
    void cleanup()
    {
        QTest::qWait(50);
        db.reset();
        env.reset();
    }

    void storesByTheDownloadRule_data()
    {
        QTest::addColumn<qint64>("storedUpdateAt");
        QTest::addColumn<qint64>("storedIsSync");
        QTest::addColumn<qint64>("answerUpdateAt");
        QTest::addColumn<double>("expectedRate");
        QTest::newRow("unsent, answer older") << qint64(2000) << qint64(0) << qint64(1500) << 1.0;
        QTest::newRow("unsent, answer as new") << qint64(2000) << qint64(0) << qint64(2000) << 1.0;
        QTest::newRow("unsent, answer newer") << qint64(2000) << qint64(0) << qint64(2001) << 9.0;
        QTest::newRow("sent, answer older") << qint64(2000) << qint64(1) << qint64(1500) << 9.0;
        QTest::newRow("not stored") << qint64(-1) << qint64(0) << qint64(1500) << 9.0;
    }
    void storesByTheDownloadRule()
    {
        QFETCH(qint64, storedUpdateAt);
        QFETCH(qint64, storedIsSync);
        QFETCH(qint64, answerUpdateAt);
        if (storedUpdateAt >= 0) testBoxes(db).orders->put(line("L1", storedUpdateAt, storedIsSync, 1.0));
        testBoxes(db).orders->put(line("L2", 100, 1, 1.0));

        StoreDataGateway gateway(db.get());
        const Json answer{{"status", true},
                          {"orders", Json::array({line("L1", answerUpdateAt, 1, 9.0).toJson(), line("L2", 200, 1, 2.0).toJson()})}};
        runTask(gateway.refreshTicket(answer));

        QTEST(stored("L1")->tempRate, "expectedRate");
        QCOMPARE(stored("L2")->tempRate, 2.0);  // the rest is stored
        QCOMPARE(testBoxes(db).orders->count(), quint64(2));
        QTRY_COMPARE(reloads->tables, 1);
    }

    void anUnreadableAnswerStoresNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("status not a bool") << R"({"status": "yes", "orders": []})";
        QTest::newRow("no orders") << R"({"status": true})";
        QTest::newRow("orders not a list") << R"({"status": true, "orders": {}})";
        QTest::newRow("an element that is not an object") << R"({"status": true, "orders": [LINE, 5]})";
        QTest::newRow("not an object") << R"([1, 2])";
    }
    void anUnreadableAnswerStoresNothing()
    {
        QFETCH(QString, answer);
        answer.replace("LINE", QString::fromStdString(line("L9", 1, 1, 1).toJson().dump()));
        StoreDataGateway gateway(db.get());
        runTask(gateway.refreshTicket(Json::parse(answer.toStdString())));
        QCOMPARE(testBoxes(db).orders->count(), quint64(0));
        QTest::qWait(20);
        QCOMPARE(reloads->tables, 0);
    }
};

QTEST_GUILESS_MAIN(TestTicketRefresh)
#include "tst_ticket_refresh.moc"
