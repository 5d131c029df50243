#include "sync/DownloadEnvelopes.h"

#include <QTest>

// The tables, floors and ticket-reload answers of the back-end.
class TestTableMessages : public QObject {
    Q_OBJECT
    using Json = nlohmann::ordered_json;

    static Json table()
    {
        return Json::parse(R"({"id": 12, "table_id": 12, "user_id": 1, "terminal_id": "1", "name": "A1",
            "total_seat_count": 4, "occupied_seat_count": null, "occupied_total_price": null, "alerttime": 10,
            "tablesgroup_id": 2, "status": "inactive", "is_delete": 0, "created_at": "x", "updated_at": "y",
            "position": 3})");
    }
    template <class F>
    static bool fails(F &&f)
    {
        try {
            f();
        } catch (const JsonConversionError &) {
            return true;
        }
        return false;
    }

private Q_SLOTS:
    void tablesAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("tables");
        QTest::addColumn<bool>("hasTime");
        QTest::newRow("data only") << R"({"data": []})" << false << 0 << false;
        QTest::newRow("null status and time") << R"({"status": null, "data": [], "lastUpdatedTime": null})" << false << 0 << false;
        QTest::newRow("with a time") << R"({"status": true, "data": [TABLE], "lastUpdatedTime": "2024-06-01"})" << false << 1 << true;
        QTest::newRow("no data") << R"({"status": true})" << true << 0 << false;
        QTest::newRow("an element not an object") << R"({"data": [TABLE, 3]})" << true << 0 << false;
        QTest::newRow("not JSON") << "<html>" << true << 0 << false;
    }
    void tablesAnswer()
    {
        QFETCH(QString, text);
        text.replace("TABLE", QString::fromStdString(table().dump()));
        TableModel answer;
        const bool failed = fails([&] { answer = tableModelFromJson(text.toUtf8()); });
        QTEST(failed, "fails");
        if (failed) return;
        QTEST(int(answer.rows().size()), "tables");
        QTEST(answer.lastUpdatedText().has_value(), "hasTime");
        if (!answer.rows().empty()) QCOMPARE(answer.rows().front().status, std::optional<QString>("inactive"));
    }

    void floorsAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fails");
        QTest::newRow("data only") << R"({"data": []})" << true;
        QTest::newRow("status not a bool") << R"({"status": 1, "data": [], "lastUpdatedTime": "t"})" << true;
        QTest::newRow("time not a text") << R"({"status": true, "data": [], "lastUpdatedTime": 5})" << true;
        QTest::newRow("an element not an object") << R"({"status": true, "data": [[]], "lastUpdatedTime": "t"})" << true;
        QTest::newRow("whole") << R"({"status": true, "data": [], "lastUpdatedTime": "t"})" << false;
    }
    void floorsAnswer()
    {
        QFETCH(QString, text);
        QTEST(fails([&] { tableGroupModelFromJson(text.toUtf8()); }), "fails");
    }

    void reloadAnswerWithStatusFalse()
    {
        const RefreshTicket answer = RefreshTicket::fromJson(Json::parse(R"({"status": false, "orders": []})"));
        QCOMPARE(answer.status, false);
        QVERIFY(answer.orders.empty());
    }

    // Written back, an answer keeps its keys and the records' own forms.
    void writingGivesBackTheSameKeys()
    {
        const Json tables{{"status", true}, {"data", Json::array({table()})}, {"lastUpdatedTime", "2024-06-01"}};
        QCOMPARE(QString::fromStdString(TableModel::fromJson(tables).toJson().dump()), QString::fromStdString(tables.dump()));
        const Json bare{{"data", Json::array()}};
        QCOMPARE(QString::fromStdString(TableModel::fromJson(bare).toJson().dump()),
                 QString(R"({"status":null,"data":[],"lastUpdatedTime":null})"));

        const Json floor = Json::parse(R"({"id": 2, "user_id": 1, "floorname": "Ground", "image_background": null,
            "is_delete": 0, "created_at": "x", "updated_at": "y"})");
        const Json floors{{"status", true}, {"data", Json::array({floor})}, {"lastUpdatedTime", "t"}};
        const Json floorsBack = TableGroupModel::fromJson(floors).toJson();
        QCOMPARE(floorsBack["data"][0], TableGroupObject::fromJson(floor).toJson());
        QCOMPARE(floorsBack.size(), size_t(3));

        OrderObject line;
        line.orderId = "L1";
        line.ticketId = "T1";
        const Json reload{{"status", true}, {"orders", Json::array({line.toJson()})}};
        const Json reloadBack = RefreshTicket::fromJson(reload).toJson();
        QCOMPARE(reloadBack.size(), size_t(2));
        QCOMPARE(reloadBack["status"], Json(true));
        QCOMPARE(reloadBack["orders"][0], OrderObject::fromJson(line.toJson()).toJson());
    }
};

QTEST_GUILESS_MAIN(TestTableMessages)
#include "tst_table_messages.moc"
