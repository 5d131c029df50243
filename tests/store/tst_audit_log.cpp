#include "store/AuditRedaction.h"
#include "store/LoggerModel.h"
#include "store/StoreHolder.h"
#include "support/TestEnv.h"

#include <QTest>

// Audit rows: what their raw data may hold, their upload form, which rows go
// up and which are purged.
class TestAuditLog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void redaction_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("staff record") << "Staff" << R"({"id":5,"name":"Ana","pin":42})" << R"({"id":5,"name":"Ana"})";
        QTest::newRow("staff list") << "Staff" << R"([{"id":5,"pin":42},{"id":6,"pin":7}])" << R"([{"id":5},{"id":6}])";
        QTest::newRow("pin of another record stays") << "Tickets" << R"({"pin":3})" << R"({"pin":3})";
        QTest::newRow("settings token") << "Tickets" << R"({"TOKEN":"t","token":"u","USER_ID":"7"})" << R"({"USER_ID":"7"})";
        QTest::newRow("nested provider key") << "PaymentRecord" << R"({"settings":{"KEY":"k","USER":"u"},"secret":"s"})"
                                             << R"({"settings":{"USER":"u"}})";
        QTest::newRow("key/value pair") << "Table" << R"({"data":[{"key":"TOKEN","value":"t"},{"key":"1LEFT","value":"5"}]})"
                                        << R"({"data":[{"key":"TOKEN"},{"key":"1LEFT","value":"5"}]})";
        QTest::newRow("payment secrets") << "Tickets" << R"({"RAZORPAY_KEY_SECRET":"s","DELETE_AUTH_HEADER":"d","RAZORPAY_KEY_ID":"i"})"
                                         << R"({"RAZORPAY_KEY_ID":"i"})";
        QTest::newRow("settings change of the Windcave credential") << "Table"
            << R"({"data":[{"key":"WINDCAVE_AUTHORIZATION","value":"a292cmE6c2VjcmV0"},{"key":"HOST_WINDCAVE","value":"https://w"}]})"
            << R"({"data":[{"key":"WINDCAVE_AUTHORIZATION"},{"key":"HOST_WINDCAVE","value":"https://w"}]})";
        QTest::newRow("similar names stay") << "Tickets" << R"({"KEYS":1,"Token":2,"tokens":3})" << R"({"KEYS":1,"Token":2,"tokens":3})";
        QTest::newRow("empty object") << "Staff" << "{}" << "{}";
    }
    void redaction()
    {
        QFETCH(QString, area);
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(AuditRedaction::rawDataText(area, Json::parse(raw.toStdString())), expected);
    }

    void uploadForm()
    {
        LoggerModel row{3, 7, 2, std::nullopt, name(loggerAction::Update), "KOVRA", "windows",
                        name(loggerArea::Staff), R"({"id":5,"pin":42})", std::nullopt, 1000, 0};
        QCOMPARE(QString::fromStdString(row.toJson().dump()),
                 QStringLiteral(R"({"id":3,"res_id":7,"terminal_id":2,"staff_id":null,"action":"Update",)"
                                R"("domain":"KOVRA","os":"windows","associated_area":"Staff","raw_data_posted":{"id":5},)"
                                R"("meta_data":{},"time":1000})"));
        row.metaData = R"({"method":"insertOrUpdateStaff","name":"Down Sync"})";
        QCOMPARE(QString::fromStdString(row.toJson()["meta_data"].dump()), QStringLiteral(R"({"method":"insertOrUpdateStaff","name":"Down Sync"})"));
        row.rawData.clear();
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, row.toJson());
        QCOMPARE(toString(loggerArea::QiuckNoteRoot), QStringLiteral("loggerArea.QiuckNoteRoot"));
        QCOMPARE(toString(loggerAction::Delete), QStringLiteral("loggerAction.Delete"));
    }

    void uploadAccepted_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200 ok") << 200 << QByteArray(R"({"status":true})") << true;
        QTest::newRow("200 status false") << 200 << QByteArray(R"({"status":false,"message":"x"})") << false;
        QTest::newRow("201 no JSON") << 201 << QByteArray("done") << true;
        QTest::newRow("500") << 500 << QByteArray(R"({"status":true})") << false;
        QTest::newRow("no answer") << 0 << QByteArray() << false;
        QTest::newRow("302") << 302 << QByteArray() << false;
    }
    void uploadAccepted()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(LoggerModel::uploadAccepted(status, body), accepted);
    }

    void batchAndPurge()
    {
        auto holder = runTask(StoreHolder::create());
        auto &box = holder->store->box<LoggerModel>();
        const qint64 now = 100LL * 24 * 60 * 60 * 1000;
        const qint64 day = 24LL * 60 * 60 * 1000;
        std::vector<LoggerModel> rows;
        for (int i = 0; i < 510; ++i) rows.push_back(LoggerModel{0, 7, 1, 1, "Insert", "KOVRA", "windows", "Tickets", "{}", {}, now - 1000 + i, 0});
        box.putMany(rows);
        const auto batch = LoggerModel::pendingUpload(box);
        QCOMPARE(batch.size(), size_t(500));
        QCOMPARE(batch.front().id, rows.front().id);
        box.removeAll();

        struct Case { qint64 age; qint64 isSync; bool purged; };
        const Case cases[] = {
            {2 * day + 1, 1, true},   {2 * day, 1, false},     {2 * day + 1, 0, false},
            {30 * day + 1, 0, true},  {30 * day, 0, false},    {1, 1, false},
        };
        std::vector<qint64> kept;
        for (const Case &c : cases) {
            LoggerModel row{0, 7, 1, 1, "Insert", "KOVRA", "windows", "Tickets", "{}", {}, now - c.age, c.isSync};
            box.put(row);
            if (!c.purged) kept.push_back(row.id);
        }
        QCOMPARE(LoggerModel::purgeOld(box, now), qint64(2));
        std::vector<qint64> left;
        for (const auto &row : box.getAll()) left.push_back(row.id);
        QCOMPARE(left, kept);
    }
};

QTEST_GUILESS_MAIN(TestAuditLog)
#include "tst_audit_log.moc"
